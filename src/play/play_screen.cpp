// Level play, one frame: keys, the update of every board subsystem in its
// fixed order, the level-end test, then the screen in its layers.
#include "play/play_screen.h"

#include <utility>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/hints.h"
#include "board/specials.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/texts.h"
#include "fx/fx_gobj.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_particles.h"
#include "fx/fx_pool.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/panel.h"
#include "play/play_snapshot.h"
#include "play/reveal_play.h"
#include "play/score_mult.h"
#include "play/spells.h"
#include "play/spells_play.h"

namespace {

// The scene under the board's 40% black veil, made once when the scene is
// grabbed, so each frame copies one opaque picture instead of copying the
// scene and blending a full-screen veil over it.
plat::ImageRef PlayBgDimmed;

// Bakes the veil into a copy of the scene. The old picture is dropped first, so after an early
// return PlayBgDimmed is null and DrawSceneBehindBoard falls back to the snapshot with a veil
// drawn over it.
void MakeDimmedScene() {
    PlayBgDimmed.reset();
    if (!PlayBgSnapshot) return;
    const plat::PixelBuffer* src = PlayBgSnapshot->Lock(0);
    if (!src || src->data.empty()) {
        PlayBgSnapshot->Unlock(0);
        return;
    }
    // Works on a converted copy, so the snapshot can be unlocked before the pixel loop.
    plat::PixelBuffer dim = src->Converted(plat::PixelFormat::BGRA32);
    PlayBgSnapshot->Unlock(0);
    for (std::size_t i = 0; i + 3 < dim.data.size(); i += 4) {
        // Keeps six tenths of blue, green and red, the same as black at alpha 0.4: 200 becomes
        // 120. The fourth byte, alpha, is then made opaque.
        for (int c = 0; c < 3; ++c) dim.data[i + c] = static_cast<std::uint8_t>(dim.data[i + c] * 6 / 10);
        dim.data[i + 3] = 255;
    }
    PlayBgDimmed = plat::Image_FromPixels(std::move(dim), plat::kImgDynamic);
}

// While PlayBgFrames is above 0 the scene is drawn live, and the last of those frames is grabbed.
// After that the stored picture serves. The grab comes before the veil and the board are drawn, so
// the snapshot holds the bare scene and is not darkened twice.
void DrawSceneBehindBoard() {
    if (PlayBgFrames > 0) {
        // A new run of live frames makes the old dimmed picture out of date.
        PlayBgDimmed.reset();
        plat::Cls();
        GObj_DrawAll();
        PlayBgFrames -= 1;
        if (PlayBgFrames == 0) {
            PlayBgSnapshot_Create();
            if (PlayBgSnapshot) plat::GrabBackBuffer(PlayBgSnapshot.get(), 0, 0);
            MakeDimmedScene();
        }
    } else {
        plat::SetBlend(plat::kBlendSolid);
        plat::SetAlpha(1.0f);
        plat::SetColor(255, 255, 255);
        if (PlayBgDimmed) {
            plat::DrawImage(PlayBgDimmed, 0, 0);
            // The veil is already in this picture, so the rectangle below must be skipped.
            return;
        }
        PlayBgSnapshot_Create();  // blank until the first grab
        plat::DrawImage(PlayBgSnapshot, 0, 0);
    }
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0.4f);
    plat::DrawRect(0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
}

// Needs both flags: a pause that did not come from a suspend gets no veil.
void DrawPauseVeil() {
    if (!(GamePaused == 1 && PausedBySuspend == 1)) return;
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(0.5f);
    plat::DrawRect(0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1.0f);
    // The text table's pause text once it is read; its key's own word before.
    const char* text = DEACTIVATED_TXT.empty() ? "Pause" : DEACTIVATED_TXT.c_str();
    plat::SetFont(plat::Font_Default());  // font 33 once the font table is loaded
    plat::DrawText(text, static_cast<float>(ScreenCX), static_cast<float>(ScreenCY), true, true);
}

// Draws from back to front, with effect layers between the board, the pieces and the panel. It
// also runs while the game is paused, and so do the updates inside it: the panel's buttons, the
// map effects and the particles.
void DrawPlayScreen() {
    DrawSceneBehindBoard();
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);

    Panel_DrawBackground();
    plat::SetAlpha(BoardFade);
    PlayDraw_Board(BoardFade);
    Gfx_DrawLayerBack();
    PlayDraw_Pieces(BoardFade);
    MapEffect_UpdateAll();
    Gfx_DrawLayerMid();
    // Rotation stays set between draws; without this the panel could be drawn turned.
    plat::SetRotation(0);
    Panel_Frame();
    Gfx_DrawLayerFront();
    Particles_UpdateDraw();
    DrawPauseVeil();
    // Comes last so that the cursor stays visible above the pause veil.
    Hammer_DrawCursor();
}

void DrawFpsLines() {
    plat::SetScale(1, 1);
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(255, 255, 255);
    plat::SetFont(plat::Font_Default());
    plat::DrawText("inst FPS=" + std::to_string(FpsInst), 2, 50);
    plat::DrawText("Avg FPS=" + std::to_string(FpsWindow), 2, 68);
}

}  // namespace

// The order carries data: Swap_Update sees the pointer first and may use up the press, and what is
// left is written back before Hammer_HandleClick, so one click does not serve both. Matches are
// resolved after the pieces have moved.
void Game_Update() {
    Board& b = GameBoard;
    Pieces_ClearUnderProxy(b);
    if (!b.RevealActive) Board_CheckNoMoves(b, FrameCounter);
    Hint_Update(b, MouseX, MouseY, b.MatchMinLen, static_cast<int>(FrameMs));
    Board_UpdateCells(b, FrameMs);
    Board_UpdateHover(b, MouseX, MouseY);
    ScoreMult_Update(FrameMs);
    PointerInput in{MouseX, MouseY, MouseHit1, MouseUp1, MouseMoved};
    Swap_Update(b, in);
    MouseHit1 = in.hit1;  // a press the board took is gone for what follows
    MouseUp1 = in.up1;
    Hammer_HandleClick();
    Hammer_UpdateAvailability();
    Pieces_Update(b, FrameMs, FrameSec);
    Pieces_UpdateBottomLine(b, FrameSec);
    Board_ResolveMatches(b);
    Collectibles_Expire(b, FrameMs);
    Frozen_UpdateSpawn(b, FrameSec);
    Flow_Call(LevelReport.GameFrameHook);
    Board_EndFrame(b);
}

bool PlayScreen_GrabsScene() { return PlayBgFrames > 0; }

// Input comes first, then the rules unless paused, then the drawing. The state is tested again
// after each step that can leave play, so a level that has ended is not drawn as if still running.
void PlayScreen_Frame() {
    // Runs before the debug keys, so with Shift, Alt and left Ctrl held a press of S goes to the
    // cheat and not to the debug entry for S.
    PlayKeys_TileLayerCheat();
    if (DebugMode == 1) PlayKeys_Debug();
    if (GameState != kStatePlay) return;  // a debug key ended or restarted the level

    // The key hit is read first, so Esc is used up even while a tutorial step is shown. When the
    // menu is called, the rest of this frame is skipped.
    if (plat::KeyHit(plat::vk::kEscape) > 0 && !Flow_Ask(LevelReport.Tut_StepShown)) {
        Panel_Btn_Menu();
        return;
    }
    Flow_Call(LevelReport.Tut_OnFrame);

    if (GamePaused == 0) {
        if (GameBoard.RevealActive) Reveal_Update();
        if (GamblePending == 1) {
            Flow_Call(LevelReport.Gamble_ApplyPending);
            GamblePending = 0;
        }
        // When set, the board's rules rest for this frame, while the effects still move and the
        // level's end is still tested.
        bool hold = false;
        if (Hammer3_ProcessQueue(GameBoard, Hammer3Queue, FrameSec)) hold = true;
        if (Spells_AnyRunning(GameSpells)) hold = GameSpells_UpdateRunning();
        if (!hold) Game_Update();
        Gfx_MoveAll();
        // During the reveal the level can neither end nor add to the played time.
        if (!GameBoard.RevealActive) {
            Level_CheckEnd();
            PlayedTime_Tick();
        }
        if (GameState != kStatePlay) return;
    }

    DrawPlayScreen();
    // Read after the drawing and also while paused; a change of state made here takes effect from
    // the next frame.
    PlayKeys_AnyMode();
    if (PlayFpsShown && DebugMode == 1) DrawFpsLines();
    if (plat::KeyDown(plat::vk::kF1) && plat::KeyDown('Y')) {
        DrawFpsLines();
        plat::DrawText("Low FPS mode=" + std::to_string(LowFpsMode), 200, 68);
        plat::DrawText("MOUSE pos=(" + std::to_string(MouseX) + "," + std::to_string(MouseY) + ")", 400, 90);
        // DrawFpsLines leaves solid blending on, so alpha blending is put back for what is drawn
        // next.
        plat::SetBlend(plat::kBlendAlpha);
    }
    // F2 with U shows the level's settings in any mode. The time is divided by 1000, so a
    // TimeTotal of 90000 prints as 90.
    if (plat::KeyDown(plat::vk::kF1 + 1) && plat::KeyDown('U')) {
        const LevelParams& lv = GameBoard.level;
        plat::SetFont(plat::Font_Default());
        plat::DrawText("Level=" + std::to_string(GameBoard.LevelCrt) + " time=" + std::to_string(lv.TimeTotal / 1000) +
                           " golden=" + std::to_string(lv.GoldenPercent) + " shield=" + std::to_string(lv.ShieldPercent) +
                           " bomb=" + std::to_string(lv.BombPercent) + " laser=" + std::to_string(lv.LaserPercent) +
                           " frozen=" + std::to_string(lv.FrozenPercent) + " clock=" + std::to_string(ClockFactor),
                       2, 110);
    }
    if (plat::KeyDown(plat::vk::kF1 + 1) && plat::KeyDown('L')) MusicLoadNextDebug();
}
