// Pieces that destroy others: a laser's four rays, a bomb's eight neighbours
// and the hammers' 3 x 3 blast.
#include <algorithm>

#include "board/board_ops.h"
#include "board/specials.h"
#include "board/specials_emit.h"

void Board_FireLaser(Board& b, int x, int y) {
    static const int kRays[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down
    for (const auto& d : kRays) {
        for (int cx = x + d[0], cy = y + d[1]; Board_IsInside(b, cx, cy); cx += d[0], cy += d[1]) {
            Table_cell& c = b.Cell(cx, cy);
            if (c.void_ != 0) break;
            // Chains and overlays do not protect a piece from the ray.
            if (c.piece_id != nullptr) Board_DestroyPiece(b, c.piece_id, cx, cy);
        }
    }
}

void Board_BombCell(Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return;
    Table_cell& c = b.Cell(x, y);
    Piece* p = c.piece_id;
    if (p == nullptr) return;
    specials::Burst(b, p->x, p->y, c.background > 0 ? 0.1f : 0.0f, 60.0f);
    Board_DestroyPiece(b, p, x, y);
    Board_RemoveTileLayer(b, x, y);
    Board_RemoveTileLayer(b, x, y);
}

void Board_BombAround(Board& b, int x, int y) {
    static const int kOrder[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& d : kOrder) Board_BombCell(b, x + d[0], y + d[1]);
}

BlastRect Board_BlastRect(const Board& b, int x, int y) {
    BlastRect r{x - 1, y - 1, 3, 3};
    if (r.left < 0) {
        r.width += r.left;
        r.left = 0;
    } else if (r.left + r.width >= b.TableDX) {
        r.width = b.TableDX - r.left;
    }
    if (r.top < 0) {
        r.height += r.top;
        r.top = 0;
    } else if (r.top + r.height >= b.TableDY) {
        r.height = b.TableDY - r.top;
    }
    // A board narrower than the blast keeps it inside too.
    r.width = std::min(r.width, b.TableDX - r.left);
    r.height = std::min(r.height, b.TableDY - r.top);
    return r;
}

void Board_BlastAround(Board& b, int x, int y) {
    const BlastRect r = Board_BlastRect(b, x, y);
    Bomb_Explode(b, r.left, r.top, r.width, r.height, 1);
}
