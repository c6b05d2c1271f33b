// The one bitmap writer: row pitch and file size by picture size, the header
// fields at their offsets, rows stored bottom-up with zero padding, and
// pictures too big for the format's 32-bit fields refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/bmp_write.h"
#include "platform/image.h"

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(BmpWrite, SizesGiveRowPitchAndFileSize) {
    struct Case { int w, h; std::uint64_t pitch, file; };
    for (Case c : {Case{800, 600, 2400, 1440054}, {1023, 1, 3072, 3126}, {1, 1, 4, 58}, {3, 2, 12, 78},
                   {1920, 1080, 5760, 6220854}}) {
        const auto l = plat::Bmp24_Layout(c.w, c.h);
        ASSERT_TRUE(l) << c.w << "x" << c.h;
        EXPECT_EQ(l->row_pitch, c.pitch) << c.w << "x" << c.h;
        EXPECT_EQ(l->file_bytes, c.file) << c.w << "x" << c.h;
        EXPECT_EQ(l->image_bytes, c.file - 54) << c.w << "x" << c.h;
    }
}

TEST(BmpWrite, RefusesEmptyAndOversizedPictures) {
    struct Case { std::int64_t w, h; };
    for (Case c : {Case{0, 10}, {10, 0}, {-3, 4}, {65536, 65536}, {0x80000000LL, 1}, {1431655765, 1}})
        EXPECT_FALSE(plat::Bmp24_Layout(c.w, c.h)) << c.w << "x" << c.h;
    EXPECT_TRUE(plat::Bmp24_Layout(16384, 16384));  // 805 MB still fits the fields
}

// A 3 x 2 picture: each pixel's colour tells its place.
std::vector<std::uint8_t> ThreeByTwo() {
    plat::PixelBuffer px = plat::PixelBuffer::Make(3, 2, plat::PixelFormat::BGRA32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            px.WritePixel(x, y, 0xFF000000u | (static_cast<std::uint32_t>(10 + x) << 16) | ((20u + y) << 8) | 30u);
    return plat::EncodeBmp24(px);
}

TEST(BmpWrite, HeaderFieldsSitAtTheirOffsets) {
    const std::vector<std::uint8_t> f = ThreeByTwo();
    ASSERT_EQ(f.size(), 78u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    struct Field { std::size_t at; int bytes; std::uint32_t value; };
    for (Field fd : {Field{2, 4, 78}, {6, 4, 0}, {10, 4, 54}, {14, 4, 40}, {18, 4, 3}, {22, 4, 2}, {26, 2, 1},
                     {28, 2, 24}, {30, 4, 0}, {34, 4, 24}, {38, 4, 2835}, {42, 4, 2835}, {46, 4, 0}, {50, 4, 0}})
        EXPECT_EQ(fd.bytes == 4 ? U32(f, fd.at) : U16(f, fd.at), fd.value) << "offset " << fd.at;
}

TEST(BmpWrite, RowsGoBottomUpInBlueGreenRedWithZeroPadding) {
    const std::vector<std::uint8_t> f = ThreeByTwo();
    // The first stored row is the picture's bottom row (green 21), then three zero bytes.
    const std::vector<std::uint8_t> bottom(f.begin() + 54, f.begin() + 66);
    EXPECT_EQ(bottom, (std::vector<std::uint8_t>{30, 21, 10, 30, 21, 11, 30, 21, 12, 0, 0, 0}));
    const std::vector<std::uint8_t> top(f.begin() + 66, f.end());
    EXPECT_EQ(top, (std::vector<std::uint8_t>{30, 20, 10, 30, 20, 11, 30, 20, 12, 0, 0, 0}));

    // Our reader gives the picture back as it was.
    const auto back = plat::DecodeBmp({f.data(), f.size()});
    ASSERT_TRUE(back);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back->ReadPixel(x, y) & 0xFFFFFFu, (static_cast<std::uint32_t>(10 + x) << 16) | ((20u + y) << 8) | 30u);
}

TEST(BmpWrite, ASinkThatRefusesStopsTheWriting) {
    int calls = 0;
    const bool ok = plat::Bmp24_Write(
        4, 4, [](int, std::uint8_t*) {}, [&](const std::uint8_t*, std::size_t) { return ++calls < 2; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(calls, 2);
}

}  // namespace
