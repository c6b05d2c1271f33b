// The player's selection and swap: presses and drags pick two neighbouring
// pieces, the swap animates, and on landing either a match is removed (long
// matches leave a multicolour piece or a launcher) or the pieces swap back.
#include <cstdlib>

#include "board/board_ops.h"
#include "board/board_sound.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "core/frame_timer.h"

namespace {

// Presses and drags become a swap of two neighbouring cells, animated frame by frame and settled
// on landing. Swap_Update makes the selection or calls Swap_TryStart, which keeps the whole move
// in one piece, the lead; Swap_AnimStep then moves both pieces from the lead's fields. A
// swap_state of 1 marks a lead going out, 2 a lead coming back and 3 its partner. Cells change
// hands only at landing, so the match search runs on the swapped board, and a swap without a match
// runs the same animation backwards.
void PlaySound(Board& b, BoardSound s) {
    BoardSoundCall call;
    call.sound = s;
    call.x = static_cast<float>(b.PointerBoardPos.x - b.TableScrollX);
    call.y = static_cast<float>(b.PointerBoardPos.y - b.TableScrollY);
    Board_PlaySound(call);
}

void SnapTo(Board& b, Piece* p, int x, int y) {
    p->x = Board_CellLeft(b, x);
    p->y = Board_CellTop(b, y);
    p->xr = static_cast<float>(p->x);
    p->yr = static_cast<float>(p->y);
}

// The triggered mark set here stays until Swap_AnimStep has searched both of the swap's cells, so
// a special made by the first match is still marked during the second.
Piece* PlaceSpecial(Board& b, int x, int y, bool launcher) {
    const int px = Board_CellLeft(b, x), py = Board_CellTop(b, y);
    Piece* p = launcher ? Piece_CreateLauncher(b, px, py) : Piece_CreateMulticolor(b, px, py);
    p->triggered = 1;
    p->Fade = 0.001f;
    p->Fade_speed = launcher ? 0.3f : 0.4f;
    Board_SetCellPiece(b, x, y, p);
    if (b.Cell(x, y).background > 0) Board_RemoveTileLayer(b, x, y);
    if (b.asks.effect)
        // At the piece's corner: the flash adds the half cell itself.
        b.asks.effect(BoardEffect::ComboFlash, static_cast<float>(px - b.TableScrollX),
                        static_cast<float>(py - b.TableScrollY), launcher ? 0.2f : 0.1f, 0);
    return p;
}

// Match search after a landing; `later` shifts the special thresholds one
// level up (the source cell). Returns whether a match was removed.
bool MatchAfterLanding(Board& b, int x, int y, int later, Piece*& placed) {
    Board_FindMatchAt(b, x, y, 1, 0);
    if (b.MatchCount < b.MatchMinLen) return false;
    const int level = b.LevelCrt, n = b.MatchCount;
    // For the destination (later 0), level 4 turns a match of 4 or more into a multicolour piece;
    // from level 5 exactly 4 gives the multicolour piece and 5 or more a launcher. The source cell
    // gets the same rules at levels 5 and 6. The two conditions exclude each other, so one call
    // places at most one special.
    if (level >= 4 + later) {
        const bool multicolor = level < 5 + later ? n >= 4 : n == 4;
        if (multicolor) placed = Board_PlaceMulticolor(b, x, y);
    }
    if (n > 4 && level >= 5 + later) placed = Board_PlaceLauncher(b, x, y);
    Board_RemoveMatches(b);
    return true;
}

}  // namespace

Piece* Board_PlaceMulticolor(Board& b, int x, int y) { return PlaceSpecial(b, x, y, false); }
Piece* Board_PlaceLauncher(Board& b, int x, int y) { return PlaceSpecial(b, x, y, true); }

// The hovered cell must be valid, as b.Cell is reached without a check here. A refused cell leaves
// an earlier selection as it was.
void Swap_Select(Board& b) {
    const Point h = b.HoveredCell;
    const Table_cell& c = b.Cell(h.x, h.y);
    const Piece* p = c.piece_id;
    if (c.proxy != 0 || c.void_ != 0 || p == nullptr || p->shields_count > 0 || p->frozen != 0) return;
    b.SelectedCell = h;
    b.SelectionActive = 1;
    PlaySound(b, BoardSound::ClickGem);
}

// Nothing is changed until every check has passed, so after false the caller can still select or
// go on dragging.
bool Swap_TryStart(Board& b) {
    const Point s = b.SelectedCell, h = b.HoveredCell;
    if (!Board_IsInside(b, s.x, s.y) || !Board_IsInside(b, h.x, h.y)) return false;
    const Table_cell& cs = b.Cell(s.x, s.y);
    const Table_cell& ch = b.Cell(h.x, h.y);
    if (cs.proxy != 0 || ch.proxy != 0) return false;
    // The sum of both offsets must be 1: (3,4) to (4,4) passes, a diagonal gives 2 and the same
    // cell 0.
    if (std::abs(s.x - h.x) + std::abs(s.y - h.y) != 1) return false;
    Piece* lead = cs.piece_id;
    Piece* partner = ch.piece_id;
    if (lead == nullptr || partner == nullptr) return false;
    if (!Piece_IsIdle(lead) || !Piece_IsIdle(partner)) return false;

    b.SelectionActive = 0;
    lead->swap_state = 1;
    partner->swap_state = 3;
    // Only the lead points at its partner, so whoever removes a partner in mid-swap must clear
    // this link, as a rocket's HitCell does.
    lead->swap_pair = partner;
    lead->swap_dir_x = h.x - s.x;
    lead->swap_dir_y = h.y - s.y;
    lead->swap_dist = static_cast<float>(lead->swap_dir_x != 0 ? b.CellDX : b.CellDY);
    lead->x_cell_src = s.x;
    lead->y_cell_src = s.y;
    lead->x_cell_dest = h.x;
    lead->y_cell_dest = h.y;
    PlaySound(b, BoardSound::GemMove);
    lead->speed = 200;
    partner->speed = 200;
    return true;
}

void Swap_AnimStep(Board& b, Piece* lead, float frameMs) {
    Piece* partner = lead->swap_pair;
    lead->speed += lead->accel_grav * frameMs / 1000.0f;
    if (lead->speed > lead->speed_max) lead->speed = lead->speed_max;
    const float step = lead->speed * frameMs / 1000.0f;
    // Fractions add up in xr and yr and the integer positions are derived from them. At speed 200
    // a 16 ms frame moves 3.2 pixels; adding to the integers would lose the 0.2 each time.
    lead->xr += static_cast<float>(lead->swap_dir_x) * step;
    lead->yr += static_cast<float>(lead->swap_dir_y) * step;
    lead->x = static_cast<int>(lead->xr);
    lead->y = static_cast<int>(lead->yr);
    if (partner != nullptr) {
        partner->xr -= static_cast<float>(lead->swap_dir_x) * step;
        partner->yr -= static_cast<float>(lead->swap_dir_y) * step;
        partner->x = static_cast<int>(partner->xr);
        partner->y = static_cast<int>(partner->yr);
    }
    // The lead's remaining distance decides the landing for both pieces. The last step may
    // overshoot, which SnapTo corrects.
    lead->swap_dist -= step;
    if (lead->swap_dist > 0) return;

    // Landing.
    Piece_Stop(lead, false);
    const int sx = lead->x_cell_src, sy = lead->y_cell_src, dx = lead->x_cell_dest, dy = lead->y_cell_dest;
    Board_SetCellPiece(b, dx, dy, lead);
    SnapTo(b, lead, dx, dy);
    if (partner != nullptr) {
        Board_SetCellPiece(b, sx, sy, partner);
        SnapTo(b, partner, sx, sy);
    } else {
        // The partner was lost on the way, so the source cell is emptied; otherwise it would still
        // refer to a piece that is no longer there or has moved.
        Board_SetCellPiece(b, sx, sy, nullptr);
    }

    if (lead->swap_state == 1) {
        lead->swap_state = 0;
        if (partner != nullptr) partner->swap_state = 0;
        Piece* placedDest = nullptr;
        Piece* placedSrc = nullptr;
        bool matched = MatchAfterLanding(b, dx, dy, 0, placedDest);
        // The search stands left of || so that it runs even when the destination matched; the
        // other order would skip it. The first match may have removed the partner, hence the alive
        // check.
        if (partner != nullptr && partner->alive) matched = MatchAfterLanding(b, sx, sy, 1, placedSrc) || matched;
        // New specials survive both of the swap's matches, then become ordinary pieces.
        if (placedDest != nullptr) placedDest->triggered = 0;
        if (placedSrc != nullptr) placedSrc->triggered = 0;
        if (matched) {
            lead->swap_pair = nullptr;
            return;
        }
        // No match: source and destination change places and the direction is negated, so a swap
        // to the right (1, 0) returns as (-1, 0). State 2 makes the next landing skip the search,
        // which would otherwise send the pieces back and forth.
        lead->swap_state = 2;
        if (partner != nullptr) partner->swap_state = 3;
        lead->swap_dir_x = -lead->swap_dir_x;
        lead->swap_dir_y = -lead->swap_dir_y;
        lead->swap_dist = static_cast<float>(lead->swap_dir_x != 0 ? b.CellDX : b.CellDY);
        lead->x_cell_src = dx;
        lead->y_cell_src = dy;
        lead->x_cell_dest = sx;
        lead->y_cell_dest = sy;
        return;
    }
    lead->swap_state = 0;
    if (partner != nullptr) partner->swap_state = 0;
    lead->swap_pair = nullptr;
}

void Swap_Update(Board& b, PointerInput& in) {
    if (b.RevealActive) return;
    if (!b.HoverValid) {
        b.DragActive = 0;
        return;
    }
    const Point h = b.HoveredCell;
    if (in.hit1) {
        // The tutorial hook blocks the press by returning false, while the spell hook consumes it
        // by returning true.
        if (b.asks.tutTableClick && !b.asks.tutTableClick(h.x, h.y)) return;
        if (b.asks.spellsOnTableClick && b.asks.spellsOnTableClick(h.x, h.y)) return;
        Piece* p = b.Cell(h.x, h.y).piece_id;
        if (p != nullptr) {
            const int kind = p->color;
            // Launchers, click-removed pieces and collectibles act on the press itself and clear
            // hit1; they never become the selection this way.
            if (kind == kKindLauncher) {
                in.hit1 = 0;
                Piece_CreateRocket(b, h.x, h.y);
                return;
            }
            if (kind == kKindClickRemove || kind == kKindGolden1 || kind == kKindGolden2) {
                in.hit1 = 0;
                Board_RemoveMatchedPiece(b, h.x, h.y);
                return;
            }
            if (kind >= kKindManaBottle && kind <= kKindWater) {
                in.hit1 = 0;
                Collectible_Take(b, p, h.x, h.y, FpsInst);
                return;
            }
        }
        if (!b.SelectionActive) {
            Swap_Select(b);
            b.DragActive = 1;
        } else if (b.SelectedCell.x == h.x && b.SelectedCell.y == h.y) {
            b.DragActive = 1;
        } else if (!Swap_TryStart(b)) {
            Swap_Select(b);
            b.DragActive = 1;
        }
        return;
    }
    if (in.moved && !in.up1 && b.DragActive && b.SelectionActive &&
        (b.SelectedCell.x != h.x || b.SelectedCell.y != h.y)) {
        // A failed attempt keeps the drag going, so moving on to a valid neighbour can still start
        // the swap.
        if (Swap_TryStart(b)) {
            b.DragActive = 0;
            b.SelectionActive = 0;
        }
    }
    // Releasing ends the drag but not the selection, which lets a second press on a neighbour
    // complete the swap.
    if (in.up1) b.DragActive = 0;
}
