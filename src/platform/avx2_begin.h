// Opens a stretch of code compiled for AVX2 whatever the build's target
// (the callers check the machine at run time); avx2_end.h closes it. Where
// the compiler cannot target AVX2, ORV_AVX2_CODE stays undefined and the
// file gives its fallback. Included once per file, after its other headers.
// No include guard: each file opens and closes its own stretch.
#if defined(__x86_64__) || defined(__i386__)
#define ORV_AVX2_CODE 1
#include <immintrin.h>
// clang's attribute reaches the constructors that default member
// initialisers make; GCC's target pragma does not work there under clang.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
#endif
