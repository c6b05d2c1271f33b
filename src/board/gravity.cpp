// Motion of all pieces each frame: swaps and flights, then straight falls
// (bottom row first, so a column moves as one), then diagonal slides past
// obstacles (top row first). A piece reserves the cell it moves into.
#include <algorithm>
#include <vector>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/specials.h"

namespace {

// Fixed pieces do not fall: fixed by chains, a fixed flag or an overlay until
// their fall permission is used up; frozen ones always.
bool IsFixed(const Piece* p) {
    if ((p->frozen | p->antigrav | p->shields_count | p->under_proxy) == 0) return false;  // the usual piece
    if (p->frozen != 0) return true;
    return (p->antigrav != 0 || p->shields_count > 0 || p->under_proxy != 0) && p->antigrav_first_hit == 0;
}

bool CellOf(const Board& b, const Piece* p, int& cx, int& cy) { return Board_CellAt(b, p->x, p->y, cx, cy); }

// The cell from a piece's position, checking the cell that holds it first (a
// piece at rest lies exactly on its corner) before dividing.
bool CellOfNear(const Board& b, const Piece* p, int hx, int hy, int& cx, int& cy) {
    if (p->x == b.TableX0 + hx * b.CellDX && p->y == b.TableY0 + hy * b.CellDY) {
        cx = hx;
        cy = hy;
        return Board_IsInside(b, cx, cy);
    }
    return CellOf(b, p, cx, cy);
}

int CanMoveAt(const Board& b, const Piece* p, bool inside, int cy) {
    if (!inside) return 0;
    if (IsFixed(p)) return -1;
    if (cy == b.TableDY - 1) return -2;
    return 1;
}

int CellBelowFreeAt(const Board& b, bool inside, int cx, int cy) {
    if (!inside || !Board_IsInside(b, cx, cy + 1)) return 0;
    const Table_cell& below = b.Cell(cx, cy + 1);
    if (below.void_ != 0 || below.proxy != 0) return 0;
    if (below.busy != nullptr) return -1;
    if (below.piece_id == nullptr || below.piece_id->falling != 0) return 1;
    return -2;
}

void TryFallAt(Board& b, Piece* p, bool inside, int cx, int cy);
void TrySlideAt(Board& b, Piece* p, bool inside, int cx, int cy);

// A diagonal target that is surely taken: a resting piece, a reservation, a
// void or a proxy (or off the board). Anything else needs the full look up the column.
// The row y is on the board and not the top one.
inline bool SlideTargetTaken(const Board& b, int x, int y) {
    if (x < 0 || x >= b.TableDX) return true;
    const Table_cell& t = b.Cell(x, y);
    return (t.piece_id != nullptr && t.piece_id->falling == 0) || t.busy != nullptr || t.void_ != 0 || t.proxy != 0;
}

// Whether the slide step would only mark a resting piece blocked diagonally:
// it rests on its own cell, may move, nothing below it falls and both
// diagonal targets are taken. Other cases take the full step.
inline bool SlideSurelyBlocked(const Board& b, const Piece* p, int x, int y) {
    if (y == b.TableDY - 1 || p->y != b.TableY0 + y * b.CellDY || p->x != b.TableX0 + x * b.CellDX || IsFixed(p)) return false;
    const Piece* below = b.Cell(x, y + 1).piece_id;
    if (below != nullptr && below->falling != 0) return false;
    return SlideTargetTaken(b, x + 1, y + 1) && SlideTargetTaken(b, x - 1, y + 1);
}

void StartMove(Board& b, Piece* p, int cx, int cy, int tx, int ty, int falling) {
    p->falling = falling;
    p->fall_x = Board_CellLeft(b, tx);
    p->fall_y = Board_CellTop(b, ty);
    p->x_cell_src = cx;
    p->y_cell_src = cy;
    p->x_cell_dest = tx;
    p->y_cell_dest = ty;
    b.Cell(tx, ty).busy = p;
}

}  // namespace

void Pieces_ClearUnderProxy(Board& b) {
    // Slots stay owned by the arena until the pieces are cleared, so a marked
    // piece that has gone since (or whose slot is reused) is safe to write.
    for (Piece* p : b.UnderProxyMarked) p->under_proxy = 0;
    b.UnderProxyMarked.clear();
}

void Piece_MarkUnderProxy(Board& b, Piece* p) {
    if (p->under_proxy != 0) return;
    p->under_proxy = 1;
    b.UnderProxyMarked.push_back(p);
}

void Piece_Stop(Piece* p, bool straight) {
    p->speed = 0;
    p->antigrav_first_hit &= straight ? ~1 : ~2;
}

int Piece_CanMove(Board& b, Piece* p) {
    int cx = 0, cy = 0;
    const bool inside = CellOf(b, p, cx, cy);
    return CanMoveAt(b, p, inside, cy);
}

int Board_CellBelowFree(Board& b, Piece* p) {
    int cx = 0, cy = 0;
    const bool inside = CellOf(b, p, cx, cy);
    return CellBelowFreeAt(b, inside, cx, cy);
}

namespace {

void TryFallAt(Board& b, Piece* p, bool inside, int cx, int cy) {
    if (CanMoveAt(b, p, inside, cy) != 1) {
        Piece_Stop(p, true);
        return;
    }
    if (CellBelowFreeAt(b, inside, cx, cy) == 1) {
        StartMove(b, p, cx, cy, cx, cy + 1, 1);
        p->fall_x = p->x;
    } else {
        p->stop_moving |= 1;
    }
}

// One fall step; (hx, hy) is the cell that holds the piece.
void FallStepNear(Board& b, Piece* p, float frameSec, int hx, int hy);

}  // namespace

void Piece_TryFall(Board& b, Piece* p) {
    int cx = 0, cy = 0;
    const bool inside = CellOf(b, p, cx, cy);
    TryFallAt(b, p, inside, cx, cy);
}

void Piece_FallStep(Board& b, Piece* p, float frameSec) {
    int cx = 0, cy = 0;
    CellOf(b, p, cx, cy);
    FallStepNear(b, p, frameSec, cx, cy);
}

namespace {
void FallStepNear(Board& b, Piece* p, float frameSec, int hx, int hy) {
    if (p->falling != 0) {
        p->speed += p->accel_grav * frameSec;
        if (p->speed > p->speed_max) p->speed = p->speed_max;
        const float d = p->speed * frameSec;
        const int dir = p->falling == 2 ? -1 : (p->falling == 3 ? 1 : 0);
        p->yr += d;
        p->xr += d * static_cast<float>(dir);
        p->x = static_cast<int>(p->xr);
        p->y = static_cast<int>(p->yr);

        Table_cell& dest = b.Cell(p->x_cell_dest, p->y_cell_dest);
        const Piece* ahead = dest.piece_id;
        if (ahead != nullptr && ahead != p && p->y + b.CellDY > ahead->y) {
            const int back = p->y - (ahead->y - b.CellDY);
            p->y -= back;
            p->x -= back * dir;
            p->xr = static_cast<float>(p->x);
            p->yr = static_cast<float>(p->y);
        }
        if (p->y >= p->fall_y) {
            p->y = p->fall_y;
            p->x = p->fall_x;
            p->xr = static_cast<float>(p->x);
            p->yr = static_cast<float>(p->y);
            p->falling = 0;
        }
        int cx = 0, cy = 0;
        if (CellOf(b, p, cx, cy) && cx == p->x_cell_dest && cy == p->y_cell_dest) {
            Table_cell& src = b.Cell(p->x_cell_src, p->y_cell_src);
            if (src.piece_id == p) src.piece_id = nullptr;
            dest.piece_id = p;
            if (dest.busy == p) dest.busy = nullptr;
        }
    }
    if (p->falling == 0) {
        int cx = 0, cy = 0;
        const bool inside = CellOfNear(b, p, hx, hy, cx, cy);
        TryFallAt(b, p, inside, cx, cy);
        // Pieces at rest in their cell need no frame time to leave.
        if (p->falling == 0 && p->color == kKindBottomLine) BottomLine_Step(b, p, 0.0f);
    }
}
}  // namespace

int Board_SlideTargetFree(Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y) || y == 0) return -1;
    const Table_cell& t = b.Cell(x, y);
    if (t.void_ != 0 || t.proxy != 0) return -2;
    if (t.busy != nullptr) return -3;
    if (t.piece_id != nullptr && t.piece_id->falling == 0) return -4;
    for (int yy = y - 1; yy >= 0; --yy) {
        const Table_cell& a = b.Cell(x, yy);
        if (a.void_ != 0 || a.proxy != 0) return 1;
        if (a.busy != nullptr) return -5;
        if (const Piece* q = a.piece_id) {
            if (IsFixed(q)) return 1;
            if (q->falling != 0) return -5;
        }
        if (a.autospawn != 0) return -5;
    }
    return -5;
}

void Piece_TrySlide(Board& b, Piece* p) {
    int cx = 0, cy = 0;
    const bool inside = CellOf(b, p, cx, cy);
    TrySlideAt(b, p, inside, cx, cy);
}

namespace {
void TrySlideAt(Board& b, Piece* p, bool inside, int cx, int cy) {
    if (p->falling != 0 || CanMoveAt(b, p, inside, cy) != 1) return;
    const Piece* below = b.Cell(cx, cy + 1).piece_id;
    if (below != nullptr && below->falling != 0) return;
    if (Board_SlideTargetFree(b, cx + 1, cy + 1) == 1) {
        StartMove(b, p, cx, cy, cx + 1, cy + 1, 3);
    } else if (Board_SlideTargetFree(b, cx - 1, cy + 1) == 1) {
        StartMove(b, p, cx, cy, cx - 1, cy + 1, 2);
    } else {
        p->stop_moving |= 2;
    }
}
}  // namespace

void Piece_BezierStep(Board& b, Piece* p) {
    const Point exit = p->bz_pt3 ? *p->bz_pt3 : p->bz_pt0;
    for (int i = 0; i < 11; ++i) {
        p->bz_t += 0.001f;
        const float t = p->bz_t, u = 1.0f - t;
        const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        p->xr = w0 * p->bz_pt0.x + w1 * p->bz_pt1.x + w2 * p->bz_pt2.x + w3 * exit.x;
        p->yr = w0 * p->bz_pt0.y + w1 * p->bz_pt1.y + w2 * p->bz_pt2.y + w3 * exit.y;
        p->x = static_cast<int>(p->xr);
        p->y = static_cast<int>(p->yr);
        if (p->bz_t > 1.0f) {
            Board_DetachPiece(b, p);
            return;
        }
    }
}

void Pieces_Update(Board& b, float frameMs, float frameSec) {
    // Whether any piece is on its way or may act in the fall pass; see below.
    bool columnsMatter = false;
    for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
        Piece* p = b.Pieces.At(i);
        if (!p->alive) continue;
        if (p->color == kKindRocket) {
            columnsMatter = true;  // a rocket's flight may move anything
            Rocket_Step(b, p, frameSec);
        } else if (p->moving_on_bezier == 1) {
            Piece_BezierStep(b, p);
        } else if (p->swap_state == 1 || p->swap_state == 2) {
            Swap_AnimStep(b, p, frameMs);
        }
        if (p->alive && (p->falling != 0 || p->color == kKindBottomLine)) columnsMatter = true;
    }
    if (columnsMatter) {
        // A moving piece can cross into the next column and be met there again,
        // so the pass goes column by column. It walks across the order pieces
        // lie in memory: ask for the pieces a few rows ahead before they are needed.
        constexpr int kAhead = 4;
        for (int x = 0; x < b.TableDX; ++x) {
            for (int y = b.TableDY - 1; y >= 0; --y) {
                if (y >= kAhead) __builtin_prefetch(b.Cell(x, y - kAhead).piece_id);
                Piece* p = b.Cell(x, y).piece_id;
                if (p == nullptr || p->swap_state != 0) continue;
                p->stop_moving = 0;
                FallStepNear(b, p, frameSec, x, y);
            }
        }
    } else {
        // Nothing moves yet: a piece can only start a straight fall, which
        // reserves the cell below it and is read by the piece above, so any
        // bottom-up order gives the same result. Rows keep to memory order.
        for (int y = b.TableDY - 1; y >= 0; --y) {
            const int top = b.TableY0 + y * b.CellDY;
            const bool bottom = y == b.TableDY - 1;
            for (int x = 0; x < b.TableDX; ++x) {
                Piece* p = b.Cell(x, y).piece_id;
                if (p == nullptr || p->swap_state != 0) continue;
                p->stop_moving = 0;
                if (p->y != top || p->x != b.TableX0 + x * b.CellDX) {
                    FallStepNear(b, p, frameSec, x, y);
                    continue;
                }
                // At rest on its own cell: the try-fall step without finding the cell again.
                if (bottom || IsFixed(p)) {
                    Piece_Stop(p, true);
                } else if (const Table_cell& below = b.Cell(x, y + 1);
                           below.void_ == 0 && below.proxy == 0 && below.busy == nullptr &&
                           (below.piece_id == nullptr || below.piece_id->falling != 0)) {
                    StartMove(b, p, x, y, x, y + 1, 1);
                    p->fall_x = p->x;
                } else {
                    p->stop_moving = 1;
                }
                if (p->falling == 0 && p->color == kKindBottomLine) BottomLine_Step(b, p, 0.0f);
            }
        }
    }
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            Piece* p = b.Cell(x, y).piece_id;
            if (p == nullptr || p->swap_state != 0) continue;
            if (p->falling == 0) {
                if (SlideSurelyBlocked(b, p, x, y)) {
                    p->stop_moving |= 2;
                } else {
                    int cx = 0, cy = 0;
                    const bool inside = CellOfNear(b, p, x, y, cx, cy);
                    TrySlideAt(b, p, inside, cx, cy);
                }
            }
            if (p->falling == 0) {
                if (p->stop_moving & 1) Piece_Stop(p, true);
                if (p->stop_moving & 2) Piece_Stop(p, false);
            }
        }
    }
}

void Board_UpdateCells(Board& b, float frameMs) {
    // Every step only touches its own cell, so the scan can go row by row for
    // speed; spawns draw random numbers and keep the column-by-column order.
    static thread_local std::vector<int> spawns;
    spawns.clear();
    for (int y = 0; y < b.TableDY; ++y) {
        for (int x = 0; x < b.TableDX; ++x) {
            Table_cell& c = b.Cell(x, y);
            if (c.void_ != 0) continue;
            if (c.autospawn != 0 && c.busy == nullptr && c.piece_id == nullptr) {
                c.autospawn_timer -= static_cast<int>(frameMs);
                if (c.autospawn_timer < 1) spawns.push_back(x * kBoardMax + y);
            }
            if (c.busy_delay != 0) {
                c.busy_delay -= static_cast<int>(frameMs);
                if (c.busy_delay < 1) {
                    c.busy_delay = 0;
                    // Only a removal's own reservation ends here; a piece on its way keeps its cell.
                    if (c.busy == &b.CellReservedMarker) c.busy = nullptr;
                }
            }
            if (c.proxy != 0 && c.piece_id != nullptr) Piece_MarkUnderProxy(b, c.piece_id);
        }
    }
    std::sort(spawns.begin(), spawns.end());
    for (int key : spawns) {
        const int x = key / kBoardMax, y = key % kBoardMax;
        Table_cell& c = b.Cell(x, y);
        Piece* p = Piece_CreateRandomGem(b, Board_CellLeft(b, x), Board_CellTop(b, y));
        c.piece_id = p;
        c.autospawn_timer = 100;
        if (c.proxy != 0) Piece_MarkUnderProxy(b, p);
    }
}
