// The whole game, headless, from a won level into the level-won dialog: it
// shows what the level yielded, counts up to its end, and Continue (or Esc,
// Enter, Space at any moment) leads into the garden, or to the final box once
// every level and castle is done.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/game_state.h"
#include "meta/castle_boxes.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow_links.h"
#include "play/level_won.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::FreshProcessState;
using testing_support::GameHarness;

std::vector<int> GardenEntries;

class LevelWon : public ::testing::Test {
protected:
    void SetUp() override {
        FreshProcessState();
        GardenEntries.clear();
        ASSERT_TRUE(h.Start());
        LevelReport.Garden_SetEntryMode = [](int mode) { GardenEntries.push_back(mode); };
        h.SkipIntro();
        h.RunFrames(5);
        h.EnterLevel(1);
        h.PassLevelStart();
    }

    void TearDown() override { LevelReport.Garden_SetEntryMode = nullptr; }

    // Wins the level with these colour gains and waits for the dialog.
    void WinInto(const std::vector<int>& colours, int money) {
        h.WinLevelByChord();
        for (int k = 0; k < 7; ++k) ColorResGained[k] = k < static_cast<int>(colours.size()) ? colours[k] : 0;
        Money = MoneyStartOfLevel + money;
        for (int i = 0; i < 900 && !Dlg_IsTop(WinLevel_UI); ++i) h.RunFrames(1);
        ASSERT_TRUE(Dlg_IsTop(WinLevel_UI));
    }

    GameHarness h;
};

TEST_F(LevelWon, CountsTheLevelsGainsUpToTheEnd) {
    WinInto({0, 6, 0, 3}, 45);
    const WinLevelGains& g = WinLevelState.gains;
    EXPECT_EQ(g.colours[1], 6);
    EXPECT_EQ(g.colours[3], 3);
    EXPECT_EQ(g.money, 45);
    EXPECT_EQ(WinLevelState.colours_gained, 2);
    EXPECT_EQ(GamePaused, 1);
    EXPECT_EQ(g.time_bonus, RelaxedMode == 0 && TimeBought == 0);
    for (int i = 0; i < 900 && WinLevelState.phase != kWinPhaseDone; ++i) h.RunFrames(1);
    EXPECT_EQ(WinLevelState.phase, kWinPhaseDone);
    EXPECT_EQ(WinLevelState.time_count_us, 0);
    EXPECT_TRUE(Dlg_IsTop(WinLevel_UI));  // it waits for Continue
}

TEST_F(LevelWon, AnyOfItsKeysLeavesAtOnceIntoTheGarden) {
    for (int key : {plat::vk::kEscape, plat::vk::kReturn, plat::vk::kSpace}) {
        SCOPED_TRACE(key);
        GardenEntries.clear();
        if (GameState != kStatePlay) h.EnterLevel(1);
        h.PassLevelStart();
        WinInto({2}, 10);
        h.RunFrames(3);  // mid-count
        ASSERT_NE(WinLevelState.phase, kWinPhaseDone);
        h.TapKey(key);
        h.RunFrames(1);
        EXPECT_FALSE(Dlg_IsTop(WinLevel_UI));
        EXPECT_EQ(GardenEntries, std::vector<int>{0});
    }
}

TEST_F(LevelWon, AfterTheLastLevelAndCastleContinueShowsTheFinalBox) {
    WinInto({1}, 0);
    WinStates = 3;
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(2);
    EXPECT_TRUE(Dlg_IsTop(MsgBox_CastlesCompleted2_UI));
    EXPECT_TRUE(GardenEntries.empty());
}

}  // namespace
