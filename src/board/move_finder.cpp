// Whether a swap can make a match: the trial swap of hints and of the
// no-move check, and a fast whole-board finder that gives the same answer.
// Frozen pieces can neither move nor take part, so a board whose only
// "moves" involve them has none.
#include <array>
#include <cstdint>

#include "board/board_ops.h"

namespace {

bool JoinsRuns(const Table_cell& c) {
    const Piece* p = c.piece_id;
    if (c.void_ != 0 || c.proxy != 0 || p == nullptr) return false;
    if (p->falling != 0 || p->swap_state != 0 || p->frozen != 0) return false;
    const int k = p->color;
    return !(k == kKindLauncher || k == kKindBottomLine || k == kKindManaBottle || k == kKindCoin1 || k == kKindCoin2);
}

}  // namespace

bool Board_PieceMovable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    if (c.void_ != 0 || c.proxy != 0 || p == nullptr) return false;
    return p->falling == 0 && p->swap_state == 0 && p->color > 0 && p->color < kKindMulticolor &&
           p->shields_count == 0 && p->frozen == 0;
}

bool Board_TrySwapMakesMatch(Board& b, int x, int y, int x2, int y2, int minLen) {
    if (!Board_PieceMovable(b, x, y) || !Board_PieceMovable(b, x2, y2)) return false;
    Table_cell& a = b.Cell(x, y);
    Table_cell& c = b.Cell(x2, y2);
    std::swap(a.piece_id, c.piece_id);
    Board_FindMatchAt(b, x, y, 0, 1);
    bool found = b.MatchCount >= minLen;
    if (!found) {
        Board_FindMatchAt(b, x2, y2, 0, 1);
        found = b.MatchCount >= minLen;
    }
    std::swap(a.piece_id, c.piece_id);
    return found;
}

bool Board_HasMove(Board& b) {
    // Kinds that join runs (0 = nothing joins), padded by two cells on every side.
    constexpr int kPad = 2, kW = kBoardMax + 2 * kPad;
    static thread_local std::array<std::int8_t, kW * kW> kind;
    static thread_local std::array<std::uint8_t, kW * kW> movable;
    const int W = b.TableDX, H = b.TableDY;
    for (int y = -kPad; y < H + kPad; ++y)
        for (int x = -kPad; x < W + kPad; ++x) {
            const int i = (y + kPad) * kW + x + kPad;
            const bool in = Board_IsInside(b, x, y);
            kind[i] = in && JoinsRuns(b.Cell(x, y)) ? static_cast<std::int8_t>(b.Cell(x, y).piece_id->color) : 0;
            movable[i] = in && Board_PieceMovable(b, x, y) ? 1 : 0;
        }
    const int minLen = b.MatchMinLen;
    // Run through cell i in colour k, reading cell `moved` as holding `movedKind`.
    auto runs = [&](int i, int k, int moved, int movedKind) {
        auto at = [&](int j) { return j == moved ? movedKind : (j == i ? k : kind[j]); };
        for (int step : {1, kW}) {
            int n = 1;
            for (int j = i + step; at(j) == k; j += step) ++n;
            for (int j = i - step; at(j) == k; j -= step) ++n;
            if (n >= minLen) return true;
        }
        return false;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int a = (y + kPad) * kW + x + kPad;
            if (!movable[a]) continue;
            for (int step : {1, kW}) {
                const int c = a + step;
                if (!movable[c]) continue;
                const int ka = kind[a], kc = kind[c];
                if (runs(a, kc, c, ka) || runs(c, ka, a, kc)) return true;
            }
        }
    return false;
}
