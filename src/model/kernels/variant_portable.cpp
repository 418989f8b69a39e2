/*
 * Builds the loops as "portable"; extern makes their table linkable elsewhere.
 */
#include "model/kernels/variant.h"

extern const Kernels PORTABLE_KERNELS = Variant("portable");
