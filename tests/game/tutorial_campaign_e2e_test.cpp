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
#include "support/level_bot.h"
#include "support/tutorial_player.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

struct Showing {
    int step, screen, level, frame;
};

// Notes each step as it becomes the one on show.
class ShowingRecorder {
public:
    explicit ShowingRecorder(GameHarness& h) { Attach(h); }
    // On the game started again after a quit.
    void Attach(GameHarness& h) {
        last_ = -1;
        h.after_pass = [this, &h] {
            if (TutCrt >= 0 && TutCrt != last_) shown.push_back({TutCrt, GameState, GameBoard.LevelCrt, h.Frame()});
            last_ = TutCrt;
        };
    }
    int Count(int step) const {
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [step](const Showing& s) { return s.step == step; }));
    }
    int IndexOf(int step) const {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].step == step) return static_cast<int>(i);
        return -1;
    }
    std::string Describe() const {
        std::string out;
        for (const Showing& s : shown)
            out += "step " + std::to_string(s.step) + " (screen " + std::to_string(s.screen) + ", level " +
                   std::to_string(s.level) + ", frame " + std::to_string(s.frame) + ")\n";
        return out;
    }
    std::vector<Showing> shown;

private:
    int last_ = -1;
};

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

// A mana bottle, taken as soon as it shows: the player who learnt to take
// them keeps the orb full for the Fireball.
bool TakeManaBottle(GameHarness& h) {
    const Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            if (Piece_IsIdleManaBottle(b.Cell(x, y).piece_id)) {
                LevelBot::ClickCell(h, x, y);
                h.RunFrames(3);
                return true;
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
        return testing_support::Tutorial_Answer(h) || (orb_steps && TutCrt < 0 && TakeManaBottle(h));
    };
    return bot.Play(max_frames);
}

// Each showing in the screen and levels its step is registered for.
void ExpectInItsScreenAndLevels(const ShowingRecorder& rec) {
    for (const Showing& s : rec.shown) {
        const Tutorial* t = TutSteps[static_cast<std::size_t>(s.step)];
        ASSERT_TRUE(t) << "step " << s.step << " is not registered";
        EXPECT_EQ(s.screen, t->game_mode) << "step " << s.step;
        if (t->level_min != -1) {
            EXPECT_GE(s.level, t->level_min) << "step " << s.step;
        }
        if (t->level_max != -1) {
            EXPECT_LE(s.level, t->level_max) << "step " << s.step;
        }
    }
}

TEST(TutorialCampaign, SlowSweepANewPlayerMeetsEachStepOnceInItsPlaceAndOrder) {
    testing_support::CampaignBot game(testing_support::FreshTempDir("user"), /*seed=*/1);
    ASSERT_TRUE(game.Start(/*tutorial=*/true));  // drawing off: the play is the point, drawing most of a frame
    ShowingRecorder rec(game.Harness());
    NewPlayerIntoLevelOne(game.Harness());
    ASSERT_EQ(GameState, kStatePlay);
    ASSERT_EQ(GameBoard.LevelCrt, 1);

    // The player quits and comes back in the middle of a level and in the
    // garden; what was seen before stays seen.
    testing_support::CampaignResult quits;
    auto quit_and_resume = [&] {
        ASSERT_TRUE(game.QuitAndResume(quits)) << quits.faults.front();
        rec.Attach(game.Harness());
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

    ExpectInItsScreenAndLevels(rec);
    for (const Showing& s : rec.shown) EXPECT_EQ(rec.Count(s.step), 1) << "step " << s.step << " showed again";
    // What a new player meets on the first ten levels with this seed's boards and this garden plan.
    for (int step : {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                     26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 43, 44, 45, 46, 50, 51, 53, 54, 55, 57, 58, 59})
        EXPECT_EQ(rec.Count(step), 1) << "step " << step;
    // 8 and 15 have no handlers, 56 is never registered, and 52 waits for 56.
    for (int step : {8, 15, 52, 56}) EXPECT_EQ(rec.Count(step), 0) << "step " << step;
    // The orders the game teaches in: each pair's first shows before its second.
    const int kBefore[][2] = {{0, 1},   {1, 2},   {2, 3},   {16, 17}, {18, 19}, {19, 20}, {23, 24}, {24, 25},
                              {25, 34}, {26, 27}, {35, 36}, {36, 37}, {53, 59}, {54, 59}, {50, 51}};
    for (const auto& pair : kBefore)
        if (rec.Count(pair[0]) && rec.Count(pair[1])) {
            EXPECT_LT(rec.IndexOf(pair[0]), rec.IndexOf(pair[1])) << "step " << pair[0] << " before " << pair[1];
        }
    // Handed on within one event: the second shows at once after the first.
    const int kHandedOn[][2] = {{1, 2}, {9, 10}, {27, 28}, {50, 51}, {23, 24}};
    for (const auto& pair : kHandedOn)
        if (rec.Count(pair[0]) && rec.Count(pair[1])) {
            EXPECT_EQ(rec.IndexOf(pair[1]), rec.IndexOf(pair[0]) + 1) << "step " << pair[0] << " hands on to " << pair[1];
        }
    for (const Showing& s : rec.shown) EXPECT_TRUE(Tut_IsDone(s.step)) << "step " << s.step << " was never closed";

    // Level 1 again: nothing of it comes back.
    const std::size_t before = rec.shown.size();
    Dlg_CloseAll();
    GamePaused = 0;
    h.EnterLevel(1);
    ASSERT_EQ(GameState, kStatePlay);
    PlayFollowingTheTutorial(h, 60 * 20);
    for (std::size_t i = before; i < rec.shown.size(); ++i)
        EXPECT_NE(rec.shown[i].level, 1) << "step " << rec.shown[i].step << " came back on level 1";

    // A second player, added in the players list, is welcomed on level 1.
    const int first = PlayerCrt;
    Dlg_CloseAll();
    GamePaused = 0;
    SetGameState(kStateMainMenu);
    h.RunFrames(5);
    MM_Players_Open();
    h.RunFrames(3);
    testing_support::Tutorial_PressButton(h, *PlayersBtns[3]);  // Add
    h.Type("Bea");
    h.RunFrames(1);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(3);
    ASSERT_NE(PlayerCrt, first);
    if (Dlg_IsTop(MM_Players_UI)) testing_support::Tutorial_PressButton(h, *PlayersBtns[0]);  // OK
    rec.shown.clear();
    for (int i = 0; i < 900 && rec.Count(0) == 0; ++i) {
        if (Dlg_IsTop(MsgBox_GameType_UI) && !MsgBoxBtns.empty()) testing_support::Tutorial_PressButton(h, *MsgBoxBtns[0]);
        else if (GameState == kStateMainMenu && !Dlg_AnyOpen()) h.Click(400, 291);  // Play
        h.RunFrames(1);
    }
    EXPECT_EQ(rec.Count(0), 1) << "the second player's welcome";
    if (!rec.shown.empty()) {
        EXPECT_EQ(rec.shown.front().level, 1);
    }
}

}  // namespace
