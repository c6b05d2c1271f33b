// A turned frame's runs found for all its rows at once must be the runs,
// cuts and texel sums the rows' walk steps to, row by row: for quads turned
// every way, grown and shrunk, mirrored, squashed to slivers and far off the
// screen, with and without a texel box to cut the runs to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw_rotated_walk.h"
#include "platform/random.h"
#include "platform/triangle_runs.h"

namespace {

using namespace plat::detail;

struct Quad {
    Pt corner[4];
    int fw, fh;
};

// A frame's corners turned and scaled about a point as sprites place them.
Quad Turned(float x, float y, int fw, int fh, float degrees, float sx, float sy) {
    Quad q{{}, fw, fh};
    const float rad = degrees * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
    const float local[4][2] = {{-fw / 2.0f, -fh / 2.0f}, {fw / 2.0f, -fh / 2.0f}, {fw / 2.0f, fh / 2.0f}, {-fw / 2.0f, fh / 2.0f}};
    for (int k = 0; k < 4; ++k) {
        const float lx = local[k][0] * sx, ly = local[k][1] * sy;
        q.corner[k] = Pt{static_cast<int>(x + lx * c - ly * s), static_cast<int>(y + lx * s + ly * c)};
    }
    return q;
}

// Every row of the quad's box, walked and found, side by side.
void ExpectSameRuns(const Quad& q, int lo_cut, int hi_cut, const TexelBox* cut, const std::string& what) {
    const Pt tex[4] = {{0, 0}, {q.fw, 0}, {q.fw, q.fh}, {0, q.fh}};
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -(1 << 30), max_y = -(1 << 30);
    for (const Pt& p : q.corner) {
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    const int w = max_x - min_x, h = max_y - min_y;
    if (w <= 0 || h <= 0) return;
    Triangle tri[2];
    int box[2][4];
    QuadTriangles(q.corner, tex, min_x, min_y, tri, box);
    const int lo = std::min(lo_cut, w), hi = std::max(lo, w - hi_cut);
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(q.fw) * q.fh);
    TexelWalk walk{tri, box, min_x, min_y, reinterpret_cast<const std::uint8_t*>(texels.data()),
                   static_cast<std::size_t>(q.fw) * 4, q.fw, q.fh, {}};
    // From a row part way down too: the found rows start anywhere.
    const int j0 = h > 3 ? h / 3 : 0;
    walk.StartRows(j0, lo, cut);
    for (int k = 0; k < 2; ++k) {
        if (!tri[k].ok) continue;
        std::vector<RowRun> found(static_cast<std::size_t>(h - j0));
        ASSERT_TRUE(TriangleRuns(tri[k], box[k], min_x, min_y, j0, h - j0, lo, hi, cut, found.data())) << what;
        TexelWalk mine = walk;  // its own rows, stepped from j0
        for (int j = j0; j < h; ++j, mine.NextRow()) {
            SCOPED_TRACE(what + ", triangle " + std::to_string(k) + ", row " + std::to_string(j));
            const RowRun& f = found[static_cast<std::size_t>(j - j0)];
            int ia, ib;
            const bool any = mine.Run(k, j, lo, hi, ia, ib);
            ASSERT_EQ(any, f.a < f.b);
            if (!any) continue;
            ASSERT_EQ(ia, f.a);
            ASSERT_EQ(ib, f.b);
            int ca = ia, cb = ib;
            if (cut) mine.CutToBox(k, ca, cb);
            ASSERT_EQ(ca < cb, f.cut_a < f.cut_b);
            if (ca >= cb) continue;
            ASSERT_EQ(ca, f.cut_a);
            ASSERT_EQ(cb, f.cut_b);
            Stepper u, v;
            mine.rows[k].AlongFrom(ca, u, v);
            EXPECT_EQ(u.q, f.uq);
            EXPECT_EQ(u.r, f.ur);
            EXPECT_EQ(v.q, f.vq);
            EXPECT_EQ(v.r, f.vr);
        }
    }
}

TEST(TriangleRuns, FoundRowsAreTheRowsTheWalkStepsTo) {
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
    struct Case {
        const char* name;
        float x, y;
        int fw, fh;
        float degrees, sx, sy;
    };
    const Case cases[] = {
        {"a small turn", 300.4f, 200.7f, 40, 40, 12.0f, 1.0f, 1.0f},
        {"an eighth turn, grown", 410.9f, 305.2f, 40, 40, 45.0f, 1.8f, 1.8f},
        {"a quarter turn", 100.0f, 100.0f, 64, 32, 90.0f, 1.0f, 1.0f},
        {"not turned", 200.5f, 150.5f, 50, 30, 0.0f, 1.3f, 0.7f},
        {"mirrored and turned", 250.0f, 260.3f, 48, 48, 200.0f, -1.2f, 1.0f},
        {"upside down and shrunk", 520.6f, 90.1f, 64, 64, 170.0f, 0.4f, -0.4f},
        {"squashed to a sliver", 330.0f, 330.0f, 64, 64, 33.0f, 2.0f, 0.05f},
        {"a frame larger than the screen, turned", 400.0f, 300.0f, 1024, 1024, 7.0f, 1.0f, 1.0f},
        {"far outside the screen", -3000.0f, 9000.0f, 40, 40, 61.0f, 1.5f, 1.5f},
    };
    const TexelBox margins{9, 31, 5, 36};
    for (const Case& c : cases) {
        const Quad q = Turned(c.x, c.y, c.fw, c.fh, c.degrees, c.sx, c.sy);
        ExpectSameRuns(q, 0, 0, nullptr, c.name);
        ExpectSameRuns(q, 0, 0, &margins, std::string(c.name) + ", cut to a box");
        ExpectSameRuns(q, 7, 11, &margins, std::string(c.name) + ", cut to a box and columns");
    }
    // And a thousand more, turned and sized at random.
    plat::Random rng(20261217);
    for (int n = 0; n < 1000; ++n) {
        const int fw = 8 + rng.Int(0, 119), fh = 8 + rng.Int(0, 119);
        const float degrees = static_cast<float>(rng.Int(0, 35999)) / 100.0f;
        const float sx = (0.2f + static_cast<float>(rng.Int(0, 299)) / 100.0f) * (rng.Int(0, 3) == 0 ? -1.0f : 1.0f);
        const float sy = 0.2f + static_cast<float>(rng.Int(0, 299)) / 100.0f;
        const float x = static_cast<float>(rng.Int(0, 79999)) / 100.0f, y = static_cast<float>(rng.Int(0, 59999)) / 100.0f;
        const TexelBox box{rng.Int(0, fw / 2), fw - rng.Int(0, fw / 2), rng.Int(0, fh / 2), fh - rng.Int(0, fh / 2)};
        const Quad q = Turned(x, y, fw, fh, degrees, sx, sy);
        const std::string what = "random case " + std::to_string(n);
        ExpectSameRuns(q, rng.Int(0, 4), rng.Int(0, 4), rng.Int(0, 1) ? &box : nullptr, what);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
