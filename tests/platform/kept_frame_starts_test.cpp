// A frame that begins with the calls the last one began with starts from a
// copy of the screen they left: what the window shows is, frame for frame,
// what drawing every call shows, however the start changes on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "support/test_display.h"

namespace {

using namespace plat;
using testing_support::PatternedPicture;
using testing_support::WriteAPixel;

// The pictures of a run, made afresh for each: a run may write into them.
struct Scene {
    ImageRef background = PatternedPicture(800, 600, 0xFF204060u);
    ImageRef scenery = PatternedPicture(64, 64, 0x90C08040u);
    ImageRef piece = PatternedPicture(24, 24, 0xC040E060u);
};

// A case: how frame i's start (background, scenery, a line of text) may
// change on the way, before the piece that moves in every frame.
struct Case {
    const char* what;
    std::function<void(Scene&, int i)> before_frame;  // null: nothing
    std::function<float(int i)> third_x;              // the third scenery's place; null: it stays
    std::function<void(Scene&, int i)> before_piece;  // null: nothing
    bool starts_kept;                                 // some frame starts from the copy
};

void DrawFrame(Scene& s, int i, const Case& c) {
    if (c.before_frame) c.before_frame(s, i);
    ResetDrawState();
    DrawImage(s.background, 0, 0);
    SetBlend(kBlendAlpha);
    for (int k = 0; k < 6; ++k) DrawImage(s.scenery, k == 2 && c.third_x ? c.third_x(i) : 40.0f + 90 * k, 60);
    SetFont(Font_Default());
    SetColor(255, 255, 255);
    DrawText("Level 12", 400, 20, true, true);
    if (c.before_piece) c.before_piece(s, i);
    ResetDrawState();
    SetBlend(kBlendAlpha);
    DrawImage(s.piece, 100.0f + 9 * i, 300);
}

class KeptFrameStarts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }
    // The kept start alone: a frame redrawn only where it changed needs none.
    void SetUp() override { Display_RedrawChangedParts(false); }
    void TearDown() override {
        Display_KeepFrameStarts(true);
        Display_RedrawChangedParts(true);
    }

    // The window after each of eight frames, and how many calls were not drawn again.
    struct Run {
        std::vector<std::vector<std::uint8_t>> windows;
        std::int64_t not_redrawn = 0;
    };
    static Run Play(bool keep, const Case& c) {
        Display_KeepFrameStarts(keep);
        Scene s;
        Run run;
        const std::int64_t before = Display_CallsNotRedrawn();
        run.windows = testing_support::WindowsOfFrames(8, [&](int i) { DrawFrame(s, i, c); });
        run.not_redrawn = Display_CallsNotRedrawn() - before;
        return run;
    }
};

TEST_F(KeptFrameStarts, EveryFrameShowsWhatDrawingEveryCallShows) {
    const Case cases[] = {
        {"only the piece moves", nullptr, nullptr, nullptr, true},
        {"a picture of the start changes its pixels before a frame",
         [](Scene& s, int i) {
             if (i == 4) WriteAPixel(s.scenery, i);
         },
         nullptr, nullptr, true},
        {"a picture of the start changes its pixels after it is drawn", nullptr, nullptr,
         [](Scene& s, int i) {
             if (i == 4) WriteAPixel(s.scenery, i);
         },
         true},
        {"a call of the start moves, and stays there", nullptr, [](int i) { return i < 4 ? 220.0f : 230.0f; }, nullptr,
         true},
        {"a call of the start moves every frame", nullptr, [](int i) { return 220.0f + 3 * i; }, nullptr, true},
        {"the background changes every frame", [](Scene& s, int i) { WriteAPixel(s.background, i); }, nullptr, nullptr,
         false},
        {"the screen is read mid-frame, after the start", nullptr, nullptr,
         [](Scene&, int i) {
             if (i % 3 != 1) return;
             ImageRef grab = Image_Create(32, 32, 1, kImgDynamic);
             GrabBackBuffer(grab.get(), 40, 60);
         },
         true},
        {"the window is reopened", nullptr, nullptr,
         [](Scene&, int i) {
             if (i == 5) {
                 ASSERT_TRUE(Display_Open(Display_Mode()));
             }
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Run kept = Play(true, c);
        const Run drawn = Play(false, c);
        ASSERT_EQ(kept.windows.size(), drawn.windows.size());
        for (std::size_t i = 0; i < kept.windows.size(); ++i) EXPECT_EQ(kept.windows[i], drawn.windows[i]) << "frame " << i;
        EXPECT_EQ(drawn.not_redrawn, 0);
        if (c.starts_kept) EXPECT_GT(kept.not_redrawn, 0);
        else EXPECT_EQ(kept.not_redrawn, 0);
    }
}

}  // namespace
