// Effects of the spells, the level-won dialog and the goddess: directed
// sparks and puff rings, chroma sparks, halo bursts, lightning, bomb shards
// and halos, square highlights and the rings of rockets and hammers.
#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_new.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

// Type 18.
Gfx_Obj* Gfx_CreateDirSpark(int x, int y, float angle, float speed, float acceleration, int kind, float alpha,
                            float fade, float zoom, int layer, int mode) {
    // A mode other than kGfxAllocSteal is treated as kGfxAllocFree.
    Gfx_Obj* o = Fx_New(18, x, y, layer, mode == kGfxAllocSteal ? kGfxAllocSteal : kGfxAllocFree);
    if (!o) return nullptr;
    o->move_speed = speed;
    o->move_angle = std::fmod(angle, 360.0f);
    o->move_accel = acceleration;
    o->zoom_x = o->zoom_y = zoom;
    o->spd_x = CosDeg(static_cast<float>(static_cast<int>(angle)));
    o->spd_y = SinDeg(static_cast<float>(static_cast<int>(angle)));
    o->alpha = alpha;
    o->Fadeout = fade;
    o->image = FxImgSpark9;
    o->img_count = 32;
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->anim_period = 32;
    // Gfx_SetKindColour writes the GfxKind globals the tint reads, so it has to come first; the
    // globals keep this kind's colour afterwards.
    Gfx_SetKindColour(kind);
    Fx_Tint(*o, static_cast<float>(GfxKindR), static_cast<float>(GfxKindG), static_cast<float>(GfxKindB));
    return o;
}

namespace {

// A ring particle of the goddess: placed on a circle, leaving outward.
Gfx_Obj* RingParticle(int x, int y, int a, float radius, int layer, const plat::ImageRef& image, float zoom,
                      int period) {
    // The wrapped angle indexes the tables, so a may run over several turns: 1430 points the same
    // way as 350.
    const int t = WrapDegree(a);
    Gfx_Obj* o = Fx_New(18, static_cast<int>(static_cast<float>(x) + radius * CosTable[t]),
                        static_cast<int>(static_cast<float>(y) + radius * SinTable[t]), layer);
    if (!o) return nullptr;
    o->spd_x = 5 * CosTable[t];
    o->spd_y = 5 * SinTable[t];
    o->move_speed = 5;
    o->alpha = 1;
    o->move_accel = 0;
    o->zoom_x = o->zoom_y = zoom;
    o->rotate_angle = static_cast<float>((a + 90) % 360);
    o->state = 3;
    o->Fadeout = 0.00015f;
    o->image = image;
    // Both strips hold 32 frames: the frame wraps at the strip's own count.
    o->img_count = 32;
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->anim_period = period;
    return o;
}

}  // namespace

void Gfx_UnlockSparks(int x, int y, int layer) {
    for (int a = 0; a <= 1430; a += 10) {
        Gfx_Obj* o = RingParticle(x, y, a, 16, layer, FxImgSpark9, 2, 16);
        // A full pool ends the ring early; the sparks already made stay.
        if (!o) return;
        // Delays grow by 60 from spark to spark, so the 144 sparks go round the circle four times,
        // 2160 a turn, with the last at 8580.
        o->delay_start = 6 * a;
        Fx_Tint(*o, static_cast<float>(FxRandI(1, 255)), static_cast<float>(FxRandI(1, 255)),
                static_cast<float>(FxRandI(1, 255)));
    }
}

void Gfx_PuffRing(int x, int y, int layer, int red, int green, int blue) {
    for (int a = 0; a <= 350; a += 10) {
        Gfx_Obj* o = RingParticle(x, y, a, 100, layer, FxImgPuffball, 3, 10);
        if (!o) return;
        Fx_Tint(*o, static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    }
}

// Type 31: a star of sparks bursting from a piece the Chroma Frenzy turns.
void Gfx_ChromaSpark(int x, int y, Piece* piece) {
    // Steps of 31 to 50 degrees give 8 to 12 sparks, spaced unevenly.
    for (int a = 0; a < 360; a += 30 + FxRandI(1, 20)) {
        Gfx_Obj* o = Fx_New(31, x, y, kGfxLayerMid);
        if (!o) return;
        o->Mother_pc = piece;
        // The piece may be null; the key then stays as Fx_New left it, as it does when no
        // piece_key function is set.
        if (piece && GfxBoard.piece_key) o->mother_key = GfxBoard.piece_key(piece);
        o->spd_x = 3 * CosDeg(static_cast<float>(a));
        o->spd_y = 3 * SinDeg(static_cast<float>(a));
        Fx_Tint(*o, static_cast<float>(FxRandI(1, 255)), static_cast<float>(FxRandI(1, 255)),
                static_cast<float>(FxRandI(1, 255)));
        o->zoom_x = o->zoom_y = 0.8f;
        o->delay_start = FxRandI(1, 50);
        o->alpha = 1;
        o->rotate_angle = static_cast<float>((a + 90) % 360);
        o->state = 1;
        o->image = FxImgSpark19;
        o->Fadeout = 1;  // seconds of full light
    }
}

void fxtype::MoveChromaSpark(Gfx_Obj& o) {
    // Speed is added per call, not per second. With the factor of 0.98 below, the steps add up to
    // less than 3 / 0.02 = 150, which bounds how far a spark can travel.
    o.xr += o.spd_x;
    o.yr += o.spd_y;
    Fx_BoardPos(o);
    o.spd_x *= 0.98f;
    o.spd_y *= 0.98f;
    // With FpsInst at 40 or less no trail is made, which spares slow frames; above that about half
    // of the moves leave a spark.
    if (FpsInst > 40 && FxRandI(1, 100) > 50)
        Gfx_CreateSpinningTinted(FxImgSpark19, 45, o.x, o.y, o.Red, o.Green, o.Blue, FxRandF(0.5f, 1),
                                 FxRandF(0.85f, 1), 50, 1000, kGfxLayerMid);
}

void fxtype::DrawChromaSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    // Two pictures are drawn at one point. The first uses the colour, scale and rotation the
    // canvas already has; the tinted one sets its own.
    c.SetAlpha(o.alpha);
    c.SetBlend(4);
    c.DrawImage(FxImgSpark18.get(), static_cast<float>(o.x), static_cast<float>(o.y), static_cast<int>(o.img_id));
    o.img_id = std::fmod(o.img_id + 20 * FrameSec, 24.0f);
    c.SetBlend(3);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    c.SetScale(o.zoom_x, o.zoom_y);
    c.SetRotation(o.rotate_angle);
    c.DrawImage(o.image.get(), static_cast<float>(o.x), static_cast<float>(o.y), 0);
    // Fadeout is a countdown in seconds here, not a rate. After one second of full light alpha
    // falls by 3 a second, so a spark ends after about 1.33 seconds.
    o.Fadeout -= FrameSec;
    if (o.Fadeout <= 0) {
        o.alpha -= 3 * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Type 32.
Gfx_Obj* Gfx_HaloBurst(const plat::ImageRef& image, int x, int y, float alpha, float zoom, float rotate_speed,
                       float rotate_accel, int layer) {
    return Gfx_CreateSpinning(image, 32, x, y, alpha, zoom, rotate_speed, rotate_accel, layer);
}

void fxtype::DrawHaloBurst(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetColor(255, 255, 255);
    // Alpha may pass 1 while the halo grows. The canvas gets it capped, and the surplus lengthens
    // the fade.
    c.SetAlpha(std::min(o.alpha, 1.0f));
    c.SetScale(o.zoom_x, o.zoom_y);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    Fx_Spin(o);
    // State 1 swells until zoom reaches 1. From zoom 0.5 and alpha 1 that takes 200 ms and brings
    // alpha to about 1.29, so the second phase needs some 643 ms to reach zero.
    if (o.state == 1) {
        o.alpha += FrameMs / 700.0f;
        o.zoom_x = o.zoom_y = o.zoom_x + FrameMs / 400.0f;
        if (o.zoom_x >= 1) o.state = 2;
        return;
    }
    o.alpha -= FrameMs / 500.0f;
    o.zoom_x = o.zoom_y = o.zoom_x + FrameMs / 2000.0f;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 42: a jagged bolt of flash segments that grow out of one point and flicker.
void Gfx_LightningBolt(float size, float angle, int x, int y) {
    struct Variant {
        float hx, hy;
    };
    static const Variant kHandles[4] = {{9, 28}, {7, 29}, {11, 29}, {10, 19}};
    // 11 to 17 segments, the first with the caller's size and angle. The later ones are small and
    // turn 30 to 90 degrees on from the one before.
    const int segments = FxRandI(10, 16) + 1;
    for (int i = 0; i < segments; ++i) {
        const int v = FxRandI(0, 3);
        float growth = 1;
        if (i == 0) {
            // Growth is zoom per millisecond: the first segment takes 49 ms to get from 0.01 to a
            // size of 0.5, while at 1 the others are full size within a millisecond.
            growth = 0.01f;
        } else {
            size = FxRandF(0.1f, 0.22f);
            angle = std::fmod(angle + FxRandF(30, 90), 360.0f);
        }
        Gfx_Obj* o = Fx_New(42, x, y, kGfxLayerFront);
        if (!o) return;
        o->image = FxImgFlashes;
        o->zoom_x = o->zoom_y = 0.01f;
        o->scale = size;
        // For this type step_x and step_y carry the picture's handle, not a movement.
        o->step_x = kHandles[v].hx;
        o->step_y = kHandles[v].hy;
        o->alpha = FxRandF(0.8f, 1);
        o->rotate_angle = angle;
        o->move_speed = growth;
        o->anim_timer = FxRandI(200, 500);
        o->img_id = static_cast<float>(v);
    }
}

void fxtype::DrawLightning(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    // The segments share one picture but differ in handle, so the handle is set again before each
    // draw.
    c.SetHandle(o.image.get(), o.step_x, o.step_y);
    c.SetAlpha(o.alpha);
    if (o.zoom_x < o.scale) o.zoom_x = std::min(o.zoom_x + o.move_speed * FrameMs, o.scale);
    c.SetScale(o.zoom_x, o.zoom_x);
    Fx_Spin(o);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    o.alpha -= FrameMs / 1500.0f;
    o.anim_timer -= static_cast<int>(FrameMs);
    if (o.anim_timer <= 0) {
        o.anim_timer = FxRandI(20, 150);
        o.img_id = static_cast<float>(FxRandI(0, 3));
    }
    if (o.alpha <= 0.1f) Gfx_End(o);
}

// Type 46: the Bomb spell's shards and the board's square highlight.
void Gfx_BombShard(int x, int y, int step, float zoom, float speed, float fade) {
    if (step < 1) return;  // the angle would never reach the full circle
    // The gap is between step + 1 and 2 x step degrees: step 20 gives 21 to 40, so 9 to 18 shards.
    // A shard's delay equals its angle, so the burst runs round the circle.
    for (int a = 0; a < 360; a += step + FxRandI(1, step)) {
        Gfx_Obj* o = Fx_New(46, x, y, kGfxLayerMid);
        if (!o) return;
        o->image = FxImgTilePart1;
        o->img_count = 30;
        o->img_id = static_cast<float>(FxRandI(1, 29));
        o->delay_start = a;
        o->rotate_speed = static_cast<float>(FxRandI(21, 50));
        o->rotate_accel = static_cast<float>(FxRandI(101, 250));
        o->step_x = speed * CosDeg(static_cast<float>(a % 360));
        o->step_y = speed * SinDeg(static_cast<float>(a % 360));
        o->alpha = 1;
        o->move_accel = speed + FxRandF(0, 0.2f);
        o->zoom_x = o->zoom_y = zoom;
        o->rotate_angle = static_cast<float>((a + 90) % 360);
        o->state = 1;
        o->Fadeout = fade;
    }
}

void Gfx_SquareHighlight(int x, int y, int n) {
    // Whole-number division: n up to 7 starts at 0.5, 8 to 15 at 1.
    float alpha = std::max(static_cast<float>(n / 8), 0.5f);
    float zoom = GfxBoard.piece_scale_x - 0.1f;
    float r = 255, g = 255, b = 255;
    // Makes n + 1 squares that grow, dim down to a floor and start ever later. At k = 3 with n = 5
    // alpha has stopped at 0.25, zoom is 0.36 above the start, the colour is 225, 165, 105 and the
    // delay 900.
    for (int k = 0; k <= n; ++k) {
        if (k > 0) {
            alpha = std::max(alpha - 0.1f, 0.25f);
            zoom += 0.12f;
            r = std::max(r - 10, 150.0f);
            g = std::max(g - 30, 50.0f);
            b = std::max(b - 50, 15.0f);
        }
        if (!Gfx_CreateParticle(46, FxImgSquareHighlight, nullptr, x, y, alpha, zoom, 300 * k, 32, 0, 0, 0, 0,
                                0.3f, 10 + 10 * k, r, g, b, kGfxLayerBack))
            return;
    }
}

void fxtype::DrawShard(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    Fx_Spin(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    // Fadeout is alpha per second: 0.5 takes a shard from 1 to nothing in 2 seconds.
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 47: the Bomb spell's halos swell and fade.
void fxtype::DrawBombHalo(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(o.alpha);
    // Zoom and alpha change at the same 0.001 per millisecond, so a halo starting at alpha 1 grows
    // by 1 in its one second; the cap of 3 matters for starts above 2.
    o.zoom_x = o.zoom_y = std::min(o.zoom_x + 0.001f * FrameMs, 3.0f);
    c.SetScale(o.zoom_x, o.zoom_x);
    Fx_Spin(o);
    c.SetRotation(o.rotate_angle);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
    o.alpha -= 0.001f * FrameMs;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 49: rings of rockets, hammers and the tutorial arrow; the frame stops at the strip's last.
void fxtype::DrawRingParticle(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(o.alpha);
    o.zoom_x = o.zoom_y = o.zoom_x + 2 * FrameSec;
    c.SetScale(o.zoom_x, o.zoom_x);
    Fx_Spin(o);
    c.SetRotation(o.rotate_angle);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
    // The frame holds at the last instead of looping: 32 frames at 40 a second stop after 0.775
    // seconds. The outer max keeps an img_count of 0 from giving frame -1.
    o.img_id = std::max(std::min(o.img_id + static_cast<float>(o.anim_timer) * FrameSec,
                                 static_cast<float>(o.img_count - 1)),
                        0.0f);
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0 || o.zoom_x <= 0.05f) Gfx_End(o);
}
