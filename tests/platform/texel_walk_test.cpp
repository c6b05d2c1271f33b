// The texel walk of turned frames: the SIMD walks (four and eight pixels at
// a time) pick the very texels the plain walk picks, along rows that enter
// and leave the frame, step backwards, and end at any pixel (the plain walk
// is held to SDL's own triangles through the screen in display_draw_test);
// and a run added straight onto the screen as it is walked lands as its
// walked texels added by the plain blend loops.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/blend_loops.h"
#include "platform/random.h"
#include "platform/texel_walk.h"

namespace {

using plat::detail::BlendOp;
using plat::detail::LaneSteps;
using plat::detail::Stepper;
using plat::detail::TexelSource;
using plat::detail::Tint;

struct WalkCase {
    const char* name;
    std::int64_t u0, du, v0, dv, area;
    int length;
};

// Sums as a turned frame's rows give them: the quotient is the texel, a
// pixel's step is du / area texels.
const WalkCase kWalkCases[] = {
    {"straight across, one texel a pixel", 0, 1000, 5000, 0, 1000, 64},
    {"a slight turn, starting outside on the left", -7300, 930, 2000, 140, 1000, 90},
    {"a steep turn running out of the bottom", 31000, 370, 1000, 920, 1000, 77},
    {"backwards in both", 63900, -850, 63500, -510, 1000, 71},
    {"shrunk: several texels a pixel", 100, 2700, 900, 1300, 1000, 33},
    {"grown: a texel over several pixels", 12345, 211, 40000, -97, 1000, 129},
    {"a large area, odd remainders", 123456789, 7654321, 987654, 1234567, 99999989, 41},
    {"shorter than one wide step", 0, 800, 0, 600, 1000, 13},
    {"grown and turned, over three texel rows", 3000, 370, 20000, 150, 1000, 120},
    {"grown, backwards and steep, over four texel rows", 60000, -400, 50000, -420, 1000, 110},
    {"grown along the last texel row to its end", 40500, 300, 63500, 0, 1000, 90},
    {"grown out through the bottom right corner", 52000, 250, 61000, 60, 1000, 70},
    {"grown, up and to the left out of the top left corner", 9000, -330, 1800, -25, 1000, 60},
    // Long rows in and out of the frame: the part inside walked without tests.
    {"grown and turned, across the whole frame and out", -4100, 170, 70000, -29, 1000, 420},
    {"backwards, in through the right edge and out of the top", 70100, -233, 20000, -61, 1000, 400},
    {"a large area, grown, ending on the last texel of a row", 0, 31999999, 500000000, 7777, 100000000, 200},
};

// Rows padded past the frame's width, and rows packed with nothing after
// the last (a walk must read no texel past the frame's pixels).
TEST(TexelWalk, EveryWidthPicksThePlainWalksTexels) {
    constexpr int kW = 64, kH = 64;
    for (const int stride : {70, kW}) {
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(stride) * kH);
        plat::Random rng(17);
        for (std::uint32_t& t : texels) t = static_cast<std::uint32_t>(rng.Int(0, 0x7FFFFFFF)) * 2u + 1u;
        const TexelSource frame{texels.data(), stride, kW, kH};
        for (const WalkCase& c : kWalkCases) {
            for (int start : {0, 3, 5}) {
                SCOPED_TRACE(::testing::Message() << c.name << ", from pixel " << start << ", rows " << stride << " wide");
                const Stepper u(c.u0, c.du, start, c.area), v(c.v0, c.dv, start, c.area);
                const int end = start + c.length;
                std::vector<std::uint32_t> plain(static_cast<std::size_t>(end) + 4, 0xDEADBEEFu);
                std::vector<std::uint32_t> chosen = plain, wide = plain;
                plat::detail::WalkTexelsPlain(frame, u, v, start, end, plain.data());
                plat::detail::WalkTexels(frame, u, v, start, end, chosen.data());
                EXPECT_EQ(chosen, plain) << "the walk the machine takes";
#if defined(__x86_64__)
                if (__builtin_cpu_supports("avx2")) {
                    ASSERT_TRUE(plat::detail::WalkTexelsAvx2(frame, u, v, start, end, wide.data()));
                    EXPECT_EQ(wide, plain) << "eight at a time";
                }
#endif
            }
        }
    }
}

// The part of each case's row inside the frame, added from every start and
// to every end: the screen under it must come out as the plain walk's
// texels added by the plain loops, and nothing past the run may change.
TEST(TexelWalk, RunsAddedAsWalkedLandAsTheirTexelsAdded) {
    if (!plat::detail::BlendPath_Available(plat::detail::BlendPath::Avx2)) GTEST_SKIP() << "no AVX2 here";
    constexpr int kW = 64, kH = 64, kStride = 70;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(kStride) * kH);
    plat::Random rng(23);
    for (std::uint32_t& t : texels) t = static_cast<std::uint32_t>(rng.Int(0, 0x7FFFFFFF)) * 2u + 1u;
    for (int k = 0; k < kW * 3; ++k) texels[static_cast<std::size_t>(rng.Int(0, kStride * kH - 1))] &= 0x00FFFFFFu;  // clear
    const TexelSource frame{texels.data(), kStride, kW, kH};
    struct Adding {
        BlendOp op;
        Tint tint;
    };
    const Adding kAddings[] = {{BlendOp::AddOpaque, {}}, {BlendOp::Add, {}}, {BlendOp::Add, {200, 99, 13, 153}}};
    for (const WalkCase& c : kWalkCases) {
        const Stepper u0(c.u0, c.du, 0, c.area), v0(c.v0, c.dv, 0, c.area);
        int a = 0, b = c.length;
        plat::detail::CutToFrame(frame, u0, v0, 0, a, b);
        const LaneSteps lu = LaneSteps::Along(Stepper(0, c.du, 0, c.area)), lv = LaneSteps::Along(Stepper(0, c.dv, 0, c.area));
        for (const Adding& add : kAddings)
            for (int start = a; start < a + 3 && start < b; ++start)
                for (int end = start + 1; end <= b; end += end < start + 20 ? 1 : 13) {
                    SCOPED_TRACE(::testing::Message() << c.name << ", pixels " << start << " to " << end << ", op "
                                                      << static_cast<int>(add.op) << ", alpha " << int{add.tint.a});
                    Stepper u = u0, v = v0;
                    u.Skip(start), v.Skip(start);
                    std::vector<std::uint32_t> screen(static_cast<std::size_t>(b) + 8);
                    for (std::uint32_t& p : screen) p = static_cast<std::uint32_t>(rng.Int(0, 0x7FFFFFFF)) * 2u;
                    std::vector<std::uint32_t> walked(screen.size()), want = screen, got = screen;
                    plat::detail::WalkTexelsPlain(frame, u, v, start, end, walked.data());
                    plat::detail::BlendRowsPortable(add.op, add.tint, walked.data() + start, 0, want.data() + start, 0,
                                                    end - start, 1);
                    ASSERT_TRUE(plat::detail::AddTexelsAvx2(frame, u, v, lu, lv, start, end, add.op, add.tint, got.data()));
                    EXPECT_EQ(got, want);
                }
    }
}

}  // namespace
