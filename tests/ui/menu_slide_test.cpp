// Panel slide positions over time and the done callbacks that chain slides.
#include <gtest/gtest.h>

#include <cmath>

#include "core/frame_timer.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"
#include "ui_fakes.h"

namespace {

int g_frames = 0, g_done = 0;
void CountFrame() { ++g_frames; }
// The value a done callback returns becomes the next slide type, and 0 leaves the slide idle.
int DoneStop() {
    ++g_done;
    return 0;
}
// Sends the panel back on the first arrival only. It counts on SetUp having zeroed g_done; without
// the second answer the panel would go to and fro for ever.
int DoneGoBack() {
    ++g_done;
    return g_done == 1 ? kSlideOut : kSlideIdle;
}

// Two menus chained the way the garden's menus are: the first slides out, its
// done callback opens the second, whose set-up starts the slide in.
int g_first_ui = 0, g_second_ui = 0;
void SecondMenu_Setup() { MenuSlide_Start(-300, 400, 300, kSlideIn, Null, DoneStop); }
void SecondMenu_UI() {
    ++g_second_ui;
    MenuSlide_Update();
}
// The second menu's set-up has already started its slide when this returns, so the returned type
// has to agree with it.
int DoneOpenSecond() {
    Dlg_Open(SecondMenu_Setup, SecondMenu_UI, Null, 1, 1, 1);
    return kSlideIn;
}
void FirstMenu_UI() {
    ++g_first_ui;
    MenuSlide_Update();
}

class SlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui_fakes::ResetUi();
        g_frames = g_done = 0;
    }
    // Drives the slide directly, without the dialog stack, by one frame of the given length.
    static void Step(float sec) {
        FrameSec = sec;
        MenuSlide_Update();
    }
};

// The first offset and the speed set the duration: 200 / 200 = 1 s. The second axis must cover 400
// in that same second, hence -400. After 0.75 s the panel is at (-50, 100).
TEST_F(SlideTest, SlideInReachesZeroOnBothAxesInOneSecond) {
    MenuSlide_Start(-200, 400, 200, kSlideIn, CountFrame, DoneStop);
    EXPECT_FLOAT_EQ(MenuSlideXSpeed, 200);
    EXPECT_FLOAT_EQ(MenuSlideYSpeed, -400);
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_NEAR(MenuSlideX, -50, 1e-3);
    EXPECT_NEAR(MenuSlideY, 100, 1e-3);
    EXPECT_EQ(g_done, 0);
    Step(0.25f);
    EXPECT_EQ(MenuSlideX, 0);
    EXPECT_EQ(MenuSlideY, 0);
    EXPECT_EQ(g_done, 1) << "the done callback runs in the arriving frame";
    EXPECT_EQ(MenuSlideType, kSlideIdle);
    EXPECT_EQ(g_frames, 4);
    Step(0.25f);
    EXPECT_EQ(g_frames, 4) << "idle slides do nothing";
}

// The slide takes 600 / 800 = 0.75 s, so halfway through the second step it is already there.
// Unclamped, x would reach -800; the exact comparisons demand the offsets themselves.
TEST_F(SlideTest, SlideOutStartsAtZeroAndStopsAtTheOffsets) {
    MenuSlide_Start(-600, 200, 800, kSlideOut, Null, Null);
    EXPECT_EQ(MenuSlideX, 0);
    EXPECT_EQ(MenuSlideY, 0);
    Step(0.5f);
    EXPECT_NEAR(MenuSlideX, -400, 1e-3);
    EXPECT_NEAR(MenuSlideY, 133.333f, 1e-2);
    Step(0.5f);
    EXPECT_EQ(MenuSlideX, -600);
    EXPECT_EQ(MenuSlideY, 200);
    EXPECT_EQ(MenuSlideType, kSlideIdle) << "no done callback: the slide stops";
}

TEST_F(SlideTest, DoneCallbackReturningTheOtherTypeStartsTheWayBack) {
    MenuSlide_Start(-100, 400, 100, kSlideIn, Null, DoneGoBack);
    Step(1.0f);
    EXPECT_EQ(g_done, 1);
    EXPECT_EQ(MenuSlideType, kSlideOut);
    Step(0.5f);
    EXPECT_NEAR(MenuSlideX, -50, 1e-3);
    EXPECT_NEAR(MenuSlideY, 200, 1e-3);
    Step(0.5f);
    EXPECT_EQ(g_done, 2);
    EXPECT_EQ(MenuSlideType, kSlideIdle);
    EXPECT_EQ(MenuSlideX, -100);
    EXPECT_EQ(MenuSlideY, 400);
}

// A duration taken from the first offset would be 0 / 150 = 0 s, leaving no usable speed for the
// second axis. The slide must still arrive within three seconds and report it once.
TEST_F(SlideTest, ZeroFirstOffsetDoesNotDivideByZero) {
    MenuSlide_Start(0, 300, 150, kSlideIn, Null, DoneStop);
    EXPECT_TRUE(std::isfinite(MenuSlideYSpeed));
    for (int i = 0; i < 3; ++i) Step(1.0f);
    EXPECT_EQ(MenuSlideY, 0);
    EXPECT_EQ(g_done, 1);
}

TEST_F(SlideTest, ZeroFrameTimeMovesNothing) {
    MenuSlide_Start(-200, 400, 200, kSlideIn, Null, DoneStop);
    Step(0.0f);
    EXPECT_EQ(MenuSlideX, -200);
    EXPECT_EQ(MenuSlideY, 400);
    EXPECT_EQ(g_done, 0);
}

TEST_F(SlideTest, DoneCallbackOpeningTheNextMenuChainsItsSlide) {
    g_first_ui = g_second_ui = 0;
    Dlg_Open(Null, FirstMenu_UI, Null, 1, 1, 1);
    // With no frame time, the input walk made by the slide start is counted but moves nothing.
    FrameSec = 0.0f;
    MenuSlide_Start(-200, 400, 400, kSlideOut, Null, DoneOpenSecond);
    EXPECT_EQ(g_first_ui, 1) << "a slide start runs one input walk";
    // 200 / 400 = 0.5 s, so the first menu arrives in a single walk. The second moves 300 * 0.5 =
    // 150 in its first step, from -300 to -150, and reaches 0 in the next; the last two walks find
    // the slide idle.
    FrameSec = 0.5f;
    Dlg_UI();  // out: arrives at (-200, 400), the second menu opens and slides one step
    EXPECT_EQ(g_first_ui, 2);
    EXPECT_EQ(g_second_ui, 1);
    EXPECT_EQ(Dlg_AnyOpen(), 1);
    EXPECT_EQ(MenuSlideType, kSlideIn);
    EXPECT_NEAR(MenuSlideX, -150, 1e-3);
    for (int i = 0; i < 3; ++i) Dlg_UI();
    EXPECT_EQ(g_first_ui, 2) << "the closed menu gets no more input";
    EXPECT_EQ(g_second_ui, 4);
    EXPECT_EQ(MenuSlideX, 0);
    EXPECT_EQ(MenuSlideY, 0);
    // DoneOpenSecond does not count itself, so this 1 is the second menu's arrival alone.
    EXPECT_EQ(g_done, 1);
    EXPECT_EQ(MenuSlideType, kSlideIdle);
}

}  // namespace
