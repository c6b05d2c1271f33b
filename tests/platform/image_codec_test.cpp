// Decoding pictures: our BMP reader and writer, PNG and JPEG through their
// libraries, and damaged data of every kind giving no picture.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/image.h"

namespace {

using namespace plat;

// Wraps the vector's pointer and size without copying, so the vector must outlive the result.
// Calls such as View(EncodePng(src)) pass a temporary, which lasts until the end of the full
// expression and so covers the decode call.
Bytes View(const std::vector<std::uint8_t>& v) { return Bytes{v.data(), v.size()}; }

// Opaque ARGB colour that depends on position: red steps by 37 per column, green by 53 per row,
// and blue is x * y, each kept to its low 8 bits. Pixel (1, 1) gives 0xFF253501. Since 37 and 53
// are odd, red repeats only after 256 columns and green after 256 rows.
std::uint32_t TestColour(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>((x * 37) & 255) << 16 | static_cast<std::uint32_t>((y * 53) & 255) << 8 |
           static_cast<std::uint32_t>((x * y) & 255);
}

// Every pixel has alpha 255, so the 24-bit formats lose nothing, and a 32-bit pattern can be
// compared with a picture decoded to 24 bits.
PixelBuffer Pattern(int w, int h, PixelFormat f = PixelFormat::BGRA32) {
    PixelBuffer p = PixelBuffer::Make(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.WritePixel(x, y, TestColour(x, y));
    return p;
}

// Formats are deliberately not compared, only sizes and the colours ReadPixel returns. Sizes come
// first because the loops use a's dimensions to read b. A failed ASSERT leaves just this helper,
// at the first differing pixel; the calling test goes on.
void ExpectSamePixels(const PixelBuffer& a, const PixelBuffer& b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) ASSERT_EQ(a.ReadPixel(x, y), b.ReadPixel(x, y)) << x << "," << y;
}

// Stores the value little-endian, as BMP headers need: 54 becomes 36 00 00 00 in hex. The vector
// must already hold at + 4 bytes, since operator[] neither grows nor checks it.
void PutU32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(Bmp, WrittenFilesReadBackForEveryRowPadding) {
    for (int w : {1, 2, 3, 4, 5, 7, 33}) {
        // A mismatch is reported from inside ExpectSamePixels, so the trace is what tells which
        // width failed.
        SCOPED_TRACE(w);
        const PixelBuffer src = Pattern(w, 3);
        const std::vector<std::uint8_t> file = EncodeBmp24(src);
        // BMP rows are rounded up to a multiple of 4 bytes. Widths 1, 2, 3 and 4 take 3, 6, 9 and
        // 12 bytes and need 1, 2, 3 and 0 bytes of padding, so all four cases occur.
        const std::size_t pitch = (w * 3 + 3) & ~3;
        EXPECT_EQ(file.size(), 54 + pitch * 3);
        auto back = DecodeBmp(View(file));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->format, PixelFormat::BGR24);
        ExpectSamePixels(src, *back);
    }
}

TEST(Bmp, HeaderFieldsAreTheWindowsOnes) {
    const std::vector<std::uint8_t> f = EncodeBmp24(Pattern(3, 2));
    // Returns int, because the bytes are promoted before shifting; the fields read here are small
    // enough to stay positive.
    auto u32 = [&](int at) { return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | f[at + 3] << 24; };
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    // Three 24-bit pixels take 9 bytes, padded to 12, so two rows after the 54-byte headers make
    // 78 bytes in all.
    EXPECT_EQ(u32(2), 54 + 2 * 12);
    EXPECT_EQ(u32(10), 54);
    EXPECT_EQ(u32(14), 40);
    EXPECT_EQ(u32(18), 3);
    EXPECT_EQ(u32(22), 2);  // positive: bottom-up
    EXPECT_EQ(f[28], 24);
    EXPECT_EQ(u32(34), 24);
    EXPECT_EQ(u32(38), 2835);
    // The first stored row is the bottom one.
    EXPECT_EQ(f[54 + 2], (TestColour(0, 1) >> 16) & 255);
}

// A 32-bit file as other programs write it, top-down when asked.
std::vector<std::uint8_t> Bmp32(int w, int h, bool top_down, std::uint8_t alpha) {
    // Four bytes per pixel keep each row a multiple of 4, so no padding is needed. The zero fill
    // also leaves the compression field at 0, meaning uncompressed.
    std::vector<std::uint8_t> f(54 + static_cast<std::size_t>(w) * h * 4, 0);
    f[0] = 'B';
    f[1] = 'M';
    PutU32(f, 2, static_cast<std::uint32_t>(f.size()));
    PutU32(f, 10, 54);
    PutU32(f, 14, 40);
    PutU32(f, 18, static_cast<std::uint32_t>(w));
    // A negative height marks a top-down file; for h = 4 the field holds 0xFFFFFFFC.
    PutU32(f, 22, static_cast<std::uint32_t>(top_down ? -h : h));
    f[26] = 1;
    f[28] = 32;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Only the storage order changes, not the picture: with h = 4, picture row 0 is stored
            // as row 3 when the file is bottom-up.
            const int row = top_down ? y : h - 1 - y;
            const std::uint32_t c = TestColour(x, y);
            std::uint8_t* p = &f[54 + (static_cast<std::size_t>(row) * w + x) * 4];
            p[0] = c & 255;
            p[1] = (c >> 8) & 255;
            p[2] = (c >> 16) & 255;
            p[3] = alpha;
        }
    return f;
}

TEST(Bmp, Reads32BitFilesEitherWayUp) {
    for (bool top_down : {false, true}) {
        auto back = DecodeBmp(View(Bmp32(5, 4, top_down, 0)));
        ASSERT_TRUE(back) << top_down;
        ExpectSamePixels(Pattern(5, 4), *back);  // a zero spare byte means opaque
    }
    // A non-zero fourth byte, in contrast, must come back as the pixel's alpha.
    auto translucent = DecodeBmp(View(Bmp32(2, 2, false, 0x40)));
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->ReadPixel(1, 1) >> 24, 0x40u);
}

// One way to spoil a valid file. The function edits the bytes in place and is a plain pointer, so
// the lambdas in the table can't capture anything.
struct Damage {
    const char* what;
    void (*apply)(std::vector<std::uint8_t>&);
};

// Each entry edits a good 24-bit file by header offset: 10 is the pixel start, 14 the header size,
// 18 the width, 22 the height, 28 the bit depth and 30 the compression. Height 0x80000000 is
// listed because its negation doesn't fit in 32 bits. The bitfields entry leaves 6 bytes after the
// headers, too few for three 4-byte masks.
const Damage kBmpDamage[] = {
    {"cut in the pixels", [](std::vector<std::uint8_t>& f) { f.resize(f.size() - 1); }},
    {"cut in the header", [](std::vector<std::uint8_t>& f) { f.resize(30); }},
    {"huge width", [](std::vector<std::uint8_t>& f) { PutU32(f, 18, 0x7FFFFFFF); }},
    {"negative width", [](std::vector<std::uint8_t>& f) { PutU32(f, 18, 0xFFFFFFF0u); }},
    {"zero height", [](std::vector<std::uint8_t>& f) { PutU32(f, 22, 0); }},
    {"most negative height", [](std::vector<std::uint8_t>& f) { PutU32(f, 22, 0x80000000u); }},
    {"pixels past the end", [](std::vector<std::uint8_t>& f) { PutU32(f, 10, 0xFFFFFF00u); }},
    {"pixels inside the header", [](std::vector<std::uint8_t>& f) { PutU32(f, 10, 4); }},
    {"header size past the end", [](std::vector<std::uint8_t>& f) { PutU32(f, 14, 0x7FFFFFFF); }},
    {"8-bit", [](std::vector<std::uint8_t>& f) { f[28] = 8; }},
    {"compressed", [](std::vector<std::uint8_t>& f) { f[30] = 1; }},
    {"bitfields without masks", [](std::vector<std::uint8_t>& f) { f[28] = 32; f[30] = 3; f.resize(60); PutU32(f, 10, 54); }},
    {"wrong magic", [](std::vector<std::uint8_t>& f) { f[1] = 'X'; }},
};

TEST(Bmp, DamagedFilesGiveNoPicture) {
    for (const auto& d : kBmpDamage) {
        // Encoded afresh for each entry, so damage never adds up. A 7 x 5 picture has 24-byte rows
        // and makes a 174-byte file.
        std::vector<std::uint8_t> f = EncodeBmp24(Pattern(7, 5));
        d.apply(f);
        EXPECT_FALSE(DecodeBmp(View(f))) << d.what;
        EXPECT_FALSE(DecodeImage(View(f))) << d.what;
        EXPECT_FALSE(DecodeImage_LastError().empty()) << d.what;
    }
}

TEST(Png, EncodedPicturesDecodeToTheSamePixels) {
    const PixelBuffer src = Pattern(13, 9, PixelFormat::RGB24);
    PixelBuffer translucent = Pattern(13, 9);
    // One half-transparent pixel with full red checks that alpha survives and that the colour
    // comes back unchanged beside it.
    translucent.WritePixel(3, 3, 0x80FF0000);
    auto opaque = DecodeImage(View(EncodePng(src)));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->format, PixelFormat::RGB24) << "no alpha channel: 24-bit";
    ExpectSamePixels(src, *opaque);
    auto with_alpha = DecodeImage(View(EncodePng(translucent)));
    ASSERT_TRUE(with_alpha);
    EXPECT_EQ(with_alpha->format, PixelFormat::BGRA32);
    ExpectSamePixels(translucent, *with_alpha);
}

// A JPEG made with libjpeg directly, so the decoder is checked against the library.
std::vector<std::uint8_t> MakeJpeg(int w, int h, std::uint32_t colour) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager must be set before jpeg_create_compress, which may already report through
    // it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Defaults depend on in_color_space, so that is set first; the quality comes afterwards
    // because this call would reset it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = (colour >> 16) & 255;
        row[x * 3 + 1] = (colour >> 8) & 255;
        row[x * 3 + 2] = colour & 255;
    }
    // jpeg_write_scanlines advances next_scanline itself, and the same row buffer serves for every
    // line.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // mem and size are final only after jpeg_finish_compress. The library allocated the buffer but
    // leaves it to the caller, so destroying the compressor doesn't release it and it is freed
    // separately.
    std::vector<std::uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

TEST(Jpeg, DecodesToRgb24CloseToTheColourWritten) {
    // Neither 21 nor 17 is a multiple of the 8-pixel JPEG block, so the decoder must report the
    // true size, not the padded one. Red and blue differ widely, so swapped channels would fail
    // too.
    auto pic = DecodeImage(View(MakeJpeg(21, 17, 0x3080C0)));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->format, PixelFormat::RGB24);
    EXPECT_EQ(pic->width, 21);
    EXPECT_EQ(pic->height, 17);
    const std::uint32_t c = pic->ReadPixel(10, 8);
    EXPECT_NEAR(static_cast<int>((c >> 16) & 255), 0x30, 4);
    EXPECT_NEAR(static_cast<int>((c >> 8) & 255), 0x80, 4);
    EXPECT_NEAR(static_cast<int>(c & 255), 0xC0, 4);
}

TEST(DecodeImage, TruncatedOrCorruptDataGivesNoPicture) {
    const std::vector<std::uint8_t> png = EncodePng(Pattern(40, 30));
    const std::vector<std::uint8_t> jpeg = MakeJpeg(64, 64, 0x102030);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The cut JPEG matters because libjpeg alone only warns when data ends early and fills in the
    // rest; here that has to count as failure.
    std::vector<Case> cases = {
        {"empty", {}},
        {"unknown format", {'G', 'I', 'F', '8', '9', 'a'}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in half", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"jpeg markers only", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 4)},
        {"jpeg cut in half", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
    };
    std::vector<std::uint8_t> bad_crc = png;
    // Byte 30 lies in the stored checksum of the header chunk: 8 signature bytes, 4 of length, 4
    // of type and 13 of data put it at bytes 29 to 32.
    bad_crc[30] ^= 0xFF;  // inside the header chunk
    cases.push_back({"png header damaged", bad_crc});
    std::vector<std::uint8_t> bad_jpeg = jpeg;
    // Starts at 2 to keep the start-of-image marker and spoil what follows it.
    for (std::size_t i = 2; i < 40 && i < bad_jpeg.size(); ++i) bad_jpeg[i] = 0xFF;
    cases.push_back({"jpeg tables overwritten", bad_jpeg});
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeImage(View(c.bytes))) << c.what;
        EXPECT_FALSE(DecodeImage_LastError().empty()) << c.what;
    }
    // A null pointer with a non-zero length must be refused before anything is read.
    EXPECT_FALSE(DecodeImage(Bytes{nullptr, 10}));
}

// The load-time check of picture files: any byte changed and any cut is
// found, as a full decode would find it, and a whole file passes.
TEST(DecodeImage, ALoadCheckFindsEveryChangedByteAndEveryCut) {
    const std::vector<std::uint8_t> png = EncodePng(Pattern(40, 30));
    ASSERT_TRUE(DecodeImage_LooksWhole(View(png)));
    ASSERT_TRUE(DecodeImage_LooksWhole(View(MakeJpeg(64, 64, 0x102030))));
    int passed = 0;
    // Starts after the 8-byte signature. XOR with a single bit guarantees a real change, and the
    // bit moves with the position: byte 8 flips bit 0, byte 13 flips bit 5.
    for (std::size_t at = 8; at < png.size(); ++at) {
        std::vector<std::uint8_t> changed = png;
        changed[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
        // Counting passes gives one figure at the end instead of a failure message per byte.
        passed += DecodeImage_LooksWhole(View(changed));
    }
    EXPECT_EQ(passed, 0) << "files with one bit changed that looked whole";
    passed = 0;
    // Runs from an empty file to one lacking only its last byte, which belongs to the end chunk's
    // checksum.
    for (std::size_t len = 0; len < png.size(); ++len)
        passed += DecodeImage_LooksWhole(View(std::vector<std::uint8_t>(png.begin(), png.begin() + len)));
    EXPECT_EQ(passed, 0) << "cut-off files that looked whole";
    EXPECT_FALSE(DecodeImage_LooksWhole(View({'G', 'I', 'F', '8', '9', 'a'})));
    std::vector<std::uint8_t> jpeg = MakeJpeg(64, 64, 0x102030);
    jpeg.resize(jpeg.size() / 2);
    EXPECT_FALSE(DecodeImage_LooksWhole(View(jpeg)));
}

}  // namespace
