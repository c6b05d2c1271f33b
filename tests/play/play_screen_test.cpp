// The play frame's fixed order, what a pause or a holding hammer or spell
// stops, the debug and any-mode keys, and the end-of-level screen's fades,
// timers and the way on.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/level_flow_support.h"
#include "play/play_screen.h"

using flowtest::Calls;

namespace {

#define RECORD(name) [] { Calls.push_back(name); }

void RecordEveryStep() {
    LevelFlowLinks& l = LevelLinks;
    LevelReport.Tut_OnFrame = RECORD("tut");
    l.Reveal_Update = RECORD("reveal");
    LevelReport.Gamble_ApplyPending = RECORD("gamble");
    l.Hammers_QueueAdvance = [] { Calls.push_back("hammerQueue"); return false; };
    l.Spells_AnyRunning = [] { return true; };
    l.Spells_UpdateRunning = [] { Calls.push_back("spells"); return false; };
    l.Hint_NoMoveCheck = RECORD("noMoves");
    l.Hint_Update = [](int, int, int) { Calls.push_back("hint"); };
    l.ScoreMult_Update = RECORD("mult");
    l.Hammers_UpdateClicks = RECORD("hammers");
    l.BottomLine_Update = RECORD("bottomLine");
    l.Collectibles_Expire = RECORD("collectibles");
    l.Frozen_Spawn = RECORD("frozen");
    LevelReport.GameFrameHook = RECORD("castle");
    l.Panel_DrawBackground = RECORD("panelBg");
    l.Border_Draw = RECORD("border");
    l.Spells_DrawPreview = RECORD("preview");
    l.Panel_Draw = RECORD("panel");
    l.Hammers_DrawCursor = RECORD("cursor");
}

class PlayScreen : public ::testing::Test {
protected:
    void SetUp() override {
        flowtest::ResetFlow();
        flowtest::StartLevel(1);
        RecordEveryStep();
        Calls.clear();
    }
    void TearDown() override {
        plat::FlushKeys();
        flowtest::StopHearing();
    }
    // One frame, and the played time it counted.
    int FrameCountingTime() {
        const int before = PlayedTime;
        PlayScreen_Frame();
        return PlayedTime - before;
    }
    static int OneFrameMs() { return static_cast<int>(FrameMs); }
    Board& b = GameBoard;
};

const std::vector<std::string> kUpdate = {"noMoves", "hint", "mult", "hammers", "bottomLine", "collectibles", "frozen", "castle"};
const std::vector<std::string> kDraw = {"panelBg", "border", "preview", "panel", "cursor"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST_F(PlayScreen, OneFrameRunsEveryStepInItsOrder) {
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, Join({{"tut", "gamble", "hammerQueue", "spells"}, kUpdate, kDraw}));
    EXPECT_EQ(GamblePending, 0);
    Calls.clear();
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, Join({{"tut", "hammerQueue", "spells"}, kUpdate, kDraw}));
}

TEST_F(PlayScreen, TheRevealHoldsTheLevelEndTest) {
    b.RevealActive = 1;
    std::int64_t t = b.TimeLeft;
    EXPECT_EQ(FrameCountingTime(), 0);
    EXPECT_EQ(Calls, Join({{"tut", "reveal", "gamble", "hammerQueue", "spells", "hint", "mult", "hammers", "bottomLine",
                            "collectibles", "frozen", "castle"}, kDraw}));
    EXPECT_EQ(b.TimeLeft, t);
    b.RevealActive = 0;
}

TEST_F(PlayScreen, AHoldingHammerOrSpellSkipsTheBoardUpdate) {
    LevelLinks.Hammers_QueueAdvance = [] { return true; };
    LevelLinks.Spells_AnyRunning = [] { return false; };
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, Join({{"tut", "gamble"}, kDraw}));
    Calls.clear();
    LevelLinks.Hammers_QueueAdvance = nullptr;
    LevelLinks.Spells_AnyRunning = [] { return true; };
    LevelLinks.Spells_UpdateRunning = [] { return true; };
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, Join({{"tut"}, kDraw}));
}

TEST_F(PlayScreen, APauseStillDrawsButNothingMoves) {
    GamePaused = 1;
    std::int64_t t = b.TimeLeft;
    EXPECT_EQ(FrameCountingTime(), 0);
    EXPECT_EQ(Calls, Join({{"tut"}, kDraw}));
    EXPECT_EQ(b.TimeLeft, t);
    GamePaused = 0;
}

TEST_F(PlayScreen, EscOpensTheMenuUnlessATutorialStepIsShown) {
    LevelLinks.Panel_Btn_Menu = RECORD("menu");
    LevelReport.Tut_StepShown = [] { return true; };
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    PlayScreen_Frame();
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "menu"), 0);
    plat::Input_KeyEvent(plat::vk::kEscape, false);
    Calls.clear();
    LevelReport.Tut_StepShown = nullptr;
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    PlayScreen_Frame();
    EXPECT_EQ(Calls, std::vector<std::string>{"menu"});  // and the frame ends there
}

TEST_F(PlayScreen, DebugKeysNeedTheirModifierAndDebugMode) {
    plat::Input_KeyEvent('D', true);
    PlayScreen_Frame();
    EXPECT_NE(b.TimeLeft, 100000 - 16667);  // no debug mode
    plat::FlushKeys();
    DebugMode = 1;
    plat::Input_KeyEvent('D', true);
    PlayScreen_Frame();
    EXPECT_EQ(AlarmTriggered, 0);  // left Ctrl missing: nothing
    plat::FlushKeys();
    plat::Input_KeyEvent(plat::vk::kLControl, true);
    plat::Input_KeyEvent('D', true);
    int score = Score;
    PlayScreen_Frame();
    EXPECT_EQ(AlarmTriggered, 1);
    EXPECT_EQ(Score, score + 20);
    EXPECT_LT(b.TimeLeft, 100000);
    plat::FlushKeys();
    plat::Input_KeyEvent(plat::vk::kLControl, true);
    plat::Input_KeyEvent(plat::vk::kF1 + 8, true);  // F9: next level
    PlayScreen_Frame();
    EXPECT_EQ(b.LevelCrt, 2);
    EXPECT_EQ(GameState, kStatePlay);
    DebugMode = 0;
}

TEST_F(PlayScreen, KeysReadInAnyMode) {
    plat::Input_KeyEvent(plat::vk::kLControl, true);
    plat::Input_KeyEvent('R', true);
    PlayScreen_Frame();
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 2);
    EXPECT_EQ(Flow_Records().LevelFails[1], 0);  // this give-up counts no failure
    plat::FlushKeys();

    Level_Play(0);
    b.TimeCredit = 5000000;
    int score = Score;
    plat::Input_KeyEvent(plat::vk::kLControl, true);
    plat::Input_KeyEvent('E', true);
    plat::Input_KeyEvent('N', true);
    PlayScreen_Frame();
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 1);
    EXPECT_EQ(b.TimeCredit, 0);
    EXPECT_GE(Score - score, 1000);
}

TEST_F(PlayScreen, TileLayerCheatWinsAtTheNextCheck) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).bottom_line = 0;
    plat::Input_KeyEvent(plat::vk::kLShift, true);
    plat::Input_KeyEvent(plat::vk::kLMenu, true);
    plat::Input_KeyEvent('S', true);
    PlayScreen_Frame();
    EXPECT_EQ(GameState, kStateEndOfLevel);
    EXPECT_EQ(LevelResult, 1);
}

void StopRecordingDraws() { LevelLinks.Border_Draw = LevelLinks.Spells_DrawPreview = nullptr; }

TEST_F(PlayScreen, EndOfLevelFadesTheBoardAndOpensTheDialogOnce) {
    StopRecordingDraws();
    LevelLinks.WinLevel_Open = RECORD("winDialog");
    flowtest::HearOnly({16});  // WinLevel.ogg
    LevelReport.Garden_SetEntryMode = [](int mode) { Calls.push_back("garden" + std::to_string(mode)); };
    b.TimeCredit = 0;
    Level_OnWin();
    ASSERT_EQ(GameState, kStateEndOfLevel);
    Calls.clear();
    FrameMs = 100;
    FrameSec = 0.1f;
    for (int i = 0; i < 200; ++i) {
        EndOfLevel_Frame();
        EXPECT_GE(BoardFade, 0.0f);
        EXPECT_LE(BoardFade, 1.0f);
    }
    EXPECT_EQ(BoardFade, 0.0f);
    EXPECT_EQ(flowtest::EffectsHeard(), 1);
    EXPECT_EQ(Calls, std::vector<std::string>{"winDialog"});
    plat::Input_KeyEvent(plat::vk::kSpace, true);
    EndOfLevel_Frame();
    EXPECT_EQ(GameState, kStateGarden);
    EXPECT_EQ(Calls.back(), "garden0");
}

TEST_F(PlayScreen, LostLevelOpensTheLifeLostBox) {
    StopRecordingDraws();
    LevelLinks.MsgBox_LifeLost = RECORD("lifeLost");
    b.TimeLeft = 1;
    flowtest::CheckEndAfter(16667);
    ASSERT_EQ(GameState, kStateEndOfLevel);
    Calls.clear();
    FrameMs = 50;
    for (int i = 0; i < 79; ++i) EndOfLevel_Frame();
    EXPECT_TRUE(Calls.empty());  // 2 s of the lost intro, then 2 s more
    for (int i = 0; i < 10; ++i) EndOfLevel_Frame();
    EXPECT_EQ(Calls, std::vector<std::string>{"lifeLost"});
}

TEST_F(PlayScreen, DrawingWithoutAnyPictureIsSafe) {
    BoardFade = -3.0f;
    EXPECT_NO_THROW(PlayDraw_Board(BoardFade));
    EXPECT_NO_THROW(PlayDraw_Pieces(5.0f));
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 1.0f);
    PlayDraw_Pieces(-3.0f);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 0.0f);
    BoardFade = 1.0f;
}

}  // namespace

namespace {

void SomeMenu() {}

TEST(LevelFlowRegistration, StatesOneAndThree) {
    flowtest::ResetFlow();
    EXPECT_EQ(GameState_Handlers(kStatePlay).frame, &PlayScreen_Frame);
    EXPECT_EQ(GameState_Handlers(kStatePlay).enter, &Level_OnStart);
    EXPECT_EQ(GameState_Handlers(kStatePlay).leave, nullptr);
    EXPECT_EQ(GameState_Handlers(kStateEndOfLevel).frame, &EndOfLevel_Frame);
    EXPECT_EQ(GameState_Handlers(kStateEndOfLevel).enter, &Level_OnEnd);
    EXPECT_TRUE(static_cast<bool>(GameBoard.asks.levelInit));

    // The main menu belongs to the menus: the level flow leaves it alone.
    GameState_Register(kStateMainMenu, StateHandlers{SomeMenu, nullptr, nullptr});
    LevelFlow_Register();
    EXPECT_EQ(GameState_Handlers(kStateMainMenu).frame, &SomeMenu);
    GameState_Register(kStateMainMenu, StateHandlers{});
}

}  // namespace
