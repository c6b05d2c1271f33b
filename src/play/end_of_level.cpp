// The end of a level: the board fades out over the castle scene while the
// win or lose sequence plays, then the dialog that follows opens. Esc or
// Space goes straight on to the garden.
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/board_ops.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_board_link.h"
#include "fx/fx_gobj.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_pool.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_won.h"
#include "play/level_flow_links.h"
#include "play/play_screen.h"

// Runs one frame of the end-of-level screen. The scene objects are drawn first, greyed by
// BoardFade, then the won or lost branch moves and draws the board and counts its timers, and
// effects go on top. Both branches share BoardFade and the EndScreen timers, which must be set
// before the first frame because nothing here gives them a starting value. A timer running out
// opens the dialog, while a key press leaves for the garden at any point.
float EndScreenCaptionAngle = 0;  // degrees, the win caption's wobble
float EndScreenCaptionDX = 0, EndScreenCaptionDY = 0;

namespace {

constexpr int kSndWinLevel = 16;  // WinLevel.ogg

// Counts a timer down; true in the frame it crosses zero.
bool CountDown(int& timer, float ms) {
    // A timer already at zero or below reports nothing, so each run-out fires once until the timer
    // is set again: 10 less 16.7 gives -6 and true, and the next frame gives false.
    if (timer <= 0) return false;
    timer = static_cast<int>(static_cast<float>(timer) - ms);
    return timer <= 0;
}

void Fade(float per_ms, float ms) {
    // The rate is per millisecond, so 0.002 takes a full board to zero in 500 ms.
    if (BoardFade > 0) BoardFade = std::max(0.0f, BoardFade - per_ms * ms);
}

void MoveBoardAndEffects() {
    Gfx_MoveAll();
    Pieces_Update(GameBoard, FrameMs, FrameSec);
    Board_EndFrame(GameBoard);
}

void WonFrame() {
    const float ms = FrameMs;
    if (EndScreenTimerIntro > 0) {
        if (CountDown(EndScreenTimerIntro, ms)) {
            Flow_Sound(kSndWinLevel, 1.0f);
            if (EndedLevel == kLevelsTotal) Gfx_EndLevelGlows();
        }
        MoveBoardAndEffects();
        Gfx_DrawLayerBack();
        Fade(0.002f, ms);
        PlayDraw_Board(BoardFade * 0.75f);
        PlayDraw_Pieces(BoardFade);
        return;
    }
    MoveBoardAndEffects();
    Gfx_DrawLayerBack();
    Fade(0.001f, ms);
    PlayDraw_Board(BoardFade * 0.5f);
    PlayDraw_Pieces(BoardFade);
    // One turn takes six seconds; the offsets below follow an ellipse 10 pixels wide and 7 high
    // either side of the centre.
    EndScreenCaptionAngle = std::fmod(EndScreenCaptionAngle - 60.0f * FrameSec, 360.0f);
    const float rad = EndScreenCaptionAngle * 3.14159265f / 180.0f;
    EndScreenCaptionDX = 10.0f * std::cos(rad);
    EndScreenCaptionDY = 7.0f * std::sin(rad);
    if (CountDown(EndScreenTextTimer, ms)) {
        // Setting the timer again makes the text effect repeat about every 21 seconds.
        EndScreenTextTimer = 21000;
        if (FxImgWinText[0]) Gfx_WinTextEffect();
    }
    // The level test comes first, so the spark timer stands still on other levels.
    if (EndedLevel == kLevelsTotal && CountDown(EndScreenSparkTimer, ms)) {
        EndScreenSparkTimer = GameBoard.rng->Int(2000, 4000);
        Gfx_EndLevelSparks();  // each burst picks its own point in front of the screen
    }
    if (CountDown(EndScreenDialogTimer, ms)) WinLevel_Open();
}

void LostFrame() {
    const float ms = FrameMs;
    if (EndScreenTimerLost > 0) {
        CountDown(EndScreenTimerLost, ms);
        Gfx_MoveAll();
        Gfx_DrawLayerBack();
        Pieces_Update(GameBoard, FrameMs, FrameSec);
        Board_EndFrame(GameBoard);
        PlayDraw_Board(1.0f);
        Fade(0.0005f, ms);
        PlayDraw_Pieces(BoardFade);
    } else {
        // From here on the pieces are no longer updated, only faded together with the board.
        Gfx_MoveAll();
        Gfx_DrawLayerBack();
        Fade(0.0004f, ms);
        PlayDraw_Board(BoardFade);
        PlayDraw_Pieces(BoardFade);
        if (CountDown(EndScreenDialogTimer, ms)) MsgBox_LoseLife_Open();
    }
    if (CountDown(EndScreenTextTimer, ms)) {
        EndScreenTextTimer = 22000;
        if (FxImgLoseText[0]) Gfx_LoseTextEffect();
    }
}

}  // namespace

void EndOfLevel_Frame() {
    plat::Cls();
    plat::SetRotation(0);
    // The scene darkens with the board but stops at 0.6, a grey of 153.
    int grey = static_cast<int>(255.0f * std::max(std::clamp(BoardFade, 0.0f, 1.0f), 0.6f));
    plat::SetColor(grey, grey, grey);
    GObj_DrawAll();
    plat::SetColor(255, 255, 255);

    if (LevelResult == 1) WonFrame();
    else LostFrame();
    GfxBoard.end_screen_text_timer = EndScreenTextTimer;

    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetScale(1, 1);
    MapEffect_UpdateAll();
    Gfx_DrawLayerMid();

    if (plat::KeyHit(plat::vk::kEscape) > 0 || plat::KeyHit(plat::vk::kSpace) > 0) {
        Flow_Call(LevelReport.Garden_SetEntryMode, 0);
        SetGameState(kStateGarden);
    }
}
