/*
 * Scores a swap by making it on the real board, running the match finder at both swapped cells and
 * swapping back before the return. The finder's MatchCount and MatchList are overwritten on the
 * way.
 */
#include "support/swap_gain.h"

#include <algorithm>
#include <utility>

#include "board/board_ops.h"

namespace testing_support {

int TrialSwapGain(Board& b, int x, int y, int x2, int y2, int layer_weight, std::vector<Point>* matched) {
    if (matched) matched->clear();
    std::swap(b.Cell(x, y).piece_id, b.Cell(x2, y2).piece_id);
    int score = -1;
    for (const auto& c : {std::pair{x, y}, std::pair{x2, y2}}) {
        Board_FindMatchAt(b, c.first, c.second, 1, 0);
        if (b.MatchCount < b.MatchMinLen) continue;
        score = std::max(score, 0);
        for (int i = 0; i < b.MatchCount; ++i) {
            const Point& m = b.MatchList[static_cast<std::size_t>(i)];
            if (matched) matched->push_back(m);
            // With layer_weight 10, a piece over background 2 adds 21, and one overlay beside it
            // makes that 27. An overlay beside two matched pieces counts twice.
            score += layer_weight * b.Cell(m.x, m.y).background + 1;
            for (const auto& n : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                if (Board_IsInside(b, m.x + n.first, m.y + n.second) && b.Cell(m.x + n.first, m.y + n.second).proxy)
                    score += 6;
        }
    }
    std::swap(b.Cell(x, y).piece_id, b.Cell(x2, y2).piece_id);
    return score;
}

}  // namespace testing_support
