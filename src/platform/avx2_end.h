// Closes the AVX2 stretch avx2_begin.h opened. No include guard.
#if defined(ORV_AVX2_CODE)
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#undef ORV_AVX2_CODE
#endif
