// The whole game, headless: from start-up through the screens that exist to
// level 1, played by the bot to the end-of-level screen and on to the next
// level, with frames captured along the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/menu_screens.h"
#include "platform/input.h"
#include "play/level_flow.h"
#include "support/harness.h"
#include "support/level_bot.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

std::string PlayCaptureDir() { return testing_support::CaptureDir("captures"); }

TEST(LevelPlayEndToEnd, FreshGameToLevelOneWonAndOnToLevelTwo) {
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    const std::string dir = PlayCaptureDir();
    std::printf("captures in %s\n", dir.c_str());

    // The first run asks for a name in the menu's first frame; Enter goes straight into level 1.
    h.RunFrames(5);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_Username_UI));
    EXPECT_TRUE(h.Capture(dir + "/01_welcome.png"));
    h.Type("Ada");
    h.RunFrames(1);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(3);
    ASSERT_EQ(GameState, kStatePlay);
    EXPECT_EQ(PlayerNames[PlayerCrt], "Ada");
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    ASSERT_EQ(GameBoard.LevelCrt, 1);
    EXPECT_EQ(PlayBgFrames, 0);
    EXPECT_TRUE(h.Capture(dir + "/02_level1_start.png"));

    const std::int64_t total = GameBoard.level.TimeTotal;
    LevelBot bot(h);
    int shots = 0;
    auto r = bot.Play(60 * 60 * 10, [&](int, int moves) {
        if (moves % 15 == 0 && shots < 4) h.Capture(dir + "/03_play_" + std::to_string(++shots) + ".png");
    });
    std::printf("level 1: %d moves, %d frames, %.1f s of %.0f left\n", r.moves, r.frames, r.time_left_s,
                static_cast<double>(total) / 1e6);
    ASSERT_TRUE(r.won) << "state " << GameState << " after " << r.moves << " moves";
    EXPECT_GT(r.time_left_s, 0);
    EXPECT_EQ(EndedLevel, 1);
    EXPECT_EQ(GameBoard.LevelCrt, 2);

    h.RunFrames(20);
    EXPECT_TRUE(h.Capture(dir + "/04_end_of_level.png"));
    h.RunFrames(200);
    EXPECT_TRUE(h.Capture(dir + "/05_end_of_level_faded.png"));
    EXPECT_GE(BoardFade, 0.0f);
    EXPECT_LT(BoardFade, 1.0f);
    EXPECT_EQ(GameState, kStateEndOfLevel);

    // Continue enters the garden; its way on plays the next level.
    h.TapKey(plat::vk::kSpace);
    h.RunFrames(3);
    EXPECT_EQ(GameState, kStateGarden);
    EXPECT_TRUE(h.PlayOnFromGarden());
    EXPECT_EQ(GameBoard.LevelCrt, 2);
    EXPECT_TRUE(h.Capture(dir + "/07_level2_start.png"));
}

}  // namespace
