// The whole game, headless, at the end of a match: finishing every castle
// enters the score and opens the high-score screen on its row, and a match
// that ends leaves for the main menu with the wallpaper screen open.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "core/config.h"
#include "core/log.h"
#include "core/player_name.h"
#include "meta/castle_boxes.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "meta/wallpaper_screen.h"
#include "platform/files.h"
#include "play/game_counters.h"
#include "ui/gui_dlg.h"
#include "whole_game_fixture.h"

namespace {

class MatchEnd : public testing_support::WholeGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGame::SetUp());
        Dlg_CloseAll();
        Log_Capture(true);
    }
    void TearDown() override { Log_Capture(false); }

    static bool Logged(const std::string& line) {
        const auto& lines = Log_Captured();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(MatchEnd, FinishingTheGameEntersTheHighScores) {
    HS_ResetTable(1);
    PlayerNames[PlayerCrt] = "Ann";
    Score = 5000;
    WinStates = 1;
    Match_OnCastlesCompleted();
    EXPECT_EQ(WinStates, 3);
    EXPECT_TRUE(Logged("Match_OnCastlesCompleted: called"));
    EXPECT_EQ(Dlg_IsTop(MsgBox_CastlesCompletedPic_UI), 1);  // the picture of all castles
    Match_OnAllCompleted();
    EXPECT_TRUE(Logged("Match_OnAllCompleted: called"));
    EXPECT_EQ(Dlg_IsTop(HSDlg_UI), 1);
    EXPECT_EQ(HSDlgRow, 0);
    EXPECT_EQ(HSDlgFrom, kHSFromMatchEnd);
    EXPECT_EQ(HsSlots[0].score, 5000);
    EXPECT_EQ(Score, 0);  // restarted
    EXPECT_TRUE(plat::File_Exists(Match_Path(0, "mtc")));
}

TEST_F(MatchEnd, EndingTheMatchOpensTheWallpaperScreen) {
    Match_Save(4, 0);
    ASSERT_TRUE(plat::File_Exists(Match_Path(0, "mtc")));
    Match_End();
    EXPECT_FALSE(plat::File_Exists(Match_Path(0, "mtc")));
    EXPECT_EQ(GameState, kStateMainMenu);
    EXPECT_EQ(Dlg_IsTop(Wall_UI), 1);
    EXPECT_EQ(WallFromGame, 0);
}

}  // namespace
