// Pixel buffers: every format stores what it can of a 0xAARRGGBB pixel, in
// its own byte order, and converts and scales without losing the picture.
#include <gtest/gtest.h>

#include "platform/image.h"

namespace {

using namespace plat;

// One format's expectations for a single test pixel, 0x80112233, stored and read back.
struct FormatCase {
    PixelFormat format;
    int bytes;
    // A channel the format doesn't store comes back as 0xFF, so Alpha8 reads as white with its
    // alpha kept, and BGR24 as opaque.
    std::uint32_t read_back;  // of 0x80112233 written
    // In memory order; only the first `bytes` entries are compared, the rest stay zero.
    std::uint8_t first_bytes[4];
};

// A plain average of 17, 34 and 51 would give 0x22, so Grey8's 0x1F holds the conversion to a
// weighted sum.
const FormatCase kFormats[] = {
    {PixelFormat::Grey8, 1, 0xFF1F1F1F, {0x1F}},  // luminance of 11 22 33
    {PixelFormat::Alpha8, 1, 0x80FFFFFF, {0x80}},
    {PixelFormat::BGR24, 3, 0xFF112233, {0x33, 0x22, 0x11}},
    {PixelFormat::RGB24, 3, 0xFF112233, {0x11, 0x22, 0x33}},
    {PixelFormat::BGRA32, 4, 0x80112233, {0x33, 0x22, 0x11, 0x80}},
    {PixelFormat::RGBA32, 4, 0x80112233, {0x11, 0x22, 0x33, 0x80}},
};

TEST(PixelBuffer, EachFormatKeepsItsChannelsInItsByteOrder) {
    for (const auto& c : kFormats) {
        SCOPED_TRACE(static_cast<int>(c.format));
        EXPECT_EQ(BytesPerPixel(c.format), c.bytes);
        // Three pixels take 3 or 9 bytes in the narrower formats, so their rows can't meet the
        // multiple of four without padding.
        PixelBuffer p = PixelBuffer::Make(3, 2, c.format);
        EXPECT_EQ(p.pitch % 4, 0) << "rows are padded to four bytes";
        EXPECT_GE(p.pitch, 3 * c.bytes);
        p.WritePixel(1, 1, 0x80112233);
        EXPECT_EQ(p.ReadPixel(1, 1), c.read_back);
        // Pixel (1, 1) lies one pitch down and one pixel in: for BGR24 with a pitch of 12, at byte
        // 15.
        for (int i = 0; i < c.bytes; ++i) EXPECT_EQ(p.data[p.pitch + c.bytes + i], c.first_bytes[i]) << i;
    }
}

TEST(PixelBuffer, OutsideReadsZeroAndWritesAreIgnored) {
    PixelBuffer p = PixelBuffer::Make(2, 2, PixelFormat::BGRA32);
    p.WritePixel(-1, 0, 0xFFFFFFFF);
    // Unchecked, this would land inside the data, on pixel (0, 1), and the scan below would see
    // it.
    p.WritePixel(2, 0, 0xFFFFFFFF);
    p.WritePixel(0, 2, 0xFFFFFFFF);
    // This also needs Make to hand out zeroed pixels.
    for (auto b : p.data) EXPECT_EQ(b, 0);
    EXPECT_EQ(p.ReadPixel(5, 5), 0u);
    EXPECT_TRUE(PixelBuffer::Make(0, 4).data.empty());
}

TEST(PixelBuffer, ConversionKeepsColoursAndMakesOpaqueWhereAlphaIsLost) {
    PixelBuffer p = PixelBuffer::Make(5, 3, PixelFormat::RGBA32);
    // The largest values, 160 and 120, fit a byte, so no channel spills into its neighbour.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) p.WritePixel(x, y, 0x40000000u | (x * 40) << 16 | (y * 60) << 8 | 7);
    for (PixelFormat f : {PixelFormat::BGR24, PixelFormat::RGB24}) {
        const PixelBuffer opaque = p.Converted(f);
        const PixelBuffer back = opaque.Converted(PixelFormat::BGRA32);
        EXPECT_EQ(opaque.format, f);
        EXPECT_EQ(opaque.pitch, 16);  // 15 bytes padded
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(back.ReadPixel(x, y), (p.ReadPixel(x, y) & 0xFFFFFF) | 0xFF000000u);
    }
}

TEST(PixelBuffer, ScalingKeepsFlatColourAndBlendsEdges) {
    PixelBuffer p = PixelBuffer::Make(2, 1, PixelFormat::BGRA32);
    p.WritePixel(0, 0, 0xFF000000);
    p.WritePixel(1, 0, 0xFFFFFFFF);
    const PixelBuffer big = p.Scaled(8, 4);
    EXPECT_EQ(big.width, 8);
    EXPECT_EQ(big.height, 4);
    EXPECT_EQ(big.ReadPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(big.ReadPixel(7, 3), 0xFFFFFFFFu);
    // The ends are 0 and 255, so copying the nearest pixel would fall outside these bounds; only a
    // blend passes.
    const std::uint32_t mid = big.ReadPixel(4, 1) & 0xFF;
    EXPECT_GT(mid, 60u);
    EXPECT_LT(mid, 200u);
    // Never written, its pixels are zero, and with no alpha stored they read as opaque black.
    const PixelBuffer small = PixelBuffer::Make(4, 4, PixelFormat::RGB24).Scaled(1, 1);
    EXPECT_EQ(small.ReadPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(small.format, PixelFormat::RGB24);
}

}  // namespace
