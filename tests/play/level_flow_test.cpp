// The level flow: failure adjustments, the clock and its ticks, the alarm,
// the time credit, the loss of a life and the game over, the win phases and
// bonuses, the records at the end and the choice of the next level.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/pieces.h"
#include "core/game_state.h"
#include "platform/notice.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/level_flow_support.h"
#include "ui/gui_dlg.h"

using flowtest::Calls;

namespace {

TEST(LevelFlowRules, ClockFactorAfterFailures) {
    struct Case { int fails; float factor; };
    // From two failures on the cases fit 3% off for each: 5 give 1 - 0.15 = 0.85. The first takes
    // 2%, and 0.75 is the floor, met at 9 failures, where 1 - 0.27 = 0.73 would fall below it.
    for (Case c : {Case{0, 1.0f}, {1, 0.98f}, {2, 0.94f}, {5, 0.85f}, {8, 0.76f}, {9, 0.75f}, {40, 0.75f}})
        EXPECT_NEAR(ClockFactor_ForFails(c.fails), c.factor, 1e-5) << c.fails;
}

TEST(LevelFlowRules, ChancesAfterFailures) {
    struct Case { int percent, fails, expect; };
    for (Case c : {Case{10, 2, 7}, {1, 5, 1}, {0, 3, 0}, {10, 0, 10}, {20, 10, 1}})
        EXPECT_EQ(FailAdjustedPercent(c.percent, c.fails), c.expect) << c.percent << " " << c.fails;
}

TEST(LevelFlowRules, AlarmTimeAndTimeBonus) {
    // Up to about a minute the alarm is half the level's time, rounded down: 60009999 / 2 =
    // 30004999. From 60010000 us on it is a flat 60 s.
    EXPECT_EQ(TimeAlarm_For(50000000), 25000000);
    EXPECT_EQ(TimeAlarm_For(60009999), 30004999);
    EXPECT_EQ(TimeAlarm_For(60010000), 60000000);
    EXPECT_EQ(TimeAlarm_For(300000000), 60000000);
    // One point for each full 50000 us left: 12500000 / 50000 = 250, and 49999 gives none.
    EXPECT_EQ(TimeBonus_ForTimeLeft(12500000), 250);
    EXPECT_EQ(TimeBonus_ForTimeLeft(49999), 0);
    EXPECT_EQ(TimeBonus_ForTimeLeft(3000000000LL), 60000);  // no 32-bit overflow
}

TEST(LevelFlowRules, WonTimeCountAlwaysEnds) {
    for (std::int64_t earned : {0LL, 1LL, 29LL, 30LL, 31LL, 12500000LL, 299999999LL}) {
        std::int64_t count = earned;
        int steps = 0;
        // A thirtieth of 29 us is 0 in whole numbers, so the step must be at least 1 or the count
        // would stand still; the cap of 1000 turns such a hang into a failed check. For 12500000
        // the step is 416666: thirty leave 20 us, which the thirty-first takes.
        while (count > 0 && steps < 1000) {
            count -= WinLevel_TimeCountStep(earned);
            ++steps;
        }
        EXPECT_LE(steps, 31) << earned;  // thirty steps and the remainder
        EXPECT_LE(count, 0) << earned;
    }
}

TEST(LevelFlowRules, ClockMarksCrossed) {
    struct Case { double before_s, now_s; std::vector<int> marks; };
    const int kMarks[] = {20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // A mark is crossed when the whole seconds left drop to it, so 20 counts just below 21 s. From
    // 10.2 to 8.9 the seconds go from 10 to 8, which crosses 9 and 8 but not 10; from 1.2 to 0.9
    // they reach 0, which is no mark.
    for (const Case& c : {Case{21.0, 20.99, {20}}, Case{20.99, 20.5, {}}, Case{10.2, 8.9, {9, 8}},
                          Case{2.0, 0.5, {1}}, Case{1.5, -0.2, {}}, Case{1.2, 0.9, {}}, Case{2.1, 1.9, {1}}, Case{16.0, 15.0, {15}}, Case{30, 29, {}}}) {
        int bits = ClockTicks_Crossed(static_cast<std::int64_t>(c.before_s * 1e6), static_cast<std::int64_t>(c.now_s * 1e6));
        std::vector<int> got;
        for (int i = 0; i < 12; ++i)
            if (bits & (1 << i)) got.push_back(kMarks[i]);
        EXPECT_EQ(got, c.marks) << c.before_s << " -> " << c.now_s;
    }
}

// Fixture that starts each test from ResetFlow, since the flow lives in globals that one test
// would hand on to the next. b is the global board itself, not a copy.
class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override { flowtest::ResetFlow(); }
    void TearDown() override { flowtest::StopHearing(); }
    Board& b = GameBoard;
};

TEST_F(LevelFlow, StartingALevelLoadsItAndStartsTheClock) {
    flowtest::StartLevel(1);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(b.LevelCrt, 1);
    EXPECT_GT(b.level.TimeTotal, 0);
    EXPECT_EQ(b.TimeLeft, b.level.TimeTotal);
    EXPECT_EQ(TimeAlarm, TimeAlarm_For(b.level.TimeTotal));
    EXPECT_EQ(b.LevelWinPhase, 0);
    EXPECT_EQ(GamblePending, 1);
    EXPECT_EQ(PlayBgFrames, 2);
    EXPECT_FLOAT_EQ(ClockFactor, 1.0f);
    EXPECT_EQ(Flow_Records().LevelStatus[1], -1);
    EXPECT_EQ(Flow_Records().LevelStarts[1], 1);
    EXPECT_GT(b.Pieces.LiveCount(), 0u);
}

TEST_F(LevelFlow, ClockRunsSlowerAfterFailuresAndStopsWhilePaused) {
    Flow_Records().LevelFails[1] = 2;
    flowtest::StartLevel(1);
    EXPECT_NEAR(ClockFactor, 0.94f, 1e-6);
    std::int64_t t0 = b.TimeLeft;
    flowtest::CheckEndAfter(100000);
    // The expected step repeats the float widening and the cut to whole microseconds: 0.94f is
    // slightly under 0.94, so 100000 us take off 93999, not 94000.
    const std::int64_t step = static_cast<std::int64_t>(100000.0 * static_cast<double>(0.94f));
    EXPECT_EQ(t0 - b.TimeLeft, step);

    GamePaused = 1;
    flowtest::CheckEndAfter(100000);
    EXPECT_EQ(t0 - b.TimeLeft, step);
    GamePaused = 0;

    flowtest::RunTimeStop(true);
    flowtest::CheckEndAfter(100000);
    EXPECT_EQ(t0 - b.TimeLeft, step);

    RelaxedMode = 1;
    // The Time Stop ends here while a spell still counts as running, so relaxed mode alone must
    // hold the clock.
    flowtest::RunTimeStop(false);
    flowtest::CheckEndAfter(100000);
    EXPECT_EQ(t0 - b.TimeLeft, step);
}

TEST_F(LevelFlow, TicksPlayOncePerMarkAndTheAlarmOpensOnce) {
    flowtest::StartLevel(1);
    flowtest::HearOnly({5});  // bub_timealarm.ogg, the tick
    // Sixty steps of 100000 us lead from 21.001 s to 15.001 s. The first enters second 20 and a
    // later one second 15; 19 to 16 are no marks, which makes two ticks.
    b.TimeLeft = 21000000 + 1000;
    int alarms = 0;
    for (int i = 0; i < 60; ++i) {  // 21.0 s down to 15.0 s
        flowtest::CheckEndAfter(100000);
        if (!Dlg_IsTop(MsgBox_Alarm_UI)) continue;
        ++alarms;
        EXPECT_EQ(GamePaused, 1);  // the box holds the clock until it is answered
        MsgBox_Alarm_Btn_Risk_LeftUp(nullptr);
    }
    EXPECT_EQ(flowtest::EffectsHeard(), 2);  // 20 and 15
    EXPECT_EQ(alarms, 1);
    EXPECT_EQ(AlarmTriggered, 1);
}

TEST_F(LevelFlow, NoAlarmWithoutALifeToTrade) {
    flowtest::StartLevel(1);
    Lives = 0;
    b.TimeLeft = TimeAlarm - 1;
    flowtest::CheckEndAfter(1000);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(AlarmTriggered, 0);
}

TEST_F(LevelFlow, TimeCreditIsSpentBeforeALifeIsLost) {
    flowtest::StartLevel(1);
    b.TimeLeft = 10000;
    b.TimeCredit = 5000000;
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(GameState, kStatePlay);
    // The clock passes zero first and the credit is added to the overrun: 10000 - 16667 = -6667,
    // and with the 5000000 credit 4993333 us remain.
    EXPECT_EQ(b.TimeLeft, 10000 - 16667 + 5000000);
    EXPECT_EQ(b.TimeCredit, 0);
    EXPECT_EQ(Lives, 3);
}

TEST_F(LevelFlow, TimeOutTakesALifeAndTheNextTryIsEasier) {
    int saves = 0;
    static int* saves_p;
    // The lambda captures nothing, so it reaches the local count through a static pointer. That is
    // set in its own statement because a static initialiser would run just once and keep an old
    // address if the test is repeated.
    saves_p = &saves;
    LevelReport.Match_Save = [](int level, int board) {
        EXPECT_EQ(level, 1);
        EXPECT_EQ(board, 0);
        ++*saves_p;
        return true;
    };
    flowtest::StartLevel(1);
    flowtest::HearOnly({17});  // GameOver.ogg
    saves = 0;
    b.TimeLeft = 100;
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 2);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(flowtest::EffectsHeard(), 1);
    EXPECT_FLOAT_EQ(flowtest::RateOfLastEffect(), 0.75f);
    EXPECT_EQ(Flow_Records().LevelFails[1], 1);
    EXPECT_EQ(Flow_Records().LevelStatus[1], -1);
    EXPECT_EQ(b.LevelCrt, 1);
    EXPECT_EQ(EndScreenTimerLost, 2000);

    // The file's chance stays apart from the played one, which each start derives from it:
    // Level_Play(0) sees the one failure recorded above and lowers the chance once.
    int golden_file = b.level.FileGoldenPercent;
    Level_Play(0);
    EXPECT_NEAR(ClockFactor, 0.98f, 1e-6);
    EXPECT_EQ(b.level.GoldenPercent, FailAdjustedPercent(golden_file, 1));
}

TEST_F(LevelFlow, LosingTheLastLifeEndsTheGame) {
    LevelReport.HS_PlaceFor = [](int) { return 2; };
    LevelReport.HSDlg_Open = [](int row, int from) { Calls.push_back("hs" + std::to_string(row) + "/" + std::to_string(from)); };
    LevelReport.HS_Insert = [](int row, int, int, int, int ended, int) {
        Calls.push_back("insert" + std::to_string(row) + "@" + std::to_string(ended));
    };
    flowtest::StartLevel(3);
    Lives = 0;
    EndedLevel = 2;  // the level before: the row names the one the game ended in
    b.TimeLeft = 10;
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(Lives, 0);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_LoseGame0_UI));  // the game is lost: its box first
    EXPECT_TRUE(Calls.empty());
    Match_OnGameOver();  // where its button leads
    EXPECT_EQ(Calls, (std::vector<std::string>{"insert2@3", "hs2/1"}));
}

TEST_F(LevelFlow, AHighScoreWithoutItsScreenGoesOnToTheLoseBox) {
    // Row 0 is a real place, so it must be inserted; HSDlg_Open stays empty after ResetFlow, which
    // sends the flow on to the lose box.
    LevelReport.HS_PlaceFor = [](int) { return 0; };
    LevelReport.HS_Insert = [](int row, int, int, int, int, int) { Calls.push_back("insert" + std::to_string(row)); };
    flowtest::StartLevel(2);
    Match_OnGameOver();
    EXPECT_EQ(Calls, (std::vector<std::string>{"insert0"}));
    EXPECT_TRUE(Dlg_IsTop(MsgBox_LoseGame_UI));
}

TEST_F(LevelFlow, GameOverWithoutAPlaceGoesToTheLoseBox) {
    flowtest::StartLevel(1);
    Lives = 0;
    b.TimeLeft = 10;
    flowtest::CheckEndAfter(16667);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_LoseGame0_UI));
    Match_OnGameOver();  // where its button leads
    EXPECT_TRUE(Dlg_IsTop(MsgBox_LoseGame_UI));
    // A single open dialog shows that the first lose box was closed when the second opened, not
    // left beneath it.
    EXPECT_EQ(DlgList.size(), 1u);
}

TEST_F(LevelFlow, AWinDropsBottomLinePiecesFirst) {
    flowtest::StartLevel(1);
    flowtest::ClearAllTiles();
    // With the tiles gone the level is won, but marked cells in the last row hold it in phase 1:
    // each turns into a bottom-line piece, and the phase lasts while such a piece lives.
    b.Cell(2, b.TableDY - 1).bottom_line = 1;
    b.Cell(5, b.TableDY - 1).bottom_line = 1;
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(b.LevelWinPhase, 1);
    int bottom = 0;
    b.Pieces.ForEachLive([&](const Piece* p) { bottom += p->color == kKindBottomLine; });
    EXPECT_EQ(bottom, 2);
    EXPECT_EQ(b.Cell(2, b.TableDY - 1).piece_id->color, kKindBottomLine);
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(b.LevelWinPhase, 1);

    // Detaching the pieces by hand stands for their leaving the board. The next check then reaches
    // phase 2, and only the one after it ends the level.
    Board_DetachPiece(b, b.Cell(2, b.TableDY - 1).piece_id);
    Board_DetachPiece(b, b.Cell(5, b.TableDY - 1).piece_id);
    Board_EndFrame(b);
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(b.LevelWinPhase, 2);
    EXPECT_EQ(GameState, kStatePlay);
    flowtest::CheckEndAfter(16667);
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 1);
}

TEST_F(LevelFlow, AWinPaysTheBonusesAndMovesOn) {
    struct Case { int relaxed, bought; int expect; };
    for (Case c : {Case{0, 0, 1000 + 250}, Case{0, 1, 1000}, Case{1, 0, 0}}) {
        // SetUp runs once for the test, not for each case, so the reset is repeated here;
        // RelaxedMode comes after it because the reset clears that flag.
        flowtest::ResetFlow();
        RelaxedMode = c.relaxed;
        flowtest::StartLevel(4);
        AlarmTriggered = 1;  // its box was answered earlier
        for (int y = 0; y < b.TableDY; ++y)
            for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).bottom_line = 0;
        flowtest::ClearAllTiles();
        TimeBought = c.bought;
        // The first check takes 16667 us off a running clock, so this leaves exactly 12.5 s, worth
        // 250 points on top of the 1000 for the win. Relaxed mode stops the clock and needs no
        // extra. Bought time forfeits the 250, relaxed mode both.
        b.TimeLeft = 12500000 + (c.relaxed ? 0 : 16667);
        int score0 = Score;
        flowtest::CheckEndAfter(16667);
        EXPECT_EQ(b.LevelWinPhase, 2);
        flowtest::CheckEndAfter(0);
        EXPECT_EQ(GameState, kStateEndOfLevel);
        EXPECT_EQ(Score - score0, c.expect) << c.relaxed << c.bought;
        EXPECT_EQ(EndedLevel, 4);
        EXPECT_EQ(b.LevelCrt, 5);
        EXPECT_EQ(Flow_Records().LevelStatus[4], 1);
        EXPECT_EQ(Flow_Records().LevelStatus[5], -1);
        EXPECT_EQ(Flow_Records().PlayerLastLevel, 5);
        EXPECT_GE(Flow_Records().LevelBestTime[4], 0);
    }
}

TEST_F(LevelFlow, AFailedSaveIsReportedAndPlayGoesOn) {
    LevelReport.Match_Save = [](int, int) { return false; };
    flowtest::StartLevel(1);
    flowtest::ClearAllTiles();
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).bottom_line = 0;
    Calls.clear();
    // Notices from the start are dropped, so the one-entry history below means the level's end
    // reported the failed save exactly once.
    plat::Notice_ClearHistory();
    EXPECT_NO_THROW({
        flowtest::CheckEndAfter(1000);
        flowtest::CheckEndAfter(1000);
    });
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(plat::Notice_History(), std::vector<std::string>{"The game could not be saved. Play goes on."});
}

TEST_F(LevelFlow, NextLevelAfterTheLast) {
    b.LevelCrt = 149;
    Level_Next();
    EXPECT_EQ(b.LevelCrt, 150);
    EXPECT_EQ(WinStates, 0);
    // The level after 150 is drawn at random, so the draw is repeated to test its range of 20 to
    // 149. WinStates goes to 1 and must not grow with further passes.
    for (int i = 0; i < 200; ++i) {
        b.LevelCrt = 150;
        Level_Next();
        EXPECT_GE(b.LevelCrt, 20);
        EXPECT_LT(b.LevelCrt, 150);
    }
    EXPECT_EQ(WinStates, 1);
    b.LevelCrt = 40;
    Level_Next();
    EXPECT_NE(b.LevelCrt, 40);
    EXPECT_GE(b.LevelCrt, 20);

    LevelReport.MsgBox_AllCompleted = [] { Calls.push_back("all"); };
    // With WinStates at 3 no level is chosen: the number stays at 77 and the all-completed box is
    // asked for instead.
    WinStates = 3;
    b.LevelCrt = 77;
    Level_Next();
    EXPECT_EQ(b.LevelCrt, 77);
    EXPECT_EQ(Calls, std::vector<std::string>{"all"});
}

TEST_F(LevelFlow, RetryPutsTheCountersBack) {
    LevelReport.ColorRes_UndoLevelGains = [] { Calls.push_back("colours"); };
    struct Counters {
        std::int32_t score, money, mana, water, pesticide;
        bool operator==(const Counters&) const = default;
    };
    const auto now = [] { return Counters{Score, Money, Mana, WaterCharges, PesticideCharges}; };
    const auto set = [](const Counters& c) {
        Score = c.score, Money = c.money, Mana = c.mana, WaterCharges = c.water, PesticideCharges = c.pesticide;
    };
    // Each counter differs between the two sets, some up and water down from 2 to 0, so a retry
    // must both take back gains and return what was used.
    const Counters at_start{1200, 75, 30, 2, 1}, during{4800, 140, 55, 0, 3};
    flowtest::StartLevel(1);
    set(at_start);
    Level_Play(0);  // a first start keeps what the level starts with
    set(during);
    Level_Play(1);  // tried again: back to the start
    EXPECT_TRUE(now() == at_start);
    set(during);
    Level_Play(2);  // a restart that keeps what was won
    EXPECT_TRUE(now() == during);
    EXPECT_EQ(Calls, std::vector<std::string>{"colours"});
}

}  // namespace
