/*
 * Asks the processor which variants it can run and lists them once, on first use. The portable
 * kernels close the list, so there is a first entry for Best_Kernels on any processor.
 */
#include "model/kernels/kernels.h"

#include <vector>

extern const Kernels PORTABLE_KERNELS;

#if defined(__x86_64__)
#include <xmmintrin.h>

extern const Kernels AVX2_KERNELS;
extern const Kernels AVX512_KERNELS;

void Flush_Denormals_To_Zero() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }

static std::vector<const Kernels*> Specialised_Kernels() {
  std::vector<const Kernels*> usable;
  // Without both AVX2 and FMA neither variant is listed, even if AVX-512F is reported.
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) return usable;
  if (__builtin_cpu_supports("avx512f")) usable.push_back(&AVX512_KERNELS);
  usable.push_back(&AVX2_KERNELS);
  return usable;
}
#else
void Flush_Denormals_To_Zero() {}

static std::vector<const Kernels*> Specialised_Kernels() { return {}; }
#endif

const Kernels* const* Usable_Kernels() {
  static const std::vector<const Kernels*> usable = [] {
    std::vector<const Kernels*> list = Specialised_Kernels();
    list.push_back(&PORTABLE_KERNELS);
    list.push_back(nullptr);
    return list;
  }();
  return usable.data();
}

const Kernels& Best_Kernels() {
  static const Kernels& best = *Usable_Kernels()[0];
  return best;
}
