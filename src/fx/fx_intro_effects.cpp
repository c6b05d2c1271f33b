// The intro's particles and their emitters.
#include "fx/fx_intro_effects.h"

#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"
#include "fx/fx_new.h"
#include "fx/fx_rules.h"

// Type 62: a dust puff that swells and hangs in the air.
void Gfx_DustCloud(int x, int y, int layer, int delay, float alpha, float ceiling, int count) {
    // Fx_New can return null; the puff is then silently left out.
    Gfx_Obj* o = Fx_New(62, x, y, layer);
    if (!o) return;
    o->alpha = alpha;
    // For dust, Fadeout is the alpha at which DrawDust stops brightening the puff.
    o->Fadeout = ceiling;
    o->zoom_x = o->zoom_y = FxRandF(0.75f, 1);
    // DrawDust grows the zoom from here up to scale at move_speed: from 1 to 5 takes 4 units of
    // FrameSec.
    o->scale = 4 + FxRandF(0, 2);
    o->move_speed = 1;
    Fx_Tint(*o, 180, static_cast<float>(180 + FxRandI(-10, 10)), static_cast<float>(100 + FxRandI(-10, 10)));
    o->step_x = FxRandF(-0.25f, 0.25f);
    o->step_y = 0;
    o->spd_y = 0.1f;
    // While state is above 0 the puff brightens or holds; DrawDust fades it out once state has
    // reached 0.
    o->state = count;
    o->move_accel = 2;
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->delay_start = delay;
    o->image = FxImgDust;
    o->img_count = 32;
    o->anim_timer = 18;
    o->img_id = static_cast<float>(FxRandI(1, 31));
}

void fxtype::MoveDust(Gfx_Obj& o) {
    Fx_Steer(o);
    Fx_BoardPos(o);
}

void fxtype::DrawDust(Gfx_Obj& o) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(3);
    c.SetAlpha(o.alpha);
    // Both axes grow together. The last step may pass scale by up to one frame's growth, since
    // there is no clamp.
    if (o.zoom_x < o.scale) o.zoom_x = o.zoom_y = o.zoom_x + o.move_speed * FrameSec;
    c.SetScale(o.zoom_x, o.zoom_x);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_Spin(o);
    c.SetRotation(o.rotate_angle);
    Fx_DrawFrame(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    // Alpha climbs by 0.1 per unit of FrameSec up to Fadeout, then falls at the same rate once
    // state is 0. The puff ends at 0.01 rather than 0, and only after it has been drawn.
    if (o.alpha < o.Fadeout && o.state > 0) o.alpha += 0.1f * FrameSec;
    if (o.state <= 0) o.alpha -= 0.1f * FrameSec;
    if (o.alpha <= 0.01f && o.state <= 0) Gfx_End(o);
}

// Lays rows of puffs from y 430 upward. Each row starts 400 later and 0.04 fainter than the one
// below, so the third has base delay d + 800 and alpha 0.72; alpha stops falling at 0.1.
void Intro_DustEmitter(int zmin, int zmax) {
    int d = FxRandI(1, 250);
    float a = 0.8f;
    for (int y = 430; y > 50;) {
        for (int x = 150; x < 650; x += 30 + FxRandI(1, 15))
            Gfx_DustCloud(x, y, FxRandI(zmin, zmax), d + FxRandI(1, 250), a, a + FxRandF(0, 0.2f), 3);
        d += 400;
        a = std::max(a - 0.04f, 0.1f);
        y -= 20 + FxRandI(1, 15);
    }
}

// Type 63.
namespace {

// Shared base of the intro particles: state 1 keeps it alive and img_count 0 means no animation.
// Callers set motion, alpha and zoom, and stop emitting on null.
Gfx_Obj* IntroParticle(int x, int y, int layer, const plat::ImageRef& image) {
    Gfx_Obj* o = Fx_New(63, x, y, layer);
    if (!o) return nullptr;
    o->state = 1;
    o->anim_timer = 10;
    o->img_count = 0;
    // The offsets keep the channels in range: red reaches 255 at most, green and blue 230.
    Fx_Tint(*o, static_cast<float>(200 + FxRandI(-60, 55)), static_cast<float>(200 + FxRandI(-60, 30)),
            static_cast<float>(200 + FxRandI(-60, 30)));
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->image = image;
    return o;
}

// Blue is the mean of red and green, which keeps the tint near grey: 210 and 190 give 200.
void StoneTint(Gfx_Obj& o) {
    const float r = static_cast<float>(200 + FxRandI(-10, 10)), g = static_cast<float>(200 + FxRandI(-10, 10));
    Fx_Tint(o, r, g, (r + g) / 2);
}

}  // namespace

// Emits up to 81 particles. The first 31 start spread over the scene at alpha 0 and fade in; the
// others start opaque at x -20 and drift in.
void Intro_PetalEmitter(int layer) {
    for (int i = 0; i <= 80; ++i) {
        const int pick = FxRandI(1, 6);
        // Picks 2 to 4 map to petal images 0 to 2; the other picks give the flake.
        const bool petal = pick >= 2 && pick <= 4;
        const plat::ImageRef& image = petal ? FxImgFallingPetal[pick - 2] : FxImgFallingFlake0;
        const bool in_place = i <= 30;
        Gfx_Obj* o = in_place ? IntroParticle(150 + FxRandI(1, 500), 30 + FxRandI(1, 300), layer, image)
                              : IntroParticle(-20, 30 + FxRandI(1, 300), layer, image);
        if (!o) return;
        o->alpha = in_place ? 0 : 1;
        // For type 63, Fadeout is the rate at which alpha rises towards 1, not a ceiling as it is
        // for dust.
        o->Fadeout = 0.3f + FxRandF(0, 0.5f);
        o->step_x = 70 + FxRandF(0, 30);
        o->step_y = 10 + FxRandF(0, 10);
        o->rotate_speed = static_cast<float>(FxRandI(1, 100)) + o->step_x;
        o->zoom_x = o->zoom_y = FxRandF(0.2f, 1);
        o->delay_start = 350 * i + FxRandI(1, 1000);
        // Only petals get an img_count, so a flake's img_id is not advanced. Petals also replace
        // the zoom set above with a smaller range.
        if (petal) {
            o->img_count = 32;
            o->anim_timer = FxRandI(10, 20);
            o->zoom_x = o->zoom_y = FxRandF(0.2f, 0.5f);
        }
    }
}

void Intro_LeafEmitter(int layer) {
    for (int i = 0; i <= 80; ++i) {
        const int pick = FxRandI(1, 6);
        // Picks 5 and 6 both give image 4, which keeps the index inside the array.
        const plat::ImageRef& image = FxImgFallingLeaf[std::min(pick - 1, 4)];
        const bool in_place = i <= 30;
        Gfx_Obj* o = in_place ? IntroParticle(150 + FxRandI(1, 500), 135 + FxRandI(1, 300), layer, image)
                              : IntroParticle(-20, 300 + FxRandI(1, 200), layer, image);
        if (!o) return;
        o->alpha = in_place ? 0 : 1;
        o->Fadeout = 0.5f + FxRandF(0, 0.5f);
        o->step_x = 130 + FxRandF(0, 200);
        // Negative, so leaves rise while they drift right.
        o->step_y = -20 - FxRandF(0, 80);
        o->rotate_speed = static_cast<float>(FxRandI(1, 100)) + o->step_x + 100;
        o->rotate_accel = 0.25f * o->step_x;
        o->zoom_x = o->zoom_y = FxRandF(0.2f, 1);
        o->delay_start = 180 * i + FxRandI(1, 2000);
    }
}

// The loop includes count, so count + 1 rocks are requested.
void Intro_BoulderEmitter(int zmin, int zmax, int count) {
    for (int i = 0; i <= count; ++i) {
        Gfx_Obj* o = IntroParticle(ScreenW - 50 - FxRandI(1, 500), 0, FxRandI(zmin, zmax), FxImgIntroRock);
        if (!o) return;
        o->alpha = 1;
        o->Fadeout = 0.5f + FxRandF(0, 0.5f);
        StoneTint(*o);
        o->zoom_x = o->zoom_y = FxRandF(0.01f, 0.1f);
        o->step_x = -70 - FxRandF(0, 20);
        // The floor of 0.05 gives even the smallest rocks a speed of 200: zoom 0.03 falls at 200,
        // zoom 0.08 at 320.
        o->step_y = std::max(o->zoom_x, 0.05f) * 4000;  // bigger rocks fall faster
        o->rotate_speed = static_cast<float>(FxRandI(1, 100)) + o->step_y;
        o->rotate_accel = 150;
        o->delay_start = 300 * i + FxRandI(1, 1000);
    }
}

void Intro_FogEmitter(int x, int y, int dx, int dy, int count) {
    for (int i = 0; i <= count; ++i) {
        Gfx_Obj* o = IntroParticle(x + FxRandI(-dx, dx), y + FxRandI(-dy, dy), 8, FxImgIntroFog);
        if (!o) return;
        o->alpha = 0;
        o->Fadeout = 0.08f + FxRandF(0, 0.2f);
        StoneTint(*o);
        // Fog banks are drawn square, as every intro particle.
        o->zoom_x = o->zoom_y = FxRandF(0.8f, 1.3f);
        // A bank drifts left or right but never slower than 50. With step_y at 0, only leaving by
        // the side can end it.
        o->step_x = FxRandI(1, 100) > 50 ? -50 - FxRandF(0, 30) : 50 + FxRandF(0, 20);
        o->step_y = 0;
        o->rotate_angle = 0;
        o->delay_start = 800 * i + FxRandI(1, 2000);
    }
}

// The steps are speeds, scaled by FrameSec so that the distance covered does not depend on the
// frame rate.
void fxtype::MoveIntroParticle(Gfx_Obj& o) {
    o.xr += o.step_x * FrameSec;
    o.yr += o.step_y * FrameSec;
    Fx_BoardPos(o);
}

void fxtype::DrawIntroParticle(Gfx_Obj& o) {
    Fx_Sprite(o, 3, FxZoom::Square);
    Fx_Spin(o);
    int w = 0, h = 0;
    Gfx_Canvas().FrameSize(o.image.get(), w, h);
    // Only the edge a particle is heading for counts, so one starting at x -20 and moving right is
    // not ended at once. The margin of a full frame lets it leave the screen first.
    if ((o.step_x > 0 && o.x > ScreenW + w) || (o.step_x < 0 && o.x < -w) || (o.step_y > 0 && o.y > ScreenH + h) ||
        (o.step_y < 0 && o.y < -h))
        o.state = 0;
    if (o.alpha < 1) o.alpha = std::min(o.alpha + o.Fadeout * FrameSec, 1.0f);
    if (o.img_count > 0) {
        o.img_id += static_cast<float>(o.anim_timer) * FrameSec;
        // The remainder is kept on wrapping, so 32.4 of 32 frames continues at 0.4 and the pace
        // stays even.
        if (o.img_id >= static_cast<float>(o.img_count)) o.img_id = std::fmod(o.img_id, static_cast<float>(o.img_count));
    }
    if (o.state <= 0) Gfx_End(o);
}
