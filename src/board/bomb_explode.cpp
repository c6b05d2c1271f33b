// A bomb's blast over a rectangle of cells: the Bomb spell and the hammers'
// 3 x 3 blast share it.
#include <algorithm>

#include "board/board_ops.h"
#include "board/board_sound.h"
#include "board/specials.h"
#include "board/specials_emit.h"
#include "platform/random.h"

// Refusal covers the whole cell: under a falling, swapping or bottom-line piece the overlay and
// tile layers survive too. A cell without a piece counts only if it has an overlay, so a bare
// empty cell keeps its layers.
bool Board_BombAccepts(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    if (c.void_ != 0) return false;
    const Piece* p = c.piece_id;
    if (p == nullptr) return c.proxy > 0;
    return p->falling == 0 && p->swap_state == 0 && p->color != kKindBottomLine;
}

namespace {

// Emits three halos on the same centre, staggered by delay and fainter each time.
void Halos(Board& b, int left, int top, int width, int height) {
    struct Halo {
        int delay;
        float alphaLo, alphaHi;
    };
    static const Halo kHalos[3] = {{0, 0.95f, 1.5f}, {300, 0.75f, 1.0f}, {800, 0.5f, 0.75f}};
    for (const Halo& h : kHalos) {
        SpecialEffectCall c;
        c.effect = SpecialEffect::BlastHalo;
        c.x = static_cast<float>(Board_CellLeft(b, left) - b.TableScrollX) + static_cast<float>(width * b.CellDX) / 2;
        c.y = static_cast<float>(Board_CellTop(b, top) - b.TableScrollY) + static_cast<float>(height * b.CellDY) / 2;
        c.delay = h.delay;
        c.density = b.rng->Real(h.alphaLo, h.alphaHi);  // alpha
        // Only the width sets the size: 3 cells of 40 pixels give 10 * 3 / 40 = 0.75.
        c.zoom = 10.0f * static_cast<float>(width) / static_cast<float>(b.CellDX);
        specials::Emit(b, c);
    }
}

// Reads the piece's position and kind, so it has to run before the piece is detached. The call
// carries the kind and no pointer, since the piece leaves the board right afterwards.
void Shard(Board& b, const Piece* p) {
    SpecialEffectCall c;
    c.effect = SpecialEffect::BombShard;
    c.x = specials::ScreenX(b, p->x) + static_cast<float>(b.CellHalfDX);
    c.y = specials::ScreenY(b, p->y) + static_cast<float>(b.CellHalfDY);
    c.spread = 30;
    c.density = b.rng->Real(0.5f, 0.7f);
    c.spin = b.rng->Real(1.0f, 1.5f);
    c.zoom = b.rng->Real(0.6f, 1.0f);
    c.kind = p->color;
    c.piece = nullptr;
    specials::Emit(b, c);
}

}  // namespace

void Bomb_Explode(Board& b, int left, int top, int width, int height, int stripLayers) {
    // Every cell a blast touches lies on the board, whatever rectangle it is given.
    const int x0 = std::clamp(left, 0, b.TableDX), y0 = std::clamp(top, 0, b.TableDY);
    // Using x0 and y0 as lower bounds keeps the size from going negative. A left of -1 with width
    // 3 gives columns 0 and 1, and the halos centre on that clipped part.
    const int x1 = std::clamp(left + width, x0, b.TableDX), y1 = std::clamp(top + height, y0, b.TableDY);
    if (x1 == x0 || y1 == y0) return;
    Halos(b, x0, y0, x1 - x0, y1 - y0);
    bool chains = false;
    float chainX = 0, chainY = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            // Tested cell by cell as the blast proceeds, so changes made by earlier cells count.
            if (!Board_BombAccepts(b, x, y)) continue;
            Table_cell& c = b.Cell(x, y);
            if (c.proxy > 0) Board_BreakOverlay(b, x, y);
            // Read after the overlay call, so this is the piece the cell holds by then. However
            // many shields it has, it goes in one blast.
            if (Piece* p = c.piece_id) {
                if (p->shields_count > 0) {
                    chains = true;
                    chainX = specials::ScreenX(b, p->x) + static_cast<float>(b.CellHalfDX);
                    chainY = specials::ScreenY(b, p->y) + static_cast<float>(b.CellHalfDY);
                    if (b.asks.effect) b.asks.effect(BoardEffect::ChainBreak, chainX, chainY, 0, 0);
                }
                Shard(b, p);
                Board_DetachPiece(b, p);
            }
            // Strips every remaining layer, not just one; the loop relies on each call lowering
            // `background`.
            if (stripLayers == 1)
                while (c.background > 0) Board_RemoveTileLayer(b, x, y);
        }
    // Each chained piece had its own break effect, but the sound plays once, at the last one
    // reached: the rightmost column, and the lowest row within it.
    if (chains) {
        BoardSoundCall call;
        call.sound = BoardSound::SharedRecord;
        call.record = 2;  // the chain record
        call.x = chainX;
        call.y = chainY;
        call.volume = 0.5f;
        Board_PlaySound(call);
    }
}
