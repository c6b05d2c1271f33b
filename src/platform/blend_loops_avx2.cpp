// The SSE2 blend loops eight pixels at a time, for machines with AVX2 (the
// caller checks at run time). Every step works within 128-bit halves the
// way the SSE2 steps do, so the pixels come out the same.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/blend_loops.h"

#include "platform/avx2_begin.h"
#if defined(ORV_AVX2_CODE)

namespace plat::detail {
namespace {

inline __m256i Div255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(-32639 /* 0x8081 */)), 7);
}

inline __m256i AlphaEverywhere(__m256i x) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

struct Avx {
    __m256i zero = _mm256_setzero_si256();
    __m256i alpha_lane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    __m256i colour_lanes = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    __m256i all255 = _mm256_set1_epi16(255);
    __m256i alpha_bytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i tint;

    explicit Avx(Tint t)
        : tint(_mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)) {}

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

    __m256i PlainBlend8(__m256i s, __m256i d) const {
        __m256i mixed = _mm256_packus_epi16(PlainHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                            PlainHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        const __m256i a = _mm256_and_si256(s, alpha_bytes);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero);
        const __m256i opaque = _mm256_cmpeq_epi32(a, alpha_bytes);
        mixed = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed), _mm256_and_si256(opaque, s));
        return _mm256_or_si256(mixed, _mm256_and_si256(clear, d));
    }

    __m256i TintedHalf(__m256i s16, __m256i d16) const {
        s16 = Source(s16, true);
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

// As the SSE2 loops: a ragged end is the last eight pixels over the screen
// as it was before the span.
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
    if constexpr (kind == Kind::Copy) return false;
    if constexpr (kind == Kind::Blend) return _mm256_testz_si256(s, k.alpha_bytes);
    const __m256i colour = _mm256_andnot_si256(k.alpha_bytes, _mm256_set1_epi32(-1));
    if constexpr (kind == Kind::Add) return _mm256_testz_si256(s, k.alpha_bytes) || _mm256_testz_si256(s, colour);
    return _mm256_testz_si256(s, colour);
}

template <Kind kind>
void Octets(const Avx& k, const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i last = Load(d + n - 8);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = Load(s + i);
        if (!Idle<kind>(k, a)) Store(d + i, Eight<kind>(k, a, Load(d + i)));
    }
    // Idle texels at the end leave what the loop above wrote, which for
    // them is the screen as it was.
    if (i < n) {
        const __m256i a = Load(s + n - 8);
        if (!Idle<kind>(k, a)) Store(d + n - 8, Eight<kind>(k, a, last));
    }
}

void PlainBlendOctets(const Avx& k, const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i last = Load(d + n - 8);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = Load(s + i);
        const __m256i alpha = _mm256_and_si256(a, k.alpha_bytes);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(alpha, k.alpha_bytes)) == -1) {
            Store(d + i, a);  // all opaque
        } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, k.zero)) != -1) {
            Store(d + i, k.PlainBlend8(a, Load(d + i)));
        }  // else all see-through
    }
    if (i < n) Store(d + n - 8, k.PlainBlend8(Load(s + n - 8), last));
}

// Calls `rows` with the span loop for the operation and tint: span(s, d, n)
// blends n >= 8 pixels.
template <class Rows>
void WithSpan(BlendOp op, Tint t, const Avx& k, Rows rows) {
    switch (op) {
        case BlendOp::Copy:
            if (t.Plain())
                rows([](const std::uint32_t* a, std::uint32_t* b, int n) { std::memcpy(b, a, static_cast<std::size_t>(n) * 4); });
            else rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Copy>(k, a, b, n); });
            break;
        case BlendOp::Blend:
            if (t.Plain()) rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { PlainBlendOctets(k, a, b, n); });
            else rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Blend>(k, a, b, n); });
            break;
        case BlendOp::BlendGeneral:
            rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Blend>(k, a, b, n); });
            break;
        case BlendOp::Add: rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::Add>(k, a, b, n); }); break;
        case BlendOp::AddOpaque:
            rows([&](const std::uint32_t* a, std::uint32_t* b, int n) { Octets<Kind::AddOpaque>(k, a, b, n); });
            break;
    }
}

}  // namespace

void BlendRowsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t ss, std::uint32_t* d, std::ptrdiff_t ds,
                   int n, int rows) {
    const Avx k(t);
    WithSpan(op, t, k, [&](auto span) {
        for (int y = 0; y < rows; ++y, s += ss, d += ds) span(s, d, n);
    });
}

void BlendRunsAvx2(BlendOp op, Tint t, const std::uint32_t* s, std::ptrdiff_t ss, std::uint32_t* d, std::ptrdiff_t ds,
                   const int* runs, int lo, int hi, int rows) {
    const Avx k(t);
    WithSpan(op, t, k, [&](auto span) {
        for (int y = 0; y < rows; ++y, s += ss, d += ds) {
            const int a = runs[2 * y] > lo ? runs[2 * y] : lo, b = runs[2 * y + 1] < hi ? runs[2 * y + 1] : hi;
            if (b - a >= 8) span(s + a, d + a, b - a);
            else if (a < b) BlendRows(op, t, s + a, 0, d + a, 0, b - a, 1);
        }
    });
}

}  // namespace plat::detail

#endif
#include "platform/avx2_end.h"
