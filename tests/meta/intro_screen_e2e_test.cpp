// The intro's screen in the running game: left alone it plays to its end,
// every way of skipping it lands on the main menu in that frame, the intro
// ends once, a pause holds its clock on
// a black screen, and the debug chord counts each frame it is held; with
// ORV_CAPTURE_DIR set, the intro is captured every two seconds. The great
// rock stays out of sight until it falls, and every caption fits its plaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/font_table.h"
#include "core/game_state.h"
#include "core/localization.h"
#include "core/text_layout.h"
#include "fx/intro_player.h"
#include "meta/intro_screen.h"
#include "platform/display.h"
#include "platform/font.h"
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

// The great rock hangs above the screen from the start, unfaded, until its
// fall at 34 s: no part of it may show through the frame's window before.
TEST(IntroScreen, TheGreatRockWaitsAboveTheWindowUntilItFalls) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_EQ(GameState, kStateIntro);
    const Anim_Picture& rock = IntroPictures[18];
    const Anim_Picture& frame = IntroPictures[2];
    ASSERT_TRUE(rock.img && frame.img);
    const plat::PixelBuffer stone = rock.img->Copy();
    const plat::PixelBuffer window = frame.img->Copy();
    int lowest = -1;  // the lowest row of the rock with any stone in it
    for (int y = 0; y < stone.height; ++y)
        for (int x = 0; x < stone.width; ++x)
            if (stone.ReadPixel(x, y) >> 24) lowest = y;
    ASSERT_GE(lowest, 0);
    const float bottom = static_cast<float>(rock.y) + (static_cast<float>(lowest + 1) - rock.img->HandleY()) * rock.Zoom;
    const int left = std::max(0, static_cast<int>(static_cast<float>(rock.x) - rock.img->HandleX() * rock.Zoom));
    const int right = std::min(window.width - 1, static_cast<int>(static_cast<float>(rock.x) +
                                                                  (static_cast<float>(stone.width) - rock.img->HandleX()) * rock.Zoom));
    int window_top = window.height;  // the frame is drawn 1:1 over the whole screen
    for (int x = left; x <= right; ++x)
        for (int y = 0; y < window.height; ++y)
            if ((window.ReadPixel(x, y) >> 24) < 255) {
                window_top = std::min(window_top, y);
                break;
            }
    EXPECT_LT(bottom, static_cast<float>(window_top)) << "the rock's lowest stone row " << lowest;
}

// Every caption of the shipped file wraps to at most two lines that stay on
// the plaque with a margin to its right edge. A line ends once it reaches the
// box's 540 px, so a line may pass the box by a space: only the wording
// keeps it off the plaque's edge.
TEST(IntroScreen, EveryShippedCaptionFitsThePlaqueInTwoLines) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    constexpr int kCaptions[] = {3, 13, 20, 21, 22, 25, 26};
    constexpr int kTextLeft = 150, kPlaqueRight = 694, kMargin = 20;
    Font_Select(40);
    for (int index : kCaptions) {
        const std::string& text = IntroPictures[index].Str;
        ASSERT_FALSE(text.empty()) << "caption picture " << index;
        DrawTextWrapped(text, 0, 0, 540, 1, 0);
        EXPECT_LE(WrapHeight, 2 * plat::TextHeight()) << text;
        EXPECT_LE(kTextLeft + WrapMaxWidth, kPlaqueRight - kMargin) << text;
    }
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
