// The headings of the menus and reports, and the line that closes a run.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "core/settings/input.h"

constexpr char VERSION[] = "v3.0";

// The line of letters "o" that frames a banner.
std::string Rule_Line();

// One line: `text` with blanks before and after it.
std::string Padded_Line(int before, const std::string& text, int after);

// The line "Time used ...", in hours, minutes and seconds.
std::string Time_Used_Line(time_t start, time_t end);

void Print_Banner(FILE* stream);
void Print_Banner_Small(FILE* stream);

// Says which data set the menus are being set for.
void Print_Data_Set_Number(const Input* io, FILE* stream);

// Writes the time used to the console.
void Print_Time_Info(time_t start, time_t end);
