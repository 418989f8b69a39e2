/*
 * Builds the loops as "avx512"; extern makes their table linkable elsewhere.
 */
#include "model/kernels/variant.h"

extern const Kernels AVX512_KERNELS = Variant("avx512");
