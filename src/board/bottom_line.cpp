// Bottom-line pieces leaving the board: once one rests in the bottom row or
// above a hole it lifts out of its cell, swings round and rises off the top of
// the screen. The level is won when none is left.
#include <cmath>

#include "board/board_ops.h"
#include "board/specials.h"
#include "board/specials_emit.h"
#include "platform/random.h"

namespace {

constexpr int kLeaving = 1;  // turning to head straight up
constexpr int kRising = 2;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

bool ReadyToLeave(const Board& b, const Piece* p, int& cx, int& cy) {
    if (p->falling != 0 || p->swap_state != 0) return false;
    if (!specials::CellOfPiece(b, p, cx, cy)) return false;
    if (cy == b.TableDY - 1) return true;
    return b.Cell(cx, cy + 1).void_ != 0;
}

void StartLeaving(Board& b, Piece* p, int cx, int cy) {
    p->state2 = kLeaving;
    if (b.Cell(cx, cy).piece_id == p) Board_RemovePieceAt(b, cx, cy);
    p->speed = 0;
    p->accel = b.rng->Real(100.0f, 200.0f);
    p->angle = 90;
    p->x_dir = b.rng->Int(0, 1) == 0 ? -1 : 1;
    p->Fade = 1.0f;
    p->Fade_speed = -0.25f;
    for (int i = 0; i < 16; ++i) {
        SpecialEffectCall c;
        c.effect = SpecialEffect::BottomPuff;
        // Board pixels: the puffs take the scroll off as they move.
        c.x = static_cast<float>(p->x + b.CellHalfDX + b.rng->Int(-20, 20));
        c.y = static_cast<float>(p->y + b.CellDY + b.rng->Int(-20, 20));
        c.delay = b.rng->Int(10, 100);
        specials::Emit(b, c);
    }
    SpecialEffectCall map;
    map.effect = SpecialEffect::BottomLineMap;
    map.x = specials::ScreenX(b, p->x);
    map.y = specials::ScreenY(b, p->y);
    specials::Emit(b, map);
}

// Whether the turn has just carried the piece past straight up.
bool TurnDone(int dir, float before, float after) {
    if (dir == 1) return before <= 270.0f && after > 270.0f;
    return before >= -90.0f && after < -90.0f;
}

void Fly(Board& b, Piece* p, float frameSec) {
    p->speed += p->accel * frameSec;
    if (p->state2 == kLeaving) {
        const float before = p->angle;
        p->angle += static_cast<float>(p->x_dir) * 90.0f * frameSec;
        if (TurnDone(p->x_dir, before, p->angle)) p->state2 = kRising;
    }
    const double rad = static_cast<double>(p->angle) * kDegToRad;
    p->xr += static_cast<float>(std::cos(rad)) * p->speed * frameSec;
    p->yr += static_cast<float>(std::sin(rad)) * p->speed * frameSec;
    if (p->xr != static_cast<float>(p->x) || p->yr != static_cast<float>(p->y)) specials::Burst(b, p->x, p->y, 0.05f, 15.0f);
    p->x = static_cast<int>(p->xr);
    p->y = static_cast<int>(p->yr);
    if (p->y + p->image_dy < 0) {
        Board_DetachPiece(b, p);
        return;
    }
    // The fade would turn it opaque again on reaching 0: it stays faded out.
    if (p->Fade == 0.0f) p->Fade = 0.01f;
}

}  // namespace

void BottomLine_Step(Board& b, Piece* p, float frameSec) {
    if (p == nullptr || !p->alive || p->color != kKindBottomLine) return;
    if (p->state2 == 0) {
        int cx = 0, cy = 0;
        if (ReadyToLeave(b, p, cx, cy)) StartLeaving(b, p, cx, cy);
        return;
    }
    Fly(b, p, frameSec);
}

void Pieces_UpdateBottomLine(Board& b, float frameSec) {
    for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
        Piece* p = b.Pieces.At(i);
        if (p->alive && p->color == kKindBottomLine) BottomLine_Step(b, p, frameSec);
    }
}
