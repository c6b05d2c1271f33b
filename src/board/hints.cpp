// The hint: after a quiet spell with no match, the possible swap nearest the
// pointer is marked. Ties go to the swap found first, so the hint is stable
// while the pointer rests.
#include "board/hints.h"

#include <algorithm>

#include "board/board_ops.h"

const int kHintNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

int Hint_Period(const Board& b) { return 8000 - std::min(1000 * b.LevelFailCount, 4000); }

int Hint_TrySwap(Board& b, int x, int y, int x2, int y2) {
    // A frozen partner is refused too: the player could not make that swap.
    return Board_TrySwapMakesMatch(b, x, y, x2, y2, b.hint.HintMinLen) ? 1 : 0;
}

void Hint_KeepNearest(Board& b, int x, int y, int x2, int y2) {
    HintSearch& h = b.hint;
    const long long dx = h.HintPointer.x - (b.TableX0 + x * b.CellDX);
    const long long dy = h.HintPointer.y - (b.TableY0 + y * b.CellDY);
    const int d = static_cast<int>(dx * dx + dy * dy);
    if (h.HintBestDist != -1 && d >= h.HintBestDist) return;
    h.HintBestDist = d;
    h.HintBest[0] = x;
    h.HintBest[1] = y;
    h.HintBest[2] = x2;
    h.HintBest[3] = y2;
}

void Hint_Show(Board& b, int x, int y, int x2, int y2) {
    if (!b.hint.showMarker) return;
    const int mx = std::min(x, x2), my = std::min(y, y2);
    if (x == x2) {
        b.hint.showMarker(b.TableX0 + mx * b.CellDX + b.CellHalfDX, b.TableY0 + my * b.CellDY + b.CellDY, 1);
    } else {
        b.hint.showMarker(b.TableX0 + mx * b.CellDX + b.CellDX, b.TableY0 + my * b.CellDY + b.CellHalfDY, 0);
    }
}

void Hint_Update(Board& b, int px, int py, int minLen, int frameMs) {
    if (b.HintTimer > 0) {
        b.HintTimer -= frameMs;
        return;
    }
    HintSearch& h = b.hint;
    b.HintTimer = Hint_Period(b);
    h.HintPointer = Point{px, py};
    h.HintMinLen = minLen;
    h.HintBestDist = -1;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            if (!Board_PieceMovable(b, x, y)) continue;
            for (const auto& n : kHintNeighbours)
                if (Hint_TrySwap(b, x, y, x + n[0], y + n[1]) == 1) Hint_KeepNearest(b, x, y, x + n[0], y + n[1]);
        }
    if (h.HintBestDist != -1) Hint_Show(b, h.HintBest[0], h.HintBest[1], h.HintBest[2], h.HintBest[3]);
}

bool Hint_AutoMove(Board& b, int px, int py) {
    b.HintTimer = 0;
    Hint_Update(b, px, py, b.MatchMinLen, 0);
    const HintSearch& h = b.hint;
    if (h.HintBestDist == -1) return false;
    // The press that follows swaps the selected piece with the hovered one.
    b.HoveredCell = Point{h.HintBest[0], h.HintBest[1]};
    b.HoverValid = 1;
    b.SelectedCell = Point{h.HintBest[2], h.HintBest[3]};
    b.SelectionActive = 1;
    return true;
}
