// Shared effect rules: fall, drift, steer, heading, positions, sprite, spin,
// loop animation, the kind colours and the generic creators.
#include "fx/fx_rules.h"

#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_tables.h"
#include "platform/random.h"

// Supplies the steps that effect behaviours are built from, along with the generic creators. A
// mover changes the float position xr, yr, and Fx_BoardPos or Fx_ScreenPos must then run to carry
// it into the whole-pixel x, y where Fx_Sprite draws. Fx_Spin and Fx_LoopAnim advance angle and
// frame for the next draw. Creators fill a free slot and return null when Gfx_Alloc finds none.
int FxRandI(int lo, int hi) { return plat::GameRandom().Int(lo, hi); }
float FxRandF(float lo, float hi) { return plat::GameRandom().Real(lo, hi); }

// One shared result, overwritten by each Gfx_SetKindColour call, so callers copy it into their
// effect straight away.
int GfxKindR = 255, GfxKindG = 255, GfxKindB = 255;

namespace {
struct KindColour {
    int r, g, b;
};
// Indexed by kind itself, so kind 2 gives 150, 55, 5. Entry 0 only keeps the numbering and is not
// read.
constexpr KindColour kKindColours[8] = {
    {0, 0, 0},  // kind 0: random, below
    {255, 255, 255}, {150, 55, 5}, {200, 150, 5}, {255, 255, 5}, {96, 233, 84}, {5, 155, 255}, {200, 5, 205},
};
}  // namespace

void Gfx_SetKindColour(int kind) {
    if (kind >= 1 && kind <= 7) {
        GfxKindR = kKindColours[kind].r;
        GfxKindG = kKindColours[kind].g;
        GfxKindB = kKindColours[kind].b;
        return;
    }
    // Reached for 0 and for any kind outside 1 to 7, which also keeps the table index in range.
    GfxKindR = FxRandI(1, 200);
    GfxKindG = FxRandI(1, 200);
    GfxKindB = FxRandI(1, 200);
}

int Fx_BurstCount(float density, float least) {
    return static_cast<int>(std::max(density * static_cast<float>(FpsInst), least));
}

// The step is added whole on each call, while the acceleration is scaled by FrameSec. Position
// moves first, so the first update uses the starting step unchanged.
void Fx_Fall(Gfx_Obj& o) {
    o.xr += o.step_x;
    o.yr += o.step_y;
    o.step_y += o.move_accel * FrameSec;
}

void Fx_Drift(Gfx_Obj& o) {
    o.xr += o.step_x;
    o.yr += o.step_y;
}

void Fx_Steer(Gfx_Obj& o) {
    o.xr += o.step_x;
    o.yr += o.step_y;
    // Here move_accel is a threshold: the course stays straight while state is above it. State
    // normally falls through Fx_LoopAnim, so an effect whose animation does not run never begins
    // to turn.
    if (!(static_cast<float>(o.state) > o.move_accel)) {
        o.step_x += o.spd_x * FrameSec;
        o.step_y += o.spd_y * FrameSec;
    }
}

void Fx_Heading(Gfx_Obj& o, float min_speed) {
    // The floor keeps a braking effect from stopping or reversing: speed 100 with acceleration
    // -400 and FrameSec 0.02 becomes 92, and later falls no lower than min_speed.
    o.move_speed = std::max(o.move_speed + o.move_accel * FrameSec, min_speed);
    o.xr += o.spd_x * o.move_speed * FrameSec;
    o.yr += o.spd_y * o.move_speed * FrameSec;
}

// Scroll is taken off only in x and y; xr and yr stay in table coordinates, so repeated calls do
// not add up. With xr 130.7 and scroll 20, x is 110.
void Fx_BoardPos(Gfx_Obj& o) {
    o.x = static_cast<int>(o.xr - GfxBoard.table_scroll_x);
    o.y = static_cast<int>(o.yr - GfxBoard.table_scroll_y);
}

void Fx_ScreenPos(Gfx_Obj& o) {
    o.x = static_cast<int>(o.xr);
    o.y = static_cast<int>(o.yr);
}

// Tests the point x, y and not the picture's size; a point exactly on an edge still counts as on
// screen.
bool Fx_OffScreen(const Gfx_Obj& o) {
    // Points are clipped to the screen rectangle.
    return o.x < ScreenViewPort.X1 || o.x > ScreenViewPort.X2 || o.y < ScreenViewPort.Y1 || o.y > ScreenViewPort.Y2;
}

void Fx_DrawFrame(Gfx_Obj& o) {
    // A shard may start one frame before its strip (-1); it shows the first frame then.
    int frame = std::max(static_cast<int>(o.img_id), 0);
    // Only the low end of the frame is held, so whoever advances img_id must keep it below the
    // strip's length.
    Gfx_Canvas().DrawImage(o.image.get(), static_cast<float>(o.x), static_cast<float>(o.y), frame);
}

// Leaves its settings on the canvas. With tint or rotate off, the colour or rotation already there
// applies, and Gfx_Draw puts both back to neutral after a looked-up draw behaviour.
void Fx_Sprite(Gfx_Obj& o, int blend, FxZoom zoom, bool tint, bool rotate) {
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(blend);
    c.SetAlpha(o.alpha);
    if (zoom == FxZoom::Square) c.SetScale(o.zoom_x, o.zoom_x);
    else c.SetScale(o.zoom_x, o.zoom_y);
    if (rotate) c.SetRotation(o.rotate_angle);
    if (tint) c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    Fx_DrawFrame(o);
}

void Fx_Spin(Gfx_Obj& o) {
    o.rotate_speed += o.rotate_accel * FrameSec;
    // The remainder limits one step to less than a full turn; the angle itself is not wrapped and
    // keeps growing.
    o.rotate_angle += std::fmod(o.rotate_speed * FrameSec, 360.0f);
}

// Also serves as a life counter: each wrap takes 1 from state, which draw functions compare with 0
// to start fading. Without frames it changes neither.
void Fx_LoopAnim(Gfx_Obj& o, float rate) {
    if (o.img_count <= 0) return;
    o.img_id += rate * FrameSec;
    if (o.img_id >= static_cast<float>(o.img_count)) {
        o.img_id = 0;
        o.state -= 1;
    }
}

static void Untyped(Gfx_Obj* o, int type, int x, int y) {
    o->name = type;
    o->x = x;
    o->y = y;
    o->xr = static_cast<float>(x);
    o->yr = static_cast<float>(y);
    // Clearing both callbacks makes the pool fall back on the behaviour looked up by type, even if
    // a reused record still held some.
    o->move_fn = nullptr;
    o->draw_fn = nullptr;
}

Gfx_Obj* Gfx_CreateDrifting(const plat::ImageRef& image, int type, int x, int y, float step_x, float step_y,
                            int delay, float alpha, float zoom, int layer, int state) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    Untyped(o, type, x, y);
    o->image = image;
    o->step_x = step_x;
    o->step_y = step_y;
    o->delay_start = delay;
    o->alpha = alpha;
    o->zoom_x = o->zoom_y = zoom;
    o->z_order = layer;
    o->state = state;
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->Red = o->Green = o->Blue = 255;
    o->Fadeout = 0.75f;
    o->img_id = 0;
    return o;
}

Gfx_Obj* Gfx_CreateSpinning(const plat::ImageRef& image, int type, int x, int y, float alpha, float zoom,
                            float rotate_speed, float rotate_accel, int layer) {
    Gfx_Obj* o = Gfx_CreateSpinningTinted(image, type, x, y, 255, 255, 255, alpha, zoom, rotate_speed,
                                          rotate_accel, layer);
    // White sparks fade a little faster than the 0.75 the tinted creator sets; the check is needed
    // because that creator can return null.
    if (o) o->Fadeout = 0.8f;
    return o;
}

Gfx_Obj* Gfx_CreateSpinningTinted(const plat::ImageRef& image, int type, int x, int y, float red, float green,
                                  float blue, float alpha, float zoom, float rotate_speed, float rotate_accel,
                                  int layer) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    Untyped(o, type, x, y);
    o->image = image;
    o->alpha = alpha;
    o->zoom_x = o->zoom_y = zoom;
    o->rotate_speed = rotate_speed;
    o->rotate_accel = rotate_accel;
    o->z_order = layer;
    o->state = 1;
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->Red = red;
    o->Green = green;
    o->Blue = blue;
    o->Fadeout = 0.75f;
    return o;
}

Gfx_Obj* Gfx_CreateParticle(int type, const plat::ImageRef& image, const plat::ImageRef& image2, int x, int y,
                            float alpha, float zoom, int delay, int frames, float angle, float speed,
                            float rotate_accel, float rotate_speed, float fadeout, int rate, float red,
                            float green, float blue, int layer) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    Untyped(o, type, x, y);
    o->image = image;
    o->alpha = alpha;
    o->zoom_x = o->zoom_y = zoom;
    o->delay_start = delay;
    // The angle is in degrees and sets both the direction of travel and the picture's starting
    // rotation.
    o->step_x = CosDeg(angle) * speed;
    o->step_y = SinDeg(angle) * speed;
    o->spd_x = o->spd_y = 0;
    o->move_accel = 0;
    o->state = FxRandI(2, 100);
    o->img_count = frames;
    // Clamped so that 0 or 1 frames gives the range 0 to 0 and not one with a negative end.
    o->img_id = static_cast<float>(FxRandI(0, std::max(frames - 1, 0)));
    o->anim_timer = rate;
    o->rotate_angle = angle;
    o->rotate_accel = rotate_accel;
    o->rotate_speed = rotate_speed;
    o->Fadeout = fadeout;
    o->Red = red;
    o->Green = green;
    o->Blue = blue;
    o->z_order = layer;
    if (image2) {
        Gfx_Obj* twin = Gfx_Alloc(kGfxAllocFree);
        // Without a slot for the twin the main particle still stands, and callers cannot tell the
        // difference.
        if (!twin) return o;
        *twin = Gfx_Obj(*o);  // same start values, then its own slot and image
        // The copy brought over the first particle's slot number. Gfx_End frees a slot only if it
        // holds that very effect, so with the old number the twin could never end itself. The
        // cursor still points at the slot just taken.
        twin->Part_number = GfxPoolCursor;
        // The twin stays where it was born, on the front layer, while the first particle flies
        // off; only the first is returned.
        twin->step_x = twin->step_y = 0;
        twin->z_order = kGfxLayerFront;
        twin->image = image2;
    }
    return o;
}

Gfx_Obj* Gfx_CreateTrailSpark(const plat::ImageRef& image, int type, int x, int y, int layer, float spread,
                              int frames, int rate, float alpha, int state, float fadeout) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    Untyped(o, type, x, y);
    o->image = image;
    o->z_order = layer;
    o->delay_start = 0;
    o->step_x = FxRandF(-spread, spread);
    o->step_y = FxRandF(-spread, spread);
    // Tied to the spread: a spread of 2 gives steps between -2 and 2 and a move_accel of 1.
    o->move_accel = spread * 0.5f;
    o->zoom_x = o->zoom_y = FxRandF(0.75f, 0.85f);
    o->Red = o->Green = o->Blue = 255;
    o->img_id = 0;
    o->img_count = frames;
    o->anim_timer = rate;
    o->alpha = alpha;
    o->state = state;
    o->Fadeout = fadeout;
    return o;
}
