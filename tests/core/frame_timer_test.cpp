/*
 * Checks the frame timer on a virtual clock, which moves only when a test advances it, so every
 * frame length is exact. Each frame advances the clock and then calls FrameTimer_Update, which
 * derives the frame's length, the current frame rate, the average over a window of 39 frames and
 * the low-rate mode. These results are globals, so SetUp clears them and spends the first update,
 * which has no earlier time to measure from.
 */
#include <gtest/gtest.h>

#include "core/frame_timer.h"
#include "platform/clock.h"

namespace {

class FrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Clock_UseVirtual(true);
        FrameTimer_Init();
        FpsWindow = 0;
        FpsWindowCount = 0;
        LowFpsMode = 0;
        FrameUs = 0;
        FrameTimer_Update();  // the first update only resets
    }
    // Hands the real clock back, since the switch affects the whole process.
    void TearDown() override { plat::Clock_UseVirtual(false); }

    void Frame(double ms) {
        plat::Clock_Advance(static_cast<std::int64_t>(ms * 1000.0));
        FrameTimer_Update();
    }
};

TEST_F(FrameTimerTest, FirstUpdateMeasuresNothing) {
    EXPECT_EQ(FrameMs, 16.0f);
    EXPECT_FLOAT_EQ(FrameSec, 0.016f);
    EXPECT_EQ(FrameUs, 0.0);
    EXPECT_EQ(FrameTimerFirst, 0);
}

// FrameMs is held between 5 and 200 while FrameSec keeps the true length: 250 ms gives 200 and
// 0.25. Code that mixes the two will therefore disagree on very long or short frames.
TEST_F(FrameTimerTest, ClampsMillisecondsButNotSeconds) {
    struct Case {
        double ms;
        float frame_ms;
        float frame_sec;
        int fps;
    };
    const Case cases[] = {
        {250.0, 200.0f, 0.25f, 4},
        {2.0, 5.0f, 0.002f, 500},
        {20.0, 20.0f, 0.02f, 50},
    };
    for (const Case& c : cases) {
        Frame(c.ms);
        EXPECT_FLOAT_EQ(FrameMs, c.frame_ms) << c.ms;
        EXPECT_FLOAT_EQ(FrameSec, c.frame_sec) << c.ms;
        EXPECT_EQ(FpsInst, c.fps) << c.ms;
        EXPECT_DOUBLE_EQ(FrameUs, c.ms * 1000.0);
    }
}

// A frame of no length gives 0, not the lower limit of 5, and keeps the last frame rate because
// there is nothing to divide by.
TEST_F(FrameTimerTest, ZeroLengthFrameSkipsTheFigures) {
    Frame(20.0);
    int fps = FpsInst;
    Frame(0.0);
    EXPECT_EQ(FrameMs, 0.0f);
    EXPECT_EQ(FrameSec, 0.0f);
    EXPECT_EQ(FpsInst, fps);
}

TEST_F(FrameTimerTest, WindowOf39FramesDividesInto38000) {
    // 38 frames of 25 ms add up to 950, and the average stays 0 until the 39th frame closes the
    // window.
    for (int i = 0; i < 38; ++i) Frame(25.0);
    EXPECT_EQ(FpsWindowMs, 950);
    EXPECT_EQ(FpsWindow, 0);
    Frame(25.0);
    EXPECT_EQ(FpsWindow, 38);  // 38000 / 975
    EXPECT_EQ(FpsWindowCount, 1);
    EXPECT_EQ(FpsWindowFrames, 0);
}

TEST_F(FrameTimerTest, LowFpsModeIsDecidedDuringTheSecondWindow) {
    struct Case {
        double first_window_ms;
        double last_frame_ms;
        int mode;
    };
    const Case cases[] = {
        {20.0, 20.0, 0},  // 48 fps average
        {25.0, 25.0, 1},  // 38 average, last frame 40 fps
        {25.0, 40.0, 2},  // 38 average, last frame 25 fps
    };
    for (const Case& c : cases) {
        // Run again for each case, since the mode is decided only once after a start.
        SetUp();
        for (int i = 0; i < 39; ++i) Frame(c.first_window_ms);
        // These 37 frames and the next one make 38, one short of closing the second window, so the
        // last frame can still decide between modes 1 and 2.
        for (int i = 0; i < 37; ++i) Frame(c.first_window_ms);
        Frame(c.last_frame_ms);
        EXPECT_EQ(LowFpsMode, c.mode) << c.first_window_ms << " " << c.last_frame_ms;
        Frame(10.0);  // third window starts: decision frozen
        // 45 frames at 10 a second fill more than a whole window, yet must not change the mode any
        // more.
        for (int i = 0; i < 45; ++i) Frame(100.0);
        EXPECT_EQ(LowFpsMode, c.mode);
    }
}

TEST_F(FrameTimerTest, AnimCounterWrapsAtTheLimit) {
    FrameSec = 0.016f;
    // Counts in seconds here: 31.9 + 0.016 * 60 = 32.86, and taking off the limit of 32 leaves
    // 0.86.
    EXPECT_NEAR(AnimCounter_Advance(31.9f, 32, 60, 1), 0.86f, 1e-4);
    FrameMs = 10.0f;
    EXPECT_NEAR(AnimCounter_Advance(5.0f, 8, 1, 0), 7.0f, 1e-4);  // per millisecond: 15 wraps once
    EXPECT_NEAR(AnimCounter_Advance(1.0f, 0, 1, 0), 11.0f, 1e-4);  // no limit: no wrap, no endless loop
}

}  // namespace
