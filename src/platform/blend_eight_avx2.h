// The blend loops' eight-pixel steps on AVX2, for the files that blend
// pixels as they make them. Included inside a file's AVX2 stretch
// (avx2_begin.h), after its other headers. Platform files only.
#pragma once
#if defined(ORV_AVX2_CODE)
#include <cstdint>

#include "platform/blend_loops.h"

namespace plat::detail::avx2 {

// Blends eight 32-bit pixels at a time in 16-bit lanes. Avx holds the constants and one tint; its
// methods widen bytes to lanes, multiply, scale back down and pack to bytes. Eight picks a blend
// from a Kind at compile time, and Idle tells from the texels alone whether that blend would leave
// the screen unchanged, so a loop can skip it. PlainBlend8 stands outside Eight: it shifts its
// products by 8 where Kind::Blend divides by 255, so the two round differently.
inline __m256i Div255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(-32639 /* 0x8081 */)), 7);
}

// Copies each pixel's alpha, lane 3 of its four, over the pixel's other lanes. Both shuffles are
// needed, as each moves one half of every 128-bit part.
inline __m256i AlphaEverywhere(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// A widened pixel lies as B, G, R, A from the lowest lane up, while set_epi16 names the highest
// lane first, so the alpha entry leads each group of four.
struct Avx {
    __m256i zero = _mm256_setzero_si256();
    __m256i alpha_lane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    __m256i colour_lanes = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    __m256i all255 = _mm256_set1_epi16(255);
    __m256i alpha_bytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i tint;

    explicit Avx(Tint t)
        : tint(_mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)) {}

    // The 255 in the alpha lane makes the division that follows give alpha back unchanged.
    __m256i AlphaFactor(__m256i x) const {
        return _mm256_or_si256(_mm256_and_si256(AlphaEverywhere(x), colour_lanes), alpha_lane);
    }

    __m256i Source(__m256i s, bool premultiply) const {
        s = Div255(_mm256_mullo_epi16(s, tint));
        return premultiply ? Div255(_mm256_mullo_epi16(s, AlphaFactor(s))) : s;
    }

    __m256i PlainHalf(__m256i s16, __m256i d16) const {
        const __m256i a = AlphaEverywhere(s16);
        const __m256i k = _mm256_sub_epi16(all255, a);
        const __m256i f = _mm256_or_si256(_mm256_and_si256(a, colour_lanes), alpha_lane);
        return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, f), 8),
                                _mm256_srli_epi16(_mm256_mullo_epi16(d16, k), 8));
    }

    // Unpack and pack both work within 128-bit halves, so the pixels come back in their first
    // order without a permute.
    __m256i PlainBlend8(__m256i s, __m256i d) const {
        __m256i mixed = _mm256_packus_epi16(PlainHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                            PlainHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        const __m256i a = _mm256_and_si256(s, alpha_bytes);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero);
        const __m256i opaque = _mm256_cmpeq_epi32(a, alpha_bytes);
        // The shifted formula is wrong at both ends: an opaque 255 would come out as 255 * 255 >>
        // 8 = 254. Opaque texels are therefore taken whole, and clear ones give way to the screen
        // pixel.
        mixed = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed), _mm256_and_si256(opaque, s));
        return _mm256_or_si256(mixed, _mm256_and_si256(clear, d));
    }

    __m256i TintedHalf(__m256i s16, __m256i d16) const {
        s16 = Source(s16, true);
        // The factor comes from the alpha after tinting, so a faded tint lets more of the screen
        // through.
        const __m256i k = _mm256_sub_epi16(all255, AlphaEverywhere(s16));
        return _mm256_add_epi16(s16, Div255(_mm256_mullo_epi16(d16, k)));
    }

    __m256i TintedBlend8(__m256i s, __m256i d) const {
        return _mm256_packus_epi16(TintedHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                   TintedHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    }

    __m256i TintedAdd8(__m256i s, __m256i d) const {
        const __m256i lit =
            _mm256_packus_epi16(Source(_mm256_unpacklo_epi8(s, zero), true), Source(_mm256_unpackhi_epi8(s, zero), true));
        // With the source's alpha cleared, the saturating add leaves the screen's alpha as it was.
        return _mm256_adds_epu8(d, _mm256_andnot_si256(alpha_bytes, lit));
    }

    __m256i OpaqueAdd8(__m256i s, __m256i d) const { return _mm256_adds_epu8(d, _mm256_andnot_si256(alpha_bytes, s)); }

    __m256i TintedCopy8(__m256i s) const {
        return _mm256_packus_epi16(Source(_mm256_unpacklo_epi8(s, zero), false),
                                   Source(_mm256_unpackhi_epi8(s, zero), false));
    }
};

inline __m256i Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void Store(std::uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

enum class Kind { Copy, Blend, Add, AddOpaque };

// Eight texels blended onto eight screen pixels.
template <Kind kind>
inline __m256i Eight(const Avx& k, __m256i s, __m256i d) {
    if constexpr (kind == Kind::Copy) return k.TintedCopy8(s);
    if constexpr (kind == Kind::Blend) return k.TintedBlend8(s, d);
    if constexpr (kind == Kind::Add) return k.TintedAdd8(s, d);
    return k.OpaqueAdd8(s, d);
}

// Eight texels that leave the screen as it is: clear ones blend or add
// nothing, black ones add nothing. Sprite margins and the blank parts of
// turned frames are mostly such runs.
template <Kind kind>
inline bool Idle(const Avx& k, __m256i s) {
    // A copy writes clear texels too, so no group can be passed over.
    if constexpr (kind == Kind::Copy) return false;
    if constexpr (kind == Kind::Blend) return _mm256_testz_si256(s, k.alpha_bytes);
    const __m256i colour = _mm256_andnot_si256(k.alpha_bytes, _mm256_set1_epi32(-1));
    // Either test must hold for the whole group; clear texels mixed with black ones still go
    // through the add.
    if constexpr (kind == Kind::Add) return _mm256_testz_si256(s, k.alpha_bytes) || _mm256_testz_si256(s, colour);
    return _mm256_testz_si256(s, colour);
}

}  // namespace plat::detail::avx2

#endif
