// Charging the hammers, their availability, arming and the strikes' rules.
#include "play/hammer.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_ops.h"
#include "board/specials.h"
#include "core/frame_timer.h"
#include "core/img_load.h"
#include "core/mouse_state.h"
#include "play/hammer_effects.h"
#include "play/score_mult.h"
#include "play/spells.h"

// Turns match points into a hammer and a blow on the board. Points gather in HammerPoints, the
// availability update picks the strongest hammer they pay for, the icon arms it, and a click runs
// that hammer's On_LeftUp, which validates the cell, strikes and zeroes the points. The first two
// hammers act at once; the third queues the pieces it hits, and Hammer3_ProcessQueue smashes them
// one by one. Hammers_Init must come first, as thresholds and handlers live in Hammers.
std::array<Hammer, 3> Hammers;
int HammerCrt = 0;
int HammerState = kHammerCharging;
int HammersLocked = 0;
float HammerIconFrame = 0;
float HammerCursorFrame = 0;
HammerLinksT HammerLinks;
HammerQueue Hammer3Queue;

namespace {

// Feeds both the burst test and, through Hammers_Init, each points_enable, so the two agree on
// when a hammer is reached.
constexpr int kThresholds[3] = {50, 120, 260};

int StrikeWith(int index);
// On_LeftUp takes no arguments, so each hammer needs its own wrapper to carry its index.
int StrikeHammer0() { return StrikeWith(0); }
int StrikeHammer1() { return StrikeWith(1); }
int StrikeHammer2() { return StrikeWith(2); }
int Validate0(int x, int y) { return Hammer_ValidateCell(GameBoard, 0, x, y) ? 1 : 0; }
int Validate1(int x, int y) { return Hammer_ValidateCell(GameBoard, 1, x, y) ? 1 : 0; }
int Validate2(int x, int y) { return Hammer_ValidateCell(GameBoard, 2, x, y) ? 1 : 0; }

void Create(int index, int w, int h, int frames, int x, int y, int threshold, int (*strike)(), int (*test)(int, int)) {
    Hammer& hm = Hammers[static_cast<std::size_t>(index)];
    const std::string base = ".\\Images\\GUI\\InGame\\IGI_hammer" + std::to_string(index + 1);
    hm.img = Img_LoadAnim(base + ".png", w, h, frames, -1, 0, 0);
    hm.img_gray = Img_Load(base + "_gray.png", -1, 0, 0);
    hm.img_dx = w;
    hm.img_dy = h;
    hm.img_no = frames;
    hm.x = x;
    hm.y = y;
    hm.points_enable = threshold;
    hm.On_LeftUp = strike;
    hm.ValidateCell = test;
}

bool AtRest(const Piece* p) {
    return p->falling == 0 && p->swap_state == 0 && p->entering_table == 0 && p->color != kKindBottomLine;
}

// The pointer's cell, when the pointer is over the board.
bool PointerCell(int& cx, int& cy) {
    const Board& b = GameBoard;
    return Board_CellAt(b, MouseX + b.TableScrollX, MouseY + b.TableScrollY, cx, cy);
}

int StrikeWith(int index) {
    int cx = 0, cy = 0;
    if (!PointerCell(cx, cy)) {
        // A click off the board puts the hammer back and keeps the points.
        HammerState = kHammerReady;
        return 0;
    }
    const Hammer& hm = Hammers[static_cast<std::size_t>(index)];
    if (!hm.ValidateCell || hm.ValidateCell(cx, cy) == 0) {
        // A refused cell leaves the hammer armed, so the player can pick another.
        HammerFx_Refused();
        return 0;
    }
    Board& b = GameBoard;
    Hammer_StrikeCell(b, index, cx, cy, Hammer3Queue);
    HammerState = kHammerReady;
    // The whole charge is spent, surplus included: 300 points also drop to 0. The next
    // availability update then turns the ready state into charging.
    HammerPoints = 0;
    b.SelectionActive = 0;
    HammerFx_Strike(b, index, cx, cy, MouseX);
    return 1;
}

// The loop ends only because each call is expected to lower the cell's proxy count; the same holds
// for background below.
void BreakAllOverlays(Board& b, int x, int y) {
    while (b.Cell(x, y).proxy > 0) Board_BreakOverlay(b, x, y);
}

void RemoveAllTileLayers(Board& b, int x, int y) {
    while (b.Cell(x, y).background > 0) Board_RemoveTileLayer(b, x, y);
}

}  // namespace

// --- Charging --------------------------------------------------------------

HammerMatchReward Hammer_MatchReward(int n, int fps) {
    // The spark count follows the frame rate, between 6 and 30: 60 fps gives 24, which becomes 18
    // for a match of four, 30 for five and 36 for six or more.
    const int k = std::max(static_cast<int>(std::min(static_cast<float>(fps) * 0.4f, 30.0f)), 6);
    HammerMatchReward r;
    if (n == 3) {
        r.points = 1;
    } else if (n == 4) {
        r = {4, 4, 0.3f, 2.0f, 0.75f, static_cast<int>(static_cast<float>(k) * 0.75f)};
    } else if (n == 5) {
        r = {8, 8, 0.8f, 1.5f, 1.0f, static_cast<int>(static_cast<float>(k) * 1.25f)};
    } else if (n >= 6) {
        r = {16, 16, 1.0f, 1.0f, 1.5f, static_cast<int>(static_cast<float>(k) * 1.5f)};
    }
    return r;
}

int Hammer_CrossedThresholds(int before, int after) {
    int bits = 0;
    // Several thresholds can be crossed at once: going from 45 to 125 sets bits 0 and 1, so the
    // result is 3.
    for (int i = 0; i < 3; ++i)
        if (before < kThresholds[i] && after >= kThresholds[i]) bits |= 1 << i;
    return bits;
}

void Hammers_Init() {
    Create(0, 80, 80, 32, 690, 298, kThresholds[0], StrikeHammer0, Validate0);
    Create(1, 84, 84, 32, 690, 301, kThresholds[1], StrikeHammer1, Validate1);
    Create(2, 94, 94, 32, 683, 298, kThresholds[2], StrikeHammer2, Validate2);
    HammerFx_Load();
}

void Hammer_Reset(int levelCrt) {
    HammerState = kHammerCharging;
    HammerIconFrame = 0;
    HammerCursorFrame = 0;
    HammerPoints = 0;
    HammersLocked = levelCrt < 2 ? 1 : 0;
}

bool Hammer_SpellWaits() { return Spells_AnyWaiting(GameSpells); }

// Checks neither the lock nor waiting spells; Hammer_OnMatch does so before it calls.
void Hammer_AddPoints(int points) {
    const int before = HammerPoints;
    HammerPoints += points;
    if (HammerLinks.Tut_OnHammerPoints) HammerLinks.Tut_OnHammerPoints(points);
    const int crossed = Hammer_CrossedThresholds(before, HammerPoints);
    for (int i = 0; i < 3; ++i)
        if (crossed & (1 << i)) HammerFx_ThresholdBurst(i);
}

void Hammer_OnMatch(int matchCount) {
    if (Hammer_SpellWaits() || HammersLocked) return;
    const HammerMatchReward r = Hammer_MatchReward(matchCount, FpsInst);
    if (r.multiplier > 0) {
        ScoreMult_Set(r.multiplier);
        HammerFx_MatchReward(r);
    }
    Hammer_AddPoints(r.points);
}

// Moves the state and index to match the points, and announces a hammer only when it changes, so
// it can run repeatedly without repeating the news.
void Hammer_UpdateAvailability() {
    if (Hammer_SpellWaits() || HammersLocked) return;
    if (HammerPoints < Hammers[0].points_enable) {
        HammerState = kHammerCharging;
        HammerCrt = 0;
        return;
    }
    const int stateBefore = HammerState;
    // An armed hammer stays armed, even when new points raise it to a stronger one.
    if (HammerState != kHammerArmed) HammerState = kHammerReady;
    auto tell = [](int hammer) {
        if (HammerLinks.Action_OnHammerAvailable) HammerLinks.Action_OnHammerAvailable(hammer);
    };
    if (HammerPoints >= Hammers[2].points_enable) {
        if (HammerCrt != 2) tell(3);
        HammerCrt = 2;
    } else if (HammerPoints >= Hammers[1].points_enable) {
        if (HammerCrt != 1) tell(2);
        HammerCrt = 1;
    } else {
        HammerCrt = 0;
        // Index 0 is also the value while charging, so the index can't show that the first hammer
        // is new; the earlier state does.
        if (stateBefore == kHammerCharging) tell(1);
    }
}

void Hammer_SetState(int state) { HammerState = state; }
// The index is used directly into Hammers, so it must stay within 0 to 2.
void Hammer_SetIndex(int index) { HammerCrt = std::clamp(index, 0, 2); }

// --- Arming and striking ---------------------------------------------------

void Panel_Btn_Hammer() {
    if (HammersLocked) return;
    if (HammerState == kHammerReady) {
        HammerState = kHammerArmed;
        // The pointer's animation carries on from the icon's frame, without a jump.
        HammerCursorFrame = HammerIconFrame;
        if (HammerLinks.Action_OnHammerPressed) HammerLinks.Action_OnHammerPressed();
    } else if (HammerState == kHammerArmed) {
        HammerState = kHammerReady;
    }
}

void Hammer_HandleClick() {
    // Returning before the mouse edges are cleared leaves the click to others while no hammer is
    // armed.
    if (Hammer_SpellWaits() || HammersLocked || HammerState != kHammerArmed) return;
    if (MouseHit1 > 0) {
        int cx = -1, cy = -1;
        // The result is ignored on purpose of order: the tutorial is asked first, and the strike
        // handler finds the cell again and deals with a miss itself.
        PointerCell(cx, cy);
        const bool allowed = !HammerLinks.Tut_OnHammerTable || HammerLinks.Tut_OnHammerTable(cx, cy);
        const Hammer& hm = Hammers[static_cast<std::size_t>(HammerCrt)];
        if (allowed && hm.On_LeftUp) hm.On_LeftUp();
    } else if (MouseUp2 > 0) {
        const bool strikeStep = HammerLinks.Tut_HammerTableStep && HammerLinks.Tut_HammerTableStep();
        // During the tutorial's strike step the right button can't put the hammer back.
        if (!strikeStep) HammerState = kHammerReady;
    }
    // Nothing later in the frame (the panel's buttons) sees these edges.
    MouseHit1 = MouseUp1 = MouseHit2 = MouseUp2 = 0;
}

void HammerQueue::Push(Piece* p, int x, int y) {
    // Pieces beyond the capacity of 500 are dropped silently.
    if (p == nullptr || static_cast<int>(entries.size()) >= kCapacity) return;
    entries.push_back({p, p->id, x, y});
}

bool Hammer_ValidateCell(const Board& b, int index, int x, int y) {
    if (!Board_IsInside(b, x, y)) return false;
    const Table_cell& c = b.Cell(x, y);
    if (c.void_) return false;
    const Piece* p = c.piece_id;
    // The first hammer needs an unshielded piece at rest. The others also accept an empty cell,
    // where they can still clear overlays and tile layers.
    if (index == 0) return p != nullptr && p->shields_count == 0 && AtRest(p);
    return p == nullptr || AtRest(p);
}

void Hammer_StrikeCell(Board& b, int index, int x, int y, HammerQueue& queue) {
    Table_cell& c = b.Cell(x, y);
    Piece* p = c.piece_id;
    if (index == 0) {
        // An overlay takes the whole blow: all its layers go, but the piece beneath stays.
        if (c.proxy > 0) {
            BreakAllOverlays(b, x, y);
            return;
        }
        if (p == nullptr) return;
        // Read before the piece leaves the board, since it should not be looked at afterwards.
        const bool wild = p->color == kKindMulticolor;
        // Off the board quietly: no points, no colour resource.
        Board_DetachPiece(b, p);
        if (wild) Board_BlastAround(b, x, y);
        return;
    }
    if (index == 1) {
        if (c.proxy > 0) {
            BreakAllOverlays(b, x, y);
            return;
        }
        const bool wild = p != nullptr && p->color == kKindMulticolor;
        if (p) Board_DestroyPiece(b, p, x, y);
        RemoveAllTileLayers(b, x, y);
        if (wild) Board_BlastAround(b, x, y);
        return;
    }
    // With an overlay or no piece to set a kind, the third hammer hits the three by three block
    // round the cell. Overlays and bare tiles are cleared now, while pieces wait in the queue.
    if (c.proxy > 0 || p == nullptr) {
        for (int cy = y - 1; cy <= y + 1; ++cy)
            for (int cx = x - 1; cx <= x + 1; ++cx) {
                if (!Board_IsInside(b, cx, cy) || b.Cell(cx, cy).void_) continue;
                BreakAllOverlays(b, cx, cy);
                Piece* q = b.Cell(cx, cy).piece_id;
                if (q == nullptr) RemoveAllTileLayers(b, cx, cy);
                else queue.Push(q, cx, cy);
            }
        return;
    }
    // Otherwise every uncovered piece of the struck kind is queued, the struck one included.
    // Moving ones are queued too and checked again at their turn.
    const int kind = p->color;
    for (int cy = 0; cy < b.TableDY; ++cy)
        for (int cx = 0; cx < b.TableDX; ++cx) {
            const Table_cell& o = b.Cell(cx, cy);
            Piece* q = o.piece_id;
            if (o.void_ || q == nullptr || q->color != kind || q->under_proxy != 0 || o.proxy > 0) continue;
            queue.Push(q, cx, cy);
        }
}

bool Hammer3_ProcessQueue(Board& b, HammerQueue& queue, float frameSec) {
    if (queue.entries.empty()) return false;
    queue.timer -= frameSec;
    if (queue.timer > 0) return true;
    // At most one entry is handled per call, about 20 a second. Entries leave from the back, so
    // the last one pushed is smashed first.
    queue.timer = 0.05f;
    const HammerQueueEntry e = queue.entries.back();
    queue.entries.pop_back();
    // The piece is read before its id is compared, so its storage must still exist after it leaves
    // the board. The id then tells a reused piece from the queued one. A skipped entry still uses
    // up its turn.
    Piece* p = e.piece;
    // A piece another blast took, or one that moved on, is passed over.
    if (p == nullptr || !p->alive || p->id != e.id || !Board_IsInside(b, e.x, e.y) || b.Cell(e.x, e.y).piece_id != p ||
        p->falling != 0 || p->swap_state != 0 || p->entering_table != 0)
        return true;
    const bool wild = p->color == kKindMulticolor;
    HammerFx_QueueSmash(b, p, e.x, e.y);
    Board_DestroyPiece(b, p, e.x, e.y);
    RemoveAllTileLayers(b, e.x, e.y);
    if (wild) Board_BlastAround(b, e.x, e.y);
    return true;
}
