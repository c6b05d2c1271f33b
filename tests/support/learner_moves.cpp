#include "support/learner_moves.h"

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/specials.h"
#include "core/game_state.h"
#include "meta/tutorial.h"
#include "play/game_counters.h"
#include "support/level_bot.h"
#include "support/swap_gain.h"
#include "support/tutorial_player.h"

namespace testing_support {

namespace {

// The lessons by level: the orb filled on levels 6 to 8, ten swaps with
// the bottom line waiting on levels 3 to 5.
int OrbFullStep(int level) { return level >= 6 && level <= 8 ? 35 + level - 6 : -1; }
int SwapCountStep(int level) {
    switch (level) {
        case 3: return 33;
        case 4: return 43;
        case 5: return 44;
        default: return -1;
    }
}

// The clock a learner keeps for the rest of the level once the lesson is
// tried: below it the bot plays to win again.
constexpr std::int64_t kSpareTimeUs = 25'000'000;

bool Swappable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    return p && !c.void_ && !c.proxy && Piece_IsIdle(p) && p->color != kKindLauncher && p->color != kKindBottomLine;
}

// A swap whose runs all lie above every bottom-line piece of their columns:
// the pieces that fall in are the ones above, so none of those moves. The
// highest such swap, furthest from them. False when the board has none.
bool SwapSparingTheBottomLine(Board& b, int& x1, int& y1, int& x2, int& y2) {
    std::vector<int> top(static_cast<std::size_t>(b.TableDX), b.TableDY);  // the highest bottom-line row a column holds
    for (int y = b.TableDY - 1; y >= 0; --y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Piece* p = b.Cell(x, y).piece_id;
            if (p && p->color == kKindBottomLine) top[static_cast<std::size_t>(x)] = y;
        }
    std::vector<Point> matched;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            for (const auto& d : {Point{1, 0}, Point{0, 1}}) {
                const int nx = x + d.x, ny = y + d.y;
                if (!Swappable(b, x, y) || !Swappable(b, nx, ny)) continue;
                const int gain = TrialSwapGain(b, x, y, nx, ny, 0, &matched);
                Board_ResetMatch(b);
                if (gain < 0) continue;
                bool spares = true;
                for (const Point& m : matched) spares = spares && m.y < top[static_cast<std::size_t>(m.x)];
                if (!spares) continue;
                x1 = x, y1 = y, x2 = nx, y2 = ny;
                return true;
            }
    return false;
}

}  // namespace

bool Learner_TakeManaBottle(GameHarness& h) {
    const Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            if (Piece_IsIdleManaBottle(b.Cell(x, y).piece_id)) {
                LevelBot::ClickCell(h, x, y);
                h.RunFrames(3);
                return true;
            }
    return false;
}

bool Learner_BoardMove(GameHarness& h) {
    Board& b = GameBoard;
    if (GameState != kStatePlay || TutCrt >= 0 || GamePaused || b.RevealActive) return false;
    const int level = b.LevelCrt;
    if (Tutorial_Waits(OrbFullStep(level)) && Learner_TakeManaBottle(h)) return true;
    if (!Tutorial_Waits(SwapCountStep(level)) || b.LevelWinPhase != 1 || !LevelBot::Settled()) return false;
    if (!RelaxedMode && b.TimeLeft < kSpareTimeUs) return false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!SwapSparingTheBottomLine(b, x1, y1, x2, y2)) return false;
    LevelBot::ClickCell(h, x1, y1);
    h.RunFrames(2);
    LevelBot::ClickCell(h, x2, y2);
    h.RunFrames(2);
    return true;
}

}  // namespace testing_support
