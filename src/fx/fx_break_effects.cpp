// What shows when pieces, tiles, overlays and chains break: cell marks,
// shard bursts, cell sparks, piece and tile shards, flashes and chain links.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/frame_timer.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

namespace {

// A fresh mode-0 effect of a type at a screen point; null when the pool is full.
Gfx_Obj* NewEffect(int type, int x, int y, int layer) {
    Gfx_Obj* o = Gfx_Create(type, x, y);
    if (o) o->z_order = layer;
    return o;
}

// The centre of the cell whose top-left corner is (x, y). The half cell is
// already in screen pixels; scaling it by the piece scale as well would put
// the effect off centre on every board whose cells are not 48 pixels.
int CellCentreX(int x, int jitter) {
    return static_cast<int>(static_cast<float>(x) + GfxBoard.cell_half_dx + static_cast<float>(FxRandI(-jitter, jitter)));
}
int CellCentreY(int y, int jitter) {
    return static_cast<int>(static_cast<float>(y) + GfxBoard.cell_half_dy + static_cast<float>(FxRandI(-jitter, jitter)));
}

}  // namespace

// Type 4: cell mark.
void Gfx_CellMark(int x, int y) {
    int cx = CellCentreX(x, 5);
    int cy = CellCentreY(y, 5);
    // The result can be null when no effect could be made, so it is tested before the fields are
    // set.
    Gfx_Obj* o = Gfx_CreateBezier(4, cx, cy, 0, kGfxLayerMid);
    if (!o) return;
    o->alpha = 0.75f;
    o->width = 0.1f;
}

void fxtype::MoveCellMark(Gfx_Obj& o) {
    // The fade waits until the width passes 8, about 0.53 s after the start at 0.1. An alpha of
    // 0.75 then lasts nearly 1.9 s, so a mark lives for about 2.4 s.
    if (o.width > 8) {
        o.alpha -= 0.4f * FrameMs / 1000.0f;
        if (o.alpha < 0) {
            Gfx_End(o);
            return;
        }
    }
    // Growth runs at 15 per second and stops at 16; the return above keeps an ended mark from
    // being changed further.
    o.width = std::min(o.width + 15.0f * FrameMs / 1000.0f, 16.0f);
}

void fxtype::MoveFallScreen(Gfx_Obj& o) {
    Fx_Fall(o);
    Fx_ScreenPos(o);
}

void fxtype::MoveFallBoard(Gfx_Obj& o) {
    Fx_Fall(o);
    Fx_BoardPos(o);
}

// Type 5: shard burst.
void Gfx_BurstAtCell(int x, int y, float density, float spread) {
    int count = Fx_BurstCount(density, 1);
    for (int i = 0; i < count; ++i) {
        int px = CellCentreX(x, 8);
        int py = CellCentreY(y, 8);
        Gfx_Obj* o = NewEffect(5, px, py, kGfxLayerMid);
        // A full pool ends the whole burst, since further tries in this loop would meet the same
        // full pool.
        if (!o) return;
        // The spread is multiplied by the length of the creating frame, so the stored step is a
        // distance for such a frame, not a speed per second.
        o->step_x = FxRandF(-spread, spread) * FrameSec;
        o->step_y = FxRandF(-spread, spread) * FrameSec;
        o->move_accel = static_cast<float>(FxRandI(1, 100)) * 0.002f + 0.6f;
        o->zoom_x = 0.5f + FxRandF(0.0f, 0.5f);
        o->zoom_y = 0.5f + FxRandF(0.0f, 0.5f);
        o->delay_start = static_cast<int>(FxRandI(0, 50));
        // Replaces the layer given to NewEffect: draws of 7 and up go to the back layer, the
        // others stay in the middle.
        o->z_order = FxRandI(0, 10) >= 7 ? kGfxLayerBack : kGfxLayerMid;
        o->image = FxImgSpark8;
        o->img_count = 15;
        o->alpha = 1;
        o->img_id = 0;
    }
}

// Drawing also ages the shard, so it should be drawn once per frame; a second draw would shorten
// its life.
void fxtype::DrawShardBurst(Gfx_Obj& o) {
    Fx_Sprite(o, 4, FxZoom::PerAxis, false, false);
    Fx_LoopAnim(o, 50);
    o.alpha -= FrameMs / 4000.0f;
    o.zoom_x -= FrameMs / 3000.0f;
    o.zoom_y = o.zoom_x;
    // The zoom usually decides the end: it loses a third per second, so a start of 0.5 lasts 1.35
    // s and a start of 1.0 lasts 2.85 s, both before the 4 s fade is over.
    if (o.alpha <= 0 || o.zoom_x <= 0.05f) Gfx_End(o);
}

// Types 9 and 10: cell sparks and their sub-sparks.
void Gfx_SparksAtCell(int x, int y, float density) {
    int count = Fx_BurstCount(density, 1);
    for (int i = 0; i < count; ++i) {
        int px = CellCentreX(x, 2);
        int py = CellCentreY(y, 2);
        Gfx_Obj* o = NewEffect(9, px, py, kGfxLayerMid);
        if (!o) return;
        o->step_x = static_cast<float>(FxRandI(-30, 30)) * FrameSec;
        o->step_y = static_cast<float>(FxRandI(-30, 30)) * FrameSec;
        o->move_accel = 0;
        o->zoom_x = o->zoom_y = 1.5f;
        o->delay_start = FxRandI(0, 20);
        o->image = FxImgSpark1;
        o->alpha = 0.5f;
    }
}

void fxtype::DrawCellSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetColor(50, 50, 100);
    c.SetBlend(3);
    c.SetAlpha(o.alpha);
    c.SetScale(o.zoom_x, o.zoom_y);
    Fx_DrawFrame(o);
    // About half the draws leave a sub-spark behind. At 20 frames per second or fewer none are
    // made, which spares a slow machine the extra effects.
    if (FxRandI(1, 100) > 50 && FpsInst > 20) Gfx_SubSpark(o.x, o.y);
    o.alpha -= FrameMs / 2500.0f;
    o.zoom_x -= FrameMs / 1000.0f;
    o.zoom_y -= FrameMs / 1000.0f;
    // Alpha 0.5 runs out after 1.25 s, a little before the zoom gets from 1.5 down to 0.1.
    if (o.alpha <= 0 || o.zoom_x <= 0.1f) Gfx_End(o);
}

void Gfx_SubSpark(int x, int y) {
    Gfx_Obj* o = NewEffect(10, x, y, kGfxLayerMid);
    if (!o) return;
    o->step_x = static_cast<float>(FxRandI(-2, 2)) * FrameSec;
    // The vertical step is at least one unit downward, so sub-sparks drop away from the spark that
    // made them.
    o->step_y = static_cast<float>(1 + FxRandI(0, 2)) * FrameSec;
    o->move_accel = 2.0f + static_cast<float>(FxRandI(0, 2)) * 0.5f;
    o->zoom_x = o->zoom_y = 0.4f;
    o->state = 1;
    o->delay_start = 0;
    o->image = FxImgSpark1;
    o->alpha = 0.2f;
}

void fxtype::DrawSubSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetColor(FxRandI(0, 2) * 50, 20 + FxRandI(0, 50), 150 + FxRandI(0, 100));
    c.SetAlpha(o.alpha);
    c.SetScale(o.zoom_x, o.zoom_y);
    Fx_DrawFrame(o);
    // State 1 grows the zoom from 0.4 to 0.9 in about a third of a second and then hands over; the
    // test that ends the effect belongs to state 2.
    if (o.state == 1) {
        o.alpha -= FrameMs / 700.0f;
        o.zoom_x += 1.5f * FrameSec;
        o.zoom_y = o.zoom_x;
        if (o.zoom_x >= 0.9f) o.state = 2;
    } else if (o.state == 2) {
        o.alpha -= FrameMs / 1000.0f;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Types 16, 17 and 61: piece shards, flashes and tile shards.
void Gfx_PieceShatter(int x, int y) {
    for (int i = 0; i < 8; ++i) Gfx_PieceShard(x, y, FxRandI(1, 360) - 1, FxRandI(50, 120), FxRandI(100, 200));
    // The number of flashes follows the frame rate: 60 frames per second give 30, and from 100 up
    // the cap of 50 holds. The eight shards above do not depend on it.
    int flashes = static_cast<int>(std::min(0.5f * static_cast<float>(FpsInst), 50.0f));
    for (int i = 0; i < flashes; ++i)
        Gfx_PieceFlash(x, y, FxRandI(1, 360) - 1, FxRandI(50, 100), -static_cast<float>(FxRandI(100, 300)));
}

// Shared start of piece and tile shards; the caller adds the image and its first frame. The angle
// is wrapped because it indexes the sine and cosine tables directly. The velocity is stored per
// second, and a positive gravity pulls down the screen.
static Gfx_Obj* NewShard(int type, int x, int y, int angle, float speed, float gravity) {
    Gfx_Obj* o = NewEffect(type, x, y, kGfxLayerMid);
    if (!o) return nullptr;
    int a = WrapDegree(angle);
    o->spd_x = speed * CosTable[a];
    o->spd_y = speed * SinTable[a];
    o->move_accel = gravity;
    o->alpha = 1;
    o->anim_period = 30;
    o->anim_timer = 0;
    return o;
}

void Gfx_PieceShard(int x, int y, int angle, float speed, float gravity) {
    Gfx_Obj* o = NewShard(16, x, y, angle, speed, gravity);
    if (!o) return;
    o->image = FxImgTilePart1;
    o->img_id = static_cast<float>(FxRandI(0, 16) - 1);
}

void Gfx_TileBreak(int x, int y) {
    for (int i = 0; i < 16; ++i) Gfx_TileShard(x, y, FxRandI(1, 360) - 1, FxRandI(50, 120), FxRandI(100, 200));
}

void Gfx_TileShard(int x, int y, int angle, float speed, float gravity) {
    Gfx_Obj* o = NewShard(61, x, y, angle, speed, gravity);
    if (!o) return;
    o->image = FxImgTilePart2;
    o->img_id = 0;
}

void fxtype::MovePieceShard(Gfx_Obj& o) {
    // Velocity changes before position, both scaled by the frame time, so the path hardly depends
    // on the frame rate.
    o.spd_y += o.move_accel * FrameSec;
    o.xr += o.spd_x * FrameSec;
    o.yr += o.spd_y * FrameSec;
    Fx_ScreenPos(o);
    // Starting from alpha 1, a shard that stays on screen lasts 2 s.
    o.alpha -= 0.5f * FrameSec;
    if (o.alpha <= 0 || Fx_OffScreen(o)) {
        Gfx_End(o);
        return;
    }
    if (o.anim_period > 0) {
        // The timer loses twice the frame time and is reloaded, not topped up, so the image
        // advances at most once per update. A 16 ms frame takes off 32, which already uses up the
        // first period of 30.
        o.anim_timer -= static_cast<int>(2.0f * FrameMs);
        if (o.anim_timer < 0) {
            o.img_id += 1;
            if (o.img_id >= 16) o.img_id = 0;
            // The timer takes the current period before that shrinks, so the waits run 30, 25, 20
            // and so on. The floor of 5 keeps the period above zero, where the animation would
            // stop.
            o.anim_timer = o.anim_period;
            o.anim_period = std::max(o.anim_period - 5, 5);  // the tumbling speeds up
        }
    }
}

void fxtype::DrawPieceShard(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(o.alpha);
    // The size shrinks with the fade but not to nothing: full size at alpha 1, three quarters at
    // 0.5, and half at the end.
    c.SetScale(0.5f + 0.5f * o.alpha, 0.5f + 0.5f * o.alpha);
    c.SetBlend(3);
    Fx_DrawFrame(o);
}

// Unlike the shards, a flash keeps its direction as a unit vector in spd_x and spd_y and its speed
// apart in move_speed. The deceleration is passed as a negative number, as Gfx_PieceShatter does.
void Gfx_PieceFlash(int x, int y, int angle, float speed, float deceleration) {
    Gfx_Obj* o = NewEffect(17, x, y, kGfxLayerMid);
    if (!o) return;
    o->move_speed = speed;
    o->move_angle = static_cast<float>(WrapDegree(angle));
    o->move_accel = deceleration;
    o->spd_x = CosDeg(static_cast<float>(angle));
    o->spd_y = SinDeg(static_cast<float>(angle));
    o->alpha = static_cast<float>(FxRandI(5, 10)) * 0.1f;
    o->image = FxImgSpark6;
    o->anim_period = 30;
}

void fxtype::MovePieceFlash(Gfx_Obj& o) {
    Fx_Heading(o, 0.0f);
    Fx_ScreenPos(o);
    // Alpha falls by 1 per second, so the random starting value is also the longest life in
    // seconds.
    o.alpha -= FrameSec;
    if (o.alpha <= 0 || Fx_OffScreen(o)) {
        Gfx_End(o);
        return;
    }
    o.anim_timer -= static_cast<int>(3.0f * FrameMs);
    if (o.anim_timer < 0) {
        o.img_id += 1;
        if (o.img_id >= 32) o.img_id = 0;
        o.anim_timer = o.anim_period;
    }
}

void fxtype::DrawPieceFlash(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(o.alpha);
    c.SetBlend(4);
    // The floor of 0.1 takes over once alpha drops below about 0.14, so a fading flash does not
    // shrink to nothing.
    float s = std::max(0.7f * o.alpha, 0.1f);
    c.SetScale(s, s);
    Fx_DrawFrame(o);
}

// Type 48: overlay shards.
void Gfx_OverlayBreak(int x, int y) {
    // At 60 frames per second this gives 18 shards; below 4 it rounds down to none.
    int count = static_cast<int>(0.3f * static_cast<float>(FpsInst));
    for (int i = 0; i < count; ++i)
        Gfx_OverlayShard(x + FxRandI(-8, 8), y + FxRandI(-8, 8), FxRandI(1, 360) - 1, 1, FxRandI(1, 2));
}

void Gfx_OverlayShard(int x, int y, int angle, float speed, float gravity) {
    Gfx_Obj* o = NewEffect(48, x, y, kGfxLayerMid);
    if (!o) return;
    int a = WrapDegree(angle);
    o->step_x = CosTable[a] * speed;
    o->step_y = SinTable[a] * speed;
    o->move_accel = gravity;
    o->zoom_x = o->zoom_y = 1.0f + FxRandF(0.0f, 0.5f);
    o->rotate_angle = static_cast<float>(FxRandI(1, 359));
    o->rotate_speed = 10;
    o->rotate_accel = 100;
    o->alpha = 1;
    o->Fadeout = 0.5f;
    o->Red = o->Green = o->Blue = 255;
    o->image = FxImgTilePartProxy;
    o->img_id = static_cast<float>(FxRandI(1, 79));
    o->img_count = 80;
    // For this effect anim_timer is a fixed period that DrawOverlayShard passes to Fx_LoopAnim,
    // not a countdown. A random value per shard keeps them from changing images in step.
    o->anim_timer = FxRandI(21, 35);
}

void fxtype::DrawOverlayShard(Gfx_Obj& o) {
    Fx_Sprite(o, 3);
    Fx_Spin(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    // At a Fadeout of 0.5 per second the starting alpha of 1 lasts 2 s.
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0 || o.zoom_x <= 0.05f) Gfx_End(o);
}

// Type 20: chain links, tumbling toward and away from the viewer.
void Gfx_ChainLinksBreak(int x, int y) {
    int count = Fx_BurstCount(0.3f, 20);
    // A draw of 1 gives 269 degrees and a draw of 90 gives 180. Gfx_ChainLink uses this as the
    // upper limit for two random angles, not as the heading itself.
    for (int i = 1; i <= count; ++i)
        Gfx_ChainLink(x, y, 360 - (FxRandI(1, 90) + 90), FxRandI(70, 130), -static_cast<float>(FxRandI(30, 50)));
}

void Gfx_ChainLink(int x, int y, int angle, float speed, float deceleration) {
    Gfx_Obj* o = NewEffect(20, x, y, kGfxLayerMid);
    if (!o) return;
    o->zr = 0;
    o->move_speed = speed;
    o->move_angle = static_cast<float>(angle);
    o->move_accel = deceleration;
    int p = FxRandI(0, angle);
    int q = FxRandI(0, angle);
    // Two random angles make a direction of length 1 in three dimensions: p tilts it toward or
    // away from the viewer and q turns it on the screen. With p = 0 and q = 90 the link moves
    // straight down; with p = 90 it moves purely in depth.
    o->step_x = CosDeg(p) * CosDeg(q);
    o->step_y = CosDeg(p) * SinDeg(q);
    o->step_z = SinDeg(p);
    o->spd_y = 0;
    // Starting at 2 delays the visible fade: at 0.8 per second the link stays opaque for 1.25 s
    // and is gone after 2.5 s. DrawChainLink caps the value at 1 for this reason.
    o->alpha = 2;
    o->image = FxImgMaillon;
    o->img_id = static_cast<float>(FxRandI(0, 14));
    o->rotate_angle = static_cast<float>(FxRandI(1, 359));
    o->anim_period = 30;
}

void fxtype::MoveChainLink(Gfx_Obj& o) {
    // The clamp stops a slowed link at zero; a negative speed would send it back along its path.
    o.move_speed = std::max(o.move_speed + o.move_accel * FrameSec, 0.0f);
    o.xr += o.step_x * o.move_speed * FrameSec;
    o.yr += o.step_y * o.move_speed * FrameSec;
    o.zr += o.move_speed * FrameSec * o.step_z * 1.5f;
    o.yr += o.spd_y * FrameSec;
    // The fall builds up apart from the heading, so a link goes on dropping after its own speed
    // has run out.
    o.spd_y += 80.0f * FrameSec;
    Fx_ScreenPos(o);
    o.alpha -= 0.8f * FrameSec;
    o.img_id += 10.0f * FrameSec;
    if (o.img_id > 14) o.img_id = 0;
    // Links spin faster the further they are from depth 0. Up to a depth of 20 the rate stays at
    // 60 degrees per second; at 100 it is 300.
    o.rotate_angle += std::max(std::fabs(o.zr), 20.0f) * 3.0f * FrameSec;
    if (o.alpha <= 0 || Fx_OffScreen(o)) Gfx_End(o);
}

void fxtype::DrawChainLink(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(std::min(o.alpha, 1.0f));
    c.SetBlend(3);
    // Both branches give 0.31 at depth 0, so there is no jump when the sign changes. The limit of
    // -100 keeps the scale at 0.01 or more instead of turning negative, and 700 caps it at 1.71.
    float s = o.zr < 0 ? 0.31f - 0.003f * std::fabs(std::max(o.zr, -100.0f)) : 0.31f + 0.002f * std::min(o.zr, 700.0f);
    c.SetScale(s, s);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
}
