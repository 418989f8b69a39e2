/*
 * Reads 210 numbers in one pass, checks each, and hands them on as an exchangeability table and a
 * list of frequencies. Both entry points share that reader and differ in what they do with the
 * frequency sum: Read_Qmat divides by it, GetDaa stops the program. With a sum of 1.0003, the
 * first scales and the second exits with status 255.
 */
#include "model/substitution/matrix_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/files.h"
#include "core/settings/model.h"
#include "model/substitution/amino_acid_tables.h"

constexpr double SCALE_FREQS_BEYOND = 1e-6;
constexpr double REFUSE_FREQS_BEYOND = 1e-4;
constexpr int BAD_FREQS_STATUS = 255;

// Reads and closes the file, and returns the sum of the frequencies.
static double Read_Numbers(std::span<double> exchangeabilities, std::span<double> freqs,
                           FILE* stream, const char* last_words) {
  std::array<double, N_AMINO_ACID_PAIRS + N_AMINO_ACIDS> numbers = {};
  for (size_t k = 0; k < numbers.size(); ++k) {
    double& number = numbers[k];
    // fscanf skips blanks and line breaks, so the layout of the file does not matter, but it also
    // accepts "nan" and "inf", which the isfinite test turns away.
    if (std::fscanf(stream, "%lf", &number) == 1 && std::isfinite(number) && number >= 0) continue;
    Tazro_Printf("\n. Err: value %zu of the rate matrix file is missing, negative or no number.\n",
                 k + 1);
    Exit(last_words);
  }
  Close_File(stream);
  Unpack_Exchangeabilities(std::span(numbers).first(N_AMINO_ACID_PAIRS), exchangeabilities);
  std::ranges::copy(std::span(numbers).last(N_AMINO_ACIDS), freqs.begin());
  return std::accumulate(freqs.begin(), freqs.end(), 0.0);
}

void Read_Qmat(std::span<double> exchangeabilities, std::span<double> freqs, FILE* stream) {
  const double sum = Read_Numbers(exchangeabilities, freqs, stream, "\n");
  if (std::abs(sum - 1) <= SCALE_FREQS_BEYOND) return;
  // A sum that is 0, subnormal or overflowed to infinity would spoil every frequency in the
  // division below.
  if (!std::isnormal(sum)) {
    Warn_And_Exit("\n. Err: the frequencies of the rate matrix file have no usable sum.\n");
  }
  Tazro_Printf("\n. Scaling amino-acid frequencies...\n");
  for (double& freq : freqs) freq /= sum;
}

void GetDaa(std::span<double> exchangeabilities, std::span<double> freqs, std::string name) {
  FILE* stream = nullptr;
  Open_Or_Refuse(stream, name, OPEN_READ);
  const double sum = Read_Numbers(exchangeabilities, freqs, stream, "\n. err aaRatefile");
  if (std::abs(sum - 1) <= REFUSE_FREQS_BEYOND) return;
  Tazro_Printf("\nSum of freq. = %.6f != 1 in aaRateFile\n", sum);
  std::_Exit(BAD_FREQS_STATUS);
}
