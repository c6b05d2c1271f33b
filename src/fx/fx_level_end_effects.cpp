// Level end and hammer charge: the perspective firework, the board's tiles
// flying off, the end glows, and the sparks that race to the hammer gauge.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_new.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

namespace {

// The projected offset from the screen centre is position / depth * 500. At the starting depth of
// 200, a point 100 units to the side lands 250 pixels from the centre, and at depth 100 it lands
// 500 pixels away.
constexpr float kFireworkDepth = 200.0f;
constexpr float kFireworkLens = 500.0f;

// xr, yr and zr hold the position relative to the eye, and x and y receive the pixel. The division
// needs a depth other than zero, which is why MoveFirework tests zr before it calls this.
void ProjectFirework(Gfx_Obj& o) {
    o.x = Fx_ToPixel(static_cast<float>(ScreenCX) + o.xr / o.zr * kFireworkLens);
    o.y = Fx_ToPixel(static_cast<float>(ScreenCY) + o.yr / o.zr * kFireworkLens);
}

}  // namespace

// Type 11: one burst of sparks from a point in front of the screen.
void Gfx_EndLevelSparks() {
    // All sparks of a burst share this origin. At the starting depth it lies at most 250 pixels
    // from the screen centre on either axis.
    const int cx = static_cast<int>(FxRandF(-100, 100));
    const int cy = static_cast<int>(FxRandF(-100, 100));
    // The number of sparks follows the frame rate: 60 frames per second give 31, and a rate of 0
    // still gives one.
    const int count = static_cast<int>(0.5f * static_cast<float>(FpsInst)) + 1;
    for (int i = 0; i < count; ++i) {
        const float a = FxRandF(0, 360), b = FxRandF(0, 360);
        Gfx_Obj* o = Fx_New(11, 0, 0, kGfxLayerBack);
        if (!o) return;
        // Two random angles make a direction on a sphere. Depth is weighted 0.1 against 0.05 for
        // the sides, so the burst is stretched towards and away from the eye.
        o->step_x = CosDeg(a) * CosDeg(b) * 0.05f;
        o->step_y = CosDeg(a) * SinDeg(b) * 0.05f;
        o->step_z = SinDeg(a) * 0.1f;
        o->delay_start = static_cast<int>(FxRandF(0, 10));
        o->alpha = 0.75f + FxRandF(0, 0.25f);
        o->state = 1;
        o->xr = static_cast<float>(cx);
        o->yr = static_cast<float>(cy);
        o->zr = kFireworkDepth;
        // For this type zoom_x is not a scale but the shrinkage so far. DrawFirework adds to it
        // and subtracts it from the size that depth gives, so it has to start at 0.
        o->zoom_x = o->zoom_y = 0;
        o->image = FxImgSpark4;
        // Fx_New was given 0, 0 as position, so the spark is projected here to have its true pixel
        // before its first move.
        ProjectFirework(*o);
    }
}

// The movement is a fixed amount per call and does not depend on frame time. step_z is at most
// 0.1, so depth changes by at most one unit per call.
void fxtype::MoveFirework(Gfx_Obj& o) {
    o.xr += 10 * o.step_x;
    o.yr += 10 * o.step_y;
    o.zr += 10 * o.step_z;
    // A spark that reaches the eye would divide by nothing: it is gone.
    if (o.zr <= 1) {
        Gfx_End(o);
        return;
    }
    ProjectFirework(o);
}

void fxtype::DrawFirework(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(o.alpha);
    // The colour is rolled again at each draw, which makes the spark flicker.
    c.SetColor(150 + FxRandI(0, 2) * 50, 200 + FxRandI(0, 2) * 50, 50 + FxRandI(0, 50));
    o.zoom_x += 0.0005f * FrameMs;
    // A spark at depth 200 starts at scale 0.5, and one at depth 100 would have 1.0. Shrinkage
    // takes off 0.5 per second, and the floor of 0 keeps the scale from turning negative.
    const float s = std::max(100.0f / o.zr - o.zoom_x, 0.0f);
    c.SetScale(s, s);
    Fx_DrawFrame(o);
    o.alpha -= 0.0007f * FrameMs;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 14: every visible cell's empty tile flies outward from the board's centre.
void Gfx_BoardTilesFlyAway(const FxTileField& f) {
    // The tiles are drawn by their top-left corner, so the image keeps its (0, 0) handle.
    const int cx = static_cast<int>(static_cast<float>(f.table_x0) + f.table_dx * 0.5f * f.cell_dx -
                                    GfxBoard.table_scroll_x);
    // Half the table's size in cells, times the cell size, gives the board's middle in screen
    // pixels. With table_y0 at 100, 8 rows of 40 pixels and no scroll, that is 260.
    const int cy = static_cast<int>(static_cast<float>(f.table_y0) + f.table_dy * 0.5f * f.cell_dy -
                                    GfxBoard.table_scroll_y);
    for (int y = 0; y < f.table_dy; ++y)
        for (int x = 0; x < f.table_dx; ++x) {
            // is_void is optional: without it no cell counts as void. Void cells get no tile.
            if (f.is_void && f.is_void(x, y)) continue;
            const int px = static_cast<int>(static_cast<float>(f.table_x0 + x * f.cell_dx) - GfxBoard.table_scroll_x);
            const int py = static_cast<int>(static_cast<float>(f.table_y0 + y * f.cell_dy) - GfxBoard.table_scroll_y);
            if (px <= 0 || px >= ScreenW || py <= 0 || py >= ScreenH) continue;
            Gfx_Obj* o = Fx_New(14, px, py, kGfxLayerBack, kGfxAllocSteal);
            // When no slot is to be had the rest of the board is given up, and tiles already made
            // fly on.
            if (!o) return;
            o->image = f.tile_empty;
            o->img_id = 0;
            o->alpha = 1;
            // The angle points from the board's centre to the tile and is kept in degrees.
            // MoveFlyingTile turns it back into radians.
            o->move_angle = std::atan2(static_cast<float>(py - cy), static_cast<float>(px - cx)) * 57.29578f;
            // Tiles farther out start faster: 300 pixels of combined horizontal and vertical
            // distance give 15 pixels per second. The acceleration of 500 soon outweighs this.
            o->move_speed = static_cast<float>(std::abs(py - cy) + std::abs(px - cx)) * 0.05f;
            // Here anim_timer is the wait in milliseconds before MoveFlyingTile lets the tile go.
            // A tile right at the centre waits 1500.
            o->anim_timer = 1000 - std::abs(py - cy) + std::abs(px - cx) + 500;
            o->state = 1000;
            o->move_accel = 500;
            o->zoom_x = GfxBoard.piece_scale_x;
            o->zoom_y = GfxBoard.piece_scale_y;
        }
}

// The tile stands still until its wait has run below zero, then speeds up along its fixed angle.
// DrawFlyingTile does not look at the wait, so the tile fades while it stands: from alpha 1 it
// lasts about 3.3 seconds in all.
void fxtype::MoveFlyingTile(Gfx_Obj& o) {
    o.anim_timer -= static_cast<int>(FrameMs);
    if (o.anim_timer >= 0) return;
    o.move_speed += o.move_accel * FrameMs / 1000.0f;
    const float rad = o.move_angle * 0.01745329f;
    o.xr += std::cos(rad) * o.move_speed * FrameMs / 1000.0f;
    o.yr += std::sin(rad) * o.move_speed * FrameMs / 1000.0f;
    o.x = Fx_ToPixel(o.xr);
    o.y = Fx_ToPixel(o.yr);
    o.zoom_x = std::min(o.zoom_x + 0.0006f * FrameMs, 2.0f);
    // From the first movement on the height follows the width, so a differing piece_scale_y shows
    // only while the tile waits.
    o.zoom_y = o.zoom_x;
}

void fxtype::DrawFlyingTile(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetAlpha(o.alpha);
    c.SetScale(o.zoom_x, o.zoom_y);
    c.SetRotation(0);
    Fx_DrawFrame(o);
    c.SetScale(1, 1);
    o.alpha -= 0.0003f * FrameMs;
    // The left and top limits allow for the top-left handle: a tile up to 60 pixels in size has
    // wholly left the screen at -60. On the right and bottom the corner itself decides.
    if (o.alpha <= 0 || o.x < -60 || o.x > ScreenW || o.y < -60 || o.y > ScreenH) Gfx_End(o);
}

// Type 15 with its own life: the end glows fade in, hold a second and fade
// out (left to the glow rules alone they would end at their first draw).
namespace {

// These phases are kept in data1, and EndGlowDraw steps through them in this order.
constexpr int kGlowFadeIn = 0, kGlowHold = 1, kGlowFadeOut = 2;

int EndGlowDraw(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetAlpha(std::min(o.alpha, 1.0f));
    // The step is a unit vector, whose two parts add up to at least 1, so the glow grows. Only one
    // born exactly at the screen centre has no step and keeps its size.
    if (std::fabs(o.step_x) + std::fabs(o.step_y) > 0.75f) o.zoom_x = std::min(o.zoom_x + 0.00015f * FrameMs, 1.0f);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    c.SetScale(o.zoom_x, o.zoom_x);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    switch (o.data1) {
        case kGlowFadeIn:
            o.alpha += FrameSec / 0.6f;
            if (o.alpha >= 1) {
                o.alpha = 1;
                o.data1 = kGlowHold;
                o.anim_timer = 1000;
            }
            break;
        case kGlowHold:
            o.anim_timer -= static_cast<int>(FrameMs);
            if (o.anim_timer <= 0) o.data1 = kGlowFadeOut;
            break;
        default:
            o.alpha -= FrameSec / 0.8f;
            if (o.alpha <= 0.01f) Gfx_End(o);
    }
    c.SetScale(1, 1);
    c.SetRotation(0);
    c.SetColor(255, 255, 255);
    return 0;
}

// The step stays constant, unlike in fxtype::MoveGlow, so a glow drifts outward one unit per call.
int EndGlowMove(Gfx_Obj& o) {
    o.xr += o.step_x;
    o.yr += o.step_y;
    Fx_ScreenPos(o);
    return 0;
}

}  // namespace

void Gfx_EndLevelGlows() {
    // Gives one to three glows per call: 20 frames per second make 0.07 * 20 = 1.4 and so 2 glows,
    // while 60 hit the cap of 2 and make 3.
    const int count = static_cast<int>(std::min(0.07f * static_cast<float>(FpsInst), 2.0f)) + 1;
    for (int i = 0; i < count; ++i) {
        const int x = FxRandI(200, ScreenW - 200), y = FxRandI(200, ScreenH - 200);
        Gfx_Obj* o = Fx_New(15, x, y, kGfxLayerBack);
        if (!o) return;
        const float dx = static_cast<float>(x - ScreenCX), dy = static_cast<float>(y - ScreenCY);
        // The lower limit of 1 avoids dividing by zero when the glow is placed exactly at the
        // centre.
        const float len = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
        o->step_x = dx / len;
        o->step_y = dy / len;
        o->state = 0;
        o->alpha = 0;
        o->zoom_x = o->zoom_y = 0.1f;
        o->Fadeout = 0.1f;
        o->delay_start = FxRandI(0, 1500);
        o->image = FxImgHalo1;
        Fx_Tint(*o, static_cast<float>(50 + FxRandI(0, 155)), static_cast<float>(FxRandI(0, 255)),
                static_cast<float>(50 + FxRandI(0, 155)));
        o->data1 = kGlowFadeIn;
        o->move_fn = EndGlowMove;
        o->draw_fn = EndGlowDraw;
    }
}

// Type 19: sparks from every matched cell toward the first hammer's gauge.
const int* Gfx_HammerSparkTint(int match_colour) {
    static const int kTints[8][3] = {{255, 255, 255}, {255, 255, 255}, {255, 60, 60},  {220, 150, 50},
                                     {220, 220, 50},  {50, 250, 70},   {22, 80, 250},  {250, 50, 250}};
    // Colours outside 1 to 7 fall back to entry 0, which is white. The table is static, so the
    // returned pointer to three ints stays valid and must not be freed.
    return kTints[match_colour >= 1 && match_colour <= 7 ? match_colour : 0];
}

void Gfx_HammerPointSparks(float scale, int count, const FxHammerSparkSource& src) {
    const int tx = src.hammer.x + 33, ty = src.hammer.y + 45;
    const int* tint = Gfx_HammerSparkTint(src.match_colour);
    for (const Point& c : src.cell_centres) {
        // The angle is rolled once per cell, with up to one degree of scatter. All sparks of that
        // cell fly parallel, though their starting points differ.
        const float angle =
            std::atan2(static_cast<float>(ty - c.y), static_cast<float>(tx - c.x)) * 57.29578f + FxRandF(-1, 1);
        // The bound is inclusive, so each cell makes count + 1 sparks: 3 cells with a count of 4
        // give 15, if slots last.
        for (int i = 0; i <= count; ++i) {
            const int x = static_cast<int>(static_cast<float>(c.x) + FxRandF(-1, 1) * static_cast<float>(FxRandI(1, 16) + 16));
            const int y = static_cast<int>(static_cast<float>(c.y) + FxRandF(-1, 1) * static_cast<float>(FxRandI(1, 16) + 16));
            Gfx_Obj* o = Fx_New(19, x, y, kGfxLayerFront);
            if (!o) return;
            Fx_Tint(*o, static_cast<float>(tint[0] + FxRandI(-50, 50)), static_cast<float>(tint[1] + FxRandI(-50, 50)),
                    static_cast<float>(tint[2] + FxRandI(-50, 50)));
            o->delay_start = static_cast<int>(1000 + FxRandF(0, 500));
            o->move_angle = angle;
            o->spd_x = std::cos(angle * 0.01745329f);
            o->spd_y = std::sin(angle * 0.01745329f);
            o->move_speed = static_cast<float>(FxRandI(300, 400));
            o->alpha = 0.5f + static_cast<float>(FxRandI(1, 50)) * 0.01f;
            // The division is between integers, so the size drops in whole steps. With scale 2 the
            // roll is 1 to 10 and takes off 0 or 1; with scale 1 it is 1 to 5 and takes off
            // nothing.
            o->scale = scale - static_cast<float>(FxRandI(1, static_cast<int>(5 * scale)) / 7);
            o->image = FxImgSpark9;
            o->img_count = 32;
            o->img_id = static_cast<float>(FxRandI(0, 31));
            o->anim_period = 5;
            o->anim_timer = 0;
            // The target travels with the spark because MoveHammerSpark needs it to work out the
            // fade.
            o->data1 = tx;
            o->data2 = ty;
        }
    }
}

// The distance to the target sets alpha anew at each move: 1000 pixels give 0.5 and 100 give 0.05.
// Reaching the gauge does not end the spark; only leaving the screen does so here.
void fxtype::MoveHammerSpark(Gfx_Obj& o) {
    Fx_Heading(o, 0.0f);
    Fx_ScreenPos(o);
    if (Fx_OffScreen(o)) {
        Gfx_End(o);
        return;
    }
    // Fades as it nears the gauge, and shows again should it fly past.
    o.alpha = std::min(static_cast<float>(std::abs(o.data1 - o.x) + std::abs(o.data2 - o.y)) * 0.0005f, 1.0f);
}

void fxtype::DrawHammerSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    // Overrides the speed of 300 to 400 given at creation, so that value counts only for moves
    // before the first draw.
    o.move_speed = 600;
    c.SetAlpha(o.alpha);
    c.SetBlend(4);
    c.SetScale(o.scale, o.scale);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
    c.SetColor(255, 255, 255);
    o.anim_timer -= static_cast<int>(FrameMs);
    // At most one frame is advanced per draw. With a period of 5 and frames of 16 ms the timer
    // runs out each time, so the picture changes at every draw.
    if (o.anim_timer < 0) {
        o.img_id += 1;
        if (o.img_id >= static_cast<float>(o.img_count)) o.img_id = 0;
        o.anim_timer = o.anim_period;
    }
}
