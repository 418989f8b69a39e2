// Amino-acid rate-matrix files: the 190 exchangeabilities below the diagonal, row by row, then the
// 20 frequencies. Both readers fill a 20 x 20 table and end the program on a bad number.
#pragma once

#include <cstdio>
#include <span>
#include <string>

// Scales frequencies that do not sum to 1, and closes the stream.
void Read_Qmat(std::span<double> exchangeabilities, std::span<double> freqs, FILE* stream);

// Opens the file by name, and ends the program when the frequencies do not sum to 1.
void GetDaa(std::span<double> exchangeabilities, std::span<double> freqs, std::string name);
