// The blended fill's SSE2 step eight pixels at a time, for machines with
// AVX2 (the caller checks at run time). Unpacking and packing work within
// 128-bit halves, so each half is the SSE2 step and the pixels come out the
// same.
#include <cstdint>

#include "platform/fill_blended.h"

#include "platform/avx2_begin.h"
#if defined(ORV_AVX2_CODE)

namespace plat::detail {

int Fill_BlendedEightsAvx2(std::uint32_t* row, int n, const FillWeights& w) {
    const auto lane = [](unsigned v) { return static_cast<short>(v); };
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(lane(w.keep));
    const __m256i add = _mm256_setr_epi16(lane(w.b), lane(w.g), lane(w.r), lane(w.a), lane(w.b), lane(w.g), lane(w.r),
                                          lane(w.a), lane(w.b), lane(w.g), lane(w.r), lane(w.a), lane(w.b), lane(w.g),
                                          lane(w.r), lane(w.a));
    // x / 255 rounded down, exact for every x up to 255 * 255.
    const __m256i by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
    auto half = [&](__m256i d16) {
        return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(d16, keep), by255), 7), add);
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* p = reinterpret_cast<__m256i*>(row + i);
        const __m256i d = _mm256_loadu_si256(p);
        const __m256i low = half(_mm256_unpacklo_epi8(d, zero)), high = half(_mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(p, _mm256_packus_epi16(low, high));
    }
    return i;
}

}  // namespace plat::detail

#endif
#include "platform/avx2_end.h"
