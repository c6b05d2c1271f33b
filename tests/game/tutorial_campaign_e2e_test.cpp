// A new player follows the tutorial from a fresh user folder through the
// first ten levels: the level bot plays, doing what each box asks, and
// between levels the player builds, plants, cares for the flowers and goes
// to the shop as the boxes lead, then leaves the garden to itself. On the
// way the player quits and comes back twice. A recorder notes every step that comes on
// show (step, screen, level, frame). Each step shows once, in its own screen
// and levels and in the order the game teaches; the steps that never act
// never show; playing a level again brings none back; and a second player
// added in the players list is welcomed as new.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/specials.h"
#include "core/config.h"
#include "core/game_state.h"
#include "meta/menu_screens.h"
#include "meta/tutorial.h"
#include "platform/input.h"
#include "play/level_flow.h"
#include "play/level_boxes.h"
#include "play/level_won.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "support/campaign_bot.h"
#include "support/harness.h"
#include "support/test_paths.h"
#include "support/learner_moves.h"
#include "support/level_bot.h"
#include "support/tutorial_afterwards.h"
#include "support/tutorial_player.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

using testing_support::TutorialShowings;

// From the first run's name box into level 1, as a new player starts.
void NewPlayerIntoLevelOne(GameHarness& h) {
    testing_support::Tutorial_NewPlayer(h);
    for (int i = 0; i < 300 && GameState != kStatePlay; ++i) h.RunFrames(1);
}

// What the player means to do in the garden before `next`: first the parts
// and a flower a visit with the flowers cared for; then more flowers and a
// bigger chest; at last the garden left to itself, so flowers go dry, catch
// pests and wither and the enjoyment falls.
testing_support::GardenPlan PlanBefore(int next) {
    testing_support::GardenPlan plan;
    if (next >= 6 && next <= 7) plan.plant_per_visit = 3;
    if (next >= 8) plan.plant_per_visit = 0, plan.water = plan.spray = false;
    return plan;
}

// From a won level's end on to the next level's board, doing what the
// boxes on the way ask: the end-of-level screen, the level-won dialog, the
// garden between levels; after a lost one, the box of the life lost. True
// once level `next` is in play.
bool GoOnToLevel(GameHarness& h, int next, int max_frames) {
    testing_support::Gardener gardener(h, PlanBefore(next));
    const int end = h.Frame() + max_frames;
    bool left = false;  // the won level's screen is behind
    while (h.Frame() < end) {
        left |= GameState != kStatePlay;
        if (left && GameState == kStatePlay && GameBoard.LevelCrt == next) return true;
        if (testing_support::Tutorial_Answer(h)) continue;
        if (Dlg_IsTop(WinLevel_UI)) {
            h.TapKey(plat::vk::kReturn);  // Continue
            h.RunFrames(2);
        } else if (Dlg_IsTop(MsgBox_LoseLife_UI) && !MsgBoxBtns.empty()) {
            testing_support::Tutorial_PressButton(h, *MsgBoxBtns[0]);  // a life lost: the level again
        } else if (gardener.Step()) {
        } else if (GameState == kStateEndOfLevel && !Dlg_AnyOpen()) {
            h.TapKey(plat::vk::kSpace);
            h.RunFrames(2);
        } else {
            h.RunFrames(1);
        }
    }
    return false;
}

// While the hammer's cell is marked, a strike anywhere else is swallowed:
// the hammer stays armed, the piece stays, the counters stay as they were.
struct SwallowedPress {
    bool tried = false;
    void Try(GameHarness& h) {
        if (tried || TutCrt != 10) return;
        tried = true;
        const Board& b = GameBoard;
        const Tutorial* step = TutSteps[10];
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x) {
                const Piece* p = b.Cell(x, y).piece_id;
                if (!p || !Piece_IsIdle(p) || (x == step->data1 && y == step->data2)) continue;
                const int score = Score, money = Money;
                LevelBot::ClickCell(h, x, y);
                h.RunFrames(3);
                EXPECT_EQ(HammerState, kHammerArmed) << "the swallowed strike spent the hammer";
                EXPECT_EQ(b.Cell(x, y).piece_id, p) << "the swallowed strike took a piece";
                EXPECT_EQ(TutCrt, 10);
                EXPECT_EQ(Score, score);
                EXPECT_EQ(Money, money);
                return;
            }
        ADD_FAILURE() << "no piece beside the marked cell to strike";
    }
};
SwallowedPress g_swallowed;

// Plays the level on show to its end, doing what the tutorial's boxes ask.
testing_support::BotResult PlayFollowingTheTutorial(GameHarness& h, int max_frames) {
    LevelBot bot(h);
    bot.interject = [&h] {
        g_swallowed.Try(h);
        const bool orb_steps = GameBoard.LevelCrt >= 6 && GameBoard.LevelCrt <= 8;
        return testing_support::Tutorial_Answer(h) || (orb_steps && TutCrt < 0 && testing_support::Learner_TakeManaBottle(h));
    };
    return bot.Play(max_frames);
}

TEST(TutorialCampaign, SlowSweepANewPlayerMeetsEachStepOnceInItsPlaceAndOrder) {
    testing_support::CampaignBot game(testing_support::FreshTempDir("user"), /*seed=*/1);
    ASSERT_TRUE(game.Start(/*tutorial=*/true));  // drawing off: the play is the point, drawing most of a frame
    TutorialShowings& rec = game.Showings();
    NewPlayerIntoLevelOne(game.Harness());
    ASSERT_EQ(GameState, kStatePlay);
    ASSERT_EQ(GameBoard.LevelCrt, 1);

    // The player quits and comes back in the middle of a level and in the
    // garden; what was seen before stays seen.
    testing_support::CampaignResult quits;
    auto quit_and_resume = [&] {
        ASSERT_TRUE(game.QuitAndResume(quits)) << quits.faults.front();
    };
    constexpr int kLevels = 10, kQuitInLevel = 4, kQuitInGardenBefore = 7;
    int losses = 0;
    for (int level = 1; level <= kLevels;) {
        ASSERT_EQ(GameBoard.LevelCrt, level);
        if (level == kQuitInLevel && quits.quits == 0) {
            PlayFollowingTheTutorial(game.Harness(), 60 * 20);
            quit_and_resume();  // a new run of the game: a harness of its own
            game.Harness().PassLevelStart();
        }
        const testing_support::BotResult r = PlayFollowingTheTutorial(game.Harness(), 60 * 60 * 8);
        ASSERT_TRUE(r.ended) << "level " << level << " ends (" << r.moves << " moves, " << r.frames << " frames, " << r.time_left_s << " s left, state "
                             << GameState << ", step " << TutCrt << ")\n"
                             << rec.Describe();
        if (r.won) ++level;
        else ASSERT_LE(++losses, 2) << "level " << level << " lost again";
        if (level > kLevels) break;
        if (level == kQuitInGardenBefore) {
            for (int i = 0; i < 600 && GameState != kStateGarden; ++i) GoOnToLevel(game.Harness(), level, 1);
            ASSERT_EQ(GameState, kStateGarden);
            quit_and_resume();
        }
        ASSERT_TRUE(GoOnToLevel(game.Harness(), level, 60 * 60))
            << "on to level " << level << ": state " << GameState << ", level " << GameBoard.LevelCrt << ", step "
            << TutCrt << ", a box open " << Dlg_AnyOpen();
    }
    GameHarness& h = game.Harness();
    EXPECT_EQ(quits.quits, 2);
    EXPECT_TRUE(g_swallowed.tried) << "the hammer step's swallowed strike";
    SCOPED_TRACE(rec.Describe());

    for (const std::string& fault : rec.OutOfPlace()) ADD_FAILURE() << fault;
    for (const testing_support::TutorialShowing& s : rec.shown) EXPECT_EQ(rec.Count(s.step), 1) << "step " << s.step << " showed again";
    // What a new player meets on the first ten levels with this seed's boards and this garden plan.
    for (int step : {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                     26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 43, 44, 45, 46, 50, 51, 53, 54, 55, 57, 58, 59})
        EXPECT_EQ(rec.Count(step), 1) << "step " << step;
    // 8 and 15 have no handlers, 56 is never registered, and 52 waits for 56.
    for (int step : {8, 15, 52, 56}) EXPECT_EQ(rec.Count(step), 0) << "step " << step;
    for (const std::string& fault : rec.OutOfOrder()) ADD_FAILURE() << fault;
    // Handed on within one event: the second shows at once after the first.
    for (const std::string& fault : rec.NotHandedOn()) ADD_FAILURE() << fault;
    for (const testing_support::TutorialShowing& s : rec.shown) EXPECT_TRUE(Tut_IsDone(s.step)) << "step " << s.step << " was never closed";

    // Level 1 again: nothing of it comes back.
    for (const std::string& fault : testing_support::Tutorial_LevelOneAgain(h, rec)) ADD_FAILURE() << fault;

    // A second player, added in the players list, is welcomed on level 1.
    const int first = PlayerCrt;
    testing_support::Tutorial_SecondPlayer(h, rec);
    ASSERT_NE(PlayerCrt, first);
    EXPECT_EQ(rec.Count(0), 1) << "the second player's welcome";
    if (!rec.shown.empty()) {
        EXPECT_EQ(rec.shown.front().level, 1);
    }
}

}  // namespace
