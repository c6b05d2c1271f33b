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
#include "platform/store.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/ingame_menu.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/level_flow_support.h"
#include "play/level_won.h"
#include "play/panel.h"
#include "play/play_screen.h"
#include "play/spells.h"
#include "ui/gui_dlg.h"

using flowtest::Calls;

namespace {

#define RECORD(name) [] { Calls.push_back(name); }

// The frame's calls into the layers above (the tutorial, the gamble box's
// pending result, the castle); the rest of the frame is watched through its effects.
void RecordEveryStep() {
    LevelReport.Tut_OnFrame = RECORD("tut");
    LevelReport.Gamble_ApplyPending = RECORD("gamble");
    LevelReport.GameFrameHook = RECORD("castle");
}

// A hammer's smash queue that holds the board this frame.
void HoldByHammerQueue() {
    Hammer3Queue.entries.push_back({});
    Hammer3Queue.timer = 1.0f;
}

// A running spell that holds the board while it runs.
void HoldBySpell() {
    GameSpells.SpellTypeTable[0].Action = [](SpellBook& book, int) {
        book.SpellsAllowGame = 0;
        return 0;
    };
    GameSpells.SpellDataTable[0].runing = 1;
    Spells_Recount(GameSpells);
}

class PlayScreen : public ::testing::Test {
protected:
    // The side panel the frame presses and draws, from the game's pictures as at start-up.
    static void SetUpTestSuite() {
        plat::Store_RegisterEmbedded();
        Panel_Create();
    }
    void SetUp() override {
        flowtest::ResetFlow();
        flowtest::StartLevel(1);
        GameBoard.RevealActive = 0;  // past the level's opening reveal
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

TEST_F(PlayScreen, OneFrameRunsEveryStepInItsOrder) {
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, (std::vector<std::string>{"tut", "gamble", "castle"}));
    EXPECT_EQ(GamblePending, 0);
    Calls.clear();
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, (std::vector<std::string>{"tut", "castle"}));
}

TEST_F(PlayScreen, TheRevealHoldsTheLevelEndTest) {
    b.RevealActive = 1;
    std::int64_t t = b.TimeLeft;
    EXPECT_EQ(FrameCountingTime(), 0);
    EXPECT_EQ(Calls, (std::vector<std::string>{"tut", "gamble", "castle"}));
    EXPECT_EQ(b.TimeLeft, t);
    b.RevealActive = 0;
}

TEST_F(PlayScreen, AHoldingHammerOrSpellSkipsTheBoardUpdate) {
    HoldByHammerQueue();
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, (std::vector<std::string>{"tut", "gamble"}));
    Hammer3Queue.Clear();
    Calls.clear();
    HoldBySpell();
    EXPECT_EQ(FrameCountingTime(), OneFrameMs());
    EXPECT_EQ(Calls, std::vector<std::string>{"tut"});
    EXPECT_EQ(SpellsAllowGame, 0);  // the play counters follow the spell book
}

TEST_F(PlayScreen, APauseStillDrawsButNothingMoves) {
    GamePaused = 1;
    std::int64_t t = b.TimeLeft;
    EXPECT_EQ(FrameCountingTime(), 0);
    EXPECT_EQ(Calls, std::vector<std::string>{"tut"});
    EXPECT_EQ(b.TimeLeft, t);
    GamePaused = 0;
}

TEST_F(PlayScreen, EscOpensTheMenuUnlessATutorialStepIsShown) {
    LevelReport.Tut_StepShown = [] { return true; };
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    PlayScreen_Frame();
    EXPECT_FALSE(Dlg_IsTop(IGMenu_UI));
    plat::Input_KeyEvent(plat::vk::kEscape, false);
    Calls.clear();
    LevelReport.Tut_StepShown = nullptr;
    plat::Input_KeyEvent(plat::vk::kEscape, true);
    PlayScreen_Frame();
    EXPECT_TRUE(Dlg_IsTop(IGMenu_UI));
    EXPECT_EQ(GamePaused, 1);
    EXPECT_TRUE(Calls.empty());  // and the frame ends there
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

TEST_F(PlayScreen, EndOfLevelFadesTheBoardAndOpensTheDialogOnce) {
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
    EXPECT_TRUE(Dlg_IsTop(WinLevel_UI));
    EXPECT_EQ(DlgList.size(), 1u);  // opened once
    plat::Input_KeyEvent(plat::vk::kSpace, true);
    EndOfLevel_Frame();
    EXPECT_EQ(GameState, kStateGarden);
    EXPECT_EQ(Calls.back(), "garden0");
}

TEST_F(PlayScreen, LostLevelOpensTheLifeLostBox) {
    AlarmTriggered = 1;  // its box was answered earlier
    b.TimeLeft = 1;
    flowtest::CheckEndAfter(16667);
    ASSERT_EQ(GameState, kStateEndOfLevel);
    Calls.clear();
    FrameMs = 50;
    for (int i = 0; i < 79; ++i) EndOfLevel_Frame();
    EXPECT_EQ(Dlg_AnyOpen(), 0);  // 2 s of the lost intro, then 2 s more
    for (int i = 0; i < 10; ++i) EndOfLevel_Frame();
    EXPECT_TRUE(Dlg_IsTop(MsgBox_LoseLife_UI));
    EXPECT_EQ(DlgList.size(), 1u);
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
