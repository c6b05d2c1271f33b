// The loading screen's rules: the redraw throttle, the bar's clip and a
// damaged total, the plant slots kept inside their strips.
#include <gtest/gtest.h>

#include "core/loading_rules.h"

namespace {

struct RedrawCase {
    int now, last_draw, progress, last_drawn, total;
    bool redraw;
};

TEST(LoadingRules, RedrawThrottle) {
    const RedrawCase cases[] = {
        {100, 60, 50, 0, 410, false},   // under 50 ms since the last draw
        {110, 60, 50, 0, 410, true},    // 50 ms and a big step
        {110, 60, 2, 0, 410, false},    // 2 x 200 / 410 = 0: under 1/200 of the total
        {110, 60, 3, 0, 410, true},     // 3 x 200 / 410 = 1
        {40, -1, 0, -1, 410, false},    // the first draw still waits for 50 ms of clock
        {60, -1, 0, -1, 410, true},     // nothing drawn yet
        {200, 0, 1, 0, 200, true},      // a small total: one tick is enough
        {200, 0, 5, 0, 0, true},        // a damaged total counts as 410: 5 x 200 / 410 = 2
        {200, 0, 2, 0, -5, false},      // 2 x 200 / 410 = 0
    };
    for (const RedrawCase& c : cases)
        EXPECT_EQ(Loading_ShouldRedraw(c.now, c.last_draw, c.progress, c.last_drawn, c.total), c.redraw)
            << c.now << " " << c.last_draw << " " << c.progress << " " << c.last_drawn << " " << c.total;
}

TEST(LoadingRules, BarClip) {
    EXPECT_EQ(Loading_BarClipWidth(0, 410), 97);
    EXPECT_EQ(Loading_BarClipWidth(205, 410), 187);
    EXPECT_EQ(Loading_BarClipWidth(410, 410), 277);
    EXPECT_EQ(Loading_BarClipWidth(900, 410), 277) << "never past the bar";
    EXPECT_EQ(Loading_BarClipWidth(205, 0), 187) << "a total of 0 counts as 410";
    EXPECT_EQ(Loading_BarClipWidth(205, -5), 187);
    EXPECT_EQ(Loading_BarClipWidth(-3, 410), 97);
    EXPECT_EQ(Loading_UsableTotal(0), 410);
    EXPECT_EQ(Loading_UsableTotal(-5), 410);
    EXPECT_EQ(Loading_UsableTotal(700), 700);
}

int g_frames[2] = {3, 2};
int FramesOf(int index) { return g_frames[index]; }

TEST(LoadingRules, PlantSlotsStayInsideTheirStrips) {
    LoadingPlantSlot slot{0, 0};
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 6; ++i) {
        Loading_NextPlantFrame(slot, FramesOf);
        seen.emplace_back(slot.index, slot.frame);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}));
    g_frames[0] = 0;  // a type without frames still never reads past its strip
    slot = {0, 0};
    Loading_NextPlantFrame(slot, FramesOf);
    EXPECT_EQ(slot.frame, 0);
    EXPECT_EQ(slot.index, 1);
    g_frames[0] = 3;
}

}  // namespace
