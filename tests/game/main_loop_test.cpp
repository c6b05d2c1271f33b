/*
 * Runs the real main loop headless, feeds it simulated window events and keys, and checks which
 * frames run, when play pauses and what leaving the game writes. The fixture starts the game, puts
 * counting handlers on the play state and runs two frames, so each test begins with one enter and
 * two play frames counted. Tests that check the saves first bring the loop to quit, then delete
 * the files, then call MainLoop_Exit. In that order, a file found afterwards can only have come
 * from the exit.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "game/main_loop.h"
#include "meta/saved_game.h"
#include "platform/files.h"
#include "platform/display.h"
#include "platform/input.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"

namespace {

using plat::WindowEvent;
using testing_support::GameHarness;

// Counted from zero in each test, because SetUp resets both; the expected totals therefore include
// the two frames SetUp runs.
int g_play_frames = 0;
int g_play_enters = 0;

void PlayFrame() { ++g_play_frames; }
void PlayEnter() { ++g_play_enters; }

// What the exit saves leave on disk: config.bin, the match file and its board.
struct SavedFiles {
    bool settings, match, board;
};
// Call this just before MainLoop_Exit: a config.bin or match file left from earlier would
// otherwise pass for one the exit wrote.
void ForgetSavedFiles() {
    for (const std::string& path : {CfgBinPath, Match_Path(0, "mtc"), Match_Path(0, "lev")}) plat::File_Delete(path);
}
SavedFiles SavedFilesNow() {
    return {plat::File_Exists(CfgBinPath), plat::File_Exists(Match_Path(0, "mtc")),
            plat::File_Exists(Match_Path(0, "lev"))};
}

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_play_frames = g_play_enters = 0;
        GamePaused = PausedBySuspend = 0;  // globals outlive each test's start-up
        ASSERT_TRUE(h.Start());
        // The counters are registered before the switch to play, so the enter handler is counted
        // as well as the frames.
        GameState_Register(kStatePlay, {PlayFrame, PlayEnter, nullptr});
        SetGameState(kStatePlay);
        h.RunFrames(2);
    }
    GameHarness h;
};

TEST_F(MainLoopTest, StateSwitchRunsTheEnterHandlerOnce) {
    EXPECT_EQ(g_play_enters, 1);
    EXPECT_EQ(g_play_frames, 2);
}

TEST_F(MainLoopTest, WindowedFocusLossPausesPlayAndFocusReturnClearsIt) {
    WindowedMode = 1;
    plat::Window_Simulate(WindowEvent::FocusLost);
    h.RunFrames(3);
    EXPECT_EQ(GameState, kStatePlay);  // the state keeps running
    // Two frames from SetUp and three here: losing the focus in a window pauses play but does not
    // stop its frame function.
    EXPECT_EQ(g_play_frames, 5);
    EXPECT_EQ(GamePaused, 1);
    EXPECT_EQ(PausedBySuspend, 1);
    EXPECT_EQ(SuspendResume, 2);
    plat::Window_Simulate(WindowEvent::FocusGained);
    h.RunFrames(1);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(PausedBySuspend, 0);
    EXPECT_EQ(SuspendResume, 0);
}

TEST_F(MainLoopTest, APauseFromABoxIsNotClearedByTheLoop) {
    GamePaused = 1;
    // PausedBySuspend at 0 marks the pause as someone else's; the loop lifts a pause after a focus
    // loss only when it set it itself.
    PausedBySuspend = 0;
    h.RunFrames(3);
    EXPECT_EQ(GamePaused, 1);
}

TEST_F(MainLoopTest, FocusLossWithADialogOpenSetsNoPause) {
    WindowedMode = 1;
    // An empty, non-modal dialog is enough: that it is open matters, not what it does.
    Dlg_Open(nullptr, [] {}, nullptr, /*modal=*/0, /*close_all=*/0, /*hides=*/0);
    plat::Window_Simulate(WindowEvent::FocusLost);
    h.RunFrames(2);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(PausedBySuspend, 0);
    Dlg_CloseAll();
}

TEST_F(MainLoopTest, FullScreenFocusLossShowsThePlaceholderAndComesBackWithoutEnter) {
    WindowedMode = 0;
    plat::Window_Simulate(WindowEvent::FocusLost);
    h.RunFrames(1);
    EXPECT_EQ(GameState, kStateAway);
    EXPECT_EQ(GameStateSaved, kStatePlay);
    int frames = g_play_frames;
    h.RunFrames(5);
    EXPECT_EQ(g_play_frames, frames);  // no frame function while away: the level clock stands
    plat::Window_Simulate(WindowEvent::FocusGained);
    plat::Window_Simulate(WindowEvent::Restored);
    h.RunFrames(1);
    EXPECT_EQ(GameState, kStatePlay);
    // Still the one enter from SetUp: coming back resumes the saved state without entering it
    // again.
    EXPECT_EQ(g_play_enters, 1);
    EXPECT_EQ(g_play_frames, frames + 1);
}

TEST_F(MainLoopTest, MinimisedWindowRunsNoFrameFunction) {
    WindowedMode = 1;
    plat::Window_Simulate(WindowEvent::Minimised);
    h.RunFrames(4);
    // Unlike a mere focus loss, minimising leaves the play state even in windowed mode, so the
    // count stays at SetUp's two.
    EXPECT_EQ(g_play_frames, 2);
    EXPECT_EQ(GameState, kStateAway);
    plat::Window_Simulate(WindowEvent::Restored);
    h.RunFrames(1);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(g_play_frames, 3);
}

TEST_F(MainLoopTest, EscWithEQuitsAndEitherAloneDoesNot) {
    h.PressKey(plat::vk::kEscape);
    h.RunFrames(2);
    EXPECT_FALSE(h.QuitRequested());
    h.ReleaseKey(plat::vk::kEscape);
    h.PressKey('E');
    h.RunFrames(2);
    EXPECT_FALSE(h.QuitRequested());
    h.PressKey(plat::vk::kEscape);
    // RunFrames returns the frames it really ran: five are asked for, one is run.
    EXPECT_EQ(h.RunFrames(5), 1);  // the pass completes, then the loop ends
    EXPECT_TRUE(h.QuitRequested());
    ForgetSavedFiles();
    MainLoop_Exit();
    const SavedFiles saved = SavedFilesNow();
    EXPECT_TRUE(saved.settings);
    EXPECT_TRUE(saved.match);
    EXPECT_TRUE(saved.board);  // level play saves the board too
}

TEST_F(MainLoopTest, EscWithEQuitsUnderAModalDialogThatSwallowsTheKeys) {
    testing_support::FreshProcessState();
    Dlg_Open(nullptr, [] {}, nullptr, /*modal=*/1, /*close_all=*/0, /*hides=*/0);
    h.PressKey(plat::vk::kEscape);
    h.RunFrames(2);
    // The key is still held, yet KeyDown denies it, so the quit chord cannot depend on KeyDown.
    EXPECT_FALSE(plat::KeyDown(plat::vk::kEscape)) << "the dialog swallows the key";
    EXPECT_FALSE(h.QuitRequested());
    h.PressKey('E');
    h.RunFrames(1);
    EXPECT_TRUE(h.QuitRequested());
    h.ReleaseKey(plat::vk::kEscape);
    h.ReleaseKey('E');
    Dlg_CloseAll();
}

TEST_F(MainLoopTest, LeavingFromTheShopSavesTheMatchWithoutItsBoardAsTheGardenDoes) {
    // An empty frame function stands in for the shop; only the state's identity matters to the
    // exit.
    GameState_Register(kStateShop, {[] {}, nullptr, nullptr});
    SetGameState(kStateShop);
    plat::Window_Simulate(WindowEvent::CloseRequest);
    h.RunFrames(1);
    ASSERT_TRUE(h.QuitRequested());
    ForgetSavedFiles();
    MainLoop_Exit();
    const SavedFiles saved = SavedFilesNow();
    EXPECT_TRUE(saved.match);
    EXPECT_FALSE(saved.board);
}

TEST_F(MainLoopTest, CloseWhileAwaySavesSettingsButNoMatch) {
    WindowedMode = 0;
    plat::Window_Simulate(WindowEvent::FocusLost);
    h.RunFrames(1);
    // The state at exit is the placeholder, not play, which is why no match is written.
    ASSERT_EQ(GameState, kStateAway);
    plat::Window_Simulate(WindowEvent::CloseRequest);
    h.RunFrames(1);
    EXPECT_TRUE(h.QuitRequested());
    ForgetSavedFiles();
    MainLoop_Exit();
    const SavedFiles saved = SavedFilesNow();
    EXPECT_TRUE(saved.settings);
    EXPECT_FALSE(saved.match);
    EXPECT_FALSE(saved.board);
}

TEST_F(MainLoopTest, MaximisingAWindowSwitchesToFullScreen) {
    WindowedMode = 1;
    plat::Window_Simulate(WindowEvent::Maximised);
    h.RunFrames(1);
    EXPECT_EQ(WindowedMode, 0);
    EXPECT_FALSE(plat::Display_Mode().windowed);
}

TEST_F(MainLoopTest, FramesAreCaptured) {
    std::string path = h.UserDir() + "/frame.png";
    ASSERT_TRUE(h.Capture(path));
}

}  // namespace
