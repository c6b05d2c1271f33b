// A triangle's runs four rows at a time: each bounding line's value at the
// row is linear in the row, so every row's bound is one floored quotient,
// found in doubles (exact for these integers) and mended by its remainder,
// with nothing carried from one row to the next.
#include "platform/triangle_runs.h"

#include <algorithm>
#include <cmath>

#include "platform/avx2_begin.h"
#if defined(ORV_AVX2_CODE)
#include "platform/texel_add_avx2.h"

namespace plat::detail {
namespace {

// Integers this far from zero, and their products by the quotients found,
// are exact in doubles, and a quotient by the reciprocal is off by one at most.
constexpr double kExactBound = 1125899906842624.0;  // 2^50

// base + j down + i along >= 0 for the pixels on the line's inner side.
struct Line {
    double base, down, along;
};

// floor(n / d) for d > 0, and the remainder.
struct FloorDivider {
    __m256d d, inv;
    FloorDivider(double divisor, double reciprocal) : d(_mm256_set1_pd(divisor)), inv(_mm256_set1_pd(reciprocal)) {}
    __m256d Quotient(__m256d n, __m256d& r) const {
        __m256d q = _mm256_floor_pd(_mm256_mul_pd(n, inv));
        r = _mm256_sub_pd(n, _mm256_mul_pd(q, d));
        const __m256d one = _mm256_set1_pd(1.0);
        const __m256d under = _mm256_cmp_pd(r, _mm256_setzero_pd(), _CMP_LT_OQ);
        const __m256d over = _mm256_cmp_pd(r, d, _CMP_GE_OQ);
        q = _mm256_add_pd(q, _mm256_sub_pd(_mm256_and_pd(over, one), _mm256_and_pd(under, one)));
        r = _mm256_sub_pd(n, _mm256_mul_pd(q, d));
        return q;
    }
};

// Lines bounding runs from the left (along > 0), from the right (along < 0),
// and lines a row lies wholly inside or outside of (along == 0).
struct Bounds {
    Line line[7];
    double step[7], inv[7];  // |along| and its reciprocal
    int count = 0;

    void Add(const Line& l) {
        line[count] = l;
        step[count] = l.along != 0 ? std::fabs(l.along) : 1.0;
        inv[count] = 1.0 / step[count];
        ++count;
    }

    // Narrows [a, b) of four rows (row numbers in j) to each line's inner
    // side; `empty` gains the rows a line leaves nothing of.
    void Narrow(__m256d j, __m256d& a, __m256d& b, __m256d& empty) const {
        for (int k = 0; k < count; ++k) {
            const Line& l = line[k];
            const __m256d n = _mm256_add_pd(_mm256_set1_pd(l.base), _mm256_mul_pd(j, _mm256_set1_pd(l.down)));
            if (l.along == 0) {
                empty = _mm256_or_pd(empty, _mm256_cmp_pd(n, _mm256_setzero_pd(), _CMP_LT_OQ));
                continue;
            }
            __m256d r;
            const __m256d q = FloorDivider(step[k], inv[k]).Quotient(n, r);
            if (l.along > 0) a = _mm256_max_pd(a, _mm256_sub_pd(_mm256_setzero_pd(), q));  // first i inside
            else b = _mm256_min_pd(b, _mm256_add_pd(q, _mm256_set1_pd(1.0)));               // past the last
        }
        empty = _mm256_or_pd(empty, _mm256_cmp_pd(a, b, _CMP_GE_OQ));
    }

    // Whether every value the lines take over rows [j0, j1) and columns
    // within `reach` of zero is exact.
    bool Exact(int j0, int j1, double reach) const {
        const double rows = std::max(std::fabs(static_cast<double>(j0)), std::fabs(static_cast<double>(j1)));
        for (int k = 0; k < count; ++k) {
            const Line& l = line[k];
            if (std::fabs(l.base) + rows * std::fabs(l.down) + reach * std::fabs(l.along) >= kExactBound) return false;
        }
        return true;
    }
};

}  // namespace

bool TriangleRuns(const Triangle& t, const int (&tri_box)[4], int x0, int y0, int j0, int count, int lo, int hi,
                  const TexelBox* cut, RowRun* out) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (!avx2 || !t.ok || t.area >= (std::int64_t{1} << 31)) return false;
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    Bounds edges, margins;
    edges.Add({d(t.w0 + t.bias0), d(t.w0_dy), d(t.w0_dx)});
    edges.Add({d(t.w1 + t.bias1), d(t.w1_dy), d(t.w1_dx)});
    edges.Add({d(t.w2 + t.bias2), d(t.w2_dy), d(t.w2_dx)});
    const double area = d(t.area), u_at = d(t.USum(0)), v_at = d(t.VSum(0));
    if (cut) {
        // lo <= sum / area < hi: sum - lo area >= 0 and hi area - 1 - sum >= 0.
        margins.Add({u_at - cut->u0 * area, d(t.u_dy), d(t.u_dn)});
        margins.Add({cut->u1 * area - 1 - u_at, -d(t.u_dy), -d(t.u_dn)});
        margins.Add({v_at - cut->v0 * area, d(t.v_dy), d(t.v_dn)});
        margins.Add({cut->v1 * area - 1 - v_at, -d(t.v_dy), -d(t.v_dn)});
    }
    // The run's columns before any line cuts them.
    const int first = std::max(lo, tri_box[0] - x0), end = std::min(hi, tri_box[2] - x0);
    const int row_first = tri_box[1] - y0, row_end = tri_box[3] - y0;
    Bounds sums;  // the texel sums at a pixel, for their size only
    sums.Add({u_at, d(t.u_dy), d(t.u_dn)});
    sums.Add({v_at, d(t.v_dy), d(t.v_dn)});
    const double reach = std::max({std::fabs(d(first)), std::fabs(d(end)), 1.0});
    if (!edges.Exact(j0, j0 + count, reach) || !margins.Exact(j0, j0 + count, reach) ||
        !sums.Exact(j0, j0 + count, reach))
        return false;

    const FloorDivider by_area(area, 1.0 / area);
    const __m256d first4 = _mm256_set1_pd(first), end4 = _mm256_set1_pd(end);
    const __m256d u_dy = _mm256_set1_pd(d(t.u_dy)), u_dn = _mm256_set1_pd(d(t.u_dn));
    const __m256d v_dy = _mm256_set1_pd(d(t.v_dy)), v_dn = _mm256_set1_pd(d(t.v_dn));
    alignas(32) double a4[4], b4[4], ca4[4], cb4[4], uq4[4], ur4[4], vq4[4], vr4[4];
    for (int j = j0; j < j0 + count; j += 4) {
        const __m256d row = _mm256_add_pd(_mm256_set1_pd(j), _mm256_setr_pd(0, 1, 2, 3));
        // Rows outside the triangle's own box take nothing from it.
        __m256d empty = _mm256_or_pd(_mm256_cmp_pd(row, _mm256_set1_pd(row_first), _CMP_LT_OQ),
                                     _mm256_cmp_pd(row, _mm256_set1_pd(row_end), _CMP_GE_OQ));
        __m256d a = first4, b = end4;
        edges.Narrow(row, a, b, empty);
        a = _mm256_blendv_pd(a, first4, empty);
        b = _mm256_blendv_pd(b, first4, empty);
        __m256d ca = a, cb = b, cut_empty = empty;
        margins.Narrow(row, ca, cb, cut_empty);
        ca = _mm256_blendv_pd(ca, first4, cut_empty);
        cb = _mm256_blendv_pd(cb, first4, cut_empty);
        // The sums at the run's first pixel, cut when it was.
        const __m256d at = cut ? ca : a;
        __m256d ur, vr;
        const __m256d uq = by_area.Quotient(_mm256_add_pd(_mm256_set1_pd(u_at), _mm256_add_pd(_mm256_mul_pd(row, u_dy), _mm256_mul_pd(at, u_dn))), ur);
        const __m256d vq = by_area.Quotient(_mm256_add_pd(_mm256_set1_pd(v_at), _mm256_add_pd(_mm256_mul_pd(row, v_dy), _mm256_mul_pd(at, v_dn))), vr);
        _mm256_store_pd(a4, a), _mm256_store_pd(b4, b), _mm256_store_pd(ca4, ca), _mm256_store_pd(cb4, cb);
        _mm256_store_pd(uq4, uq), _mm256_store_pd(ur4, ur), _mm256_store_pd(vq4, vq), _mm256_store_pd(vr4, vr);
        for (int k = 0; k < 4 && j + k < j0 + count; ++k) {
            RowRun& o = out[j - j0 + k];
            o.a = static_cast<int>(a4[k]), o.b = static_cast<int>(b4[k]);
            o.cut_a = static_cast<int>(ca4[k]), o.cut_b = static_cast<int>(cb4[k]);
            o.uq = static_cast<std::int64_t>(uq4[k]), o.ur = static_cast<std::int64_t>(ur4[k]);
            o.vq = static_cast<std::int64_t>(vq4[k]), o.vr = static_cast<std::int64_t>(vr4[k]);
        }
    }
    return true;
}

namespace {

template <avx2::Kind kind>
void AddRows(const Triangle& t, const TexelSource& f, const RowRun* runs, int count, Tint tint, std::uint32_t* out,
             std::ptrdiff_t stride) {
    const avx2::RunAdder<kind> adder(f, t.u_lanes, t.v_lanes, tint);
    for (int j = 0; j < count; ++j, out += stride) {
        const RowRun& r = runs[j];
        if (r.a < r.b && r.cut_a < r.cut_b) adder.Add(r.uq, r.ur, r.vq, r.vr, r.cut_a, r.cut_b, out);
    }
}

}  // namespace

bool AddTriangleRuns(const Triangle& t, const TexelSource& f, const RowRun* runs, int count, BlendOp op, Tint tint,
                     std::uint32_t* out, std::ptrdiff_t stride) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (!avx2 || !t.u_lanes.fits || !t.v_lanes.fits || static_cast<std::int64_t>(f.stride) * f.h >= (std::int64_t{1} << 30))
        return false;
    for (int j = 0; j < count; ++j) {
        const RowRun& r = runs[j];
        if (r.a < r.b && r.cut_a < r.cut_b && (r.uq < 0 || r.uq >= f.w || r.vq < 0 || r.vq >= f.h)) return false;
    }
    if (op == BlendOp::AddOpaque) AddRows<avx2::Kind::AddOpaque>(t, f, runs, count, tint, out, stride);
    else AddRows<avx2::Kind::Add>(t, f, runs, count, tint, out, stride);
    return true;
}

}  // namespace plat::detail

#else

namespace plat::detail {
bool TriangleRuns(const Triangle&, const int (&)[4], int, int, int, int, int, int, const TexelBox*, RowRun*) {
    return false;
}
bool AddTriangleRuns(const Triangle&, const TexelSource&, const RowRun*, int, BlendOp, Tint, std::uint32_t*, std::ptrdiff_t) {
    return false;
}
}  // namespace plat::detail

#endif
#include "platform/avx2_end.h"
