// The board's cells and pieces as the play and end-of-level screens draw
// them: the board's own drawing, given this frame's time, the fade and the
// hooks of the border, the reveal and the spell preview.
#include <algorithm>

#include "board/board_draw.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "play/border_draw.h"
#include "play/level_flow.h"
#include "play/play_screen.h"
#include "play/reveal_play.h"
#include "play/spells_play.h"

namespace {

BoardDrawParams Params(float alpha) {
    BoardDrawParams p;
    p.frameMs = FrameMs;
    p.frameSec = FrameSec;
    p.boardFade = std::clamp(alpha, 0.0f, 1.0f);
    p.lowFpsMode = LowFpsMode;
    p.playState = GameState;
    p.tilesLeft = TilesLeft;
    p.revealActive = GameBoard.RevealActive != 0;
    // The frame fades with the board (out at the end of a level).
    const float fade = p.boardFade;
    p.drawBorder = [fade] {
        plat::SetAlpha(fade);
        GameBorder_Draw();
    };
    p.revealAlpha = [](int x, int y) { return Reveal_GetValue(x, y, 1); };
    p.drawVoidCell = [fade](int x, int y) {
        plat::SetAlpha(fade);
        Border_DrawVoidCell(GameBoard, GameBorderImages, x, y);
    };
    p.drawSpellPreview = GameSpells_DrawPreview;
    return p;
}

}  // namespace

void PlayDraw_Board(float alpha) { Board_Draw(GameBoard, Params(alpha)); }

void PlayDraw_Pieces(float alpha) { Pieces_Draw(GameBoard, Params(alpha)); }
