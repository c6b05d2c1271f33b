// The blend loops: plain C for every target, SSE2 (baseline on x86-64) four
// pixels at a time, AVX2 eight (blend_loops_avx2.cpp) where the machine has it. Exact division by 255 in 16-bit lanes is the high half
// of x * 0x8081 shifted by 7, true for every 16-bit x.
#include "platform/blend_loops.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::detail {
namespace {

// Blends rectangles and clipped runs of 32-bit pixels onto a screen buffer. BlendRows settles on
// the best path once and hands over to BlendRowsOn, which gives wide rectangles to the AVX2 code
// and otherwise goes row by row through FastSpan or PortableSpan; BlendRuns first trims each row
// to its own stretch. The scalar functions define the integer results, and the SSE2 steps repeat
// the same roundings, so those two paths give equal pixels. Strides count pixels, not bytes.
struct Channels {
    std::uint32_t a, r, g, b;
};
inline Channels Split(std::uint32_t p) { return {p >> 24, (p >> 16) & 255, (p >> 8) & 255, p & 255}; }
// Each value must already be at most 255, or it would spill into the channel above it.
inline std::uint32_t Join(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// SDL's untinted alpha blend: each product shifted by 8, see-through and
// opaque texels taken as they are.
inline std::uint32_t PlainBlend(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // Both ends are taken apart because the shifts would darken them: 255 * 255 >> 8 is 254.
    if (a == 0) return d;
    if (a == 255) return s;
    const Channels sc = Split(s), dc = Split(d);
    const std::uint32_t k = 255 - a;
    return Join(((255 * a) >> 8) + ((dc.a * k) >> 8), ((sc.r * a) >> 8) + ((dc.r * k) >> 8),
                ((sc.g * a) >> 8) + ((dc.g * k) >> 8), ((sc.b * a) >> 8) + ((dc.b * k) >> 8));
}

// The source modulated by the tint, as SDL's general loop does first.
inline Channels Modulated(std::uint32_t s, Tint t) {
    const Channels c = Split(s);
    return {c.a * t.a / 255, c.r * t.r / 255, c.g * t.g / 255, c.b * t.b / 255};
}

// Afterwards no colour exceeds its alpha, which is what keeps the sums in TintedBlend within 255.
inline Channels Premultiplied(Channels c) { return {c.a, c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255}; }

// For example, red 200 at alpha 128 with a plain tint over red 100: the source becomes 200 * 128 /
// 255 = 100, the screen keeps 127 * 100 / 255 = 49, and the result is 149.
inline std::uint32_t TintedBlend(std::uint32_t s, std::uint32_t d, Tint t) {
    const Channels sc = Premultiplied(Modulated(s, t)), dc = Split(d);
    const std::uint32_t k = 255 - sc.a;
    return Join(sc.a + k * dc.a / 255, sc.r + k * dc.r / 255, sc.g + k * dc.g / 255, sc.b + k * dc.b / 255);
}

inline std::uint32_t Saturate(std::uint32_t v) { return v > 255 ? 255 : v; }

// The source's alpha scales its light through the premultiply, but the screen's own alpha is kept.
inline std::uint32_t TintedAdd(std::uint32_t s, std::uint32_t d, Tint t) {
    const Channels sc = Premultiplied(Modulated(s, t)), dc = Split(d);
    return Join(dc.a, Saturate(sc.r + dc.r), Saturate(sc.g + dc.g), Saturate(sc.b + dc.b));
}

// Takes the source's colours at full strength whatever its alpha says, and applies no tint.
inline std::uint32_t OpaqueAdd(std::uint32_t s, std::uint32_t d) {
    const Channels sc = Split(s), dc = Split(d);
    return Join(dc.a, Saturate(sc.r + dc.r), Saturate(sc.g + dc.g), Saturate(sc.b + dc.b));
}

inline std::uint32_t TintedCopy(std::uint32_t s, Tint t) {
    const Channels c = Modulated(s, t);
    return Join(c.a, c.r, c.g, c.b);
}

// The reference for one row, also used by FastSpan for rows under four pixels. A negative n would
// turn into a huge memcpy size, so callers rule it out first.
void PortableSpan(BlendOp op, Tint t, const std::uint32_t* s, std::uint32_t* d, int n) {
    switch (op) {
        case BlendOp::Copy:
            if (t.Plain()) {
                std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
            } else {
                for (int i = 0; i < n; ++i) d[i] = TintedCopy(s[i], t);
            }
            break;
        case BlendOp::Blend:
            if (t.Plain()) {
                for (int i = 0; i < n; ++i) d[i] = PlainBlend(s[i], d[i]);
            } else {
                for (int i = 0; i < n; ++i) d[i] = TintedBlend(s[i], d[i], t);
            }
            break;
        // Stays with the exact division even for a plain tint, where Blend would take the shifted
        // formula: alpha 128 over an opaque pixel ends at 255 here and at 253 there.
        case BlendOp::BlendGeneral:
            for (int i = 0; i < n; ++i) d[i] = TintedBlend(s[i], d[i], t);
            break;
        case BlendOp::Add:
            for (int i = 0; i < n; ++i) d[i] = TintedAdd(s[i], d[i], t);
            break;
        case BlendOp::AddOpaque:
            for (int i = 0; i < n; ++i) d[i] = OpaqueAdd(s[i], d[i]);
            break;
    }
}

#if defined(__SSE2__)

// Lanes hold B, G, R, A of two pixels as 16-bit values.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639 /* 0x8081 */)), 7); }

inline __m128i AlphaEverywhere(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Constants and tint for one span, kept in the B, G, R, A lane order, lowest first. Products of
// two bytes fit an unsigned 16-bit lane, so mullo loses nothing.
struct Sse {
    __m128i zero = _mm_setzero_si128();
    __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i colour_lanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    __m128i all255 = _mm_set1_epi16(255);
    __m128i alpha_bytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i tint;

    explicit Sse(Tint t) : tint(_mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)) {}

    // Alpha in the colour lanes, 255 in the alpha lane.
    __m128i AlphaFactor(__m128i x) const { return _mm_or_si128(_mm_and_si128(AlphaEverywhere(x), colour_lanes), alpha_lane); }

    // Modulated by the tint and premultiplied by its own alpha, alpha kept.
    __m128i Source(__m128i s, bool premultiply) const {
        s = Div255(_mm_mullo_epi16(s, tint));
        return premultiply ? Div255(_mm_mullo_epi16(s, AlphaFactor(s))) : s;
    }

    // Works out the mix for all four pixels, then picks by mask, which gives PlainBlend's three
    // cases without a branch.
    __m128i PlainBlend4(__m128i s, __m128i d) const {
        auto half = [&](__m128i s16, __m128i d16) {
            const __m128i a = AlphaEverywhere(s16);
            const __m128i k = _mm_sub_epi16(all255, a);
            const __m128i f = _mm_or_si128(_mm_and_si128(a, colour_lanes), alpha_lane);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, f), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, k), 8));
        };
        __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i a = _mm_and_si128(s, alpha_bytes);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i opaque = _mm_cmpeq_epi32(a, alpha_bytes);
        // Keeps the mix just where alpha is neither 0 nor 255; the opaque texels are put in here
        // and the screen's pixels on the next line.
        mixed = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), mixed), _mm_and_si128(opaque, s));
        return _mm_or_si128(mixed, _mm_and_si128(clear, d));
    }

    __m128i TintedBlend4(__m128i s, __m128i d) const {
        auto half = [&](__m128i s16, __m128i d16) {
            s16 = Source(s16, true);
            // Must follow Source, as the screen's share hangs on the tinted alpha, not on the
            // texel's own.
            const __m128i k = _mm_sub_epi16(all255, AlphaEverywhere(s16));
            return _mm_add_epi16(s16, Div255(_mm_mullo_epi16(d16, k)));
        };
        return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    }

    __m128i TintedAdd4(__m128i s, __m128i d) const {
        const __m128i lit = _mm_packus_epi16(Source(_mm_unpacklo_epi8(s, zero), true), Source(_mm_unpackhi_epi8(s, zero), true));
        // Clearing the source's alpha byte before the saturating add is what preserves the
        // screen's alpha, as TintedAdd does.
        return _mm_adds_epu8(d, _mm_andnot_si128(alpha_bytes, lit));
    }

    __m128i OpaqueAdd4(__m128i s, __m128i d) const { return _mm_adds_epu8(d, _mm_andnot_si128(alpha_bytes, s)); }

    // Tints without premultiplying, so colour and alpha are stored as separate products.
    __m128i TintedCopy4(__m128i s) const {
        return _mm_packus_epi16(Source(_mm_unpacklo_epi8(s, zero), false), Source(_mm_unpackhi_epi8(s, zero), false));
    }
};

inline __m128i Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Every pixel's result hangs on its own source and screen pixel only, so a
// ragged end is done as the last four pixels from the screen as it was
// before the span: those already done come out the same again.
// `idle` is zero for none, else the bits of which four texels with none
// set leave the screen as it is (clear ones blend or add nothing, black
// ones add nothing): those are skipped.
template <typename Four>
void Quads(const std::uint32_t* s, std::uint32_t* d, int n, Four four, __m128i idle = _mm_setzero_si128()) {
    // A zero mask would make every group look idle, so skipping is turned off for it; a copy needs
    // this, since it must write clear texels too.
    const bool skips = _mm_movemask_epi8(_mm_cmpeq_epi8(idle, _mm_setzero_si128())) != 0xFFFF;
    auto still = [&](__m128i a) {
        return skips && _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(a, idle), _mm_setzero_si128())) == 0xFFFF;
    };
    // Read before the loop changes it. This needs n to be at least 4, or the load would start
    // ahead of the span.
    const __m128i last = Load(d + n - 4);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i a = Load(s + i);
        if (!still(a)) Store(d + i, four(a, Load(d + i)));
    }
    // With n = 10 the loop does pixels 0 to 7 and this step 6 to 9. Pixels 6 and 7 are done twice,
    // so blending them from the current screen would apply the source twice.
    if (i < n) {
        const __m128i a = Load(s + n - 4);
        if (!still(a)) Store(d + n - 4, four(a, last));
    }
}

void FastSpan(BlendOp op, Tint t, const std::uint32_t* s, std::uint32_t* d, int n) {
    // A plain copy needs no arithmetic, so it is settled before the width check and serves any
    // length.
    if (op == BlendOp::Copy && t.Plain()) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
        return;
    }
    // Quads and the plain blend both load the last four pixels of the span, which a shorter one
    // does not have.
    if (n < 4) {
        PortableSpan(op, t, s, d, n);
        return;
    }
    const Sse k(t);
    switch (op) {
        case BlendOp::Copy:
            Quads(s, d, n, [&](__m128i a, __m128i) { return k.TintedCopy4(a); });
            break;
        case BlendOp::Blend:
            if (t.Plain()) {
                // Kept for the ragged end, as in Quads; this loop is written out because it also
                // has a shortcut for opaque groups.
                const __m128i last = Load(d + n - 4);
                int i = 0;
                for (; i + 4 <= n; i += 4) {
                    const __m128i a = Load(s + i);
                    // The colour bytes are zero on both sides of the compare and so always match,
                    // which leaves the four alpha bytes to decide whether the mask is full.
                    const int alpha = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(a, k.alpha_bytes), k.alpha_bytes));
                    if (alpha == 0xFFFF) {
                        Store(d + i, a);  // all opaque
                    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(a, k.alpha_bytes), k.zero)) != 0xFFFF) {
                        Store(d + i, k.PlainBlend4(a, Load(d + i)));
                    }  // else all see-through
                }
                // Needs no shortcuts: PlainBlend4 itself returns opaque texels and the screen
                // under clear ones exactly.
                if (i < n) Store(d + n - 4, k.PlainBlend4(Load(s + n - 4), last));
            } else {
                // Skipping clear texels changes no pixel, since a source of zero leaves d * 255 /
                // 255 = d.
                Quads(s, d, n, [&](__m128i a, __m128i b) { return k.TintedBlend4(a, b); }, k.alpha_bytes);
            }
            break;
        case BlendOp::BlendGeneral:
            Quads(s, d, n, [&](__m128i a, __m128i b) { return k.TintedBlend4(a, b); }, k.alpha_bytes);
            break;
        case BlendOp::Add:
            Quads(s, d, n, [&](__m128i a, __m128i b) { return k.TintedAdd4(a, b); }, k.alpha_bytes);
            break;
        case BlendOp::AddOpaque:
            // Alpha plays no part in this add, so a group is idle when its colour bits are zero,
            // however opaque it is.
            Quads(s, d, n, [&](__m128i a, __m128i b) { return k.OpaqueAdd4(a, b); }, _mm_set1_epi32(0x00FFFFFF));
            break;
    }
}

#endif

}  // namespace

void BlendRowsPortable(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
                       std::ptrdiff_t dst_stride, int w, int h) {
    if (w <= 0) return;
    for (int y = 0; y < h; ++y, src += src_stride, dst += dst_stride) PortableSpan(op, tint, src, dst, w);
}

// Sse2 needs no run-time test, being part of the target whenever this branch is compiled. AVX2 is
// asked of the processor once and the answer kept.
bool BlendPath_Available(BlendPath path) {
    switch (path) {
        case BlendPath::Portable: return true;
#if defined(__SSE2__)
        case BlendPath::Sse2: return true;
        case BlendPath::Avx2: {
            static const bool avx2 = __builtin_cpu_supports("avx2");
            return avx2;
        }
#endif
        default: return false;
    }
}

// Runs a chosen path. One the machine lacks draws nothing and does not fall back to another.
void BlendRowsOn(BlendPath path, BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride,
                 std::uint32_t* dst, std::ptrdiff_t dst_stride, int w, int h) {
    if (w <= 0 || !BlendPath_Available(path)) return;
#if defined(__SSE2__)
    // Rows narrower than eight pixels drop to FastSpan even on the AVX2 path, and below four from
    // there to the scalar loop.
    if (path == BlendPath::Avx2 && w >= 8) {
        BlendRowsAvx2(op, tint, src, src_stride, dst, dst_stride, w, h);
        return;
    }
    if (path != BlendPath::Portable) {
        for (int y = 0; y < h; ++y, src += src_stride, dst += dst_stride) FastSpan(op, tint, src, dst, w);
        return;
    }
#endif
    BlendRowsPortable(op, tint, src, src_stride, dst, dst_stride, w, h);
}

void BlendRows(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
               std::ptrdiff_t dst_stride, int w, int h) {
    // Chosen on the first call and kept for the life of the program.
    static const BlendPath best = BlendPath_Available(BlendPath::Avx2)   ? BlendPath::Avx2
                                  : BlendPath_Available(BlendPath::Sse2) ? BlendPath::Sse2
                                                                         : BlendPath::Portable;
    BlendRowsOn(best, op, tint, src, src_stride, dst, dst_stride, w, h);
}

// Each row has two entries in runs, its first column and the one past its last, counted from the
// row's start in both src and dst. The stretch is cut to lo and hi: a run of 3 to 20 with limits 5
// and 12 draws columns 5 to 11.
void BlendRuns(BlendOp op, Tint tint, const std::uint32_t* src, std::ptrdiff_t src_stride, std::uint32_t* dst,
               std::ptrdiff_t dst_stride, const int* runs, int lo, int hi, int rows) {
#if defined(__SSE2__)
    if (BlendPath_Available(BlendPath::Avx2)) {
        BlendRunsAvx2(op, tint, src, src_stride, dst, dst_stride, runs, lo, hi, rows);
        return;
    }
#endif
    for (int y = 0; y < rows; ++y, src += src_stride, dst += dst_stride) {
        const int a = std::max(lo, runs[2 * y]), b = std::min(hi, runs[2 * y + 1]);
        // An empty run, or one wholly outside the limits, leaves a >= b and the row is passed
        // over. The strides are 0 because a single row never steps to a next one.
        if (a < b) BlendRows(op, tint, src + a, 0, dst + a, 0, b - a, 1);
    }
}

}  // namespace plat::detail
