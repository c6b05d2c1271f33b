// The hourglass: its sand frame by the clock and its grains.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "play/time_info.h"

namespace {

TEST(Hourglass, SandFrameFollowsTheClock) {
    // The frame is the elapsed share of 22, rounded down: half gives 11, and time below zero stays
    // at 22. With 1 left of 900000000 it must still be 21, where a single-precision ratio would
    // round up to 22.
    struct Case {
        std::int64_t total, remaining;
        int frame;
    } cases[] = {
        {300000000, 300000000, 0}, {300000000, 150000000, 11}, {300000000, 0, 22},
        {300000000, -5000000, 22}, {300000000, 299999999, 0},  {900000000, 1, 21},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeInfo_SandFrame(c.total, c.remaining), c.frame) << c.remaining;
}

TEST(Hourglass, GrainsTrickleOnlyWhileTheClockRuns) {
    plat::Random rng(3);
    TimeInfoGrains g;
    g.Reset();
    for (int f = 0; f < 30; ++f) g.Update(0.016f, 16, 50, true, rng);
    const std::size_t falling = g.parts.size();
    EXPECT_GE(falling, 8u);
    for (const TIPart& p : g.parts) {
        EXPECT_EQ(p.y_max, p.y_start + 53);
        EXPECT_GE(p.scale, 0.85f);
        EXPECT_LT(p.scale, 1.5f);
    }
    // Paused or in Time Stop: none new, and the ones falling finish their fall.
    g.Update(0.016f, 16, 50, false, rng);
    // Grains may land during this step but none may be added, hence at most the earlier count.
    EXPECT_LE(g.parts.size(), falling);
    for (int f = 0; f < 200; ++f) g.Update(0.016f, 16, 50, false, rng);
    EXPECT_TRUE(g.parts.empty());
}

TEST(Hourglass, GrainsFadeAsTheyFallAndKeepToTheSpeedLimit) {
    plat::Random rng(3);
    TimeInfoGrains g;
    g.Reset();
    g.Update(0.016f, 16, 50, true, rng);
    ASSERT_EQ(g.parts.size(), 1u);
    // Twenty steps of 0.05 last one second. At no more than 50 a second the grain cannot finish
    // its drop of 53, so it must still be there, partly faded.
    for (int f = 0; f < 20; ++f) g.Update(0.05f, 50, 50, false, rng);
    ASSERT_EQ(g.parts.size(), 1u);
    EXPECT_LE(g.parts[0].spd_y, 50.0f);
    EXPECT_LT(g.parts[0].alpha, 1.0f);
    EXPECT_GT(g.parts[0].alpha, 0.2f);
}

}  // namespace
