// The intro's screen in the running game: left alone it plays to its end,
// every way of skipping it lands on the main menu in that frame, the intro
// ends once, a pause holds its clock on
// a black screen, and the debug chord counts each frame it is held; with
// ORV_CAPTURE_DIR set, the intro is captured every two seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/localization.h"
#include "fx/intro_player.h"
#include "meta/intro_screen.h"
#include "platform/display.h"
#include "platform/input.h"
#include "support/harness.h"

namespace {

using testing_support::GameHarness;

// Pixels of the window that are not black.
int LitPixels() {
    const plat::PixelBuffer screen = plat::Display_ReadWindow();
    int lit = 0;
    for (int y = 0; y < screen.height; y += 2)
        for (int x = 0; x < screen.width; x += 2) lit += (screen.ReadPixel(x, y) & 0xFFFFFFu) != 0;
    return lit;
}

void ClickSkipButton(GameHarness& h) {
    const GUIBtn& b = *IntroSkipBtn;
    h.Click(static_cast<int>((b.hit_x_left + b.hit_x_right) / 2), static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2));
}

struct SkipCase {
    const char* name;
    std::function<void(GameHarness&)> skip;
    int frames;  // a key acts in the frame it is hit; the button on its release, one frame on
};

class IntroSkip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(IntroSkip, LandsOnTheMainMenuAtOnceAndEndsTheIntroOnce) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(60);
    ASSERT_EQ(GameState, kStateIntro) << "the game opens on the intro";
    ASSERT_EQ(IntroEnded, 0);
    ASSERT_TRUE(IntroSkipBtn);
    const int clock = IntroClock;
    EXPECT_GE(clock, 950);
    GetParam().skip(h);
    h.RunFrames(GetParam().frames);
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_EQ(IntroEnded, 1);
    h.RunFrames(30);
    EXPECT_EQ(GameState, kStateMainMenu) << "the intro is never entered again";
    EXPECT_LE(IntroClock, clock + 100) << "its clock stopped with it";
}

const SkipCase kSkips[] = {
    {"Escape", [](GameHarness& h) { h.TapKey(plat::vk::kEscape); }, 1},
    {"Enter", [](GameHarness& h) { h.TapKey(plat::vk::kReturn); }, 1},
    {"Space", [](GameHarness& h) { h.TapKey(plat::vk::kSpace); }, 1},
    {"SkipButton", ClickSkipButton, 2},
    // The button is still pressed in the frame the end event fires: one end.
    {"SkipButtonWithTheEndEvent", [](GameHarness& h) {
         IntroTimers[28] = IntroClock + 30;
         ClickSkipButton(h);
     }, 2},
};
INSTANTIATE_TEST_SUITE_P(Ways, IntroSkip, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

// Left alone, the intro plays out its 64 s and hands over to the main menu
// by itself (a fifth of a second a frame, the longest frame the clock takes).
TEST(IntroScreen, LeftAlonePlaysItsWholeLengthThenTheMenuOpens) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    int last_clock = 0;
    for (int i = 0; i < 400 && GameState == kStateIntro; ++i) {
        last_clock = IntroClock;
        h.RunFrames(1, 200000);
    }
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_EQ(IntroEnded, 1);
    EXPECT_GE(last_clock, 63600) << "it ran to its end";
    EXPECT_LT(last_clock, 64000) << "and stopped there";
}

TEST(IntroScreen, APauseHoldsTheClockOnABlackScreen) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(120);
    ASSERT_EQ(GameState, kStateIntro);
    EXPECT_GT(LitPixels(), 1000) << "two seconds in, the garden shows";
    GamePaused = 1;
    h.RunFrames(2);
    const int clock = IntroClock;
    h.RunFrames(60);
    EXPECT_EQ(IntroClock, clock);
    EXPECT_EQ(LitPixels(), 0) << "neither the pictures nor the skip button are drawn";
    GamePaused = 0;
    h.RunFrames(60);
    EXPECT_GE(IntroClock, clock + 950);
    EXPECT_GT(LitPixels(), 1000);
    EXPECT_EQ(GameState, kStateIntro);
}

TEST(IntroScreen, ThePausedSkipButtonStillSkips) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(30);
    GamePaused = 1;
    ClickSkipButton(h);
    h.RunFrames(2);
    EXPECT_EQ(GameState, kStateMainMenu);
    GamePaused = 0;
}

TEST(IntroScreen, TheDebugChordCountsEveryFrameItIsHeld) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.RunFrames(10);
    const std::string version = VersionText;
    const int debug = DebugMode;
    h.PressKey(kIntroDebugChordKeyA);
    h.RunFrames(2);
    EXPECT_EQ(VersionText, version) << "one key alone does nothing";
    h.PressKey(kIntroDebugChordKeyB);
    h.RunFrames(3);
    h.ReleaseKey(kIntroDebugChordKeyA);
    h.ReleaseKey(kIntroDebugChordKeyB);
    h.RunFrames(2);
    EXPECT_EQ(VersionText, version + " ci ci ci");
    EXPECT_EQ(DebugMode, 1);
    EXPECT_EQ(GameState, kStateIntro);
    VersionText = version;
    DebugMode = debug;
}

// For review by eye: the intro every two seconds of its clock, 0 to 64 s
// (the last just before it ends), at 60 frames a second.
TEST(IntroScreen, CapturesEveryTwoSeconds) {
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    if (!dir) GTEST_SKIP() << "set ORV_CAPTURE_DIR to write the captures";
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(GameState, kStateIntro);
    for (int second = 0; second <= 64; second += 2) {
        const int at = std::min(second * 1000, IntroTimers[28] - 100);
        for (int i = 0; i < 5000 && GameState == kStateIntro && IntroClock < at; ++i) h.RunFrames(1);
        ASSERT_EQ(GameState, kStateIntro) << "at " << second << " s";
        char name[32];
        std::snprintf(name, sizeof name, "/intro_%02ds.png", second);
        EXPECT_TRUE(h.Capture(std::string(dir) + name));
    }
}

}  // namespace
