#include "support/level_bot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/board_ops.h"
#include "core/game_state.h"
#include "play/level_boxes.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "support/swap_gain.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace testing_support {

namespace {

bool Swappable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    return p && !c.void_ && !c.proxy && Piece_IsIdle(p) && p->color != kKindLauncher &&
           (p->color != kKindBottomLine || p->state2 == 0);
}

bool IsBottomLine(const Board& b, int x, int y) {
    const Piece* p = b.Cell(x, y).piece_id;
    return p && p->color == kKindBottomLine;
}

// For each column, the lowest row holding a bottom-line piece still in the
// board (-1 none): once the tiles are gone those pieces must reach the bottom.
std::vector<int> BottomLineRows(const Board& b) {
    std::vector<int> rows(static_cast<std::size_t>(b.TableDX), -1);
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Piece* p = b.Cell(x, y).piece_id;
            if (p && p->color == kKindBottomLine && p->state2 == 0) rows[static_cast<std::size_t>(x)] = y;
        }
    return rows;
}

// What a move is worth: cells cleared under bottom-line pieces (in halves),
// the swap's own gain, and the lowest row it touches.
struct Worth {
    int under = 0, gain = 0, row = 0;
};

// While bottom-line pieces wait, a person works under them first and
// otherwise low on the board, where the rows they must fall through lie;
// before they come, what clears most wins and the lower move breaks ties.
int Score(const Worth& w, bool freeing) {
    if (freeing) return w.under * (1 << 16) + w.row * 256 + std::min(w.gain, 255);
    return w.gain * 64 + w.row;
}

bool UnderBottomLine(const std::vector<int>& bottom_line, int x, int y) {
    const int under = bottom_line[static_cast<std::size_t>(x)];
    return under >= 0 && y > under;
}

// What one click on a piece that acts when pressed (a launcher, a piece
// removed by a click, a collectible) is worth; gain -1 for other pieces. A
// launcher's rockets strip every layer along its row.
Worth ClickWorth(const Board& b, int x, int y, const std::vector<int>& bottom_line) {
    Worth w{0, -1, y};
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    if (!p || c.void_ || c.proxy || p->falling || p->swap_state) return w;
    auto take = [&](int cx, int cy) {
        w.gain += 8 * b.Cell(cx, cy).background + 1;
        w.under += UnderBottomLine(bottom_line, cx, cy) ? 2 : 0;
    };
    const bool click_removed = p->color == kKindClickRemove || p->color == kKindGolden1 || p->color == kKindGolden2;
    const bool collectible = p->color >= kKindManaBottle && p->color <= kKindWater;
    if (p->color != kKindLauncher && !click_removed && !collectible) return w;
    w.gain = 0;
    take(x, y);
    if (p->color == kKindLauncher) {
        for (int cx = x - 1; cx >= 0 && !b.Cell(cx, y).void_; --cx) take(cx, y);
        for (int cx = x + 1; cx < b.TableDX && !b.Cell(cx, y).void_; ++cx) take(cx, y);
    }
    return w;
}

}  // namespace

int CellCentreX(const Board& b, int x) { return b.TableX0 + x * b.CellDX + b.CellHalfDX - b.TableScrollX; }
int CellCentreY(const Board& b, int y) { return b.TableY0 + y * b.CellDY + b.CellHalfDY - b.TableScrollY; }

bool LevelBot::Settled() {
    const Board& b = GameBoard;
    bool idle = true;
    b.Pieces.ForEachLive([&](const Piece* p) {
        idle = idle && p->falling == 0 && p->swap_state == 0 && p->speed == 0 && p->moving_on_bezier == 0;
    });
    for (int y = 0; y < b.TableDY && idle; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            if (!c.void_ && (c.busy || c.busy_delay || (c.autospawn && !c.piece_id))) idle = false;
        }
    return idle;
}

BotMove LevelBot::Choose() {
    Board& b = GameBoard;
    BotMove best;
    const std::vector<int> bottom_line = BottomLineRows(b);
    const bool freeing = std::any_of(bottom_line.begin(), bottom_line.end(), [](int row) { return row >= 0; });
    std::vector<Point> matched;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            if (const Worth w = ClickWorth(b, x, y, bottom_line); w.gain >= 0 && Score(w, freeing) > best.score)
                best = BotMove{x, y, -1, -1, Score(w, freeing)};
            for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + d.first, y2 = y + d.second;
                if (!Swappable(b, x, y) || !Swappable(b, x2, y2)) continue;
                Worth w{0, TrialSwapGain(b, x, y, x2, y2, 8, &matched), std::max(y, y2)};
                Board_ResetMatch(b);
                if (w.gain < 0) continue;
                for (const Point& m : matched) w.under += UnderBottomLine(bottom_line, m.x, m.y) ? 2 : 0;
                // A bottom-line piece swapped a row down is a row nearer its way out.
                if (IsBottomLine(b, x, y) && y2 > y) w.under += 3;
                if (IsBottomLine(b, x2, y2) && y2 > y) w.under -= 3;
                if (Score(w, freeing) > best.score) best = BotMove{x, y, x2, y2, Score(w, freeing)};
            }
        }
    return best;
}

void LevelBot::ClickCell(GameHarness& h, int x, int y) {
    h.Click(CellCentreX(GameBoard, x), CellCentreY(GameBoard, y));
}

BotResult LevelBot::Play(int max_frames, const std::function<void(int, int)>& every) {
    BotResult r;
    const Board& b = GameBoard;
    int settled_frames = 0;
    while (r.frames < max_frames && GameState == kStatePlay && !h_.QuitRequested()) {
        if (interject) {
            const int before = h_.Frame();
            if (interject()) {
                r.frames += h_.Frame() - before;
                settled_frames = 0;
                continue;
            }
        }
        if (b.RevealActive || Dlg_IsTop(MsgBox_LevelStart_UI)) {
            // The board rising in, then the level-start box: a key hurries both, as a player would.
            h_.Type(" ");
            r.frames += h_.RunFrames(1);
            continue;
        }
        if (Dlg_IsTop(MsgBox_Alarm_UI) && MsgBoxBtns.size() == 2) {
            // The time alarm: play on without trading a life, so the level keeps its own time.
            const GUIBtn& risk = *MsgBoxBtns[1];
            h_.Click(static_cast<int>((risk.hit_x_left + risk.hit_x_right) / 2),
                     static_cast<int>((risk.hit_y_top + risk.hit_y_bottom) / 2));
            r.frames += h_.RunFrames(2);
            continue;
        }
        settled_frames = Settled() ? settled_frames + 1 : 0;
        BotMove m;
        if (settled_frames >= 2 && GamePaused == 0) m = Choose();
        if (m.score < 0 && settled_frames >= 2 && GamePaused == 0 && on_stuck) {
            const int before = h_.Frame();
            if (on_stuck()) {
                r.frames += h_.Frame() - before;
                settled_frames = 0;
                continue;
            }
        }
        if (m.score < 0) {
            if (settled_frames >= 2 && GamePaused == 0) ++r.stuck_frames;
            r.frames += h_.RunFrames(1);
            continue;
        }
        h_.Click(CellCentreX(b, m.x), CellCentreY(b, m.y));
        r.frames += h_.RunFrames(2);
        if (GameState != kStatePlay) break;
        if (m.x2 < 0) {
            // A piece that acts on its own press.
            settled_frames = 0;
            continue;
        }
        h_.Click(CellCentreX(b, m.x2), CellCentreY(b, m.y2));
        r.frames += h_.RunFrames(2);
        ++r.moves;
        settled_frames = 0;
        if (every) every(r.frames, r.moves);
    }
    r.time_left_s = static_cast<double>(GameBoard.TimeLeft) / 1e6;
    r.ended = GameState == kStateEndOfLevel || GameState == kStateMainMenu;
    r.won = GameState == kStateEndOfLevel && LevelResult == 1;
    return r;
}

}  // namespace testing_support
