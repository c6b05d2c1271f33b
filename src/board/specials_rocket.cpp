// Launchers and their rockets: a fired launcher sends two rockets along its
// row (or column), each clearing the cells it crosses until it leaves the
// board, flies into a hole or meets a bottom-line piece.
#include <cmath>

#include "board/board_ops.h"
#include "board/piece_images.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board/specials_emit.h"
#include "platform/random.h"

namespace {

void MakeRocket(Board& b, int px, int py, float speed, int period, int rotation) {
    Piece* r = Piece_Create(b, px, py, kKindRocket, PieceImgs.rocket, 0, 48, 48);
    r->speed = speed;
    r->anim_period = period;
    r->anim_timer = 0;
    r->img_count = 20;
    r->launched_vertical = b.RocketVertical;
    r->Rotation = rotation;
}

// The flight along one axis: `along` is the axis of motion, `across` the other.
struct FlightAxis {
    bool vertical;
    int& Pos(Piece* r) const { return vertical ? r->y : r->x; }
    float& PosR(Piece* r) const { return vertical ? r->yr : r->xr; }
    int Cross(const Piece* r) const { return vertical ? r->x : r->y; }
    int Origin(const Board& b) const { return vertical ? b.TableY0 : b.TableX0; }
    int CrossOrigin(const Board& b) const { return vertical ? b.TableX0 : b.TableY0; }
    int Cell(const Board& b) const { return vertical ? b.CellDY : b.CellDX; }
    int CrossCell(const Board& b) const { return vertical ? b.CellDX : b.CellDY; }
    int Count(const Board& b) const { return vertical ? b.TableDY : b.TableDX; }
    int CrossCount(const Board& b) const { return vertical ? b.TableDX : b.TableDY; }
};

void CrossingEffects(Board& b, const Piece* r, bool vertical) {
    specials::Burst(b, r->x, r->y, vertical ? 0.4f : 0.3f, 120.0f);
    const int sparks = vertical ? 8 : 6;
    const int start = b.rng->Int(1, 360);
    for (int i = 0; i < sparks; ++i) {
        SpecialEffectCall c;
        c.effect = SpecialEffect::RocketSpark;
        c.index = i;
        c.x = specials::ScreenX(b, r->x + b.rng->Int(1, b.CellDX));
        c.y = specials::ScreenY(b, r->y + b.CellHalfDY);
        c.zoom = 0.25f + 0.05f * static_cast<float>(i);
        c.delay = (vertical ? 50 : 75) * i;
        c.angle = static_cast<float>((start + 20 * i) % 360);
        c.spin = static_cast<float>(b.rng->Int(-500, 500));
        c.rate = 40 + i;
        specials::Emit(b, c);
    }
}

enum class CellResult { Next, EndFrame, RocketGone };

// What the rocket does to one cell it is over.
CellResult HitCell(Board& b, Piece* r, int cx, int cy) {
    Table_cell& c = b.Cell(cx, cy);
    if (c.void_ != 0) {
        Board_DetachPiece(b, r);
        return CellResult::RocketGone;
    }
    if (c.proxy != 0) {
        // All the boxes go at once; the piece under them is spared while the rocket is over it.
        r->launched_crt_tile_x = cx;
        r->launched_crt_tile_y = cy;
        c.proxy = 0;
        return CellResult::EndFrame;
    }
    // A cell is dealt with once per pass: a chained piece loses one chain, not all.
    if (cx == r->launched_crt_tile_x && cy == r->launched_crt_tile_y) return CellResult::Next;
    r->launched_crt_tile_x = -1;
    r->launched_crt_tile_y = -1;
    Piece* hit = c.piece_id;
    if (hit != nullptr && hit->falling != 0) return CellResult::Next;
    if (hit != nullptr && hit->color == kKindBottomLine) {
        Board_DetachPiece(b, r);
        return CellResult::RocketGone;
    }
    if (hit != nullptr && hit->color == kKindLauncher) {
        // The hit launcher fires across the rocket's line.
        b.RocketVertical = 1 - r->launched_vertical;
        Piece_CreateRocket(b, cx, cy);
        b.RocketVertical = 0;
    } else {
        Board_RemoveMatchedPiece(b, cx, cy);
    }
    while (c.background > 0) Board_RemoveTileLayer(b, cx, cy);
    c.busy_delay = 120;
    if (hit != nullptr) {
        // A removed piece has let go of every cell already; one that kept its place must too.
        if (hit->alive) {
            for (int y = 0; y < b.TableDY; ++y)
                for (int x = 0; x < b.TableDX; ++x)
                    if (b.Cell(x, y).busy == hit) b.Cell(x, y).busy = nullptr;
            if (hit->swap_state != 0)
                b.Pieces.ForEachLive([&](Piece* q) {
                    if (q->swap_pair == hit) q->swap_pair = nullptr;
                });
        }
        r->launched_crt_tile_x = cx;
        r->launched_crt_tile_y = cy;
    }
    return CellResult::Next;
}

void Fly(Board& b, Piece* r, float frameSec, const FlightAxis& ax) {
    const float grow = std::trunc(300.0f * frameSec);
    r->speed += r->speed < 0 ? -grow : grow;
    const int oldPos = ax.Pos(r);
    ax.PosR(r) += r->speed * frameSec;
    ax.Pos(r) = static_cast<int>(ax.PosR(r));
    const int pos = ax.Pos(r), origin = ax.Origin(b), cell = ax.Cell(b), count = ax.Count(b);
    if (pos <= origin - cell || pos >= origin + cell * count) {
        Board_DetachPiece(b, r);
        return;
    }
    const int now = (pos - origin) / cell, was = (oldPos - origin) / cell;
    if (now < 0 || now >= count) return;
    const int line = (ax.Cross(r) - ax.CrossOrigin(b)) / ax.CrossCell(b);
    if (line < 0 || line >= ax.CrossCount(b)) {
        Board_DetachPiece(b, r);
        return;
    }
    if (now != was) CrossingEffects(b, r, ax.vertical);
    // The cells from the one it was over to the one it is over now, in flight order.
    const int step = now >= was ? 1 : -1;
    for (int c = was;; c += step) {
        if (c >= 0 && c < count) {
            const int cx = ax.vertical ? line : c, cy = ax.vertical ? c : line;
            const CellResult res = HitCell(b, r, cx, cy);
            if (res != CellResult::Next) return;
        }
        if (c == now) break;
    }
}

}  // namespace

void Piece_CreateRocket(Board& b, int cx, int cy) {
    if (!Board_IsInside(b, cx, cy)) return;
    Piece* launcher = b.Cell(cx, cy).piece_id;
    if (launcher == nullptr || launcher->falling != 0 || launcher->swap_state != 0) return;
    const int px = Board_CellLeft(b, cx), py = Board_CellTop(b, cy);
    const bool vertical = b.RocketVertical == 1;
    MakeRocket(b, px, py, -100.0f, 10, vertical ? 90 : 0);
    MakeRocket(b, px, py, 100.0f, 5, vertical ? 270 : 180);
    Board_RemovePieceAt(b, cx, cy);
    Board_DetachPiece(b, launcher);
    specials::SoundAtPointer(b, BoardSound::RocketLaunch, 0.5f, 1.0f);
}

void Rocket_UpdateHorizontal(Board& b, Piece* rocket, float frameSec) { Fly(b, rocket, frameSec, FlightAxis{false}); }

void Rocket_UpdateVertical(Board& b, Piece* rocket, float frameSec) { Fly(b, rocket, frameSec, FlightAxis{true}); }

void Rocket_Step(Board& b, Piece* rocket, float frameSec) {
    if (rocket->launched_vertical == 1) Rocket_UpdateVertical(b, rocket, frameSec);
    else Rocket_UpdateHorizontal(b, rocket, frameSec);
}
