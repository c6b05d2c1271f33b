// The texel walk eight pixels at a time, for machines with AVX2 (the caller
// checks at run time): the same exact quotients as the plain walk, stepped
// in eight lanes, and the texels gathered where they lie inside the frame,
// or added straight onto the screen.
#include "platform/texel_walk.h"

#include <initializer_list>

#include "platform/avx2_begin.h"
#if defined(ORV_AVX2_CODE)
#include "platform/texel_add_avx2.h"

namespace plat::detail {
namespace {

// One coordinate for eight neighbouring pixels, stepped eight at a time.
struct Stepper8 {
    __m256i q, r, dq, dr, area, area_less1;

    // False when the sums could leave 32 bits. The eight lanes' first
    // values come at once: lane k is k steps on, its remainder r + k dr
    // (below 8 areas) carried over in three halving steps.
    bool Start(const Stepper& s) {
        if (s.area >= (std::int64_t{1} << 28) || s.q < -(1 << 29) || s.q > (1 << 29)) return false;
        if (s.dq < -(1 << 20) || s.dq > (1 << 20)) return false;
        std::int64_t dq8 = 8 * s.dq, dr8 = 8 * s.dr;
        while (dr8 >= s.area) dr8 -= s.area, ++dq8;
        const auto a = static_cast<std::int32_t>(s.area);
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        __m256i rem = _mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(s.r)),
                                       _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<std::int32_t>(s.dr))));
        __m256i carry = _mm256_setzero_si256();
        for (int weight : {4, 2, 1}) {
            const __m256i over = _mm256_cmpgt_epi32(rem, _mm256_set1_epi32(weight * a - 1));
            rem = _mm256_sub_epi32(rem, _mm256_and_si256(over, _mm256_set1_epi32(weight * a)));
            carry = _mm256_add_epi32(carry, _mm256_and_si256(over, _mm256_set1_epi32(weight)));
        }
        q = _mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(s.q)),
                             _mm256_add_epi32(_mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<std::int32_t>(s.dq))), carry));
        r = rem;
        dq = _mm256_set1_epi32(static_cast<std::int32_t>(dq8));
        dr = _mm256_set1_epi32(static_cast<std::int32_t>(dr8));
        area = _mm256_set1_epi32(a);
        area_less1 = _mm256_set1_epi32(a - 1);
        return true;
    }
    void Step() {
        q = _mm256_add_epi32(q, dq);
        r = _mm256_add_epi32(r, dr);
        const __m256i wrap = _mm256_cmpgt_epi32(r, area_less1);  // all ones where r >= area
        q = _mm256_sub_epi32(q, wrap);
        r = _mm256_sub_epi32(r, _mm256_and_si256(wrap, area));
    }
    Stepper Lane0(Stepper s) const {
        s.q = _mm256_cvtsi256_si32(q);
        s.r = _mm256_cvtsi256_si32(r);
        return s;
    }
};

}  // namespace

bool AddTexelsAvx2(const TexelSource& f, const Stepper& u, const Stepper& v, const LaneSteps& lu, const LaneSteps& lv,
                   int ia, int ib, BlendOp op, Tint tint, std::uint32_t* out) {
    if (!lu.fits || !lv.fits || static_cast<std::int64_t>(f.stride) * f.h >= (std::int64_t{1} << 30)) return false;
    if (u.q < 0 || u.q >= f.w || v.q < 0 || v.q >= f.h) return false;
    if (op == BlendOp::AddOpaque) avx2::RunAdder<avx2::Kind::AddOpaque>(f, lu, lv, tint).Add(u.q, u.r, v.q, v.r, ia, ib, out);
    else avx2::RunAdder<avx2::Kind::Add>(f, lu, lv, tint).Add(u.q, u.r, v.q, v.r, ia, ib, out);
    return true;
}

bool WalkTexelsAvx2(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row) {
    Stepper8 u8, v8;
    if (!u8.Start(u) || !v8.Start(v)) return false;
    const __m256i minus1 = _mm256_set1_epi32(-1), width = _mm256_set1_epi32(f.w), height = _mm256_set1_epi32(f.h);
    const __m256i stride = _mm256_set1_epi32(static_cast<std::int32_t>(f.stride));
    const auto* texels = reinterpret_cast<const int*>(f.texels);
    int i = ia;
    for (; i + 8 <= ib; i += 8, u8.Step(), v8.Step()) {
        const __m256i inside =
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(u8.q, minus1), _mm256_cmpgt_epi32(width, u8.q)),
                             _mm256_and_si256(_mm256_cmpgt_epi32(v8.q, minus1), _mm256_cmpgt_epi32(height, v8.q)));
        const __m256i at = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(v8.q, stride), u8.q), inside);
        auto* out = reinterpret_cast<__m256i*>(row + i);
        if (_mm256_movemask_ps(_mm256_castsi256_ps(inside)) == 255) {
            _mm256_storeu_si256(out, _mm256_i32gather_epi32(texels, at, 4));
        } else {
            // Pixels whose texel lies outside the frame keep what the row held.
            _mm256_storeu_si256(out, _mm256_mask_i32gather_epi32(_mm256_loadu_si256(out), texels, at, inside, 4));
        }
    }
    WalkTexelsPlain(f, u8.Lane0(u), v8.Lane0(v), i, ib, row);
    return true;
}

// Each pixel's texel inside the frame: its place in the frame stepped by
// itself (the two coordinates' steps and carries), and the ragged end one
// masked gather.
bool WalkInsideAvx2(const TexelSource& f, Stepper u, Stepper v, int ia, int ib, std::uint32_t* row) {
    Stepper8 u8, v8;
    if (!u8.Start(u) || !v8.Start(v) || static_cast<std::int64_t>(f.stride) * f.h >= (std::int64_t{1} << 30)) return false;
    const auto stride = static_cast<std::int32_t>(f.stride);
    const __m256i rows = _mm256_set1_epi32(stride);
    const __m256i along = _mm256_add_epi32(u8.dq, _mm256_mullo_epi32(v8.dq, rows));
    __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(v8.q, rows), u8.q);
    const auto* texels = reinterpret_cast<const int*>(f.texels);
    int i = ia;
    for (; i + 8 <= ib; i += 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_i32gather_epi32(texels, at, 4));
        u8.r = _mm256_add_epi32(u8.r, u8.dr);
        v8.r = _mm256_add_epi32(v8.r, v8.dr);
        const __m256i wrap_u = _mm256_cmpgt_epi32(u8.r, u8.area_less1), wrap_v = _mm256_cmpgt_epi32(v8.r, v8.area_less1);
        u8.r = _mm256_sub_epi32(u8.r, _mm256_and_si256(wrap_u, u8.area));
        v8.r = _mm256_sub_epi32(v8.r, _mm256_and_si256(wrap_v, v8.area));
        at = _mm256_add_epi32(_mm256_sub_epi32(_mm256_add_epi32(at, along), wrap_u), _mm256_and_si256(wrap_v, rows));
    }
    if (i < ib) {
        const __m256i left = _mm256_cmpgt_epi32(_mm256_set1_epi32(ib - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i got = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texels, at, left, 4);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(row + i), left, got);
    }
    return true;
}

}  // namespace plat::detail

#else

namespace plat::detail {
bool WalkTexelsAvx2(const TexelSource&, Stepper, Stepper, int, int, std::uint32_t*) { return false; }
bool WalkInsideAvx2(const TexelSource&, Stepper, Stepper, int, int, std::uint32_t*) { return false; }
bool AddTexelsAvx2(const TexelSource&, const Stepper&, const Stepper&, const LaneSteps&, const LaneSteps&, int, int, BlendOp,
                   Tint, std::uint32_t*) {
    return false;
}
}  // namespace plat::detail

#endif
#include "platform/avx2_end.h"
