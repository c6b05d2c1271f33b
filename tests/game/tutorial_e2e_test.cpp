// The tutorial in the running game: a new player's welcome on level 1, the
// first hint and its swallowed presses, and what a second player sees.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/hints.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/input.h"
#include "play/level_boxes.h"
#include "support/harness.h"
#include "support/tutorial_player.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::GameHarness;

// From the name box of the first run into level 1, until the welcome shows.
void NewPlayerToTheWelcome(GameHarness& h) {
    testing_support::Tutorial_NewPlayer(h);
    for (int i = 0; i < 200 && TutCrt != 0; ++i) h.RunFrames(1);
}

TEST(TutorialInGame, ANewPlayerIsWelcomedThenShownTheFirstMoveAndOnlyThatMovePlays) {
    testing_support::FreshProcessState();
    GameHarness h;
    h.tutorial = true;
    ASSERT_TRUE(h.Start());
    NewPlayerToTheWelcome(h);
    ASSERT_EQ(TutCrt, 0) << "the welcome opens with the board's reveal on level 1";
    EXPECT_EQ(GamePaused, 1);
    EXPECT_TRUE(Tut_BoxOpen());

    h.TapKey(plat::vk::kReturn);
    h.RunFrames(2);
    EXPECT_EQ(TutCrt, -1);
    EXPECT_TRUE(Tut_IsDone(0));
    h.PassLevelStart();
    ASSERT_EQ(GameState, kStatePlay);
    ASSERT_EQ(TutCrt, 1) << "the level-start box's OK brings the first hint";
    EXPECT_EQ(TutArrowOn, 1);

    // A press on a piece that makes no match with any neighbour does nothing.
    Board& b = GameBoard;
    int fx = -1, fy = -1;
    for (int y = 0; y < b.TableDY && fx < 0; ++y)
        for (int x = 0; x < b.TableDX && fx < 0; ++x) {
            if (!b.Cell(x, y).piece_id) continue;
            bool any = false;
            for (const auto& n : kHintNeighbours)
                if (Board_IsInside(b, x + n[0], y + n[1]) && Hint_TrySwap(b, x, y, x + n[0], y + n[1])) any = true;
            if (!any) fx = x, fy = y;
        }
    ASSERT_GE(fx, 0);
    h.Click(b.TableX0 + fx * b.CellDX + b.CellDX / 2, b.TableY0 + fy * b.CellDY + b.CellDY / 2);
    h.RunFrames(2);
    EXPECT_EQ(b.SelectionActive, 0) << "the swallowed press selected nothing";
    EXPECT_EQ(TutCrt, 1);
}

TEST(TutorialInGame, TheWelcomeComesOncePerPlayer) {
    testing_support::FreshProcessState();
    GameHarness h;
    h.tutorial = true;
    ASSERT_TRUE(h.Start());
    NewPlayerToTheWelcome(h);
    ASSERT_EQ(TutCrt, 0);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(2);
    const int first = PlayerCrt;
    EXPECT_EQ(TutStates[first * 60 + 0] & 1, 1);

    // Level 1 again: no welcome.
    h.EnterLevel(1);
    for (int i = 0; i < 60; ++i) h.RunFrames(1);
    EXPECT_NE(TutCrt, 0);

    // Another player starts with every step new.
    const int other = first == 0 ? 1 : 0;
    EXPECT_EQ(TutStates[other * 60 + 0], 0);
}

// The game started again in one process (as the tests start it) after a run
// that ended on a box: the new start has no step on show, so the new
// player's welcome still comes in level 1.
TEST(TutorialInGame, AStartBeginsWithNoStepOnShow) {
    testing_support::FreshProcessState();
    TutCrt = 0;  // the last run ended on a second player's welcome
    TutSuspended = 1;
    GameHarness h;
    h.tutorial = true;
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(TutCrt, -1);
    EXPECT_EQ(TutSuspended, 0);
    NewPlayerToTheWelcome(h);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(TutCrt, 0);
    EXPECT_TRUE(Tut_BoxOpen());
}

}  // namespace
