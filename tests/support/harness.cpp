/*
 * Drives the game's main loop one pass at a time: the actions due at the current frame run first,
 * then the virtual clock moves on, then the game takes its pass and the frame counter goes up.
 * Input goes straight to the platform as events, but the release of a tap or click is put in the
 * schedule, so it happens only if more frames are run. The longer moves, such as entering a level,
 * are built from these steps and steer by the game's global state, which outlives a harness.
 */
#include "support/harness.h"

#include <cstdlib>
#include <utility>

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/tutorial.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "meta/build_menu.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant_menu.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/system.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "support/test_paths.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace testing_support {

void FreshProcessState() {
    Dlg_CloseAll();
    GamePaused = PausedBySuspend = 0;
    QuitRequested = 0;
    // A new run finds no key held on the keyboard.
    for (int key = 1; key < 256; ++key) plat::Input_KeyEvent(key, false);
    plat::FlushKeys();
}

GameHarness::GameHarness() : GameHarness(FreshTempDir("user")) {}

// The drivers are set only where the environment names none, so a run can choose others from
// outside; the user folder is overwritten each time. All three stand before Start brings the
// platform up.
GameHarness::GameHarness(std::string user_dir) : user_dir_(std::move(user_dir)) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("ORV_USER_DIR", user_dir_.c_str(), 1);
    plat::Clock_UseVirtual(true);
    plat::Display_SetPacing(false);
}

GameHarness::~GameHarness() {
    if (started_) plat::Platform_Shutdown();
    plat::Clock_UseVirtual(false);
}

bool GameHarness::Start(std::vector<std::string> args) {
    if (!plat::Platform_Init()) return false;
    // Set before start-up runs, so the destructor shuts the platform down even when Game_Startup
    // returns false.
    started_ = true;
    Game_WireSubsystems();
    StartupOptions options;
    options.args = std::move(args);
    options.have_seed = true;
    options.seed = seed;
    const bool ok = Game_Startup(options);
    // The steps exist only after start-up, so they are removed here; set `tutorial` and `seed`
    // before calling Start.
    if (!tutorial)
        for (Tutorial*& step : TutSteps) {
            delete step;  // the raisers stay wired, with no step to hear them
            step = nullptr;
        }
    return ok;
}

void GameHarness::RunScheduled() {
    auto range = scheduled_.equal_range(frame_);
    // The due actions are copied out and erased before any runs, so an action may itself call
    // AtFrame. Actions of one frame run in the order they were added. One added for the frame now
    // running misses this batch, so schedule for a later frame.
    std::vector<std::function<void()>> due;
    for (auto it = range.first; it != range.second; ++it) due.push_back(it->second);
    scheduled_.erase(range.first, range.second);
    for (auto& action : due) action();
}

// From frame 10, RunFrames(3) runs the actions of frames 10, 11 and 12 and leaves the counter at
// 13. The pass that asks to quit is counted too.
int GameHarness::RunFrames(int count, int frame_us) {
    int ran = 0;
    for (int i = 0; i < count; ++i) {
        RunScheduled();
        plat::Clock_Advance(frame_us);
        bool more = MainLoop_Pass();
        ++frame_;
        ++ran;
        if (after_pass) after_pass();
        if (!more) break;
    }
    return ran;
}

void GameHarness::AtFrame(int frame, std::function<void()> action) { scheduled_.emplace(frame, std::move(action)); }

void GameHarness::PressKey(int vk) { plat::Input_KeyEvent(vk, true); }
void GameHarness::ReleaseKey(int vk) { plat::Input_KeyEvent(vk, false); }

void GameHarness::TapKey(int vk) {
    PressKey(vk);
    // Pressed at frame 10, the key is down for pass 10 and comes up just before pass 11, so a
    // caller needs two frames to complete a tap.
    AtFrame(frame_ + 1, [vk] { plat::Input_KeyEvent(vk, false); });
}

void GameHarness::MoveMouse(int x, int y) { plat::Input_MouseMoveEvent(x, y); }
void GameHarness::PressMouse(int button) { plat::Input_MouseButtonEvent(button, true); }
void GameHarness::ReleaseMouse(int button) { plat::Input_MouseButtonEvent(button, false); }

void GameHarness::Click(int x, int y, int button) {
    MoveMouse(x, y);
    PressMouse(button);
    AtFrame(frame_ + 1, [button] { plat::Input_MouseButtonEvent(button, false); });
}

void GameHarness::SkipIntro() {
    if (GameState != kStateIntro) return;
    TapKey(plat::vk::kEscape);
    RunFrames(2);
}

void GameHarness::EnterLevel(int level) {
    // Past the intro and the menus as a player would be: no box open, a game
    // going on from the garden (the next level) or a level started afresh.
    SkipIntro();
    Dlg_CloseAll();
    FirstRun = 0;
    GameBoard.LevelCrt = level;
    if (GameState == kStateGarden) Level_Play(0);
    else Level_StartAt(level);
    // PassLevelStart gives up at once when neither the reveal nor the box is up, so the level gets
    // a few passes to show them.
    RunFrames(3);
    PassLevelStart();
}

void GameHarness::PressButton(const GUIBtn& b) {
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    MoveMouse(x, y);
    // The game handles the pointer's new place in a pass of its own before the button goes down.
    RunFrames(1);
    Click(x, y);
    RunFrames(2);
}

bool GameHarness::PlayOnFromGarden(int max_frames) {
    // The limit is checked between steps; a button press takes three frames, so the run can end
    // two frames past it.
    const int end = frame_ + max_frames;
    while (frame_ < end && GameState == kStateGarden) {
        if (MenuSlideType != kSlideIdle) {
            RunFrames(1);
        } else if (Dlg_IsTop(GB_OnUpdate)) {
            PressButton(*GB_BackButton);
        } else if (Dlg_IsTop(GP_OnUpdate)) {
            PressButton(*GP_Buttons[kGPDone]);
        } else if (Dlg_IsTop(GM_OnUpdate)) {
            PressButton(*GM_Buttons[kGMPlay]);
        } else if (Ishtar_DialogUp() && Ishtar_OkButton()) {
            PressButton(*Ishtar_OkButton());
        } else {
            RunFrames(1);
        }
    }
    // False when the frames ran out, and also when the garden gave way to a state other than play.
    return GameState == kStatePlay;
}

void GameHarness::PassLevelStart() {
    // A key ends the board's rising in; the next one closes the level-start box.
    for (int i = 0; i < 6 && GameState == kStatePlay && (GameBoard.RevealActive || Dlg_IsTop(MsgBox_LevelStart_UI)); ++i) {
        Type(" ");
        RunFrames(2);
    }
}

void GameHarness::WinLevelByChord() {
    PressKey(plat::vk::kLControl);
    PressKey('E');
    TapKey('N');
    // Ctrl and E stay held through both passes, the one that sees N go down and the one that sees
    // it come up.
    RunFrames(2);
    ReleaseKey(plat::vk::kLControl);
    ReleaseKey('E');
}

void GameHarness::Type(const std::string& latin1) {
    // Unsigned, so a Latin-1 byte above 127 arrives as its code, 0xE9 as 233, and not as a
    // negative number.
    for (unsigned char c : latin1) plat::Input_CharEvent(c);
}

bool GameHarness::Capture(const std::string& png_path) { return plat::Display_CapturePng(png_path); }

// The leading :: picks the game's global flag; without it the name would mean this method.
bool GameHarness::QuitRequested() const { return ::QuitRequested != 0; }

}  // namespace testing_support
