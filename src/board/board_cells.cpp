// Putting pieces into cells and the one routine that takes a piece off the
// board, so no cell, reservation or swap partner ever points at a removed piece.
#include "board/board_ops.h"

void Board_SetCellPiece(Board& b, int x, int y, Piece* p) { b.Cell(x, y).piece_id = p; }

namespace {

// Puts a piece back at the corner of the cell that holds it.
void SnapToHoldingCell(Board& b, Piece* q) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            if (b.Cell(x, y).piece_id == q) {
                q->x = Board_CellLeft(b, x);
                q->y = Board_CellTop(b, y);
                q->xr = static_cast<float>(q->x);
                q->yr = static_cast<float>(q->y);
                return;
            }
}

void CancelSwapWith(Board& b, Piece* other) {
    other->swap_state = 0;
    other->swap_pair = nullptr;
    other->swap_dist = 0;
    other->speed = 0;
    SnapToHoldingCell(b, other);
}

}  // namespace

void Board_ReleasePiece(Board& b, Piece* p) {
    if (p == nullptr) return;
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (c.piece_id == p) c.piece_id = nullptr;
            if (c.busy == p) c.busy = nullptr;
        }
    }
    if (p->swap_state != 0 || p->swap_pair != nullptr) {
        if (p->swap_pair != nullptr && p->swap_pair->alive) CancelSwapWith(b, p->swap_pair);
        b.Pieces.ForEachLive([&](Piece* q) {
            if (q->swap_pair == p) CancelSwapWith(b, q);
        });
    }
    p->swap_state = 0;
    p->swap_pair = nullptr;
}

void Board_DetachPiece(Board& b, Piece* p) {
    if (p == nullptr || !p->alive) return;
    Board_ReleasePiece(b, p);
    b.Pieces.Remove(p);
}

void Board_EndFrame(Board& b) { b.Pieces.EndFrame(); }
