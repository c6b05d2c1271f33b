// The colour resources: the per-level cap with its sound, forced adds,
// refusals, spending from the pooled counters and the resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "meta/color_res.h"
#include "play/game_counters.h"

namespace {

std::vector<int> cap_events;
int tutorial_events = 0;

class ColorRes : public ::testing::Test {
protected:
    void SetUp() override {
        ColorResLevel = 0;
        TreasureUnlimited = 0;
        ColorRes_ResetAll();
        cap_events.clear();
        tutorial_events = 0;
        ColorResLinks.cap_reached = [](int level) { cap_events.push_back(level); };
        ColorResLinks.tutorial_event = [](int, int) { ++tutorial_events; };
    }
    void TearDown() override { ColorResLinks = {}; }
    static void Pots(std::initializer_list<int> v) {
        std::copy(v.begin(), v.end(), ColorResPots);
        Brc = ColorRes_Total();
    }
};

TEST_F(ColorRes, TheUnitThatReachesTheCapCountsTheNextIsRefused) {
    ColorResSum = 399;
    EXPECT_EQ(ColorRes_Add(2, 1, 0), 1);
    EXPECT_EQ(ColorResSum, 400);
    EXPECT_EQ(cap_events, std::vector<int>{0});
    EXPECT_EQ(ColorRes_Add(2, 1, 0), 0);
    EXPECT_EQ(ColorResPots[2], 1);
    EXPECT_EQ(Brc, 1);
    EXPECT_EQ(cap_events.size(), 1u);
    EXPECT_EQ(tutorial_events, 2);  // the refused add is told too
}

TEST_F(ColorRes, ForcedAddsPassTheCapAndLeaveTheLevelSum) {
    ColorResSum = 400;
    EXPECT_EQ(ColorRes_Add(0, 250, 1), 1);
    EXPECT_EQ(ColorResPots[0], 250);
    EXPECT_EQ(ColorResGained[0], 250);
    EXPECT_EQ(ColorResSum, 400);
    EXPECT_TRUE(cap_events.empty());
}

TEST_F(ColorRes, RefusesColoursOutsideTheSevenAndTakingFromEmpty) {
    for (int colour : {-1, 7, 100}) EXPECT_EQ(ColorRes_Add(colour, 1, 1), 0) << colour;
    EXPECT_EQ(ColorRes_Add(3, -5, 0), 0);
    EXPECT_EQ(ColorResPots[3], 0);
    EXPECT_EQ(ColorRes_Total(), 0);
}

TEST_F(ColorRes, TheCapFollowsTheTreasureLevelAtOnce) {
    ColorResSum = 500;
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 0);
    ColorResLevel = 1;  // bought in the shop
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 1);
    TreasureUnlimited = 1;
    ColorResSum = 5000;
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 1);
}

struct SpendCase {
    const char* what;
    std::vector<int> pots;
    int total;
    int covered;
    std::vector<int> after;
};

TEST_F(ColorRes, SpendingEmptiesColoursInTurn) {
    const SpendCase cases[] = {
        {"500 from 100, 0, 450", {100, 0, 450, 0, 0, 0, 0}, 500, 1, {0, 0, 50, 0, 0, 0, 0}},
        {"500 from 100, 200", {100, 200, 0, 0, 0, 0, 0}, 500, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"400 from 100, 350", {100, 350, 0, 0, 0, 0, 0}, 400, 1, {0, 50, 0, 0, 0, 0, 0}},
        {"nothing", {5, 0, 0, 0, 0, 0, 0}, 0, 1, {5, 0, 0, 0, 0, 0, 0}},
    };
    for (const SpendCase& c : cases) {
        std::copy(c.pots.begin(), c.pots.end(), ColorResPots);
        ColorResSum = 300;
        EXPECT_EQ(ColorRes_Spend(c.total), c.covered) << c.what;
        EXPECT_EQ(std::vector<int>(ColorResPots, ColorResPots + 7), c.after) << c.what;
        EXPECT_EQ(Brc, ColorRes_Total()) << c.what;
        EXPECT_GE(ColorResSum, 0) << c.what;
    }
}

TEST_F(ColorRes, ResetsAndRetries) {
    Pots({10, 20, 0, 0, 0, 0, 5});
    ColorResGained[0] = 4;
    ColorResGained[1] = 30;
    ColorResSum = 34;
    ColorRes_UndoLevelGains();
    EXPECT_EQ(std::vector<int>(ColorResPots, ColorResPots + 7), (std::vector<int>{6, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(Brc, 11);
    ColorResCaps[0] = 1;
    ColorRes_Reset();
    EXPECT_EQ(ColorResCaps[0], 400);
    EXPECT_EQ(ColorResSum, 0);
    EXPECT_EQ(ColorResGained[1], 0);
    EXPECT_EQ(ColorResPots[0], 6);
    ColorRes_ResetAll();
    EXPECT_EQ(ColorRes_Total(), 0);
    EXPECT_EQ(Brc, 0);
}

TEST_F(ColorRes, AfterALoadThePoolFollowsTheCounters) {
    Pots({100, 0, 0, 0, 0, 0, 0});
    Brc = 5000;  // stale in the file
    ColorRes_AfterLoad();
    EXPECT_EQ(Brc, 100);
}

TEST_F(ColorRes, TheDebugKeyWrapsTheTreasureLevel) {
    for (int expect : {1, 2, 3, 0}) {
        ColorRes_LevelUp();
        EXPECT_EQ(ColorResLevel, expect);
    }
}

}  // namespace
