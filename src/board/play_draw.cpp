// The board's cells and pieces as the play and end-of-level screens draw
// them: the board's own drawing, given this frame's time, the fade and the
// hooks of the border, the reveal and the spell preview.
#include <algorithm>

#include "app/frame_timer.h"
#include "app/game_state.h"
#include "board/board_draw.h"
#include "board/border_draw.h"
#include "board/level_flow.h"
#include "board/level_flow_links.h"
#include "board/play_screen.h"
#include "board/reveal_play.h"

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
    if (LevelLinks.Border_Draw) p.drawBorder = LevelLinks.Border_Draw;
    p.revealAlpha = [](int x, int y) { return Reveal_GetValue(x, y, 1); };
    p.drawVoidCell = [](int x, int y) { Border_DrawVoidCell(GameBoard, GameBorderImages, x, y); };
    if (LevelLinks.Spells_DrawPreview) p.drawSpellPreview = LevelLinks.Spells_DrawPreview;
    return p;
}

}  // namespace

void PlayDraw_Board(float alpha) { Board_Draw(GameBoard, Params(alpha)); }

void PlayDraw_Pieces(float alpha) { Pieces_Draw(GameBoard, Params(alpha)); }
