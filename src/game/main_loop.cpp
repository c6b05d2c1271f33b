#include "main_loop.h"

#include <string>

#include "board/board.h"
#include "core/ambient.h"
#include "core/config_bin.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/wallpaper.h"
#include "debug_overlay.h"
#include "display_setup.h"
#include "meta/saved_game.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/play_screen.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"

namespace {

// Back from a suspension the voice-over plays at its own volume, not scaled by the player's music volume.
void RestoreVoiceOver() { plat::Channel_SetVolume(MusicChannels[VoiceOverChannel], VoiceOverVolume); }

bool AnyDialogOpen() { return Dlg_AnyOpen() == 1; }

// The screen shown while the window is away: "..." on black.
void AwayFrame() {
    plat::Cls();
    plat::SetFont(plat::Font_Default());
    plat::DrawText("...", static_cast<float>(ScreenCX), static_cast<float>(ScreenCY), true, true);
    plat::Delay(10);
}

void RunFrameFunction() {
    if (GameState == kStateAway) {
        AwayFrame();
        return;
    }
    StateFn frame = GameState_Handlers(GameState).frame;
    // Any state without a screen of its own shows the main menu.
    if (!frame) frame = GameState_Handlers(kStateMainMenu).frame;
    if (frame) frame();
}

void ComeBack() {
    if (SuspendResume == 1) {
        SuspendResume = 0;
        if (WindowedMode) plat::Delay(50);
        GameState = GameStateSaved;  // directly: no handlers, no flush
        if (GameState == kStateIntro) RestoreVoiceOver();
    } else if (SuspendResume == 2) {
        SuspendResume = 0;
        if (WindowedMode) plat::Delay(50);
        if (GameState == kStateIntro) RestoreVoiceOver();
    }
    SND_UpdateDelayed();
    SND_UpdateDynamic();
    Music_Update();
    Ambient_Update();
    if ((GameState == kStatePlay || GameState == kStateIntro) && !AnyDialogOpen() && GamePaused == 1 &&
        PausedBySuspend == 1) {
        GamePaused = 0;
        PausedBySuspend = 0;
    }
}

void StayAway() {
    plat::Delay(100);
    if (SuspendResume == 0) {
        if (plat::Window_Minimised() || WindowedMode == 0 || !plat::Window_Visible()) {
            GameStateSaved = GameState;
            GameState = kStateAway;
            SuspendResume = 1;
        } else {
            SuspendResume = 2;  // a window that only lost the focus keeps its state running
        }
    }
    if ((GameState == kStatePlay || GameState == kStateIntro) && !AnyDialogOpen()) {
        GamePaused = 1;
        PausedBySuspend = 1;
    }
    SND_MuteMusicAmbient();
    plat::Delay(10);
}

void Present() {
    if (WindowedMode == 0 && plat::Window_Suspended()) plat::Window_Minimise();
    else plat::Display_Flip();
}

}  // namespace

bool MainLoop_Pass() {
    plat::Display_PumpEvents();

    bool active = !plat::Window_Suspended() && !plat::Window_Minimised();
    if (active) ComeBack();
    else StayAway();

    Input_Update();
    GUITooltip::Reset();

    if (!plat::Window_Minimised()) {
        Dlg_UI();
        // Under a dialog that fills the screen the state still runs, but
        // what it draws is hidden; not while the play screen grabs its scene.
        const bool hidden = Dlg_CoversScreen() && !PlayScreen_GrabsScene();
        if (hidden) plat::Display_BeginHidden();
        RunFrameFunction();
        if (hidden) plat::Display_EndHidden();
        Dlg_Draw();
        GUITooltip::Draw();
        if (DebugMode == 1) DebugOverlay_Frame();
        Present();
    }

    if (plat::Window_CloseRequested()) QuitRequested = 1;
    if (plat::Window_Maximised() && WindowedMode == 1) ToggleWindowed();
    FrameTimer_Update();
    Wallpaper_Update(plat::Millisecs());  // a desktop command that ended is reaped, one that hangs killed
    // Read from the keyboard itself: a modal dialog drops the held keys every pass.
    if (plat::KeyHeldOnKeyboard(plat::vk::kEscape) && plat::KeyHeldOnKeyboard('E')) QuitRequested = 1;
    FrameCounter += 1;
    return QuitRequested != 1;
}

void MainLoop_Exit() {
    CFGBIN_SaveAll();
    // The shop is a stall over the garden: leaving from it keeps the garden's visit too.
    if (GameState == kStatePlay) Match_Save(GameBoard.LevelCrt, 1);
    else if (GameState == kStateGarden || GameState == kStateShop) Match_Save(GameBoard.LevelCrt, 0);
}

void MainLoop_Run() {
    while (MainLoop_Pass()) {
    }
    MainLoop_Exit();
}
