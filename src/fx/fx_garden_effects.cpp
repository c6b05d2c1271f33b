// The garden's and the rewards' pooled effects.
#include "fx/fx_garden_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_new.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

// Creates and runs the pooled effects around plants and rewards: spark rings, value popups, puffs,
// pests, drops, watering and pesticide cans, and a stretching bar. A creator fills in an object
// and gives up quietly when none is to be had; move and draw functions then advance it by the
// frame time and end it once it has faded. Ring sparks and popups carry their own function
// pointers and share one slowing move, while the others use the fxtype functions. Effects also
// chain: a can's draw starts a spray, and the spray drops' move leaves trails. The fields state,
// move_accel and Fadeout change meaning from type to type, so read a creator together with its
// move and draw.
plat::ImageRef GfxValuePopupIcons[3];

// Type 53: a ring of sparks that slow and fade.
void Gfx_NourishSparkRing(int x, int y, int layer) {
    // Both 0 and 360 are on the ring: two sparks leave the same way, brighter there.
    for (int a = 0; a <= 360; a += 8)
        if (!Gfx_NourishSpark(x, y, a, layer)) return;
}

Gfx_Obj* Gfx_NourishSpark(int x, int y, int angle, int layer) {
    Gfx_Obj* o = Gfx_CreateBezier(53, x, y, 0, layer);
    if (!o) return nullptr;
    // The step is a unit vector, so move_speed is in pixels a second. Alpha runs out after about
    // 1.2 seconds, long before the speed does, some 116 pixels from the start.
    o->move_speed = 100;
    o->move_angle = static_cast<float>(angle);
    o->step_x = CosDeg(static_cast<float>(angle));
    o->step_y = SinDeg(static_cast<float>(angle));
    o->image = FxImgNourishSpark;
    o->alpha = 1;
    o->move_fn = NourishSpark_Move;
    o->draw_fn = NourishSpark_Draw;
    return o;
}

namespace {

int SlowAndFade(Gfx_Obj& o, float slow, float fade) {
    o.move_speed -= slow * FrameSec;
    o.alpha -= fade * FrameSec;
    // Ends on whichever runs out first, and skips the position update because the object is gone
    // by then.
    if (o.move_speed < 0 || o.alpha < 0) {
        Gfx_End(o);
        return 0;
    }
    o.xr += o.step_x * o.move_speed * FrameSec;
    o.yr += o.step_y * o.move_speed * FrameSec;
    Fx_ScreenPos(o);
    return 0;
}

}  // namespace

int NourishSpark_Move(Gfx_Obj& o) { return SlowAndFade(o, 1.75f, 0.85f); }

int NourishSpark_Draw(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    // Just the alpha is set here; blend, scale, rotation and colour are taken as the canvas holds
    // them.
    c.SetAlpha(o.alpha);
    c.DrawImage(o.image.get(), static_cast<float>(o.x), static_cast<float>(o.y), 0);
    return 0;
}

// Type 54: a price or gain that rises and fades.
Gfx_Obj* Gfx_ValuePopup(int x, int y, int value, int icon) {
    Gfx_Obj* o = Gfx_Create(54, x, y);
    if (!o) return nullptr;
    o->move_speed = 110;
    // Centred on -90, straight up, with 35 degrees of spread to either side.
    o->move_angle = static_cast<float>(FxRandI(-125, -55));
    o->step_x = CosDeg(o->move_angle);
    o->step_y = SinDeg(o->move_angle);
    o->image = FxImgNourishDigits;
    o->move_fn = ValuePopup_Move;
    o->draw_fn = ValuePopup_Draw;
    o->alpha = 1;
    o->data1 = value;
    o->data2 = icon;
    return o;
}

int ValuePopup_Move(Gfx_Obj& o) { return SlowAndFade(o, 0.75f, 0.35f); }

int ValuePopup_Draw(Gfx_Obj& o) {
    // The strip holds digits 1 to 9 in frames 0 to 8, zero in frame 9, then plus and minus. A
    // value of 250 draws plus at x, frames 1, 4 and 9 at x + 11, 22 and 33, and the icon at x +
    // 52.
    constexpr int kPlusFrame = 10, kMinusFrame = 11, kDigitStep = 11;
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(o.alpha);
    float x = static_cast<float>(o.x);
    const float y = static_cast<float>(o.y);
    c.DrawImage(o.image.get(), x, y, o.data1 < 0 ? kMinusFrame : kPlusFrame);
    x += kDigitStep;
    // Every digit of the value, however large (a fixed "millions" start would run past the strip).
    const long long magnitude = std::llabs(static_cast<long long>(o.data1));
    // The longest long long magnitude has 19 digits, so the terminator fits too.
    char digits[24];
    // Zero yields no digits: the popup shows a plus sign and its icon.
    const int n = magnitude == 0 ? 0 : std::snprintf(digits, sizeof digits, "%lld", magnitude);
    for (int i = 0; i < n; ++i) {
        const int d = digits[i] - '0';
        c.DrawImage(o.image.get(), x, y, d == 0 ? 9 : d - 1);
        x += kDigitStep;
    }
    x += 8;
    // An icon number outside 0 to 2, such as -1, or an icon not loaded leaves the value without
    // one.
    if (o.data2 >= 0 && o.data2 <= 2 && GfxValuePopupIcons[o.data2])
        c.DrawImage(GfxValuePopupIcons[o.data2].get(), x, y, 0);
    return 0;
}

// Type 55: puffs that rise from a plant toward the top centre.
void Gfx_PlantPuff(int x, int y, int /*kind: the puffs are always the garden's green*/, int layer, float a, float b,
                   int delay, float lift) {
    Gfx_Obj* o = Fx_New(55, x, y, layer);
    if (!o) return;
    Fx_Tint(*o, 180, 220, 100);
    o->step_x = static_cast<float>(FxRandI(-6, 6)) * FrameSec;
    o->step_y = (static_cast<float>(FxRandI(-3, 0)) + lift) * FrameSec;
    o->spd_x = (0.5f * ScreenW - static_cast<float>(x)) * 0.003f;
    o->spd_y = (100 - static_cast<float>(y)) * 0.001f;
    // Small plants still get visible puffs: a of 0.5 and b of 1 would give 0.3 and are raised to
    // 0.4.
    o->zoom_x = o->zoom_y = std::max(0.6f * a * b, 0.4f);
    o->delay_start = delay;
    // State above move_accel is the fade-in; at 2 or below the puff speeds up, and at 0 it fades
    // out.
    o->state = 3;
    o->move_accel = 2;
    o->image = FxImgPuffball;
    o->img_count = 32;
    o->anim_timer = 25;
    // A random first frame keeps puffs born together from animating in step.
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->alpha = 0;
    // Here Fadeout is the alpha ceiling, not a rate. Below 0.5 it is halved, so 0.4 gives 0.2
    // while 0.5 stays 0.5.
    o->Fadeout = a < 0.5f ? a * 0.5f : a;
}

void fxtype::MovePlantPuff(Gfx_Obj& o) {
    Fx_Drift(o);
    o.spd_x = (0.5f * ScreenW - o.xr) * 0.003f;
    if (o.y > 200) {
        // Low on the screen the puff sways: at y 240 and state 3 the angle is 720 % 360 = 0 and
        // the step 0.3; at y 210 it is 270 degrees and the step 0.
        o.step_x = 0.3f * CosDeg(static_cast<float>((o.y * o.state) % 360));
    } else {
        o.spd_x = (0.5f * ScreenW - o.xr) * 0.002f;
        o.spd_y = (20 - o.yr) * 0.0003f;
        // Assigned, not added, so the pull shrinks near the centre: 100 pixels away gives a step
        // of 0.8, 10 pixels away 0.08.
        o.step_x = (0.5f * ScreenW - o.xr) * 0.008f;
    }
    Fx_Spin(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    if (static_cast<float>(o.state) > o.move_accel) {
        o.alpha = std::min(o.alpha + 0.75f * FrameSec, o.Fadeout);
    } else {
        o.step_x += o.spd_x * FrameSec;
        o.step_y += o.spd_y * FrameSec;
    }
    Fx_BoardPos(o);
    if (o.state <= 0 || o.y <= 100) {
        o.alpha -= 0.3f * FrameSec;
        if (o.alpha <= 0) {
            Gfx_End(o);
            // Leaves at once so that the check at the bottom cannot end the same object a second
            // time.
            return;
        }
    }
    // Ends the puff at the top whatever its alpha, as one still fading in gains more per second
    // than the fade above takes.
    if (o.y <= 20) Gfx_End(o);
}

void fxtype::DrawPlantPuff(Gfx_Obj& o) { Fx_Sprite(o, 4, FxZoom::Square, false); }

// Type 56: a pest that shows, plays and leaves.
void Gfx_PlantPest(int x, int y, int layer, float a, float zoom, int delay) {
    Gfx_Obj* o = Fx_New(56, x, y, layer);
    if (!o) return;
    o->step_x = static_cast<float>(FxRandI(-3, 3)) * FrameSec;
    o->step_y = static_cast<float>(FxRandI(-3, 3)) * FrameSec;
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->zoom_x = o->zoom_y = zoom;
    o->delay_start = delay;
    o->state = 1;
    // The frame at which the pest starts to leave; at 10 frames a second it is 4.8 seconds from
    // frame 0.
    o->move_accel = 48;
    o->image = FxImgPest;
    o->img_count = 60;
    o->anim_timer = 10;
    o->alpha = 0;
    o->Fadeout = a < 0.5f ? a * 0.5f : a;
}

void fxtype::MovePlantPest(Gfx_Obj& o) {
    // Stops on the last frame, 59, instead of looping, so the pest holds its final pose while it
    // fades.
    o.img_id = std::min(o.img_id + static_cast<float>(o.anim_timer) * FrameSec, static_cast<float>(o.img_count - 1));
    if (o.img_id >= o.move_accel) o.state = 0;  // at or past the leaving frame
    if (o.state > 0) {
        o.alpha = std::min(o.alpha + 0.3f * FrameSec, o.Fadeout);
        return;
    }
    o.alpha -= 0.75f * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

void fxtype::DrawPlantPest(Gfx_Obj& o) {
    Fx_Sprite(o, 3, FxZoom::Square);
    Fx_Spin(o);
}

// Type 57: a drop that swells on a leaf, then falls.
void Gfx_PlantWaterDrop(int x, int y, int layer, float a, float b) {
    Gfx_Obj* o = Fx_New(57, x, y, layer);
    if (!o) return;
    o->step_x = 0;
    o->step_y = 4 * FrameSec;
    o->spd_x = 0;
    o->spd_y = 0.5f;
    // Kept between 0.7 and 1: with b at 1, a of 0.5 gives 0.6 and becomes 0.7, and a of 1 gives
    // 1.2 and becomes 1.
    o->zoom_x = o->zoom_y = std::max(std::min(1.2f * a * b, 1.0f), 0.7f);
    o->delay_start = FxRandI(1, 150);
    // State is a countdown in milliseconds that waits for full alpha. The drop speeds up at 200,
    // so 300 ms after that, and fades from 0.
    o->state = 500;
    o->move_accel = 200;
    o->image = FxImgDrop;
    o->alpha = 0.25f;
    // The alpha the drop must reach before its countdown starts, not a fade rate: a of 0.4 gives
    // 0.7.
    o->Fadeout = std::min(1.75f * a, 1.0f);
}

void fxtype::MovePlantDrop(Gfx_Obj& o) {
    Fx_Drift(o);
    if (static_cast<float>(o.state) > o.move_accel && o.alpha <= o.Fadeout)
        o.alpha = std::min(o.alpha + 1.05f * FrameSec, 1.0f);
    // Whole milliseconds are taken off, so a 16.7 ms frame counts as 16. A target below the
    // starting alpha of 0.25 starts the countdown at once.
    if (o.alpha >= o.Fadeout) o.state -= static_cast<int>(FrameMs);
    if (static_cast<float>(o.state) <= o.move_accel) {
        o.step_x += o.spd_x * FrameSec;
        o.step_y += o.spd_y * FrameSec;
    }
    Fx_BoardPos(o);
    if (o.state <= 0) {
        o.alpha -= 0.75f * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

void fxtype::DrawPlantDrop(Gfx_Obj& o) { Fx_Sprite(o, 3, FxZoom::Square); }

// Types 58 and 59: the cans tip, spray at frame 20 and fade at their last frame.
namespace {

void Can(int type, int x, int y, int layer, int frames, const plat::ImageRef& image) {
    Gfx_Obj* o = Fx_New(type, x, y, layer);
    if (!o) return;
    o->zoom_x = o->zoom_y = 1;
    o->image = image;
    // The spray frame, which DrawCan compares with img_id; at 35 frames a second it comes after
    // about 0.57 seconds.
    o->move_accel = 20;
    o->state = 1;
    o->img_count = frames;
    o->anim_timer = 35;
    o->alpha = 1;
    o->Fadeout = 0.75f;
}

}  // namespace

void Gfx_WateringCan(int x, int y, int layer, int frames) { Can(58, x, y, layer, frames, FxImgWateringCan); }
void Gfx_PesticideCan(int x, int y, int layer, int frames) { Can(59, x, y, layer, frames, FxImgPestCan); }

void fxtype::DrawCan(Gfx_Obj& o) {
    Fx_Sprite(o, 3, FxZoom::Square, true, false);
    const float last = static_cast<float>(std::max(o.img_count - 1, 0));
    o.img_id += 35 * FrameSec;
    // Clearing state makes the can spray once. This test must come before the last-frame test:
    // with 21 frames both hold in the same draw, and a state of -1 set first would suppress the
    // spray.
    if (o.img_id >= o.move_accel && o.state > 0) {
        o.state = 0;
        if (o.name == 58) Gfx_WaterSpray(o.x, o.y, 0.7f, 0);
        else Gfx_PesticideSpray(o.x, o.y, 0);
    }
    if (o.img_id >= last) {
        // Pinned to the last frame while the negative state fades the can out, in about 1.3
        // seconds from full alpha.
        o.img_id = last;
        o.state = -1;
    }
    if (o.state > 0) o.alpha = std::min(o.alpha + FrameSec, 1.0f);
    if (o.state < 0) {
        o.alpha -= o.Fadeout * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Types 26 and 27: the sprays' drops and their trails.
namespace {

Gfx_Obj* SprayDrop(int x, int y, int a, float speed, int mode) {
    // Drops start 7 to 16 pixels out along their own direction, so the spray opens as a loose ring
    // and not from one point.
    const float r = static_cast<float>(6 + FxRandI(1, 10));
    Gfx_Obj* o = Fx_New(26, static_cast<int>(static_cast<float>(x) + r * CosDeg(static_cast<float>(a))),
                        static_cast<int>(static_cast<float>(y) + r * SinDeg(static_cast<float>(a))), kGfxLayerFront,
                        mode == kGfxAllocSteal ? kGfxAllocSteal : kGfxAllocFree);
    if (!o) return nullptr;
    o->step_x = CosDeg(static_cast<float>(a)) * speed;
    o->step_y = SinDeg(static_cast<float>(a)) * speed;
    o->state = 1000000;
    o->rotate_angle = static_cast<float>(a + 90);
    return o;
}

}  // namespace

void Gfx_WaterSpray(int x, int y, float gravity, int mode) {
    int base = 0;
    for (int k = 0; k <= 3; ++k) {
        // Four waves, each 501 to 1000 after the one before. Drops add up to 1500 of their own, so
        // neighbouring waves overlap, and the last drop starts at 4500 at the latest.
        if (k > 0) base += 500 + FxRandI(1, 500);
        // Steps of 12 to 15 degrees give 24 to 30 drops a wave.
        for (int a = FxRandI(1, 6); a < 360; a += 11 + FxRandI(1, 4)) {
            Gfx_Obj* o = SprayDrop(x, y, a, 0.75f + FxRandF(0, 0.3f), mode);
            // Without a free object the remaining waves are dropped as well, not just this one.
            if (!o) return;
            o->move_accel = gravity;
            o->delay_start = base + FxRandI(1, 1500);
            o->image = FxImgDrop;
            o->alpha = 0.3f + FxRandF(0, 0.1f);
            o->zoom_x = FxRandF(0.4f, 0.5f);
            o->zoom_y = 1.5f * o->zoom_x;
            o->Fadeout = 0.18f;
            Fx_Tint(*o, static_cast<float>(150 + FxRandI(1, 100)), static_cast<float>(200 + FxRandI(1, 55)),
                    static_cast<float>(200 + FxRandI(1, 55)));
        }
    }
}

void Gfx_PesticideSpray(int x, int y, int mode) {
    // One dense ring in place of waves: steps of 3 or 4 degrees make 90 to 120 drops, spread over
    // time by their delays.
    for (int a = 0; a < 360; a += 2 + FxRandI(1, 2)) {
        Gfx_Obj* o = SprayDrop(x, y, a, 0.5f + FxRandF(0, 0.2f), mode);
        if (!o) return;
        o->delay_start = FxRandI(1, 3000);
        o->image = FxImgSpark17;
        o->alpha = 0.3f + FxRandF(0, 0.1f);
        o->zoom_x = FxRandF(0.5f, 0.75f);
        o->zoom_y = 1.5f * o->zoom_x;
        o->Fadeout = 0.1f;
        o->rotate_speed = static_cast<float>(100 + FxRandI(1, 50));
        Fx_Tint(*o, static_cast<float>(150 + FxRandI(1, 100)), static_cast<float>(100 + FxRandI(1, 55)),
                static_cast<float>(100 + FxRandI(1, 55)));
    }
}

void fxtype::MoveSprayDrop(Gfx_Obj& o) {
    Fx_Fall(o);
    Fx_BoardPos(o);
    // Trails are left out at 30 frames a second or less, so a slow machine is not given more to
    // draw.
    if (FpsInst > 30) {
        Gfx_Obj* t = Gfx_CreateDrifting(o.image, 27, o.x, o.y, 0, 0, 0, o.alpha, FxRandF(0.6f, 0.76f) * o.zoom_x,
                                        kGfxLayerMid, 1);
        // The trail takes the drop's tint; when none could be created the drop simply goes on
        // without it.
        if (t) Fx_Tint(*t, o.Red, o.Green, o.Blue);
    }
}

// The drops show their own tint: water blue-white, pesticide a pale green-grey.
void fxtype::DrawSprayDrop(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    Fx_Spin(o);
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

void fxtype::DrawSprayTrail(Gfx_Obj& o) {
    Fx_Sprite(o, 4, FxZoom::PerAxis, true, false);
    o.alpha -= 0.7f * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 60: a bright bar that stretches from the enjoyment mark and fades.
void Gfx_JoyPreview(int x, int y, float width) {
    std::printf("%g\n", width);
    Gfx_Obj* o = Fx_New(60, x, y, kGfxLayerFront);
    if (!o) return;
    o->image = FxImgPreviewJoy;
    o->alpha = 1;
    Fx_Tint(*o, 50, 255, 180);
    int w = 0, h = 0;
    Gfx_Canvas().FrameSize(o->image.get(), w, h);
    // Scales the frame to the wanted width: 128 over a 64 pixel frame gives 2. The 64 stands in
    // when the canvas reports no size, which also avoids dividing by zero.
    o->zoom_x = width / static_cast<float>(w > 0 ? w : 64);
    o->zoom_y = 10 * o->zoom_x;
    o->Fadeout = 0.2f;
    o->state = 1;
}

void fxtype::DrawJoyPreview(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    c.SetAlpha(o.alpha);
    // Here zoom_y is a fixed divisor, ten times the first zoom_x, so the bar starts at a tenth of
    // full height and thickens as it widens. The floor of 0.001 covers a width of 0.
    const float vertical = o.zoom_x / std::max(o.zoom_y, 0.001f);
    c.SetScale(o.zoom_x, vertical);
    Fx_DrawFrame(o);
    if (o.state == 1) {
        o.alpha -= FrameMs / 1000.0f;
        o.zoom_x += 1.2f * FrameSec;
        // Narrow bars reach full height first: a zoom_x of 0.1 gets to 1 in 0.75 seconds. Wider
        // ones, from about 0.12, stop growing when alpha falls below 0.1, after some 0.9 seconds.
        // The slower fade then finishes either.
        if (vertical >= 1 || o.alpha < 0.1f) o.state = 2;
        return;
    }
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}
