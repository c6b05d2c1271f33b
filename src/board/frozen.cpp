// Freezing: a frozen piece stays put until neighbouring matches thaw it, and
// levels with a freeze period freeze a random piece every so often.
#include <vector>

#include "board/specials.h"
#include "platform/random.h"

void Piece_SetFrozen(Piece* p, int on) {
    if (p == nullptr) return;
    if (on == 1) {
        p->frozen = 1;
        p->frozen_timer = 3;
    } else {
        p->frozen = 0;
    }
}

void Frozen_ResetTimer(Board& b) { b.FrozenSpawnTimer = static_cast<float>(b.level.FrozenGenPeriod); }

Point Board_PickRandomPiece(Board& b) {
    static thread_local std::vector<Point> candidates;
    candidates.clear();
    for (int x = 0; x < b.TableDX; ++x)
        for (int y = 0; y < b.TableDY; ++y) {
            const Table_cell& c = b.Cell(x, y);
            const Piece* p = c.piece_id;
            if (c.void_ != 0 || c.proxy != 0 || p == nullptr) continue;
            if (p->falling != 0 || p->frozen != 0 || p->color == kKindBottomLine) continue;
            candidates.push_back(Point{x, y});
        }
    if (candidates.empty()) return Point{-1, -1};
    return candidates[static_cast<std::size_t>(b.rng->Int(0, static_cast<int>(candidates.size()) - 1))];
}

void Frozen_UpdateSpawn(Board& b, float frameSec) {
    if (b.level.FrozenGenPeriod == 0) return;
    b.FrozenSpawnTimer -= frameSec;
    if (b.FrozenSpawnTimer >= 0) return;
    const Point cell = Board_PickRandomPiece(b);
    // With nothing to freeze the timer stays run out and the next frame tries again.
    if (cell.x < 0) return;
    Piece_SetFrozen(b.Cell(cell.x, cell.y).piece_id, 1);
    Frozen_ResetTimer(b);
}
