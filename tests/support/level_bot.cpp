#include "support/level_bot.h"

#include <algorithm>
#include <utility>

#include "app/game_state.h"
#include "board/board.h"
#include "board/board_ops.h"
#include "board/level_flow.h"
#include "support/swap_gain.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace testing_support {

namespace {

bool Swappable(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    const Piece* p = c.piece_id;
    return p && !c.void_ && !c.proxy && Piece_IsIdle(p) && p->color != kKindLauncher && p->color != kKindBottomLine;
}

int CellCentreX(const Board& b, int x) { return b.TableX0 + x * b.CellDX + b.CellHalfDX - b.TableScrollX; }
int CellCentreY(const Board& b, int y) { return b.TableY0 + y * b.CellDY + b.CellHalfDY - b.TableScrollY; }

// Whether a bottom-line piece lies above the cell: clearing under it brings it down.
bool UnderBottomLinePiece(const Board& b, int x, int y) {
    for (int yy = y - 1; yy >= 0; --yy) {
        const Piece* p = b.Cell(x, yy).piece_id;
        if (p && p->color == kKindBottomLine) return true;
    }
    return false;
}

}  // namespace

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
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x)
            for (const auto& d : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + d.first, y2 = y + d.second;
                if (!Swappable(b, x, y) || !Swappable(b, x2, y2)) continue;
                int score = TrialSwapGain(b, x, y, x2, y2, 8);
                Board_ResetMatch(b);
                if (score < 0) continue;
                score += 16 * (UnderBottomLinePiece(b, x, y) + UnderBottomLinePiece(b, x2, y2));
                // Equal gains: the lower move, which stirs more of the board.
                score = score * 64 + std::max(y, y2);
                if (score > best.score) best = BotMove{x, y, x2, y2, score};
            }
    return best;
}

BotResult LevelBot::Play(int max_frames, const std::function<void(int, int)>& every) {
    BotResult r;
    const Board& b = GameBoard;
    int settled_frames = 0;
    while (r.frames < max_frames && GameState == kStatePlay && !h_.QuitRequested()) {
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
        if (m.score < 0) {
            if (settled_frames >= 2 && GamePaused == 0) ++r.stuck_frames;
            r.frames += h_.RunFrames(1);
            continue;
        }
        h_.Click(CellCentreX(b, m.x), CellCentreY(b, m.y));
        r.frames += h_.RunFrames(2);
        if (GameState != kStatePlay) break;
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
