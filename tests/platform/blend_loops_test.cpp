// Our blend loops: the SIMD loops give what the plain loops give for every
// operation and tint, at any width and from any start (the plain loops are
// checked against SDL's own blits through the screen in owned_screen_test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/blend_loops.h"
#include "platform/random.h"

namespace {

using plat::detail::BlendOp;
using plat::detail::Tint;

// Pixels with runs of see-through, opaque and black texels among the rest,
// as sprite edges and margins have: those take the loops' shortcuts. The
// runs are shorter and longer than the loops' groups of four and eight.
std::vector<std::uint32_t> Texels(plat::Random& r, std::size_t n) {
    static const int kRunLengths[] = {5, 9, 17, 3, 8, 12};
    std::vector<std::uint32_t> v(n);
    int kind = 0, left = 0, run = 0;
    for (std::size_t i = 0; i < n; ++i, --left) {
        if (left == 0) {
            kind = (kind + 1) % 5;
            left = kRunLengths[run++ % 6];
        }
        const std::uint32_t rgb = kind == 3 ? 0u : static_cast<std::uint32_t>(r.Int(0, 0xFFFFFF));
        const std::uint32_t a = kind == 0 ? 0u : kind == 1 ? 255u : static_cast<std::uint32_t>(r.Int(0, 255));
        v[i] = (a << 24) | rgb;
    }
    return v;
}

struct LoopCase {
    const char* name;
    BlendOp op;
    Tint tint;
};

const LoopCase kLoopCases[] = {
    {"copy", BlendOp::Copy, {}},
    {"copy, tinted and faded", BlendOp::Copy, {200, 99, 13, 140}},
    {"blend", BlendOp::Blend, {}},
    {"blend, faded", BlendOp::Blend, {255, 255, 255, 77}},
    {"blend, tinted", BlendOp::Blend, {0, 128, 255, 255}},
    {"blend, tinted and faded", BlendOp::Blend, {200, 99, 13, 1}},
    {"blend as triangles", BlendOp::BlendGeneral, {}},
    {"blend as triangles, tinted and faded", BlendOp::BlendGeneral, {200, 99, 13, 140}},
    {"add", BlendOp::Add, {}},
    {"add, tinted and faded", BlendOp::Add, {255, 10, 180, 200}},
    {"add, opaque pre-tinted", BlendOp::AddOpaque, {}},
};

TEST(BlendLoops, SimdLoopsMatchThePlainLoopsAtEveryWidthAndStart) {
    using plat::detail::BlendPath;
    struct Path {
        const char* name;
        BlendPath path;
    };
    // The loops the game takes here, and each set on its own.
    const Path paths[] = {{"best", BlendPath::Portable}, {"sse2", BlendPath::Sse2}, {"avx2", BlendPath::Avx2}};
    for (const Path& p : paths) {
        if (p.path != BlendPath::Portable && !plat::detail::BlendPath_Available(p.path)) {
            ::testing::Test::RecordProperty(std::string("unchecked ") + p.name, "not on this machine");
            continue;
        }
        SCOPED_TRACE(p.name);
        plat::Random r(7);
        constexpr int kStride = 48;
        for (const LoopCase& c : kLoopCases) {
            SCOPED_TRACE(c.name);
            const std::vector<std::uint32_t> src = Texels(r, kStride * 3);
            const std::vector<std::uint32_t> screen = Texels(r, kStride * 3);
            for (int width = 0; width <= 41; ++width)
                for (int start = 0; start < 8; ++start) {
                    std::vector<std::uint32_t> fast = screen, plain = screen;
                    // Three rows, source and screen starting at different offsets.
                    const std::uint32_t* from = src.data() + start;
                    std::uint32_t* to = fast.data() + 3 - start % 3;
                    if (p.path == BlendPath::Portable)
                        plat::detail::BlendRows(c.op, c.tint, from, kStride, to, kStride, width, 3);
                    else
                        plat::detail::BlendRowsOn(p.path, c.op, c.tint, from, kStride, to, kStride, width, 3);
                    plat::detail::BlendRowsPortable(c.op, c.tint, from, kStride, plain.data() + 3 - start % 3, kStride,
                                                    width, 3);
                    ASSERT_EQ(fast, plain) << "width " << width << " start " << start;
                }
        }
    }
}

// Rows blending runs of their own, as a turned frame's rows seen through a
// window give them: each row is what BlendRows gives it alone, whatever its
// run's length, start, or cut by the window's sides.
TEST(BlendLoops, RowsOfTheirOwnRunsBlendAsEachRowAlone) {
    constexpr int kStride = 64, kLo = 5, kHi = 50;
    const int runs[] = {0, 0,  10, 12, 3, 60, 20, 28, 20, 29, 7, 7,  40, 47, 1, 13,
                        44, 52, 6, 6,  30, 31, 5, 50, 11, 19, 48, 64, 0,  9, 9, 41};
    constexpr int kRows = static_cast<int>(sizeof(runs) / sizeof(runs[0]) / 2);
    plat::Random r(23);
    for (const LoopCase& c : kLoopCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> src = Texels(r, kStride * kRows);
        const std::vector<std::uint32_t> screen = Texels(r, kStride * kRows);
        std::vector<std::uint32_t> together = screen, alone = screen;
        plat::detail::BlendRuns(c.op, c.tint, src.data(), kStride, together.data(), kStride, runs, kLo, kHi, kRows);
        for (int y = 0; y < kRows; ++y) {
            const int a = std::max(kLo, runs[2 * y]), b = std::min(kHi, runs[2 * y + 1]);
            if (a < b)
                plat::detail::BlendRowsPortable(c.op, c.tint, src.data() + y * kStride + a, kStride,
                                                alone.data() + y * kStride + a, kStride, b - a, 1);
        }
        EXPECT_EQ(together, alone);
    }
}

struct PixelCase {
    const char* name;
    BlendOp op;
    Tint tint;
    std::uint32_t src, screen, want;
};

// A few pixels worked by hand, so a slip in both loops at once shows.
const PixelCase kPixelCases[] = {
    {"an opaque texel replaces", BlendOp::Blend, {}, 0xFF102030u, 0xFF808080u, 0xFF102030u},
    {"a clear texel leaves the screen", BlendOp::Blend, {}, 0x00FFFFFFu, 0xFE808080u, 0xFE808080u},
    // 128: (200 * 128 >> 8) + (100 * 127 >> 8) = 100 + 49; alpha 127 + 126.
    {"half alpha, each product cut by 8 bits", BlendOp::Blend, {}, 0x80C8C8C8u, 0xFF646464u, 0xFD959595u},
    // Faded to 128 * 254 / 255 = 127: 200 * 127 / 255 = 99, then 99 + 128 * 100 / 255 = 149.
    {"faded, exact division", BlendOp::Blend, {255, 255, 255, 254}, 0x80C8C8C8u, 0xFF646464u, 0xFF959595u},
    // Triangles premultiply by exact division: 200 * 128 / 255 = 100, then 100 + 127 * 100 / 255 = 149, alpha 255.
    {"as triangles, half alpha by exact division", BlendOp::BlendGeneral, {}, 0x80C8C8C8u, 0xFF646464u, 0xFF959595u},
    {"adding saturates and keeps the screen's alpha", BlendOp::AddOpaque, {}, 0xFFC80A00u, 0x7F6464FFu,
     0x7FFF6EFFu},
    // 255 * 128 / 255 = 128 added.
    {"adding a half-clear texel adds half", BlendOp::Add, {}, 0x80FF0000u, 0xFF000000u, 0xFF800000u},
    {"a tinted copy", BlendOp::Copy, {128, 0, 255, 255}, 0xFFFFFFFFu, 0xFF000000u, 0xFF8000FFu},
};

TEST(BlendLoops, HandWorkedPixels) {
    for (const PixelCase& c : kPixelCases) {
        SCOPED_TRACE(c.name);
        std::uint32_t fast = c.screen, plain = c.screen;
        plat::detail::BlendSpan(c.op, c.tint, &c.src, &fast, 1);
        plat::detail::BlendRowsPortable(c.op, c.tint, &c.src, 0, &plain, 0, 1, 1);
        EXPECT_EQ(plain, c.want) << std::hex << plain;
        EXPECT_EQ(fast, c.want) << std::hex << fast;
    }
}

}  // namespace
