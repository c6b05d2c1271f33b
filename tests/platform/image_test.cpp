// Images made from pixels: frames cut from strips, load flags, handles,
// locking a frame, and loading from files and embedded assets.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/image.h"
#include "platform/store.h"
#include "support/test_paths.h"

namespace {

using namespace plat;

// A strip whose frame n is filled with the colour n + 1 in blue.
PixelBuffer NumberedStrip(int cols, int rows, int fw, int fh) {
    PixelBuffer p = PixelBuffer::Make(cols * fw, rows * fh, PixelFormat::BGRA32);
    // Integer division gives the frame column x / fw and the frame row y / fh. With 4 columns of 8
    // x 6 frames, pixel (17, 7) gets (7 / 6) * 4 + 17 / 8 + 1 = 7, so it belongs to frame 6. Past
    // 255 frames the number would spill out of the blue byte.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.WritePixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((y / fh) * cols + x / fw + 1));
    return p;
}

// Reads the number back from the frame's top-left pixel and undoes the + 1 of NumberedStrip. A
// frame that can't be locked gives -1, and so does one whose blue byte is 0, so neither passes for
// frame 0. The pixel is read before Unlock, while the buffer is still held.
int FrameNumber(Image& img, int frame) {
    PixelBuffer* px = img.Lock(frame);
    if (!px) return -1;
    const int n = static_cast<int>(px->ReadPixel(0, 0) & 0xFF);
    img.Unlock(frame);
    return n - 1;
}

TEST(ImageStrip, FramesAreCutLeftToRightThenTopToBottom) {
    const PixelBuffer strip = NumberedStrip(4, 3, 8, 6);
    ImageRef img = Image_FromPixelsAnim(strip, 8, 6, 0, 12, 0);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Width(), 8);
    EXPECT_EQ(img->Height(), 6);
    EXPECT_EQ(img->Frames(), 12);
    for (int f = 0; f < 12; ++f) EXPECT_EQ(FrameNumber(*img, f), f);
}

TEST(ImageStrip, FirstFrameAndLeftoverPixelsAreHonoured) {
    // 35 x 13 holds 4 x 2 frames of 8 x 6; the spare columns and row are ignored.
    PixelBuffer strip = NumberedStrip(4, 2, 8, 6);
    PixelBuffer wide = PixelBuffer::Make(35, 13, PixelFormat::BGRA32);
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x) wide.WritePixel(x, y, strip.ReadPixel(x, y));
    // Frame 3 ends the top row and frame 4 starts the second, so this run of five crosses the row
    // break. It also stops exactly at the last frame, as 3 + 5 = 8.
    ImageRef img = Image_FromPixelsAnim(wide, 8, 6, 3, 5, 0);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->Frames(), 5);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(FrameNumber(*img, f), f + 3);
}

TEST(ImageStrip, TooSmallOrNonsenseRequestsGiveNothing) {
    const PixelBuffer strip = NumberedStrip(4, 2, 8, 6);
    struct Case {
        const char* what;
        int fw, fh, first, count;
    };
    // The strip is 32 x 12 and holds 8 frames, so first + count may reach 8 and no further: 0 + 9
    // and 8 + 1 both fail. The negative start adds up to only 1, so an upper bound alone would let
    // it through.
    for (const Case c : {Case{"one frame too many", 8, 6, 0, 9}, Case{"first frame too far", 8, 6, 8, 1},
                         Case{"frame wider than the picture", 33, 6, 0, 1}, Case{"zero width", 0, 6, 0, 1},
                         Case{"no frames", 8, 6, 0, 0}, Case{"negative first", 8, 6, -1, 2}})
        EXPECT_FALSE(Image_FromPixelsAnim(strip, c.fw, c.fh, c.first, c.count, 0)) << c.what;
    EXPECT_TRUE(Image_FromPixelsAnim(strip, 8, 6, 0, 8, 0));
}

TEST(Image, FlagsHandlesAndBlankImages) {
    ImageRef img = Image_Create(10, 4, 3, kImgDynamic);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Frames(), 3);
    EXPECT_EQ(img->Flags(), kImgDynamic);
    EXPECT_EQ(img->Lock(2)->ReadPixel(9, 3), 0u) << "blank is transparent";
    img->Unlock(2);
    EXPECT_EQ(img->HandleX(), 0);
    img->MidHandle();
    EXPECT_EQ(img->HandleX(), 5);
    EXPECT_EQ(img->HandleY(), 2);
    EXPECT_EQ(Image_Create(10, 4, 1, kImgDefault)->Flags(), kImgMasked | kImgFiltered);
    EXPECT_FALSE(Image_Create(0, 4, 1, 0));
    // Frames count from 0, so with three of them 3 is the first index past the end, and Lock gives
    // null.
    EXPECT_FALSE(img->Lock(3));
}

TEST(Image, LocksIn24BitForOpaquePicturesAndKeepsChanges) {
    PixelBuffer rgb = PixelBuffer::Make(4, 4, PixelFormat::RGB24);
    rgb.WritePixel(1, 1, 0xFF102030);
    ImageRef img = Image_FromPixels(rgb, 0);
    PixelBuffer* px = img->Lock();
    ASSERT_TRUE(px);
    EXPECT_EQ(px->format, PixelFormat::RGB24);
    EXPECT_EQ(px->ReadPixel(1, 1), 0xFF102030u);
    px->WritePixel(2, 2, 0xFFABCDEF);
    img->Unlock();
    // A second lock must show what was written under the first, so the change outlives Unlock.
    EXPECT_EQ(img->Lock()->ReadPixel(2, 2), 0xFFABCDEFu);
    img->Unlock();

    // Pixels handed over as RGBA32 lock as BGRA32, so code that touches the raw bytes must go by
    // format, not by the order it passed in.
    ImageRef with_alpha = Image_FromPixels(PixelBuffer::Make(4, 4, PixelFormat::RGBA32), 0);
    EXPECT_EQ(with_alpha->Lock()->format, PixelFormat::BGRA32);
    with_alpha->Unlock();
}

TEST(Image, AScaledCopyIsTheCopyScaled) {
    // Every channel moves, and black and magenta (colour keys) come up.
    const auto paint = [](PixelFormat f) {
        PixelBuffer p = PixelBuffer::Make(40, 30, f);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t a = static_cast<std::uint32_t>((x * 13 + y * 7) & 255);
                std::uint32_t c = a << 24 | (x * 6u & 255) << 16 | (y * 8u & 255) << 8 | ((x ^ y) * 5u & 255);
                if ((x + y) % 9 == 0) c = 0xFF000000u;
                // Only (0, 0) meets both tests, since x + y stays below 99, and it ends up magenta
                // because this line comes last.
                if ((x + y) % 11 == 0) c = 0xFFFF00FFu;
                p.WritePixel(x, y, c);
            }
        return p;
    };
    struct Case {
        const char* what;
        ImageRef img;
    };
    const ImageRef locked = Image_FromPixels(paint(PixelFormat::RGB24), 0);
    // The lock stays open through the comparisons below, so ScaledCopy has to see pixels that were
    // written but not yet unlocked.
    locked->Lock(0)->WritePixel(5, 5, 0xFF123456u);
    const Case cases[] = {
        {"opaque", Image_FromPixels(paint(PixelFormat::RGB24), 0)},
        {"opaque, colour-keyed", Image_FromPixels(paint(PixelFormat::RGB24), kImgMasked)},
        {"with alpha", Image_FromPixels(paint(PixelFormat::BGRA32), 0)},
        {"with alpha, colour-keyed", Image_FromPixels(paint(PixelFormat::BGRA32), kImgMasked)},
        {"locked and written", locked},
    };
    const int sizes[][2] = {{7, 5}, {33, 21}, {64, 48}, {40, 30}};
    for (const Case& c : cases)
        for (const auto& wh : sizes) {
            // Copying and then scaling sets the expected result. Format and pitch are compared
            // along with the data, since the same bytes laid out differently would be another
            // picture.
            const PixelBuffer want = c.img->Copy(0).Scaled(wh[0], wh[1]);
            const PixelBuffer got = c.img->ScaledCopy(wh[0], wh[1]);
            EXPECT_EQ(got.format, want.format) << c.what << " to " << wh[0];
            EXPECT_EQ(got.pitch, want.pitch) << c.what << " to " << wh[0];
            EXPECT_EQ(got.data, want.data) << c.what << " to " << wh[0];
        }
    // Frame 3 is past the end of a one-frame picture; the two ways only have to agree on what they
    // give for it.
    EXPECT_EQ(cases[0].img->ScaledCopy(8, 6, 3).data, cases[0].img->Copy(3).Scaled(8, 6).data) << "no such frame";
}

TEST(ImageLoad, FromFilesAndEmbeddedAssets) {
    PixelBuffer pic = NumberedStrip(2, 1, 5, 5);
    const std::vector<std::uint8_t> png = EncodePng(pic);
    const std::string dir = testing_support::FreshTempDir("image_load");
    const std::string path = Path_Join(dir, "strip.png");
    ASSERT_TRUE(File_WriteAtomic(path, png.data(), png.size()));

    ImageRef from_file = Image_LoadAnim(path, 5, 5, 0, 2, 0);
    ASSERT_TRUE(from_file);
    EXPECT_EQ(FrameNumber(*from_file, 1), 1);

    // Static storage keeps the registered bytes in place after the test body returns. Assigning to
    // the vector again could move them.
    static std::vector<std::uint8_t> embedded;
    embedded = png;
    Store_Register("images/test/strip.png", embedded.data(), embedded.size());
    // The asset is registered with forward slashes and no prefix but asked for with incbin::, a
    // leading dot and backslashes, so both spellings must lead to the same entry.
    ImageRef from_store = Image_Load("incbin::.\\images\\test\\strip.png", kImgDefault);
    ASSERT_TRUE(from_store);
    EXPECT_EQ(from_store->Width(), 10);

    EXPECT_FALSE(Image_Load(Path_Join(dir, "missing.png"), 0));
    EXPECT_FALSE(Image_LoadAnim(path, 5, 5, 0, 3, 0)) << "strip too small";
    EXPECT_FALSE(DecodeImage_LastError().empty());
    // Three bytes are shorter than the 8-byte PNG signature, so this file can be read but not
    // decoded.
    const std::uint8_t junk[] = {1, 2, 3};
    ASSERT_TRUE(File_WriteAtomic(Path_Join(dir, "junk.png"), junk, sizeof junk));
    EXPECT_FALSE(Image_Load(Path_Join(dir, "junk.png"), 0));
}

}  // namespace
