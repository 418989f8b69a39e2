/*
 * Builds the loops as "avx2" and exports their table.
 */
#include "model/kernels/variant.h"

// Without extern, a const object would be local to this file.
extern const Kernels AVX2_KERNELS = Variant("avx2");
