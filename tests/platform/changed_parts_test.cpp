// A changed frame is drawn again only where its calls differ from those of
// the frame on the screen: what the window shows is, frame for frame, what
// drawing every call shows, in a window at the logical size and stretched
// full screen, whatever changes and wherever.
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
    ImageRef palm = PatternedPicture(90, 140, 0xB0406020u);
    ImageRef spark = PatternedPicture(40, 40, 0xFFC08020u, true);
    ImageRef piece = PatternedPicture(24, 24, 0xC040E060u);
};

// How the frames after the first are drawn.
enum class Drawn {
    InParts,      // some only where they changed
    Whole,        // all whole: what changed reaches too far
    WholeAtStop,  // all whole: a call there needs the renderer, which stops the redraw
};

// A case: what frame i draws on top of the still scene.
struct Case {
    const char* what;
    std::function<void(Scene&, int i)> frame;
    Drawn drawn;
};

void DrawScene(Scene& s) {
    ResetDrawState();
    DrawImage(s.background, 0, 0);
    SetBlend(kBlendAlpha);
    for (int k = 0; k < 5; ++k) DrawImage(s.piece, 60.0f + 140 * k, 500);
    SetColor(0, 0, 0);
    SetAlpha(0.3f);
    DrawRect(0, 0, 800, 600, true);  // a veil over everything, as the main menu's
    ResetDrawState();
}

const Case kCases[] = {
    {"a piece moves", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         DrawImage(s.piece, 100.0f + 9 * i, 300);
     }, Drawn::InParts},
    {"a palm sways about its foot", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         s.palm->SetHandle(45, 140);
         SetRotation(-6.0f + 1.7f * static_cast<float>(i));
         DrawImage(s.palm, 200, 400);
         s.palm->SetHandle(0, 0);
     }, Drawn::InParts},
    {"a tinted spark turns and grows as it adds its light", [](Scene& s, int i) {
         SetBlend(kBlendLight);
         SetColor(255, 160, 80);
         SetAlpha(0.75f);
         s.spark->MidHandle();
         SetRotation(37.0f * static_cast<float>(i));
         SetScale(1.0f + 0.2f * static_cast<float>(i), 1.0f + 0.2f * static_cast<float>(i));
         DrawImage(s.spark, 500, 200);
     }, Drawn::InParts},
    {"a mirrored piece slides", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         SetScale(-1, 1);
         DrawImage(s.piece, 420.0f + 3.5f * static_cast<float>(i), 120);
     }, Drawn::InParts},
    {"a scaled piece grows", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         SetScale(1.0f + 0.3f * static_cast<float>(i), 1.0f + 0.3f * static_cast<float>(i));
         DrawImage(s.piece, 600, 420);
     }, Drawn::InParts},
    {"a lit box changes its colour", [](Scene&, int i) {
         SetBlend(kBlendAlpha);
         SetColor(255, 40 * i % 256, 90);
         SetAlpha(0.6f);
         DrawRect(300, 250, 120, 40, true);
     }, Drawn::InParts},
    {"a line of text counts up", [](Scene&, int i) {
         SetFont(Font_Default());
         SetColor(255, 255, 255);
         DrawText("Score " + std::to_string(1000 + 37 * i), 400, 40, true, true);
     }, Drawn::InParts},
    {"a piece comes and goes", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         if (i % 3 == 1) DrawImage(s.piece, 250, 150);
         DrawImage(s.piece, 700, 80);
     }, Drawn::InParts},
    {"a spark comes and goes, then a whole board of pieces, then one that moves", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         if (i % 2 == 1) DrawImage(s.spark, 250, 150);
         for (int y = 0; y < 600; y += 36)
             for (int x = 0; x < 800; x += 36) DrawImage(s.piece, static_cast<float>(x), static_cast<float>(y));
         DrawImage(s.piece, 100.0f + 9 * i, 300);
     }, Drawn::InParts},
    {"a piece moves inside a clip that cuts it", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         SetViewport(100, 100, 150, 60);
         DrawImage(s.piece, 90.0f + 20 * i, 95);
         ResetViewport();
     }, Drawn::InParts},
    {"a piece off the edge of the screen moves", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         DrawImage(s.piece, -12.0f + 2 * i, 590);
     }, Drawn::InParts},
    {"a picture of the scene changes its pixels", [](Scene& s, int i) {
         if (i == 4) WriteAPixel(s.piece, i);
     }, Drawn::InParts},
    {"the background changes every frame", [](Scene& s, int i) { WriteAPixel(s.background, i); }, Drawn::Whole},
    {"an oval grows, which only the renderer draws", [](Scene&, int i) {
         SetColor(200, 30, 30);
         DrawOval(300, 300, 20.0f + 4 * i, 20, true);
     }, Drawn::WholeAtStop},
    {"the screen is read mid-frame", [](Scene& s, int i) {
         SetBlend(kBlendAlpha);
         DrawImage(s.piece, 100.0f + 9 * i, 300);
         if (i % 3 == 1) {
             ImageRef grab = Image_Create(32, 32, 1, kImgDynamic);
             GrabBackBuffer(grab.get(), 90, 290);
         }
     }, Drawn::InParts},
};

class ChangedParts : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }
    void SetUp() override {
        DisplayMode m = Display_Mode();
        m.windowed = !GetParam();
        ASSERT_TRUE(Display_Open(m));
    }
    void TearDown() override { Display_RedrawChangedParts(true); }

    // The window after each of eight frames, how many were drawn in parts
    // and how many redraws in parts were stopped.
    struct Run {
        std::vector<std::vector<std::uint8_t>> windows;
        std::int64_t in_parts = 0, stopped = 0;
    };
    static Run Play(bool parts, const Case& c) {
        Display_RedrawChangedParts(parts);
        Scene s;
        Run run;
        const std::int64_t before = Display_FramesRedrawnInParts(), refused = Display_PartRedrawsRefused();
        run.windows = testing_support::WindowsOfFrames(8, [&](int i) {
            DrawScene(s);
            c.frame(s, i);
            ResetDrawState();
        });
        run.in_parts = Display_FramesRedrawnInParts() - before;
        run.stopped = Display_PartRedrawsRefused() - refused;
        return run;
    }
};

TEST_P(ChangedParts, EveryFrameShowsWhatDrawingEveryCallShows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Run parts = Play(true, c);
        const Run whole = Play(false, c);
        ASSERT_EQ(parts.windows.size(), whole.windows.size());
        for (std::size_t i = 0; i < parts.windows.size(); ++i)
            EXPECT_EQ(parts.windows[i], whole.windows[i]) << "frame " << i;
        EXPECT_EQ(whole.in_parts, 0);
        EXPECT_EQ(parts.in_parts > 0, c.drawn == Drawn::InParts);
        EXPECT_EQ(parts.stopped > 0, c.drawn == Drawn::WholeAtStop);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowedAndStretched, ChangedParts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "FullScreen" : "Windowed"; });

}  // namespace
