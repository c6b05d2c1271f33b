// The shared drop-down panel: it arrives at either end for any frame length,
// clamps a long frame, reports each arrival once and reverses mid-way.
#include <gtest/gtest.h>

#include "play/drop_menu.h"

namespace {

struct DropRun {
    int frames = 0;         // frames until the arrival
    int arrivals = 0;       // arrivals reported
    bool overshot = false;  // an offset outside YMin..0 was seen
};

// Runs frames of frame_ms until the panel stands still (or a frame cap).
DropRun RunUntilStill(double frame_ms) {
    DropRun r;
    while (DropMenuState != kDropStill && r.frames < 1000000) {
        const DropStep s = DropMenu_Update(frame_ms / 1000.0);
        ++r.frames;
        r.arrivals += s == DropStep::ArrivedIn || s == DropStep::ArrivedOut;
        r.overshot |= DropMenuY > 0 || DropMenuY < DropMenuYMin;
    }
    return r;
}

TEST(DropMenu, ArrivesBothWaysForAnyFrameLength) {
    // 1000 px/s over a 238-pixel panel: the frame counts are the ceiling of 238 / step.
    struct Case { double frame_ms; int frames; };
    for (Case c : {Case{16.7, 15}, {200.0, 2}, {0.5, 476}}) {
        DropMenu_Start(-238, 1000.0f);
        const DropRun in = RunUntilStill(c.frame_ms);
        EXPECT_EQ(in.frames, c.frames) << c.frame_ms;
        EXPECT_EQ(in.arrivals, 1) << c.frame_ms;
        EXPECT_FALSE(in.overshot) << c.frame_ms;
        EXPECT_EQ(DropMenu_DrawY(), 0) << c.frame_ms;

        DropMenu_RiseOut();
        const DropRun out = RunUntilStill(c.frame_ms);
        EXPECT_EQ(out.frames, c.frames) << c.frame_ms;
        EXPECT_EQ(out.arrivals, 1) << c.frame_ms;
        EXPECT_FALSE(out.overshot) << c.frame_ms;
        EXPECT_EQ(DropMenu_DrawY(), -238) << c.frame_ms;
    }
}

TEST(DropMenu, LongFrameMovesItsFullStepThenClamps) {
    DropMenu_Start(-238, 1000.0f);
    EXPECT_EQ(DropMenu_Update(0.2), DropStep::Moved);
    EXPECT_EQ(DropMenu_DrawY(), -38);
    EXPECT_EQ(DropMenu_Update(0.2), DropStep::ArrivedIn);
    EXPECT_EQ(DropMenuY, 0);
    EXPECT_EQ(DropMenu_Update(0.2), DropStep::Still);
}

TEST(DropMenu, RisingWhileDroppingTurnsBackFromWhereItIs) {
    DropMenu_Start(-600, 700.0f);
    DropMenu_Update(0.1);  // 70 pixels in
    DropMenu_RiseOut();
    EXPECT_EQ(DropMenu_Update(0.05), DropStep::Moved);
    EXPECT_EQ(DropMenu_DrawY(), -565);
    EXPECT_EQ(DropMenu_Update(0.1), DropStep::ArrivedOut);
    EXPECT_EQ(DropMenu_DrawY(), -600);
}

TEST(DropMenu, DrawOffsetTruncatesTowardZero) {
    DropMenu_Start(-10, 1000.0f);
    DropMenu_Update(0.0004);  // -9.6
    EXPECT_EQ(DropMenu_DrawY(), -9);
    DropMenu_Reset();
    EXPECT_EQ(DropMenuState, kDropStill);
    EXPECT_EQ(DropMenu_DrawY(), 0);
}

}  // namespace
