/*
 * Checks the order of events when the game changes state. Handlers registered for two states write
 * to g_trace, and the tests compare that trace after calls to SetGameState. The old state's leave
 * handler runs first, then the new state's enter handler, and only then does GameState change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/input.h"

namespace {

std::vector<std::string> g_trace;

// Records the state visible during the call, which shows whether the switch has happened yet.
void Enter0() { g_trace.push_back("enter0 seen=" + std::to_string(GameState)); }
void Leave0() { g_trace.push_back("leave0"); }
void Enter1() { g_trace.push_back("enter1 seen=" + std::to_string(GameState)); }

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        // Assigned directly, so no leave handler of an earlier test's state runs and writes to the
        // trace.
        GameState = kStateNone;
        GameState_Register(kStateMainMenu, {nullptr, Enter0, Leave0});
        GameState_Register(kStatePlay, {nullptr, Enter1, nullptr});
    }
};

TEST_F(GameStateTest, EnterRunsWhileTheOldStateIsStillCurrent) {
    SetGameState(kStateMainMenu);
    SetGameState(kStatePlay);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"enter0 seen=-1", "leave0", "enter1 seen=0"}));
}

// A switch to the current state is not skipped, so it serves to restart that state.
TEST_F(GameStateTest, SwitchingToTheSameStateRunsBothHandlersAgain) {
    SetGameState(kStateMainMenu);
    g_trace.clear();
    SetGameState(kStateMainMenu);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"leave0", "enter0 seen=0"}));
}

TEST_F(GameStateTest, StatesWithoutHandlersJustSwitch) {
    SetGameState(5);
    EXPECT_EQ(GameState, 5);
    EXPECT_TRUE(g_trace.empty());
    // Numbers outside the table give empty handlers, so callers can test for null without checking
    // the range.
    EXPECT_EQ(GameState_Handlers(-1).enter, nullptr);
    EXPECT_EQ(GameState_Handlers(99).frame, nullptr);
}

// Both the key press and the typed character are dropped, so input meant for the old state cannot
// act in the new one.
TEST_F(GameStateTest, SwitchingFlushesTheKeyboard) {
    plat::Input_KeyEvent('A', true);
    plat::Input_CharEvent('a');
    SetGameState(kStatePlay);
    EXPECT_EQ(plat::KeyHit('A'), 0);
    EXPECT_EQ(plat::GetChar(), 0);
}

}  // namespace
