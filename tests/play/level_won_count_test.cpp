// The level-won count-up: which phases a level's gains run through, the rings
// of the colour icons, and the time count that always ends in the full bonus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/level_won_count.h"

namespace {

struct Trace {
    std::string phases;             // each phase entered, as digits
    std::vector<WinLevelCue> cues;  // every cue in order
    int frames = 0;
};

Trace RunToEnd(const WinLevelGains& g, int ms = 16) {
    WinLevelCount c = WinLevel_CountStart(g, 400);
    Trace t;
    t.phases = std::to_string(c.phase);
    while (c.phase != kWinPhaseDone && t.frames < 100000) {
        for (const WinLevelCue& cue : WinLevel_CountFrame(c, ms)) t.cues.push_back(cue);
        if (t.phases.back() - '0' != c.phase) t.phases += std::to_string(c.phase);
        ++t.frames;
    }
    return t;
}

int CountOf(const Trace& t, WinLevelCue::Kind k) {
    int n = 0;
    for (const WinLevelCue& c : t.cues) n += c.kind == k;
    return n;
}

WinLevelGains Gains(std::array<int, 7> colours, int money, int water, int pest, bool bonus, std::int64_t earned) {
    WinLevelGains g;
    g.colours = colours;
    g.money = money;
    g.water = water;
    g.pesticide = pest;
    g.time_bonus = bonus;
    g.earned_us = earned;
    return g;
}

TEST(WinLevelCount, GainsChooseThePhases) {
    struct Case {
        const char* name;
        WinLevelGains gains;
        const char* phases;
        int colour_rings;
    };
    const Case cases[] = {
        {"money only", Gains({}, 40, 0, 0, true, 30000000), "0145", 1},
        {"water, no pesticide", Gains({0, 3}, 10, 2, 0, true, 30000000), "01245", 1},
        {"pesticide, no water", Gains({1, 0, 2}, 10, 0, 1, true, 30000000), "01345", 2},
        {"every good", Gains({1, 1, 1, 1, 1, 1, 1}, 10, 1, 1, true, 5000000), "012345", 7},
        {"relaxed or bought time", Gains({0, 0, 0, 0, 4}, 10, 1, 1, false, 30000000), "01235", 1},
        {"a few microseconds left", Gains({}, 0, 0, 0, true, 20), "0145", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Trace t = RunToEnd(c.gains);
        EXPECT_EQ(t.phases, c.phases);
        EXPECT_EQ(CountOf(t, WinLevelCue::ColourRing), c.colour_rings);
        EXPECT_EQ(CountOf(t, WinLevelCue::WaterSpray), c.gains.water > 0 ? 1 : 0);
        EXPECT_EQ(CountOf(t, WinLevelCue::PesticideSpray), c.gains.pesticide > 0 ? 1 : 0);
        EXPECT_EQ(CountOf(t, WinLevelCue::TimeDone), c.gains.time_bonus ? 1 : 0);
    }
}

TEST(WinLevelCount, ColourRingsWalkTheIconRow) {
    // Three colours gained: icons centred on 400 from 400 - 45 * 3 / 2 = 333.
    const Trace t = RunToEnd(Gains({5, 0, 7, 0, 0, 0, 2}, 0, 0, 0, false, 0));
    std::vector<std::pair<int, int>> rings;
    for (const WinLevelCue& c : t.cues)
        if (c.kind == WinLevelCue::ColourRing) rings.push_back({c.icon_x, c.tint});
    EXPECT_EQ(rings, (std::vector<std::pair<int, int>>{{333, 1}, {378, 3}, {423, 7}}));

    // Nothing gained: one ring at the row's place with the first tint.
    const Trace none = RunToEnd(Gains({}, 0, 0, 0, false, 0));
    ASSERT_EQ(CountOf(none, WinLevelCue::ColourRing), 1);
    EXPECT_EQ(none.cues.front().icon_x, 400);
    EXPECT_EQ(none.cues.front().tint, 1);
}

TEST(WinLevelCount, TimeCountsDownInThirtyTicksToTheWholeBonus) {
    struct Case { std::int64_t earned; int ticks; int bonus; };
    // A remainder of the thirtieth steps once more: 12.5 s is 30 steps of 416666 us and one of 20.
    for (Case c : {Case{12500000, 31, 250}, {45000000, 30, 900}, {29, 29, 0}, {20, 20, 0}, {0, 1, 0}}) {
        SCOPED_TRACE(c.earned);
        WinLevelCount w = WinLevel_CountStart(Gains({}, 0, 0, 0, true, c.earned), 400);
        int ticks = 0;
        int last_bonus = 0;
        for (int f = 0; f < 100000 && w.phase != kWinPhaseDone; ++f) {
            for (const WinLevelCue& cue : WinLevel_CountFrame(w, 16)) ticks += cue.kind == WinLevelCue::TimeTick;
            EXPECT_GE(WinLevel_BonusShown(w), last_bonus);  // the bonus only counts up
            last_bonus = WinLevel_BonusShown(w);
        }
        EXPECT_EQ(w.phase, kWinPhaseDone);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(w.time_count_us, 0);
        EXPECT_EQ(WinLevel_BonusShown(w), c.bonus);
    }
}

TEST(WinLevelCount, LongFramesEndEachPhaseInOneFrame) {
    // 200 ms frames: the 250 ms phases take two frames, each time tick one.
    const Trace t = RunToEnd(Gains({1}, 5, 0, 0, true, 3000000), 200);
    EXPECT_EQ(t.phases, "0145");
    EXPECT_EQ(t.frames, 2 + 2 + 2 + 29);
}

}  // namespace
