// The built-in empirical matrices of amino-acid replacement.
#pragma once

#include <span>

#include "core/settings/model.h"

constexpr int N_AMINO_ACID_PAIRS = N_AMINO_ACIDS * (N_AMINO_ACIDS - 1) / 2;

// Spreads a lower triangle, given row by row without its diagonal, over both halves of a 20 x 20
// matrix, and zeroes the diagonal.
void Unpack_Exchangeabilities(std::span<const double> triangle, std::span<double> matrix);

// Each fills the symmetric 20 x 20 exchangeabilities and the 20 equilibrium frequencies, with the
// states in the order A R N D C Q E G H I L K M F P S T W Y V. The tables differ in scale, and
// their frequencies sum to 1 only within the rounding of the last digit.
void Init_Qmat_LG(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_WAG(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_Dayhoff(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_JTT(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_Blosum62(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_MtREV(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_RtREV(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_CpREV(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_DCMut(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_VT(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_MtMam(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_MtArt(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_HIVw(std::span<double> exchangeabilities, std::span<double> freqs);
void Init_Qmat_HIVb(std::span<double> exchangeabilities, std::span<double> freqs);
