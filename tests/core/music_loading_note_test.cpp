/*
 * Calls the loading note on a freshly cleared frame inside a started game harness, captures the
 * frame to a PNG and judges the decoded pixels. Each test clears to a flat grey first, so whatever
 * differs from that grey was drawn by the call. Mode 0 must darken the picture and leave bright
 * letters near the bottom, while mode 2 must leave the grey as it was.
 */
#include <gtest/gtest.h>

#include "core/sound_hooks.h"
#include "core/texts.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/stream.h"
#include "support/harness.h"

namespace {

// Brightest pixel of a row band, as 0..765 (r + g + b).
int BrightestIn(const plat::PixelBuffer& p, int y0, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t c = p.ReadPixel(x, y);
            int sum = static_cast<int>(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255));
            if (sum > best) best = sum;
        }
    return best;
}

// The frame goes out to a PNG and back, so the returned buffer is a copy that later drawing cannot
// change.
plat::PixelBuffer Captured(testing_support::GameHarness& h) {
    const std::string path = h.UserDir() + "/note.png";
    EXPECT_TRUE(h.Capture(path));
    auto s = plat::OpenStream(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(s->Size()));
    s->ReadBytes(bytes.data(), bytes.size());
    return *plat::DecodeImage(plat::Bytes{bytes.data(), bytes.size()});
}

TEST(MusicLoadingNote, DarkensThePictureAndWritesTheNoteAtTheBottom) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_FALSE(LOADING_TITLE_NAME.empty());
    plat::SetClsColor(200, 200, 200);
    plat::Cls();
    Music_ShowLoadingNote(0);
    plat::PixelBuffer shot = Captured(h);
    std::uint32_t corner = shot.ReadPixel(5, 5);
    // 200 multiplied by (50, 50, 75) / 255.
    EXPECT_NEAR(static_cast<int>((corner >> 16) & 255), 39, 2);
    EXPECT_NEAR(static_cast<int>(corner & 255), 59, 2);
    // The cleared grey already sums to 600, so this strict comparison needs something brighter
    // than the background in rows 555 to 584.
    EXPECT_GT(BrightestIn(shot, 600 - 45, 600 - 15), 600);  // white letters on the darkened strip
    // The darkened grey sums to about 39 + 39 + 59 = 137, which leaves room for rounding but not
    // for letters above row 500.
    EXPECT_LT(BrightestIn(shot, 0, 500), 200);
}

TEST(MusicLoadingNote, OtherModesDrawNothing) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    plat::SetClsColor(10, 10, 10);
    plat::Cls();
    Music_ShowLoadingNote(2);
    plat::PixelBuffer shot = Captured(h);
    EXPECT_LT(BrightestIn(shot, 0, 600), 40);
}

}  // namespace
