// The no-move repair: a settled board on which no swap can make a match gets
// one gem replaced by a new random one at a time, at most one every 32
// frames, until a swap can make a match again.
#include "board/hints.h"
#include "board/board_ops.h"
#include "board/pieces.h"
#include "platform/random.h"

namespace {

bool AnythingMoving(const Board& b) {
    bool moving = false;
    b.Pieces.ForEachLive([&](const Piece* p) {
        moving = moving || p->falling != 0 || p->swap_state != 0 || p->entering_table != 0;
    });
    return moving;
}

bool AnySwapMakesMatch(Board& b) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            if (!Board_PieceMovable(b, x, y)) continue;
            for (const auto& n : kHintNeighbours)
                if (Hint_TrySwap(b, x, y, x + n[0], y + n[1]) == 1) return true;
        }
    return false;
}

bool Replaceable(const Piece* p) {
    return p != nullptr && p->color > kKindNone && p->color < kKindMulticolor && p->falling == 0 &&
           p->swap_state == 0 && p->shields_count == 0 && p->antigrav == 0 && p->gstar == 0;
}

// The first replaceable gem in reading order that wins a 1-in-5 draw gives
// way to a new piece from the spawn bag; none when every draw fails.
void ReplaceOnePiece(Board& b) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Piece* old = b.Cell(x, y).piece_id;
            if (!Replaceable(old) || b.rng->Int(1, 5) != 1) continue;
            Board_DetachPiece(b, old);
            Piece* p = Piece_CreateByKind(b, Board_CellLeft(b, x), Board_CellTop(b, y), Piece_RandomColor(b));
            Board_SetCellPiece(b, x, y, p);
            return;
        }
}

}  // namespace

void Board_CheckNoMoves(Board& b, int frameCounter) {
    if (frameCounter % 32 != 0 || b.RevealActive == 1) return;
    if (b.MatchCount >= b.MatchMinLen || AnythingMoving(b)) return;
    b.hint.HintMinLen = b.MatchMinLen;
    if (AnySwapMakesMatch(b)) return;
    ReplaceOnePiece(b);
}
