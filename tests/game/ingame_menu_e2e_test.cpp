// The whole game, headless, through the in-game menu: Esc in play drops the
// tablet in, the buttons ride with it for any frame length, a press sends it
// up and only the last press acts once it is out; Main menu from a fresh game
// writes no saved match.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/saved_game.h"
#include "platform/input.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/ingame_menu.h"
#include "play/level_flow.h"
#include "ui/gui_dlg.h"
#include "whole_game_fixture.h"

namespace {

bool MenuOpen() { return Dlg_IsTop(IGMenu_UI) == 1; }

class InGameMenu : public testing_support::WholeGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGame::SetUp());
        ASSERT_NO_FATAL_FAILURE(testing_support::PlayLevel(h, 1));
    }

    void OpenByEsc(int frame_us = 16667) {
        h.TapKey(plat::vk::kEscape);
        h.RunFrames(1, frame_us);
        ASSERT_TRUE(MenuOpen());
    }

    // Runs frames until the tablet stands still; false after max frames.
    bool RunUntilStill(int max_frames, int frame_us = 16667) {
        for (int i = 0; i < max_frames && DropMenuState != kDropStill; ++i) h.RunFrames(1, frame_us);
        return DropMenuState == kDropStill;
    }

    // Presses and releases on the button's middle, following it while it moves.
    void ClickButton(int id) {
        const GUIBtn& b = *IGMenuBtns[id];
        const auto aim = [&] {
            h.MoveMouse(static_cast<int>((b.hit_x_left + b.hit_x_right) / 2),
                        static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2));
        };
        aim();
        h.PressMouse();
        h.RunFrames(1);
        aim();
        h.ReleaseMouse();
    }
};

TEST_F(InGameMenu, TabletDropsInWithItsButtonsForAnyFrameLength) {
    for (int frame_us : {16667, 200000}) {
        SCOPED_TRACE(frame_us);
        OpenByEsc(frame_us);
        EXPECT_EQ(GamePaused, 1);
        int frames = 0;
        while (DropMenuState != kDropStill && frames < 5000) {
            const int before = DropMenu_DrawY();
            h.RunFrames(1, frame_us);
            ++frames;
            EXPECT_GE(DropMenu_DrawY(), before);
            EXPECT_LE(DropMenu_DrawY(), 0);
            for (const GUIBtnRef& b : IGMenuBtns) EXPECT_EQ(b->y, b->data2 + DropMenu_DrawY());
        }
        EXPECT_EQ(DropMenu_DrawY(), 0);
        // A whole drop is the tablet's hidden height at 1000 pixels a second.
        const double expect = -IGMenu_HiddenY() / (1000.0 * frame_us / 1e6);
        EXPECT_NEAR(frames, expect, 2.0);
        h.TapKey(plat::vk::kEscape);
        h.RunFrames(1, frame_us);
        ASSERT_TRUE(RunUntilStill(5000, frame_us));
        EXPECT_FALSE(MenuOpen());
        EXPECT_EQ(GamePaused, 0);
        EXPECT_EQ(GameState, kStatePlay);
    }
}

TEST_F(InGameMenu, HalfPixelFramesStillMoveTheTablet) {
    OpenByEsc(500);
    const double start = DropMenuY;
    h.RunFrames(40, 500);  // 0.5 pixel a frame
    EXPECT_NEAR(DropMenuY - start, 20.0, 1.0);
    EXPECT_EQ(DropMenuState, kDropIn);
}

TEST_F(InGameMenu, EscWhileDroppingRisesAtOnceAndResumes) {
    OpenByEsc();
    h.RunFrames(3);
    ASSERT_EQ(DropMenuState, kDropIn);
    const std::int64_t clock = GameBoard.TimeLeft;
    h.TapKey(plat::vk::kEscape);
    h.RunFrames(1);
    EXPECT_EQ(DropMenuState, kDropOut);
    EXPECT_EQ(GameBoard.TimeLeft, clock);  // paused while the tablet moves
    ASSERT_TRUE(RunUntilStill(60));
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(GamePaused, 0);
    h.RunFrames(3);
    EXPECT_LT(GameBoard.TimeLeft, clock);
}

TEST_F(InGameMenu, LastPressBeforeTheTabletIsOutDecides) {
    Score += 700;  // points of this attempt, gone on a restart
    OpenByEsc();
    ASSERT_TRUE(RunUntilStill(60));
    ClickButton(kIGMenuResume);
    h.RunFrames(1);
    ASSERT_EQ(DropMenuState, kDropOut);
    ClickButton(kIGMenuRestart);  // the buttons ride up with the tablet
    h.RunFrames(1);
    ASSERT_TRUE(RunUntilStill(60));
    EXPECT_EQ(LevelRestart, 1);
    EXPECT_EQ(Score, ScoreStartOfLevel);
    EXPECT_EQ(GameState, kStatePlay);
}

TEST_F(InGameMenu, MainMenuSavesOnlyAGameWithSomethingInIt) {
    struct Case { const char* name; int points; bool saved; };
    for (Case c : {Case{"fresh game", 0, false}, Case{"points scored", 250, true}}) {
        SCOPED_TRACE(c.name);
        if (GameState != kStatePlay) {
            h.EnterLevel(1);
            h.PassLevelStart();
        }
        Match_DeleteFiles(PlayerCrt);  // whatever the level start wrote
        Score = c.points;
        Lives = 3;
        OpenByEsc();
        ASSERT_TRUE(RunUntilStill(60));
        ClickButton(kIGMenuMainMenu);
        h.RunFrames(1);
        ASSERT_EQ(DropMenuState, kDropOut);
        ASSERT_TRUE(RunUntilStill(60));
        h.RunFrames(2);
        EXPECT_EQ(GameState, kStateMainMenu);
        EXPECT_FALSE(MenuOpen());
        EXPECT_EQ(Match_Exists() != 0, c.saved);
    }
}

}  // namespace
