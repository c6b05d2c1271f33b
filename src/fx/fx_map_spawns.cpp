// What the map effects spawn: caption sparks and tiles, bottom-line puffs,
// hourglass puffs, time-stop rings and fireball sparks, with the built-in
// behaviour of those types.
#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_rules.h"

namespace {

// A spawned effect at the current map pixel. A stolen slot starts from a
// fresh record, so nothing of the effect it was leaks into the new one.
Gfx_Obj* Spawn(int type, int mode, int layer) {
    // Returns null when no slot is given. Part_number is carried over the reset because it belongs
    // to the slot and not to the effect. Whatever a caller does not set keeps the record's
    // default.
    Gfx_Obj* o = Gfx_Alloc(mode);
    if (!o) return nullptr;
    int slot = o->Part_number;
    *o = Gfx_Obj{};
    o->Part_number = slot;
    o->name = type;
    o->x = MapFxX;
    o->y = MapFxY;
    o->xr = static_cast<float>(MapFxX);
    o->yr = static_cast<float>(MapFxY);
    o->z_order = layer;
    return o;
}

void Tint(Gfx_Obj& o, int r, int g, int b) {
    o.Red = static_cast<float>(r);
    o.Green = static_cast<float>(g);
    o.Blue = static_cast<float>(b);
}

// Starts two column sweeps at the same height, one at x = 50 and one at three quarters of the
// screen width, which is 960 on a width of 1280. Each map pixel covers 4 screen pixels. l3_density
// is the density of the whole effect and so thins all three bands.
void CaptionTexts(const plat::ImageRef (&images)[2], int y, int l3_density, MapFxCallback c1, MapFxCallback c2,
                  MapFxCallback c3) {
    const float xs[2] = {50.0f, static_cast<float>(static_cast<int>(0.75f * static_cast<float>(ScreenW)))};
    for (int i = 0; i < 2; ++i)
        MapEffect_Create(images[i], 245, 254, 255, c1, c2, c3, MapEffect_NoOp, 1, xs[i], static_cast<float>(y), 0, 0,
                         4, 0, l3_density, 40, 1, 0, 0, 0);
}

}  // namespace

// Density applies to a whole effect, so sparks and tiles need separate sweeps over the same
// images. The brighter two bands give a spark at each pixel, and the darkest gives a tile at about
// one pixel in four.
void Gfx_WinTextEffect() {
    CaptionTexts(FxImgWinText, 45, 1, MapEffect_NoOp, WinText_SpawnSpark, WinText_SpawnSpark);
    CaptionTexts(FxImgWinText, 45, 4, WinText_SpawnTile, MapEffect_NoOp, MapEffect_NoOp);
}

void Gfx_LoseTextEffect() {
    CaptionTexts(FxImgLoseText, 50, 2, LoseText_SpawnSpark, LoseText_SpawnSpark, LoseText_SpawnSpark);
}

void WinText_SpawnSpark() {
    Gfx_Obj* o = Spawn(51, kGfxAllocSteal, kGfxLayerMid);
    if (!o) return;
    o->image = FxImgSpark18;
    o->img_count = 24;
    o->img_id = static_cast<float>(FxRandI(0, 23));
    o->spd_x = FxRandF(-0.005f, 0.005f);
    o->spd_y = FxRandF(0.075f, 0.1f);
    o->zoom_x = o->zoom_y = 1;
    // The spark starts faint, at no more than 0.2. DrawCaptionSpark raises its alpha while state
    // is 5 or more.
    o->alpha = 0.2f * MapFxIntensity;
    o->anim_timer = 20;
    o->Fadeout = 0.001f;
    o->state = 10;
    o->move_accel = 5;
    Tint(*o, FxRandI(1, 100), 50, FxRandI(201, 250));
}

void WinText_SpawnTile() {
    if (!GfxBoard.gem_tile_strip) return;
    // The remainder keeps the sum below 7 and the floor lifts it to 1, so the colour is 1 to 6.
    // Intensity 0.5 gives 4.5 and colour 4 with the timer at 0; with the timer at 4, 8.5 wraps to
    // 1.5 and gives colour 1. The timer thus shifts the colours across the caption.
    int colour = static_cast<int>(std::max(
        std::min(std::fmod(std::max(9.0f * MapFxIntensity, 1.0f) + static_cast<float>(GfxBoard.end_screen_text_timer),
                           7.0f),
                 7.0f),
        1.0f));
    int frames = 0;
    plat::ImageRef strip = GfxBoard.gem_tile_strip(colour, &frames);
    // Tested before Spawn, so that a missing strip does not cost a slot.
    if (!strip) return;
    Gfx_Obj* o = Spawn(15, kGfxAllocEven, kGfxLayerMid);
    if (!o) return;
    o->image = strip;
    o->img_count = frames;
    // A strip of one frame has no range from 1 to frames - 1 to roll in, so it uses frame 0.
    o->img_id = static_cast<float>(frames > 1 ? FxRandI(1, frames - 1) : 0);
    o->anim_timer = FxRandI(36, 55);
    o->spd_x = FxRandF(-0.3f, 0.3f);
    o->spd_y = FxRandF(-0.3f, 0.3f);
    o->zoom_x = o->zoom_y = 0.2f + FxRandF(0.0f, 0.1f);
    o->delay_start = FxRandI(1001, 4000);
    o->alpha = 0;
    // Above 9, MoveGlow leaves the step alone, so spd_x and spd_y do not act yet. DrawGlow
    // meanwhile raises alpha from 0 to 1 in about 0.7 seconds.
    o->state = 10;
    o->Fadeout = 0.00015f;
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->rotate_speed = 5;
    o->rotate_accel = static_cast<float>(FxRandI(11, 20));
    Tint(*o, 255, 255, 255);
}

// All three bands of the lose caption come here. Intensity is relative to each band's own limit,
// so the starting alpha stays at or below 0.15.
void LoseText_SpawnSpark() {
    Gfx_Obj* o = Spawn(51, kGfxAllocFree, kGfxLayerMid);
    if (!o) return;
    o->image = FxImgSparkFrame;
    o->img_count = 32;
    o->img_id = static_cast<float>(FxRandI(0, 31));
    o->rotate_speed = 2;
    o->rotate_accel = 10;
    o->spd_x = FxRandF(-0.05f, 0.05f);
    o->spd_y = FxRandF(-0.075f, 0.075f);
    o->zoom_x = o->zoom_y = 1;
    o->alpha = 0.15f * MapFxIntensity;
    o->anim_timer = 10;
    o->Fadeout = 0.003f;
    o->state = 9;
    o->move_accel = 5;
    Tint(*o, FxRandI(156, 205), 50, FxRandI(101, 150));
}

void BottomPiece_SpawnPuff() {
    // The origin of the running effect is needed below, and outside a sweep there is none.
    if (!MapFxCurrent) return;
    Gfx_Obj* o = Spawn(51, kGfxAllocFree, kGfxLayerMid);
    if (!o) return;
    o->image = FxImgPuffball;
    o->img_count = 32;
    o->img_id = static_cast<float>(FxRandI(0, 31));
    o->rotate_speed = 10;
    o->rotate_accel = 50;
    // The step points away from a spot 50 pixels left of and 200 below the effect's origin, and
    // grows with the distance: 100 pixels give 0.7. The opposite value goes into spd_x and spd_y.
    o->step_x = static_cast<float>(MapFxX - static_cast<int>(MapFxCurrent->X - 50)) * 0.007f;
    o->step_y = static_cast<float>(MapFxY - static_cast<int>(MapFxCurrent->Y + 200)) * 0.007f;
    o->spd_x = -o->step_x;
    o->spd_y = -o->step_y;
    o->zoom_x = o->zoom_y = 0.81f;
    o->alpha = MapFxIntensity;
    o->anim_timer = 15;
    o->Fadeout = 0.0075f;
    o->state = 5;
    o->move_accel = 2;
    Tint(*o, FxRandI(56, 205), FxRandI(51, 200), FxRandI(51, 100));
}

void Hourglass_SpawnPuff() {
    Gfx_Obj* o = Spawn(18, kGfxAllocFree, kGfxLayerFront);
    if (!o) return;
    // The puffs leave from this fixed point, moved by the size of the map being swept.
    float cx = 697.0f + static_cast<float>(MapFxWidth);
    float cy = 414.0f + static_cast<float>(MapFxHeight);
    o->image = FxImgPuffball;
    // The frame time at the moment of spawning goes into the velocity. A pixel 40 away from the
    // centre at 60 frames per second gets 40 / 60 * 15 = 10.
    o->spd_x = (static_cast<float>(MapFxX) - cx) * FrameSec * 15.0f;
    o->spd_y = (static_cast<float>(MapFxY) - cy) * FrameSec * 15.0f;
    o->move_speed = 5;
    o->move_accel = 0;
    Tint(*o, 255, 0, 0);
    o->zoom_x = o->zoom_y = 1;
    o->alpha = 1;
    o->rotate_angle = 90;
    o->state = 3;
    o->Fadeout = 0.0003f;
    o->img_count = 32;
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->anim_period = 15;
}

void TimeStop_SpawnRing() {
    // Rolled once, so that the back and front rings start on the same frame.
    int frame = FxRandI(1, 31);
    struct Ring {
        const plat::ImageRef* image;
        int layer;
        float alpha;
    };
    const Ring rings[2] = {{&FxImgRingFreezeBack, kGfxLayerBack, 0.4f}, {&FxImgRingStarsFront, kGfxLayerFront, 0.75f}};
    for (const Ring& ring : rings) {
        Gfx_Obj* o = Spawn(44, kGfxAllocFree, ring.layer);
        // If the second slot is refused, the back ring stays on its own.
        if (!o) return;
        // The width follows the length of the bright run: a run of 80 gives zoom 2 across and 4
        // down.
        o->zoom_x = static_cast<float>(MapFxRun) / 40.0f;
        o->zoom_y = 2.0f * o->zoom_x;
        o->state = FxRandI(2, 100);
        o->img_count = 32;
        o->img_id = static_cast<float>(frame);
        // DrawTimeStopRing uses this as animation speed in frames per second. Each ring rolls its
        // own, so the pair can drift out of step.
        o->rotate_accel = static_cast<float>(FxRandI(10, 20));
        o->image = *ring.image;
        o->alpha = ring.alpha;
        o->Red = o->Green = o->Blue = 255;
    }
}

void Fireball_SpawnEmber() {
    Gfx_CreateDrifting(FxImgSpark17, 43, MapFxX, MapFxY, 0, 0, 0, 0.75f * MapFxIntensity, 0.2f + FxRandF(0.0f, 0.3f),
                       kGfxLayerMid, 1);
}

void Fireball_SpawnSpark() {
    Gfx_CreateDrifting(FxImgSpark10, 43, MapFxX, MapFxY, 0, 0, 0, MapFxIntensity, FxRandF(0.9f, 1.2f), kGfxLayerMid,
                       1);
}

// Type 15: glows and caption tiles.
void fxtype::MoveGlow(Gfx_Obj& o) {
    o.xr += o.step_x;
    o.yr += o.step_y;
    // spd_x and spd_y are accelerations here and act only once state is 9 or less. The step itself
    // is added per call, without regard to frame time.
    if (o.state <= 9) {
        o.step_x += o.spd_x * FrameSec;
        o.step_y += o.spd_y * FrameSec;
    }
    Fx_ScreenPos(o);
}

void fxtype::DrawGlow(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetAlpha(o.alpha);
    // Only glows moving faster than 0.75 in combined step grow, by 0.15 per second up to full
    // size.
    if (std::fabs(o.step_x) + std::fabs(o.step_y) > 0.75f) o.zoom_x = std::min(o.zoom_x + 0.00015f * FrameMs, 1.0f);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    c.SetScale(o.zoom_x, o.zoom_x);
    Fx_Spin(o);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    // For this type anim_timer is not a countdown in this function: it is handed over as the
    // animation period.
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    if (o.state >= 5) o.alpha = std::min(o.alpha + 0.0015f * FrameMs, 1.0f);
    // A state of 5 or more brightens, 1 to 4 leaves alpha alone, and 0 or less fades and ends the
    // glow. A caption tile's Fadeout of 0.00015 takes about 6.6 seconds from full alpha.
    if (o.state <= 0) {
        o.alpha -= o.Fadeout * FrameMs;
        if (o.alpha <= 0.01f) Gfx_End(o);
    }
}

// Type 18: directed sparks and puffs.
void fxtype::MoveDirSpark(Gfx_Obj& o) {
    Fx_Heading(o, 1.0f);
    Fx_ScreenPos(o);
}

void fxtype::DrawDirSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(o.alpha);
    c.SetBlend(4);
    // The puff shrinks as it fades, but not below 0.15 of its zoom: alpha 0.05 still draws at 0.15
    // * zoom_x.
    float s = std::max(o.alpha, 0.15f) * o.zoom_x;
    c.SetScale(s, s);
    c.SetRotation(o.rotate_angle);
    o.rotate_angle += 3.0f * FrameSec;
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
    // Runs at 50 frames per second, so a strip of 32 loops in about 0.64 seconds.
    o.img_id += 50.0f * FrameSec;
    if (o.img_id >= static_cast<float>(o.img_count)) o.img_id = 0;
    o.alpha -= o.Fadeout * FrameMs;
    if (o.alpha <= 0 || Fx_OffScreen(o)) Gfx_End(o);
}

// Type 43: fading sparks of the fireball.
void fxtype::DrawFadingSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(o.alpha);
    c.SetScale(o.zoom_x, o.zoom_y);
    Fx_DrawFrame(o);
    // From full alpha the spark lasts just under 0.9 seconds.
    o.alpha -= 1.15f * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 44: time-stop rings, turning faster while much time is left.
void fxtype::DrawTimeStopRing(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetAlpha(o.alpha);
    // The offset is taken from both zooms: -0.05 when WaveCos is 1 and -0.15 when it is -1, so the
    // ring pulses.
    o.scale = -0.1f + 0.05f * WaveCos;
    c.SetScale(o.zoom_x + o.scale, o.zoom_y + o.scale);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    double left = GfxBoard.time_stop_left;
    double total = GfxBoard.time_stop_total;
    // The speed is the share of time left times rotate_accel: 5 of 10 left with 20 gives 10 frames
    // per second. The next line holds it to at least 1. A total of 0 is tested first to avoid the
    // division.
    float turn = total > 0 ? static_cast<float>(left / total) * o.rotate_accel : 0.0f;
    if (o.img_count > 0) o.img_id = std::fmod(o.img_id + std::max(turn, 1.0f) * FrameSec, static_cast<float>(o.img_count));
    c.SetScale(1, 1);
    c.SetRotation(0);
    int state = GfxBoard.game_state ? GfxBoard.game_state() : 1;  // 1: level play
    // Fadeout serves as a latch. Once it is above 0 the fade runs to its end, even if time or game
    // state changes back. At 0.3 per second, the back ring's 0.4 is gone in about 1.3 seconds and
    // the front ring's 0.75 in 2.5.
    if (left <= 0 || state != 1) o.Fadeout += 1;
    if (o.Fadeout > 0) {
        o.alpha -= 0.3f * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Type 51: caption sparks and bottom-line puffs.
void fxtype::MoveCaptionSpark(Gfx_Obj& o) {
    Fx_Steer(o);
    Fx_ScreenPos(o);
}

void fxtype::DrawCaptionSpark(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetAlpha(o.alpha);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    c.SetScale(o.zoom_x, o.zoom_x);
    // The spin speeds up in degrees per second and is capped at 1500. A bottom-line puff starts at
    // 10 and gains 50 each second, so it turns at 60 after one second.
    o.rotate_speed = std::min(o.rotate_speed + o.rotate_accel * FrameMs / 1000.0f, 1500.0f);
    o.rotate_angle += std::fmod(o.rotate_speed * FrameMs / 1000.0f, 360.0f);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    if (o.state >= 5) o.alpha = std::min(o.alpha + 0.001f * FrameMs, 1.0f);
    // States between 1 and 5 keep alpha as it is. From full alpha the fade takes about 1 second
    // for win sparks, a third of a second for lose sparks and 0.13 seconds for puffs, as set by
    // their Fadeout.
    if (o.state <= 1) {
        o.alpha -= o.Fadeout * FrameMs;
        if (o.alpha <= 0.01f) Gfx_End(o);
    }
}
