#include <gtest/gtest.h>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "fx/fx_pool.h"
#include "play/game_counters.h"
#include "play/panel.h"
#include "play/score_mult.h"

namespace {

struct ManaEvents {
    int tut_calls = 0, last_amount = 0, last_full = -1;
};
ManaEvents g_events;

class Counters : public ::testing::Test {
protected:
    void SetUp() override {
        CounterHooks = GameCounterHooks{};
        g_events = ManaEvents{};
        CounterHooks.TutOnManaAdd = [](int amount, int full) {
            ++g_events.tut_calls;
            g_events.last_amount = amount;
            g_events.last_full = full;
        };
        GameState = kStateGarden;
        Gfx_CreatePool();
    }
    void TearDown() override {
        CounterHooks = GameCounterHooks{};
        ScoreMult_Reset();
        Gfx_ClearAll();
    }
    // The full bar's effects: the mana orb's pulse and a spark spiral at it.
    static bool FullBarEffectsStarted() { return PanelPulse.left > 0 && Gfx_LiveCount() > 0; }
};

TEST_F(Counters, ScoreGivesOneLifePerMultipleCrossed) {
    struct Case {
        int score, points, score_after, lives_gained;
    };
    const Case cases[] = {
        {69990, 20, 70010, 1},
        {0, 140000, 140000, 1},   // at most one life per gain
        {0, 69999, 69999, 0},
        {69999, 1, 70000, 1},
        {70000, 69999, 139999, 0},
        {70010, -20, 69990, 0},   // going back never takes a life
        {69990, -20, 69970, 0},
    };
    for (const Case& c : cases) {
        Score = c.score;
        Lives = 3;
        Score_Add(c.points);
        EXPECT_EQ(Score, c.score_after) << c.score << "+" << c.points;
        EXPECT_EQ(Lives, 3 + c.lives_gained) << c.score << "+" << c.points;
    }
}

TEST_F(Counters, MultipliedScoreGoesThroughTheMultiplier) {
    Score = 0;
    ScoreMult_Reset();
    Score_AddMultiplied(30);
    EXPECT_EQ(Score, 30);
    ScoreMult_Set(4);
    ScoreMultTimer = 0;
    Score_AddMultiplied(30);
    EXPECT_EQ(Score, 150);
    EXPECT_EQ(ScoreMultTimer, 3000);  // a multiplied gain restarts the window
}

TEST_F(Counters, ManaRules) {
    struct Case {
        int level, mana_level, mana, amount, mana_after, full;
        bool tut;
    };
    const Case cases[] = {
        {5, 0, 10, 5, 10, -1, false},   // below level 6: nothing at all
        {6, 0, 78, 5, 79, 1, true},     // stops one below the cap (the sound: tests/game/mana_full_sound_test)
        {6, 0, 10, 5, 15, 0, true},
        {6, 0, 10, -100, 0, 0, true},
        {6, 1, 100, 50, 109, 1, true},
        {6, 2, 0, 1000, 159, 1, true},
        {6, 0, 79, 0, 79, 0, true},     // 79 is below the cap of 80
        {9, 7, 0, 500, 159, 1, true},   // a damaged mana level is read as the top one
    };
    for (const Case& c : cases) {
        g_events = ManaEvents{};
        PanelPulse = ManaPulse{};
        LevelCrt = c.level;
        ManaLevel = c.mana_level;
        Mana = c.mana;
        Mana_Add(c.amount);
        EXPECT_EQ(Mana, c.mana_after) << c.level << "/" << c.mana << "+" << c.amount;
        EXPECT_EQ(g_events.tut_calls, c.tut ? 1 : 0);
        if (c.tut) {
            EXPECT_EQ(g_events.last_full, c.full);
            EXPECT_EQ(g_events.last_amount, c.amount);
        }
        EXPECT_FALSE(FullBarEffectsStarted());  // effects only in level play
    }
    GameState = kStatePlay;
    LevelCrt = 6, ManaLevel = 0, Mana = 79;
    Mana_Add(1);
    EXPECT_TRUE(FullBarEffectsStarted());
}

TEST_F(Counters, ManaLevelMoneyAndResources) {
    ManaLevel = 1;
    ManaLevel_Raise();
    ManaLevel_Raise();
    EXPECT_EQ(ManaLevel, 2);
    Money = 10;
    Money_Add(-25);
    EXPECT_EQ(Money, -15);
    for (int i = 0; i < 7; ++i) ColorResPots[i] = i + 1;
    EXPECT_EQ(ColorRes_Total(), 28);
    PlayedTime = 0;
    FrameMs = 16.7f;
    PlayedTime_Tick();
    PlayedTime_Tick();
    EXPECT_EQ(PlayedTime, 32);  // the fraction is dropped every frame
}

}  // namespace
