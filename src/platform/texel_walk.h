// The nearest-texel walk along one row of a turned frame: texel coordinates
// are exact integer quotients stepped by their remainders, eight pixels at a
// time with AVX2 (texel_walk_avx2.cpp) or four with SSE2 when the sums fit 32
// bits. Platform files only; no SDL.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/blend_loops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::detail {

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// n / area along a row, n growing by dn a pixel: the quotient the renderer's
// division gives (n never goes below 0 inside a triangle), kept by its
// remainder instead of dividing at every pixel.
struct Stepper {
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
    Stepper() = default;
    Stepper(std::int64_t n0, std::int64_t dn, int i0, std::int64_t a) : area(a) {
        dq = FloorDiv(dn, a);
        dr = dn - dq * a;
        At(n0 + dn * i0);
    }
    // The same steps from another n: one division, not two.
    void At(std::int64_t n) {
        q = FloorDiv(n, area);
        r = n - q * area;
    }
    void Step() {
        q += dq;
        r += dr;
        // Without a branch: which way it goes is a coin toss along the row.
        const std::int64_t wrap = r >= area;
        q += wrap;
        r -= area & -wrap;
    }
    // n pixels on (n >= 0).
    void Skip(int n) {
        if (n == 0) return;
        r += n * dr;
        q += n * dq + r / area;
        r %= area;
    }
};

// Narrows [ia, ib) to the pixels i where lo <= the quotient < hi, the
// stepper `s` standing at pixel `from` and its sum growing by dn a pixel.
inline void NarrowToQuotients(const Stepper& s, std::int64_t dn, std::int64_t lo, std::int64_t hi, int from, int& ia,
                              int& ib) {
    if (ia >= ib) return;
    const std::int64_t n = s.q * s.area + s.r;                                 // the sum at `from`
    const std::int64_t at_lo = lo * s.area - n, at_hi = hi * s.area - 1 - n;  // n + t dn in [lo area, hi area - 1]
    std::int64_t first, last;                                                  // t, pixels past `from`
    if (dn == 0) {
        if (at_lo > 0 || at_hi < 0) ib = ia;
        return;
    }
    if (dn > 0) {
        first = -FloorDiv(-at_lo, dn);
        last = FloorDiv(at_hi, dn);
    } else {
        first = -FloorDiv(at_hi, -dn);
        last = FloorDiv(-at_lo, -dn);
    }
    const auto clamp = [](std::int64_t x, std::int64_t a, std::int64_t b) { return x < a ? a : (x > b ? b : x); };
    ia = static_cast<int>(clamp(from + first, ia, ib));
    ib = static_cast<int>(clamp(from + last + 1, ia, ib));
}

// The frame's texels (0xAARRGGBB rows) read into row[ia, ib) at the steppers'
// coordinates; a coordinate outside the frame leaves its pixel alone.
struct TexelSource {
    const std::uint32_t* texels;
    std::ptrdiff_t stride;  // in pixels; all of stride x h may be read
    int w, h;
};

inline void WalkTexelsPlain(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row) {
    const auto width = static_cast<std::uint64_t>(f.w), height = static_cast<std::uint64_t>(f.h);
    for (int i = ia; i < ib; ++i, u.Step(), v.Step()) {
        const auto tu = static_cast<std::uint64_t>(u.q), tv = static_cast<std::uint64_t>(v.q);
        if (tu >= width || tv >= height) continue;  // negative ones too
        row[i] = f.texels[static_cast<std::ptrdiff_t>(tv) * f.stride + static_cast<std::ptrdiff_t>(tu)];
    }
}

// The walk eight pixels at a time with AVX2; false (nothing written) when
// the sums could leave 32 bits. Only where the machine has AVX2.
bool WalkTexelsAvx2(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row);
// The same where every pixel's texel lies inside the frame (ib - ia >= 8).
bool WalkInsideAvx2(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row);

// One coordinate's steps for eight neighbouring pixels, found once for a
// triangle: lane k's place k pixels on from the first (quotient and carried
// remainder), and the step of eight pixels. `fits` is false when the sums
// could leave 32 bits.
struct LaneSteps {
    bool fits = false;
    std::int32_t q[8] = {}, r[8] = {};
    std::int32_t dq8 = 0, dr8 = 0, area = 1;

    static LaneSteps Along(const Stepper& along) {
        LaneSteps l;
        if (along.area >= (std::int64_t{1} << 28) || along.dq < -(1 << 20) || along.dq > (1 << 20)) return l;
        Stepper s = along;
        s.q = s.r = 0;
        for (int k = 0; k < 8; ++k, s.Step()) l.q[k] = static_cast<std::int32_t>(s.q), l.r[k] = static_cast<std::int32_t>(s.r);
        l.dq8 = static_cast<std::int32_t>(s.q), l.dr8 = static_cast<std::int32_t>(s.r);
        l.area = static_cast<std::int32_t>(along.area);
        l.fits = true;
        return l;
    }
};

// The run's texels added straight onto out[ia, ib) by `op` (Add or
// AddOpaque), as the blend loops add them. Every pixel's texel must lie
// inside the frame; `lu`, `lv` are the steps of `u` and `v`. False (nothing
// drawn) when the sums could leave 32 bits. AVX2 machines only, ib > ia.
bool AddTexelsAvx2(const TexelSource& f, const Stepper& u, const Stepper& v, const LaneSteps& lu, const LaneSteps& lv,
                   int ia, int ib, BlendOp op, Tint tint, std::uint32_t* out);

// For tests: turned frames added onto our own screen gathered a band of rows
// at a time and blended (false), as every other turned frame is, instead of
// added run by run as they are walked (true, the default on AVX2 machines).
void Rotated_AddAsWalked(bool on);

// Whether the first and the n-th pixel's texels lie inside the frame, and
// with them every one between (a texel coordinate moves one way along a row).
inline bool InsideAtBothEnds(const TexelSource& f, const Stepper& u, const Stepper& v, int n) {
    const auto last = [n](const Stepper& s) { return s.q + (n - 1) * s.dq + (s.r + (n - 1) * s.dr) / s.area; };
    const std::int64_t u1 = last(u), v1 = last(v);
    return u.q >= 0 && u.q < f.w && u1 >= 0 && u1 < f.w && v.q >= 0 && v.q < f.h && v1 >= 0 && v1 < f.h;
}

// Cuts [ia, ib) to the pixels whose texel lies inside the frame (a texel
// coordinate moves one way along a row, so they are one run).
inline void CutToFrame(const TexelSource& f, const Stepper& u, const Stepper& v, int ia, int& a, int& b) {
    NarrowToQuotients(u, u.dq * u.area + u.dr, 0, f.w, ia, a, b);
    NarrowToQuotients(v, v.dq * v.area + v.dr, 0, f.h, ia, a, b);
}

#if defined(__SSE2__)

// One coordinate for four neighbouring pixels, stepped four at a time.
struct Stepper4 {
    __m128i q, r, dq, dr, area, area_less1;

    // False when the sums could leave 32 bits: the plain walk takes it.
    bool Start(Stepper s) {
        if (s.area >= (std::int64_t{1} << 29) || s.q < -(1 << 29) || s.q > (1 << 29)) return false;
        if (s.dq < -(1 << 20) || s.dq > (1 << 20)) return false;
        // Four steps: four quotients and what four remainders carry over.
        std::int64_t dq4 = 4 * s.dq, dr4 = 4 * s.dr;
        while (dr4 >= s.area) dr4 -= s.area, ++dq4;
        std::int32_t qs[4], rs[4];
        for (int k = 0; k < 4; ++k, s.Step()) qs[k] = static_cast<std::int32_t>(s.q), rs[k] = static_cast<std::int32_t>(s.r);
        q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(qs));
        r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rs));
        dq = _mm_set1_epi32(static_cast<std::int32_t>(dq4));
        dr = _mm_set1_epi32(static_cast<std::int32_t>(dr4));
        area = _mm_set1_epi32(static_cast<std::int32_t>(s.area));
        area_less1 = _mm_set1_epi32(static_cast<std::int32_t>(s.area - 1));
        return true;
    }
    void Step() {
        q = _mm_add_epi32(q, dq);
        r = _mm_add_epi32(r, dr);
        const __m128i wrap = _mm_cmpgt_epi32(r, area_less1);  // all ones where r >= area
        q = _mm_sub_epi32(q, wrap);
        r = _mm_sub_epi32(r, _mm_and_si128(wrap, area));
    }
    // Back to the plain stepper at the first of the four pixels.
    Stepper Lane0(Stepper s) const {
        s.q = _mm_cvtsi128_si32(q);
        s.r = _mm_cvtsi128_si32(r);
        return s;
    }
};

// Low 32 bits of a * b in each lane (SSE2 has no such multiply of its own).
inline __m128i MulLo32(__m128i a, __m128i b) {
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)), _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

inline void WalkTexels(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && ib - ia >= 16) {
        // Most runs lie inside the frame from end to end: two divisions show it.
        if (InsideAtBothEnds(f, u, v, ib - ia) && WalkInsideAvx2(f, u, v, ia, ib, row)) return;
        // Pixels whose texel lies outside the frame are left alone: walked
        // only over the others, the walk tests none of them.
        int a = ia, b = ib;
        CutToFrame(f, u, v, ia, a, b);
        if (b - a >= 8) {
            Stepper ua = u, va = v;
            ua.Skip(a - ia);
            va.Skip(a - ia);
            if (WalkInsideAvx2(f, ua, va, a, b, row)) return;
        }
        if (b <= a) return;
        if (WalkTexelsAvx2(f, u, v, ia, ib, row)) return;
    }
    Stepper4 u4, v4;
    if (ib - ia < 8 || !u4.Start(u) || !v4.Start(v)) {
        WalkTexelsPlain(f, u, v, ia, ib, row);
        return;
    }
    const __m128i minus1 = _mm_set1_epi32(-1), width = _mm_set1_epi32(f.w), height = _mm_set1_epi32(f.h);
    const __m128i stride = _mm_set1_epi32(static_cast<std::int32_t>(f.stride));
    int i = ia;
    for (; i + 4 <= ib; i += 4, u4.Step(), v4.Step()) {
        const __m128i inside = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(u4.q, minus1), _mm_cmplt_epi32(u4.q, width)),
                                             _mm_and_si128(_mm_cmpgt_epi32(v4.q, minus1), _mm_cmplt_epi32(v4.q, height)));
        const __m128i at = _mm_and_si128(_mm_add_epi32(MulLo32(v4.q, stride), u4.q), inside);
        alignas(16) std::int32_t index[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(index), at);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(inside));
        if (mask == 15) {
            row[i] = f.texels[index[0]];
            row[i + 1] = f.texels[index[1]];
            row[i + 2] = f.texels[index[2]];
            row[i + 3] = f.texels[index[3]];
        } else {
            for (int k = 0; k < 4; ++k)
                if (mask & (1 << k)) row[i + k] = f.texels[index[k]];
        }
    }
    WalkTexelsPlain(f, u4.Lane0(u), v4.Lane0(v), i, ib, row);
}

#else

inline void WalkTexels(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row) {
    WalkTexelsPlain(f, u, v, ia, ib, row);
}

#endif

}  // namespace plat::detail
