// Runs of a turned frame's texels added straight onto the screen eight
// pixels at a time, for the files that add them as they walk: what stays the
// same from one run to the next is set up once, each run costs its own
// pixels. Included inside a file's AVX2 stretch (avx2_begin.h), after its
// other headers. Platform files only.
#pragma once
#if defined(ORV_AVX2_CODE)
#include <cstdint>

#include "platform/blend_eight_avx2.h"
#include "platform/texel_walk.h"

namespace plat::detail::avx2 {

// Adds runs of one frame's texels by one triangle's steps with one tint.
// Every texel a run reaches must lie inside the frame, the lane steps must
// fit (LaneSteps::fits) and the frame's stride times height be below 2^30.
template <Kind kind>
class RunAdder {
public:
    RunAdder(const TexelSource& f, const LaneSteps& lu, const LaneSteps& lv, Tint tint)
        : k_(tint),
          texels_(reinterpret_cast<const int*>(f.texels)),
          rows_(_mm256_set1_epi32(static_cast<std::int32_t>(f.stride))),
          // Lanes wrap as int32 does: the sums are exact where they land, in the frame.
          along_(_mm256_set1_epi32(static_cast<std::int32_t>(
              static_cast<std::uint32_t>(std::int64_t{lu.dq8} + std::int64_t{lv.dq8} * f.stride)))),
          u_dr_(_mm256_set1_epi32(lu.dr8)),
          v_dr_(_mm256_set1_epi32(lv.dr8)),
          u_area_(_mm256_set1_epi32(lu.area)),
          v_area_(_mm256_set1_epi32(lv.area)),
          u_less1_(_mm256_set1_epi32(lu.area - 1)),
          v_less1_(_mm256_set1_epi32(lv.area - 1)),
          // Every texel the run reaches lies in the frame; held to it all the
          // same, so no reading ever leaves the frame's pixels.
          last_(_mm256_set1_epi32(static_cast<std::int32_t>(f.stride * (f.h - 1) + f.w - 1))),
          lu_(lu),
          lv_(lv) {}

    // The run out[ia, ib) from the texel sums' quotients and remainders at ia.
    void Add(std::int64_t uq0, std::int64_t ur0, std::int64_t vq0, std::int64_t vr0, int ia, int ib,
             std::uint32_t* out) const {
        __m256i uq, ur, vq, vr;
        StartLanes(uq0, ur0, lu_, uq, ur);
        StartLanes(vq0, vr0, lv_, vq, vr);
        __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(vq, rows_), uq);
        int i = ia;
        for (; i + 8 <= ib; i += 8) {
            const __m256i s = _mm256_i32gather_epi32(texels_, _mm256_min_epu32(at, last_), 4);
            // An opaque add of black leaves the screen as it is: adding it costs
            // less than a branch on the gathered texels, which goes either way.
            if (kind == Kind::AddOpaque || !Idle<kind>(k_, s)) Store(out + i, Eight<kind>(k_, s, Load(out + i)));
            ur = _mm256_add_epi32(ur, u_dr_);
            vr = _mm256_add_epi32(vr, v_dr_);
            const __m256i wrap_u = _mm256_cmpgt_epi32(ur, u_less1_), wrap_v = _mm256_cmpgt_epi32(vr, v_less1_);
            ur = _mm256_sub_epi32(ur, _mm256_and_si256(wrap_u, u_area_));
            vr = _mm256_sub_epi32(vr, _mm256_and_si256(wrap_v, v_area_));
            at = _mm256_add_epi32(_mm256_sub_epi32(_mm256_add_epi32(at, along_), wrap_u), _mm256_and_si256(wrap_v, rows_));
        }
        if (i < ib) {
            // The ragged end: only its own pixels are read and written.
            const __m256i s = _mm256_i32gather_epi32(texels_, _mm256_min_epu32(at, last_), 4);
            const __m256i left = _mm256_cmpgt_epi32(_mm256_set1_epi32(ib - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            auto* end = reinterpret_cast<int*>(out + i);
            _mm256_maskstore_epi32(end, left, Eight<kind>(k_, s, _mm256_maskload_epi32(end, left)));
        }
    }

private:
    // A coordinate's eight lanes at a run's first pixel, from the triangle's
    // lane steps: each lane's remainder is below two areas, one carry at most.
    static void StartLanes(std::int64_t q0, std::int64_t r0, const LaneSteps& l, __m256i& q, __m256i& r) {
        r = _mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(r0)),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.r)));
        const __m256i wrap = _mm256_cmpgt_epi32(r, _mm256_set1_epi32(l.area - 1));
        r = _mm256_sub_epi32(r, _mm256_and_si256(wrap, _mm256_set1_epi32(l.area)));
        q = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(static_cast<std::int32_t>(q0)),
                                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l.q))),
                             wrap);
    }

    const Avx k_;
    const int* texels_;
    const __m256i rows_, along_, u_dr_, v_dr_, u_area_, v_area_, u_less1_, v_less1_, last_;
    const LaneSteps& lu_;
    const LaneSteps& lv_;
};

}  // namespace plat::detail::avx2

#endif
