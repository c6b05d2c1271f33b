/*
 * Turns the board's effect reports into calls on the Gfx effects. BoardEffects_Wire stores one
 * function in GameBoard's effect hook, and a report then goes through that function's switch,
 * which picks the effect and passes on just the arguments it takes.
 */
#include "app/board_effects_wiring.h"

#include "board/board.h"
#include "board/board_events.h"
#include "fx/fx_effects.h"

namespace {

// Positions lose their fraction here, as the effects take whole pixels. BombBurst gets its colour
// as a float.
void ShowBoardEffect(BoardEffect e, float x, float y, float strength, int colour) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    switch (e) {
        case BoardEffect::GemExplosion: Gfx_GemExplode(ix, iy, colour, 0); break;
        case BoardEffect::ChainBreak: Gfx_ChainLinksBreak(ix, iy); break;
        case BoardEffect::OverlayBreak: Gfx_OverlayBreak(ix, iy); break;
        case BoardEffect::TileBreak: Gfx_TileBreak(ix, iy); break;
        case BoardEffect::Shatter: Gfx_PieceShatter(ix, iy); break;
        case BoardEffect::Spark: Gfx_SparksAtCell(ix, iy, 1.0f); break;
        case BoardEffect::BombBurst: Gfx_BurstAtCell(ix, iy, strength, static_cast<float>(colour)); break;
        case BoardEffect::CellMark: Gfx_CellMark(ix, iy); break;
        case BoardEffect::ComboFlash: Gfx_ComboFlash(ix, iy, strength); break;
        // The tiles' idle highlight belongs to the effect catalogue's particle
        // shapes, which the board does not draw yet.
        case BoardEffect::SquareHighlight: break;
    }
}

}  // namespace

// Replaces a handler set earlier, unlike BoardSinks_Wire, which keeps one.
void BoardEffects_Wire() { GameBoard.events.effect = ShowBoardEffect; }
