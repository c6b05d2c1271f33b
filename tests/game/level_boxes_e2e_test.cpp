// The whole game, headless, through the message boxes of level play: the time
// alarm and its two answers, a level lost on time and its retry, the last life
// lost and the ways on from there, and the player's level records and the
// saved match read back by a second run of the game in the same user folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/music.h"
#include "game/main_loop.h"
#include "meta/castle_boxes.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "meta/wallpaper_screen.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/notice.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::FreshProcessState;
using testing_support::GameHarness;

bool RunUntil(GameHarness& h, const std::function<bool()>& done, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        if (done()) return true;
        h.RunFrames(1);
    }
    return done();
}

bool BoxOnTop(DlgFn ui) { return Dlg_IsTop(ui) == 1; }

// A press and release in the middle of the box's button, as a player clicks.
void ClickBoxButton(GameHarness& h, std::size_t index) {
    ASSERT_LT(index, MsgBoxBtns.size());
    const GUIBtn& b = *MsgBoxBtns[index];
    h.Click(static_cast<int>((b.hit_x_left + b.hit_x_right) / 2), static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2));
    h.RunFrames(3);
}

// The stored value of one player-and-level entry of a config.bin block.
std::int32_t StoredEntry(int block, int player, int level) {
    auto bytes = plat::File_ReadAll(CfgBinPath);
    if (!bytes) return -12345;
    const std::size_t at = CfgBinOffset[block] + static_cast<std::size_t>(player * kLevelSlots + level) * 4;
    if (at + 4 > bytes->size()) return -12345;
    std::int32_t v = 0;
    std::memcpy(&v, bytes->data() + at, 4);
    return v;
}

// A mark only a saved board can carry: a cell that has tile layers in the shipped level loses them.
Point MarkTheBoard() {
    for (int y = 0; y < GameBoard.TableDY; ++y)
        for (int x = 0; x < GameBoard.TableDX; ++x)
            if (GameBoard.Cell(x, y).void_ == 0 && GameBoard.Cell(x, y).background > 0) {
                GameBoard.Cell(x, y).background = 0;
                return Point{x, y};
            }
    return Point{-1, -1};
}

constexpr int kBlockLevelStatus = 5, kBlockLevelStarts = 6, kBlockLevelFails = 14;

class LevelBoxes : public testing_support::WholeGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGame::SetUp());
        StartLevelFromEntry();
    }

    // Past the menus into the game at the current level.
    void StartLevelFromEntry() { testing_support::PlayLevel(h, GameBoard.LevelCrt); }

    // The clock put just above the given time left; the alarm of the level already used when asked.
    void ClockTo(std::int64_t left, bool alarm_used) {
        h.PassLevelStart();  // the clock runs once the board has risen in
        GameBoard.TimeLeft = left;
        GameBoard.TimeCredit = 0;
        AlarmTriggered = alarm_used ? 1 : 0;
    }

    void LoseOnTime() {
        ClockTo(30000, true);
        ASSERT_TRUE(RunUntil(h, [] { return GameState != kStatePlay || Dlg_AnyOpen() != 0; }, 10));
    }
};

TEST_F(LevelBoxes, AlarmOpensAtItsTimeAndPausesTheClock) {
    const std::int64_t total = GameBoard.level.TimeTotal;
    ASSERT_EQ(TimeAlarm, TimeAlarm_For(total));
    ClockTo(TimeAlarm + 40000, false);
    ASSERT_TRUE(RunUntil(h, [] { return BoxOnTop(MsgBox_Alarm_UI); }, 10));
    EXPECT_EQ(AlarmTriggered, 1);
    EXPECT_EQ(GamePaused, 1);
    EXPECT_LT(GameBoard.TimeLeft, TimeAlarm);
    const std::int64_t held = GameBoard.TimeLeft;
    h.RunFrames(30);
    EXPECT_EQ(GameBoard.TimeLeft, held);  // the box stops the clock
    EXPECT_TRUE(BoxOnTop(MsgBox_Alarm_UI));
}

struct AlarmAnswer {
    const char* name;
    std::function<void(GameHarness&)> answer;
    bool traded;
};

TEST_F(LevelBoxes, AlarmTradesALifeForTimeOrGoesOn) {
    const std::vector<AlarmAnswer> answers = {
        {"Enter trades", [](GameHarness& g) { g.TapKey(plat::vk::kReturn); g.RunFrames(2); }, true},
        {"Trade button", [](GameHarness& g) { ClickBoxButton(g, 0); }, true},
        {"Esc risks", [](GameHarness& g) { g.TapKey(plat::vk::kEscape); g.RunFrames(2); }, false},
        {"Risk button", [](GameHarness& g) { ClickBoxButton(g, 1); }, false},
    };
    const std::int64_t total = GameBoard.level.TimeTotal;
    for (const AlarmAnswer& a : answers) {
        SCOPED_TRACE(a.name);
        Lives = 3;
        TimeBought = 0;
        ClockTo(TimeAlarm + 20000, false);
        ASSERT_TRUE(RunUntil(h, [] { return BoxOnTop(MsgBox_Alarm_UI); }, 10));
        const std::int64_t at_box = GameBoard.TimeLeft;
        a.answer(h);
        EXPECT_EQ(Dlg_AnyOpen(), 0);
        EXPECT_EQ(GamePaused, 0);
        EXPECT_EQ(GameState, kStatePlay);
        if (a.traded) {
            const std::int64_t bought = std::min<std::int64_t>(AlarmTradeTime, total - at_box);
            EXPECT_EQ(Lives, 2);
            EXPECT_EQ(TimeBought, bought);
            EXPECT_EQ(AlarmTriggered, 0);  // it can come again
            EXPECT_GT(GameBoard.TimeLeft, at_box + bought - 200000);
            EXPECT_LE(GameBoard.TimeLeft, at_box + bought);
        } else {
            EXPECT_EQ(Lives, 3);
            EXPECT_EQ(TimeBought, 0);
            EXPECT_EQ(AlarmTriggered, 1);
            EXPECT_LT(GameBoard.TimeLeft, at_box);  // the clock runs on
        }
    }
}

TEST_F(LevelBoxes, AlarmWithNoLifeToTradeNeverShows) {
    Lives = 0;
    ClockTo(TimeAlarm + 20000, false);
    h.RunFrames(5);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_LT(GameBoard.TimeLeft, TimeAlarm);
}

TEST_F(LevelBoxes, ALevelLostOnTimeOpensTheLifeLostBoxWhichRetriesTheLevel) {
    Score_Add(700);  // points of this attempt, taken back by the retry
    const std::int32_t score_at_start = ScoreStartOfLevel;
    LoseOnTime();
    ASSERT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 2);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(StoredEntry(kBlockLevelFails, 0, 1), 1);
    EXPECT_EQ(StoredEntry(kBlockLevelStatus, 0, 1), -1);

    ASSERT_TRUE(RunUntil(h, [] { return BoxOnTop(MsgBox_LoseLife_UI); }, 600));
    EXPECT_EQ(GamePaused, 1);
    ASSERT_EQ(MsgBoxBtns.size(), 1u);
    ClickBoxButton(h, 0);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    ASSERT_EQ(GameState, kStatePlay);
    EXPECT_EQ(LevelRestart, 1);
    EXPECT_EQ(GameBoard.LevelCrt, 1);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(Score, score_at_start);
    EXPECT_EQ(Lives, 2);
    EXPECT_NEAR(ClockFactor, 0.98f, 1e-6);  // one failure: a slower clock
    EXPECT_GT(GameBoard.TimeLeft, GameBoard.level.TimeTotal - 200000);
    EXPECT_EQ(StoredEntry(kBlockLevelStarts, 0, 1), 2);
}

TEST_F(LevelBoxes, AMatchThatCannotBeSavedIsToldAndPlayGoesOn) {
    // A folder where the match file should be: the save cannot replace it.
    const std::string match = Match_Path(0, "mtc");
    ASSERT_TRUE(plat::File_Delete(match));
    ASSERT_TRUE(std::filesystem::create_directory(match));
    plat::Notice_ClearHistory();
    LoseOnTime();
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 2);
    bool told = false;
    for (const std::string& n : plat::Notice_History()) told = told || n.find("could not be saved") != std::string::npos;
    EXPECT_TRUE(told);
    ASSERT_TRUE(RunUntil(h, [] { return BoxOnTop(MsgBox_LoseLife_UI); }, 600));
    std::filesystem::remove(match);
}

struct GameOverWayOn {
    const char* name;
    std::size_t button;
    int state_after;
};

TEST_F(LevelBoxes, TheLastLifeLostOpensTheLoseGameBoxesAndLeadsOn) {
    const std::vector<GameOverWayOn> ways = {{"Retry", 0, kStatePlay}, {"Menu", 1, kStateMainMenu}};
    for (const GameOverWayOn& w : ways) {
        SCOPED_TRACE(w.name);
        if (GameState != kStatePlay) StartLevelFromEntry();
        Lives = 0;
        LoseOnTime();
        ASSERT_TRUE(BoxOnTop(MsgBox_LoseGame0_UI));
        EXPECT_EQ(GameState, kStatePlay);  // the game ends inside the level
        EXPECT_EQ(GamePaused, 1);
        EXPECT_EQ(Lives, 0);
        h.Type(" ");
        h.RunFrames(2);
        ASSERT_TRUE(BoxOnTop(MsgBox_LoseGame_UI));  // the score takes no place in the table
        // Keys do not leave this box.
        h.TapKey(plat::vk::kReturn);
        h.RunFrames(2);
        h.TapKey(plat::vk::kEscape);
        h.RunFrames(3);
        ASSERT_TRUE(BoxOnTop(MsgBox_LoseGame_UI));
        ASSERT_EQ(MsgBoxBtns.size(), 2u);
        ClickBoxButton(h, w.button);
        EXPECT_EQ(Dlg_AnyOpen(), 0);
        EXPECT_EQ(GameState, w.state_after);
        EXPECT_EQ(Lives, 3);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(LevelFirst, GameBoard.LevelCrt);
        EXPECT_EQ(Match_Exists(), 1);
        if (w.state_after == kStatePlay) {
            EXPECT_EQ(LevelRestart, 0);
            EXPECT_EQ(GamePaused, 0);
        }
    }
}

TEST_F(LevelBoxes, AGameOverWithAHighScoreEntersItInTheSavedTable) {
    Score = 5000000;
    Lives = 0;
    LoseOnTime();
    ASSERT_TRUE(BoxOnTop(MsgBox_LoseGame0_UI));
    h.Type(" ");
    h.RunFrames(2);
    // The high-score screen shows the new row; its Continue leads to the lose box.
    ASSERT_TRUE(BoxOnTop(HSDlg_UI));
    EXPECT_EQ(HSDlgRow, 0);
    EXPECT_EQ(HSDlgFrom, kHSFromLostGame);
    h.TapKey(plat::vk::kReturn);
    h.RunFrames(2);
    EXPECT_TRUE(BoxOnTop(MsgBox_LoseGame_UI));
    HsSlots[0] = HS_Slot{};
    ASSERT_TRUE(HS_Load());
    EXPECT_EQ(HsSlots[0].score, 5000000);
    EXPECT_EQ(HsSlots[0].end_level, 1);
    EXPECT_EQ(HsSlots[0].start_level, 1);
}

struct AllDoneCase {
    const char* name;
    std::int32_t score;
    bool match_kept;  // a score for the table restarts the match; otherwise the match ends
};

TEST_F(LevelBoxes, AWinWithEveryCastleAndLevelDoneEndsTheGame) {
    const std::vector<AllDoneCase> cases = {{"no place in the table", 0, false}, {"a high score", 5000000, true}};
    for (const AllDoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (GameState != kStatePlay) {
            Dlg_CloseAll();
            StartLevelFromEntry();
        }
        const int level = GameBoard.LevelCrt;
        WinStates = 3;
        Score = c.score;
        h.WinLevelByChord();
        ASSERT_EQ(GameState, kStateEndOfLevel);
        ASSERT_TRUE(BoxOnTop(MsgBox_CastlesCompleted2_UI));
        EXPECT_EQ(GameBoard.LevelCrt, level);  // the level stays
        h.Type(" ");
        h.RunFrames(2);
        EXPECT_EQ(Match_Exists(), c.match_kept ? 1 : 0);
        if (c.match_kept) {
            EXPECT_EQ(Score, 0);
            EXPECT_EQ(Lives, 3);
            HsSlots[0] = HS_Slot{};
            ASSERT_TRUE(HS_Load());
            EXPECT_GT(HsSlots[0].score, c.score);  // with the bonus of the win
        } else {
            EXPECT_EQ(GameState, kStateMainMenu);
        }
        WinStates = 0;
    }
}

struct CastlesDoneCase {
    const char* name;
    int win_states_before;  // bit 1: the last level was already won
    bool match_ends;
};

TEST_F(LevelBoxes, TheLastCastleShowsThePictureThenTheLevelsLeftOrTheEnd) {
    const std::vector<CastlesDoneCase> cases = {{"levels left", 0, false}, {"all levels won too", 1, true}};
    for (const CastlesDoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (Match_Exists() == 0) Match_Save(GameBoard.LevelCrt, 0);
        Score = 0;
        WinStates = c.win_states_before;
        Match_OnCastlesCompleted();
        EXPECT_EQ(WinStates, c.win_states_before | 2);
        h.RunFrames(1);
        ASSERT_TRUE(BoxOnTop(MsgBox_CastlesCompletedPic_UI));
        h.Click(400, 300);
        h.RunFrames(2);
        if (c.match_ends) {
            // The match's end shows the wallpapers, over the main menu.
            EXPECT_TRUE(BoxOnTop(Wall_UI));
            EXPECT_EQ(GameState, kStateMainMenu);
            EXPECT_EQ(Match_Exists(), 0);
        } else {
            EXPECT_TRUE(BoxOnTop(MsgBox_CastlesCompleted_UI));
            Dlg_CloseAll();
        }
        WinStates = 0;
    }
}

struct GameTypeChoice {
    const char* name;
    std::function<void(GameHarness&)> choose;
    int relaxed;
};

TEST(LevelBoxesNewGame, TheGameTypeBoxStartsLevelOneTimedOrRelaxed) {
    const std::vector<GameTypeChoice> choices = {
        {"Esc", [](GameHarness& g) { g.TapKey(plat::vk::kEscape); g.RunFrames(3); }, 0},
        {"Timed", [](GameHarness& g) { ClickBoxButton(g, 0); }, 0},
        {"Relaxed", [](GameHarness& g) { ClickBoxButton(g, 1); }, 1},
    };
    for (const GameTypeChoice& c : choices) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_NO_FATAL_FAILURE(testing_support::StartPastIntro(h));
        GameBoard.LevelCrt = 7;  // whatever was played before
        Lives = 1;
        MsgBox_GameType_Open();  // the main menu's Play without a saved match
        h.RunFrames(1);
        ASSERT_TRUE(BoxOnTop(MsgBox_GameType_UI));
        c.choose(h);
        ASSERT_EQ(GameState, kStatePlay);
        EXPECT_EQ(Dlg_AnyOpen(), 0);
        EXPECT_EQ(RelaxedMode, c.relaxed);
        EXPECT_EQ(GameBoard.LevelCrt, 1);
        EXPECT_EQ(LevelFirst, 1);
        EXPECT_EQ(Lives, 3);
        EXPECT_EQ(LevelStarts[0][1], 1);  // one start, counted once
        EXPECT_EQ(Match_Exists(), 1);
        h.PassLevelStart();
        // A relaxed game has no clock and so no alarm.
        GameBoard.TimeLeft = TimeAlarm + 20000;
        AlarmTriggered = 0;
        h.RunFrames(5);
        EXPECT_EQ(Dlg_AnyOpen() != 0, c.relaxed == 0);
        EXPECT_EQ(GameBoard.TimeLeft == TimeAlarm + 20000, c.relaxed == 1);
        RelaxedMode = 0;
    }
}

// The level in play lost once on time: Space in the life-lost box retries it.
void LoseOnTimeAndRetry(GameHarness& h) {
    GameBoard.TimeLeft = 30000;
    AlarmTriggered = 1;
    ASSERT_TRUE(RunUntil(h, [] { return BoxOnTop(MsgBox_LoseLife_UI); }, 600));
    h.Type(" ");
    h.RunFrames(30);
    ASSERT_EQ(GameState, kStatePlay);
    h.PassLevelStart();
}

TEST(LevelBoxesRestart, LevelRecordsAndTheSavedMatchSurviveARestart) {
    std::string user_dir;
    std::int64_t saved_time_left = 0;
    Point marked{-1, -1};
    {
        GameHarness h;
        user_dir = h.UserDir();
        ASSERT_NO_FATAL_FAILURE(testing_support::StartPastIntro(h));
        ASSERT_NO_FATAL_FAILURE(testing_support::EnterPlay(h, 1));
        h.PassLevelStart();
        // Level 1 lost once on time, retried and won (by the win chord).
        ASSERT_NO_FATAL_FAILURE(LoseOnTimeAndRetry(h));
        h.WinLevelByChord();
        ASSERT_EQ(GameState, kStateEndOfLevel);
        ASSERT_EQ(LevelResult, 1);
        // On to level 2 through the garden, lost there once, then the game is left in play.
        h.TapKey(plat::vk::kSpace);
        h.RunFrames(3);
        ASSERT_TRUE(h.PlayOnFromGarden());
        ASSERT_EQ(GameBoard.LevelCrt, 2);
        h.PassLevelStart();
        ASSERT_NO_FATAL_FAILURE(LoseOnTimeAndRetry(h));
        saved_time_left = GameBoard.TimeLeft;
        marked = MarkTheBoard();
        ASSERT_GE(marked.x, 0);
        MainLoop_Exit();  // what the game does when it ends in play: the match saved with its board
    }
    struct Expect {
        const char* what;
        std::int32_t (*read)(int level);
        int level;
        std::int32_t value;
    };
    const std::vector<Expect> expected = {
        {"status 1", [](int n) { return LevelStatus[0][n]; }, 1, 1},
        {"fails 1", [](int n) { return LevelFails[0][n]; }, 1, 0},
        {"starts 1", [](int n) { return LevelStarts[0][n]; }, 1, 2},
        {"status 2", [](int n) { return LevelStatus[0][n]; }, 2, -1},
        {"fails 2", [](int n) { return LevelFails[0][n]; }, 2, 1},
        {"starts 2", [](int n) { return LevelStarts[0][n]; }, 2, 2},
        {"last level", [](int) { return PlayerLastLevel[0]; }, 0, 2},
    };
    for (const Expect& e : expected) EXPECT_EQ(e.read(e.level), e.value) << "before the restart: " << e.what;
    const std::int32_t best = LevelBestTime[0][1];
    const std::int32_t total = LevelTotalTime[1];
    EXPECT_GT(best, 0);
    EXPECT_GE(total, best);

    // Only config.bin can bring them back now.
    std::memset(LevelStatus, 0, sizeof LevelStatus);
    std::memset(LevelFails, 0, sizeof LevelFails);
    std::memset(LevelStarts, 0, sizeof LevelStarts);
    std::memset(LevelBestTime, 0, sizeof LevelBestTime);
    std::memset(LevelTotalTime, 0, sizeof LevelTotalTime);
    std::memset(PlayerLastLevel, 0, sizeof PlayerLastLevel);
    GameBoard.LevelCrt = 1;
    Lives = 3;
    FreshProcessState();

    GameHarness again(user_dir);
    ASSERT_TRUE(again.Start());
    again.SkipIntro();
    again.RunFrames(5);
    for (const Expect& e : expected) EXPECT_EQ(e.read(e.level), e.value) << "after the restart: " << e.what;
    EXPECT_EQ(LevelBestTime[0][1], best);
    EXPECT_EQ(LevelTotalTime[1], total);
    EXPECT_EQ(Flow_Records().LevelFails[2], 1);  // the flow sees them too

    // The main menu's Play with a saved match asks to resume it; Yes goes on with the board as left.
    ASSERT_EQ(Match_Exists(), 1);
    ASSERT_EQ(GameState, kStateMainMenu);
    again.Click(306 + 94, 261 + 30);
    again.RunFrames(2);
    ASSERT_TRUE(BoxOnTop(MsgBox_ResumeMatch_UI));
    ClickBoxButton(again, 0);
    ASSERT_EQ(GameState, kStatePlay);
    EXPECT_EQ(GameBoard.LevelCrt, 2);
    EXPECT_EQ(Lives, 1);  // one life lost in each level
    EXPECT_NEAR(ClockFactor, 0.98f, 1e-6);  // level 2's failure, read back
    EXPECT_LE(GameBoard.TimeLeft, saved_time_left);
    EXPECT_GT(GameBoard.TimeLeft, saved_time_left - 200000);
    EXPECT_EQ(LevelStarts[0][2], 3);
    EXPECT_EQ(LevelCrtIsRunning, 1);
    EXPECT_EQ(GameBoard.Cell(marked.x, marked.y).background, 0);
}

// A player who quits in level 2 (Esc and E) and starts the game again is
// offered the game back by the main menu's Play, and Yes brings back the same
// level, score, lives and board.
TEST(LevelBoxesRestart, QuittingInLevelTwoAndStartingAgainOffersTheGameBack) {
    std::string user_dir;
    std::int32_t score = 0, lives = 0;
    Point marked{-1, -1};
    FreshProcessState();
    {
        GameHarness h;
        user_dir = h.UserDir();
        ASSERT_TRUE(h.Start());
        h.EnterLevel(1);
        ASSERT_EQ(GameState, kStatePlay);
        Score_Add(4321);
        h.WinLevelByChord();
        ASSERT_EQ(GameState, kStateEndOfLevel);
        // Space leads on from the end of the level, then the garden's way on into level 2.
        ASSERT_TRUE(RunUntil(h, [&] {
            if (GameState == kStateGarden) return true;
            h.TapKey(plat::vk::kSpace);
            return false;
        }, 300));
        ASSERT_TRUE(h.PlayOnFromGarden());
        ASSERT_EQ(GameBoard.LevelCrt, 2);
        h.RunFrames(60);
        marked = MarkTheBoard();
        ASSERT_GE(marked.x, 0);
        score = Score;
        lives = Lives;
        h.PressKey(plat::vk::kEscape);
        h.PressKey('E');
        h.RunFrames(3);
        ASSERT_TRUE(h.QuitRequested());
        MainLoop_Exit();
    }
    Score = 0;
    Lives = 3;
    GameBoard.LevelCrt = 1;
    FreshProcessState();

    GameHarness again(user_dir);
    ASSERT_TRUE(again.Start());
    again.SkipIntro();
    again.RunFrames(5);
    ASSERT_EQ(GameState, kStateMainMenu);
    again.Click(306 + 94, 261 + 30);  // Play
    again.RunFrames(2);
    ASSERT_TRUE(BoxOnTop(MsgBox_ResumeMatch_UI)) << "the main menu's Play did not offer the saved game";
    const int menu_track = MusicTrackCrt;
    ClickBoxButton(again, 0);
    ASSERT_EQ(GameState, kStatePlay);
    EXPECT_NE(MusicTrackCrt, menu_track) << "the resumed level goes on with the main menu's music";
    EXPECT_EQ(GameBoard.LevelCrt, 2);
    EXPECT_EQ(Score, score);
    EXPECT_EQ(Lives, lives);
    EXPECT_EQ(GameBoard.Cell(marked.x, marked.y).background, 0);
}

}  // namespace
