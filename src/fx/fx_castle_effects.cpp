// The sparks that rise from a completed castle, their trails, and the
// bursts of colour sparks they end in.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_new.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

namespace {

// Sends tinted sparks up from the middle of the screen and ends them in a halo and a burst of
// colour sparks. The creators fill in pooled objects; the move functions then shift them, drop
// trail sparks and end those that leave the limits here, while the draw functions also spin and
// fade them and end them at zero alpha. The castle spark's draw is what starts the final burst.
// The limits reach 50 pixels above the screen but none below or to the right.
bool OutsideSparkLimits(const Gfx_Obj& o) { return o.x < -20 || o.x > ScreenW || o.y < -50 || o.y > ScreenH; }

}  // namespace

// Types 38 and 41: one spark per castle part, on the part's own depth, so it
// shows among the display lists while the layer timer runs.
void Gfx_CastleElemSparks(int duration, const std::vector<int>& part_depths) {
    int k = 0;
    for (int depth : part_depths) {
        std::printf("elem Z %d\n", depth);
        // On an 800 x 600 screen this starts sparks at x from about 201 to 600 and y from about
        // 301 to 390.
        const int x = static_cast<int>(static_cast<float>(FxRandI(1, static_cast<int>(0.5f * ScreenW))) + 0.25f * ScreenW);
        const int y = static_cast<int>(static_cast<float>(FxRandI(1, static_cast<int>(0.15f * ScreenH))) + 0.5f * ScreenH);
        Gfx_Obj* o = Fx_New(38, x, y, depth);
        if (!o) break;
        // The max keeps the random range from turning upside down when duration is zero or
        // negative.
        o->delay_start = FxRandI(1, std::max(duration, 1));
        o->image = FxImgSpark18;
        o->zoom_x = o->zoom_y = FxRandF(0.75f, 0.85f);
        // Screen y grows downward, so 270 degrees is straight up; 251 to 295 gives a narrow upward
        // fan.
        const float g = static_cast<float>(250 + FxRandI(1, 45));
        const float v = 2 + FxRandF(0, 2);
        o->step_x = v * CosDeg(g);
        o->step_y = v * SinDeg(g);
        o->alpha = 0.8f + FxRandF(0, 0.2f);
        o->move_accel = 0.6f + FxRandF(0, 0.2f);
        Fx_Tint(*o, static_cast<float>(150 + FxRandI(1, 100)), static_cast<float>(50 + FxRandI(1, 100)),
                static_cast<float>(10 + FxRandI(1, 50)));
        o->img_count = 24;
        o->anim_timer = 50;
        o->rotate_angle = static_cast<float>((k + 90) % 360);
        o->rotate_speed = 100;
        o->state = 8;
        o->Fadeout = 0.5f;
        k += 8;
    }
    std::fflush(stdout);
}

void fxtype::MoveCastleSpark(Gfx_Obj& o) {
    Fx_Fall(o);
    Fx_BoardPos(o);
    // The return matters: an ended spark must not go on to place a trail.
    if (OutsideSparkLimits(o)) {
        Gfx_End(o);
        return;
    }
    if (o.name == 38)
        Gfx_CreateTrailSpark(FxImgSpark8, 41, o.x, o.y, o.z_order, 0.4f, 32, 50, FxRandF(0.85f, 1), 4, 0.5f);
}

void fxtype::DrawCastleSpark(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    FxCanvas& c = Gfx_Canvas();
    // A white core at three quarters of the zoom goes over the tinted sprite just drawn.
    c.SetColor(255, 255, 255);
    c.SetScale(0.75f * o.zoom_x, 0.75f * o.zoom_y);
    c.DrawImage(FxImgSpark6.get(), static_cast<float>(o.x), static_cast<float>(o.y), 0);
    o.rotate_angle += std::fmod(o.rotate_speed * FrameSec, 360.0f);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    // Alpha holds until state runs down to 0, then drops by 2 a second: a spark at 0.8 is gone in
    // about 0.4 seconds.
    if (o.state > 0) return;
    o.alpha -= 2 * FrameSec;
    if (o.alpha > 0) return;
    // Copied before Gfx_End, since an ended pooled object should not be read and the two bursts
    // take objects of their own.
    const int x = o.x, y = o.y, layer = o.z_order;
    Gfx_End(o);
    Gfx_HaloBurst(FxImgHalo1, x, y, 0.5f, 0.05f, 0, 0, layer);
    Gfx_ColourSparkBurst(x, y, 0.3f, layer);
}

void fxtype::DrawCastleTrail(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 40.
void Gfx_ColourSparkBurst(int x, int y, float density, int layer) {
    const int count = Fx_BurstCount(density, 3);
    for (int i = 1; i <= count; ++i) {
        Gfx_Obj* o = Fx_New(40, x, y, layer);
        if (!o) return;
        o->rotate_angle = static_cast<float>(FxRandI(1, 359));
        // The step is fixed with the frame time at birth: with 0.02 second frames it is 0.82 to 1
        // pixel.
        const float speed = static_cast<float>(40 + FxRandI(1, 10)) * FrameSec;
        o->step_x = CosDeg(o->rotate_angle) * speed;
        o->step_y = SinDeg(o->rotate_angle) * speed;
        Fx_Tint(*o, static_cast<float>(FxRandI(1, 255)), static_cast<float>(FxRandI(1, 255)),
                static_cast<float>(FxRandI(1, 255)));
        o->move_accel = 0.3f + static_cast<float>(FxRandI(0, 100)) * 0.002f;
        o->zoom_x = o->zoom_y = 0.75f + FxRandF(0, 0.5f);
        o->delay_start = static_cast<int>(FxRandF(0, 10));
        o->image = FxImgSpark4;
        o->alpha = 0.75f + FxRandF(0, 0.25f);
        o->Fadeout = 0.5f;
    }
}

void fxtype::MoveColourSpark(Gfx_Obj& o) {
    Fx_Fall(o);
    Fx_BoardPos(o);
    if (OutsideSparkLimits(o)) {
        Gfx_End(o);
        return;
    }
    // About every second update leaves a trail spark, which keeps the number of pooled objects
    // down.
    if (FxRandI(1, 100) > 50)
        Gfx_CreateTrailSpark(FxImgSpark8, 41, o.x, o.y, o.z_order, 0.15f, 32, 40, FxRandF(0.85f, 1), 2, 2);
}

void fxtype::DrawColourSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(std::min(o.alpha, 1.0f));
    o.scale = -0.1f + 0.05f * WaveCos;
    c.SetScale(o.zoom_x + o.scale, o.zoom_y + o.scale);
    o.rotate_angle += o.rotate_accel * FrameMs;
    // Grows per draw and not per second, so the spin rate doubles after about 70 draws whatever
    // the frame time.
    o.rotate_accel *= 1.01f;
    c.SetRotation(o.rotate_angle);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
    // Alpha first climbs by 1 a second, so a start of 0.75 takes 250 ms to peak. The second test
    // is no else: fading begins in the same draw that sets state 2.
    if (o.state <= 1) {
        o.alpha += 0.001f * FrameMs;
        if (o.alpha >= 1) o.state = 2;
    }
    if (o.state == 2) {
        o.alpha -= o.Fadeout * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}
