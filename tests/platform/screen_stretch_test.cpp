// The present's stretch: the SIMD passes give what the plain ones give at
// any size, the same size is a copy, and the corners and flat areas stay.
#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
