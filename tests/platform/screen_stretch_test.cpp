// The present's stretch: the SIMD passes give what the plain ones give at
// any size, the same size is a copy, the corners and flat areas stay, and
// stretching again only what changed gives what a whole pass gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/screen_stretch.h"

namespace {

using plat::detail::PixelRows;

struct Picture {
    std::vector<std::uint32_t> px;
    int w, h, stride;
    Picture(int w_, int h_, int pad) : px(static_cast<std::size_t>((w_ + pad) * h_)), w(w_), h(h_), stride(w_ + pad) {}
    PixelRows Rows() { return PixelRows{px.data(), stride, w, h}; }
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y * stride + x)]; }
};

Picture Noise(int w, int h) {
    Picture p(w, h, 3);
    plat::Random r(w * 7 + h);
    for (auto& v : p.px) v = static_cast<std::uint32_t>(r.Int(0, 0xFFFF)) << 16 | static_cast<std::uint32_t>(r.Int(0, 0xFFFF));
    return p;
}

TEST(ScreenStretch, SimdMatchesPlainAtAnySize) {
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{800, 600, 1024, 768}, {800, 600, 1440, 1080}, {800, 600, 640, 480},
                          {7, 5, 13, 11},        {2, 2, 3, 3},           {9, 4, 9, 17}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.sw) + "x" + std::to_string(s.sh) + " to " + std::to_string(s.dw) + "x" +
                     std::to_string(s.dh));
        Picture src = Noise(s.sw, s.sh);
        Picture fast(s.dw, s.dh, 1), sse2(s.dw, s.dh, 1), plain(s.dw, s.dh, 1);
        plat::detail::StretchLinear(src.Rows(), fast.Rows());
        plat::detail::StretchLinearSse2(src.Rows(), sse2.Rows());
        plat::detail::StretchLinearPortable(src.Rows(), plain.Rows());
        EXPECT_EQ(fast.px, plain.px) << (plat::detail::StretchLinear_HasAvx2() ? "avx2" : "sse2");
        EXPECT_EQ(sse2.px, plain.px) << "sse2";
        if (s.dw >= s.sw && s.dh >= s.sh) {
            // Grown, the corners are the source's corners.
            EXPECT_EQ(fast.At(0, 0), src.At(0, 0));
            EXPECT_EQ(fast.At(s.dw - 1, s.dh - 1), src.At(s.sw - 1, s.sh - 1));
        }
    }
}

TEST(ScreenStretch, SameSizeCopiesAndFlatStaysFlat) {
    Picture src = Noise(31, 17);
    Picture same(31, 17, 0);
    plat::detail::StretchLinear(src.Rows(), same.Rows());
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x) ASSERT_EQ(same.At(x, y), src.At(x, y)) << x << "," << y;
    Picture flat(40, 30, 0);
    for (auto& v : flat.px) v = 0xFF3C82C8u;
    Picture big(97, 71, 2);
    plat::detail::StretchLinear(flat.Rows(), big.Rows());
    for (int y = 0; y < 71; ++y)
        for (int x = 0; x < 97; ++x) ASSERT_EQ(big.At(x, y), 0xFF3C82C8u) << x << "," << y;
}

TEST(ScreenStretch, StretchingOnlyWhatChangedGivesTheWholeStretch) {
    struct Change {
        const char* what;
        int x, y, w, h;
    };
    // Edges, single pixels and single rows, where a span's reach is easiest to get wrong.
    const Change changes[] = {{"one pixel", 400, 300, 1, 1},         {"the top-left pixel", 0, 0, 1, 1},
                              {"the bottom-right pixel", -1, -1, 1, 1}, {"one whole row", 0, 77, -1, 1},
                              {"one whole column", 0, 0, 1, -1},      {"an odd box", 123, 45, 37, 19},
                              {"the right edge", -9, 200, 9, 50},     {"two pixels apart", 601, 409, 2, 1}};
    struct Size {
        int sw, sh, dw, dh;
    };
    const Size sizes[] = {{800, 600, 1024, 768}, {800, 600, 1600, 1200}, {800, 600, 1366, 700}, {13, 9, 31, 20}};
    for (const Size& s : sizes) {
        Picture src = Noise(s.sw, s.sh);
        Picture kept(s.dw, s.dh, 2);
        plat::detail::StretchLinear(src.Rows(), kept.Rows());
        plat::Random r(5);
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(s.dw) + "x" + std::to_string(s.dh));
            const int w = c.w < 0 ? s.sw : std::min(c.w, s.sw), h = c.h < 0 ? s.sh : std::min(c.h, s.sh);
            const int x0 = std::clamp(c.x < 0 ? s.sw + c.x : c.x, 0, s.sw - w);
            const int y0 = std::clamp(c.y < 0 ? s.sh + c.y : c.y, 0, s.sh - h);
            std::vector<plat::detail::ColumnSpan> spans(static_cast<std::size_t>(s.sh));
            for (int y = y0; y < y0 + h; ++y) {
                spans[static_cast<std::size_t>(y)] = {x0, x0 + w};
                for (int x = x0; x < x0 + w; ++x)
                    src.px[static_cast<std::size_t>(y * src.stride + x)] ^= static_cast<std::uint32_t>(r.Int(1, 0xFFFFFF));
            }
            plat::detail::StretchLinearChanged(src.Rows(), kept.Rows(), spans.data());
            Picture whole(s.dw, s.dh, 2);
            plat::detail::StretchLinear(src.Rows(), whole.Rows());
            EXPECT_EQ(kept.px, whole.px);
        }
    }
}

}  // namespace
