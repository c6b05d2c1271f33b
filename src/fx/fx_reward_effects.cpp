// Effects of combos, explosions, hints, collected pieces and shines: combo
// flashes, gem explosions, piece shine, hint markers, thrown coins, sparks
// to the panel, spark rings and spirals, kind puffs and their tinted trails.
#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"
#include "fx/fx_tables.h"

namespace {

// Starts the reward effects and runs them frame by frame. A creator takes a free slot, sets the
// layer over the default from Gfx_Create and fills in start values; the type number is what the
// pool later uses to look up the behaviour. Move functions advance the float position, turn it
// into pixels and may leave trail sparks. Draw functions paint first, then age the effect and free
// its slot, so an effect that is not drawn does not fade or end by itself.
Gfx_Obj* NewRewardEffect(int type, int x, int y, int layer) {
    Gfx_Obj* o = Gfx_Create(type, x, y);
    if (o) o->z_order = layer;
    return o;
}

void SetTint(Gfx_Obj& o, float r, float g, float b) {
    o.Red = r;
    o.Green = g;
    o.Blue = b;
}

}  // namespace

// Type 22: combo flash.
void Gfx_ComboFlash(int x, int y, float density) {
    // The count follows the frame rate but is at least one: density 0.05 at 60 frames per second
    // gives 3 flashes.
    int count = Fx_BurstCount(density, 1);
    for (int i = 1; i <= count; ++i) {
        Gfx_Obj* o = NewRewardEffect(22, static_cast<int>(static_cast<float>(x) + GfxBoard.cell_half_dx),
                               static_cast<int>(static_cast<float>(y) + GfxBoard.cell_half_dy), kGfxLayerMid);
        // Gfx_Alloc tries only the next two slots, so null can come back while others are free;
        // the rest of the burst is then dropped.
        if (!o) return;
        // Three flashes get 150, 300 and 450. Gfx_MoveAll and Gfx_Draw both count a delay down, so
        // it passes in about half that many milliseconds when both run each frame.
        o->delay_start = 150 * i;
        o->zoom_x = o->zoom_y = 2;
        o->rotate_speed = 15;
        o->rotate_accel = 15;
        o->rotate_angle = static_cast<float>(FxRandI(1, 360));
        SetTint(*o, static_cast<float>(150 + FxRandI(1, 50)), static_cast<float>(150 + FxRandI(1, 50)), 180);
        o->image = FxImgCombo;
        o->alpha = 0.65f;
        o->img_count = 32;
    }
}

void fxtype::DrawComboFlash(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    Fx_Spin(o);
    o.alpha -= 0.8f * FrameSec;
    o.zoom_x += 0.4f * FrameSec;
    o.zoom_y += 0.4f * FrameSec;
    // Frames run at 50 a second up to 16 and at 70 after that, about 0.55 seconds for all 32.
    // Fading from 0.65 at 0.8 a second would take about 0.8, so the strip normally runs out first.
    o.img_id += (o.img_id <= 16 ? 50.0f : 70.0f) * FrameSec;
    if (o.alpha <= 0 || o.img_id >= static_cast<float>(o.img_count)) Gfx_End(o);
}

// Type 35: gem explosion.
void Gfx_GemExplode(int x, int y, int kind, int delay) {
    Gfx_Obj* o = NewRewardEffect(35, x, y, kGfxLayerFront);
    if (!o) return;
    o->alpha = 0.75f;
    o->zoom_x = o->zoom_y = FxRandF(1.0f, 1.1f);
    // Leaves its result in the shared GfxKind values, so the tint has to be read before anything
    // else sets a kind colour.
    Gfx_SetKindColour(kind);
    SetTint(*o, static_cast<float>(GfxKindR), static_cast<float>(GfxKindG), static_cast<float>(GfxKindB));
    o->state = 1;
    o->move_accel = 0;
    o->rotate_accel = static_cast<float>(FxRandI(-100, 100));
    o->rotate_angle = static_cast<float>(FxRandI(1, 360));
    o->delay_start = delay;
    o->image = FxImgGemExplode;
    o->img_count = 40;
    o->anim_timer = 70;
}

void fxtype::DrawGemExplode(Gfx_Obj& o) {
    Fx_Sprite(o, 4, FxZoom::Square);
    Fx_Spin(o);
    o.img_id += 70.0f * FrameSec;
    // The test on state keeps a held effect at -1, since its frame 39 is also past 35.
    if (o.img_id >= 35 && o.state > 0) o.state = 0;
    if (o.img_id >= 40) {
        o.img_id = 39;  // holds on the last frame while it fades
        o.state = -1;
    }
    o.zoom_x += (o.state > 0 ? 1.5f : 1.0f) * FrameSec;
    if (o.state <= 0) {
        o.alpha -= 2.5f * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Type 37: piece shine, three rays following a bottom-line piece.
void Gfx_PieceShine(Piece* piece) {
    static const float kRaySpeeds[3] = {10, 25, 40};
    // A null piece or an unset board hook gives 0 here; without a piece the rays are still made,
    // and end at their first draw.
    int px = piece && GfxBoard.piece_x ? GfxBoard.piece_x(piece) : 0;
    int py = piece && GfxBoard.piece_y ? GfxBoard.piece_y(piece) : 0;
    for (int ray = 0; ray < 3; ++ray) {
        Gfx_Obj* o = NewRewardEffect(37, px, py, kGfxLayerBack);
        if (!o) return;
        o->rotate_angle = static_cast<float>(120 * ray);
        o->rotate_speed = kRaySpeeds[ray];
        o->zoom_x = o->zoom_y = 0.2f;
        o->alpha = 1;
        SetTint(*o, 255, 255, 255);
        o->image = FxImgShine1;
        o->Mother_pc = piece;
        // Stored beside the raw pointer so that each draw can tell whether the record still
        // belongs to the same piece.
        o->mother_key = piece && GfxBoard.piece_key ? GfxBoard.piece_key(piece) : 0;
    }
}

void fxtype::DrawPieceShine(Gfx_Obj& o) {
    // A removed piece's record is handed on to a later piece: the rays end
    // with their piece rather than jump onto whichever piece comes next.
    if (o.Mother_pc && GfxBoard.piece_key && GfxBoard.piece_key(o.Mother_pc) != o.mother_key) o.Mother_pc = nullptr;
    if (!o.Mother_pc || !GfxBoard.piece_x || !GfxBoard.piece_y) {
        Gfx_End(o);
        return;
    }
    FxCanvas& c = Gfx_Canvas();
    c.SetBlend(4);
    // A fade of 0 means the piece sets none, and the ray's own alpha is used; any other value
    // replaces it.
    float fade = GfxBoard.piece_fade ? GfxBoard.piece_fade(o.Mother_pc) : 0.0f;
    c.SetAlpha(fade != 0 ? fade : o.alpha);
    c.SetScale(o.zoom_x, o.zoom_y);
    o.rotate_angle += std::fmod(o.rotate_speed * FrameSec, 360.0f);
    c.SetRotation(o.rotate_angle);
    c.SetColor(static_cast<int>(o.Red), static_cast<int>(o.Green), static_cast<int>(o.Blue));
    // The position is asked from the piece at every draw, so the rays follow it and the effect's
    // own x and y play no part.
    c.DrawImage(o.image.get(), static_cast<float>(GfxBoard.piece_x(o.Mother_pc)) + GfxBoard.cell_half_dx,
                static_cast<float>(GfxBoard.piece_y(o.Mother_pc)) + GfxBoard.cell_half_dy, 0);
    if (o.alpha <= 0) Gfx_End(o);
}

// Type 50: hint marker.
void Gfx_HintMarker(int x, int y, int vertical) {
    Gfx_Obj* o = NewRewardEffect(50, x, y, kGfxLayerMid);
    if (!o) return;
    // Only exactly 1 picks the vertical picture; any other value gives the horizontal one.
    o->image = vertical == 1 ? FxImgAvailMoveV : FxImgAvailMoveH;
    o->img_id = 0;
    o->anim_period = 500;
    o->anim_timer = 0;
    o->zr = 0;
}

void fxtype::DrawHintMarker(Gfx_Obj& o) {
    // The marker is centred on the two cells' shared edge and drawn at the
    // cells' size: its pictures cover two 48-pixel cells.
    FxCanvas& c = Gfx_Canvas();
    // Set outright because the creator leaves the marker's own alpha at its default of 0.
    c.SetAlpha(1);
    c.SetScale(GfxBoard.piece_scale_x, GfxBoard.piece_scale_y);
    c.DrawImage(o.image.get(), o.xr - GfxBoard.table_scroll_x, o.yr - GfxBoard.table_scroll_y,
                static_cast<int>(o.img_id));
    // The timer loses ten units per millisecond, so 500 lasts about 50 ms. With FrameMs at 20 it
    // goes 300, 100, -100 and the picture changes on the third draw. The first change comes at
    // once, as the timer starts at 0.
    o.anim_timer -= static_cast<int>(10.0f * FrameMs);
    if (o.anim_timer < 0) {
        o.img_id += 1;
        o.anim_timer = 500;
    }
    if (o.img_id > 31) Gfx_End(o);
}

// Type 24: thrown sprite (a collected coin).
void Gfx_ThrownSprite(float x, float y, const plat::ImageRef& image, int frames, int layer) {
    Gfx_Obj* o = NewRewardEffect(24, static_cast<int>(x), static_cast<int>(y), layer);
    if (!o) return;
    // Steps are whole moves per update, scaled by the frame time at birth: 40 with FrameSec at
    // 0.02 is 0.8 pixels each update. A later change of frame rate does not rescale them.
    o->step_x = static_cast<float>(FxRandI(-40, 40)) * FrameSec;
    // The range is -60 to -30 before scaling, so the sprite always starts upward and move_accel
    // then bends it down.
    o->step_y = static_cast<float>(FxRandI(-30, 0) - 30) * FrameSec;
    o->move_accel = 2.2f;
    o->zoom_x = o->zoom_y = 0.4f;
    o->state = 6;
    o->delay_start = FxRandI(1, 100);
    o->alpha = 1;
    o->image = image;
    // A picture with one frame or none starts at frame 0; a longer strip starts anywhere, so coins
    // thrown together do not flip in step.
    o->img_id = frames > 1 ? FxRandF(0.0f, static_cast<float>(frames - 1)) : 0.0f;
    o->img_count = frames;
}

void fxtype::MoveThrownSprite(Gfx_Obj& o) {
    int old_x = o.x, old_y = o.y;
    Fx_Fall(o);
    Fx_BoardPos(o);
    // A trail spark needs a change in whole pixels, and scrolling the table counts as one. At 25
    // frames per second or less no trail is made, which spares the pool and the drawing.
    if ((o.x != old_x || o.y != old_y) && FpsInst > 25)
        Gfx_CreateSpinning(FxImgSpark10, 23, o.x, o.y, FxRandF(0.4f, 0.75f), 0.6f, 100, 100, kGfxLayerBack);
}

void fxtype::DrawThrownSprite(Gfx_Obj& o) {
    Fx_Sprite(o, 3, FxZoom::PerAxis, false);
    // Each finished loop takes 1 from state, so a sprite starting at 6 plays six loops, the first
    // one cut short by its random start frame. With img_count 0 nothing counts down, and only
    // leaving the screen ends it.
    Fx_LoopAnim(o, 50);
    // The fade from full alpha takes 250 ms.
    if (o.state <= 0) o.alpha -= FrameMs / 250.0f;
    if (o.alpha <= 0 || o.x < 0 || o.x > ScreenW || o.y < 0 || o.y > ScreenH + 16) Gfx_End(o);
}

// Type 25: sparks pulled toward the side panel, and the main menu's shine rays.
void Gfx_SparkToPanel(int x, int y) {
    Gfx_Obj* o = NewRewardEffect(25, x, y, kGfxLayerMid);
    if (!o) return;
    SetTint(*o, static_cast<float>(20 + FxRandI(1, 50)), static_cast<float>(150 + FxRandI(1, 50)),
            static_cast<float>(50 + FxRandI(1, 50)));
    o->step_x = static_cast<float>(FxRandI(-20, 20)) * FrameSec;
    o->step_y = static_cast<float>(FxRandI(-20, 20)) * FrameSec;
    // The pull aims at the point 78 pixels in from the right edge and 100 down, and grows with
    // distance: a gap of 500 gives 1.5. It is fixed at birth, so a spark does not slow down or
    // stop on arrival.
    o->spd_x = static_cast<float>((ScreenW - 78) - x) * 0.003f;
    o->spd_y = static_cast<float>(100 - y) * 0.003f;
    o->rotate_speed = static_cast<float>(50 + FxRandI(1, 50));
    o->rotate_accel = 150;
    o->zoom_x = o->zoom_y = 0.4f;
    // State 0 lets the draw fade it from the start: 0.65 to 0.8 of alpha at 0.25 a second lasts
    // 2.6 to 3.2 seconds.
    o->state = 0;
    o->delay_start = FxRandI(1, 50);
    o->image = FxImgSpark11;
    o->alpha = FxRandF(0.65f, 0.8f);
}

void Gfx_ShineRays(int x, int y) {
    static const float kRaySpeeds[3] = {2, 7, 12};
    for (int ray = 0; ray < 3; ++ray) {
        Gfx_Obj* o = NewRewardEffect(25, x, y, kGfxLayerBack);
        if (!o) return;
        // The rays share type 25 with the panel sparks, but their steps and pull stay at the
        // record's zeros, so the mover adds nothing to their position and they only turn.
        o->rotate_angle = static_cast<float>(120 * ray);
        o->rotate_speed = kRaySpeeds[ray];
        o->zoom_x = o->zoom_y = 1;
        o->alpha = 0.1f + FxRandF(0.0f, 0.1f);
        SetTint(*o, 255, 255, 255);
        o->state = 1000000;  // lasts until the pool is cleared
        o->image = FxImgShine1;
    }
}

void fxtype::MoveSparkToPanel(Gfx_Obj& o) {
    int old_x = o.x, old_y = o.y;
    o.xr += o.step_x;
    o.yr += o.step_y;
    o.step_x += o.spd_x * FrameSec;
    o.step_y += o.spd_y * FrameSec;
    Fx_BoardPos(o);
    // About one move in five leaves a spark, which keeps a long flight from filling the pool.
    if ((o.x != old_x || o.y != old_y) && FxRandI(1, 100) > 80 && FpsInst > 25)
        Gfx_CreateSpinning(FxImgSpark12, 23, o.x, o.y, FxRandF(0.4f, 1.0f), 0.75f, 10, 500, kGfxLayerMid);
}

void fxtype::DrawSparkToPanel(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    Fx_Spin(o);
    if (o.state <= 0) {
        o.alpha -= 0.25f * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

// Type 23: sparks of rings, spirals and trails.
void fxtype::DrawRingSpark(Gfx_Obj& o) {
    Fx_Sprite(o, 4);
    Fx_Spin(o);
    // Each creator sets its own rate: a ring spark at 0.6 lasts about 1.3 to 1.7 seconds, a spiral
    // spark at 0.2 about 3.75 to 5.
    o.alpha -= o.Fadeout * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}

void Gfx_SparkRing(int x, int y) {
    // Gives 30 sparks, 12 degrees apart. The angle indexes the shared tables directly, so
    // Particles_Init must have filled them first.
    for (int a = 0; a <= 348; a += 12) {
        Gfx_Obj* o = NewRewardEffect(23, static_cast<int>(static_cast<float>(x) + 7.0f * CosTable[a]),
                               static_cast<int>(static_cast<float>(y) + 7.0f * SinTable[a]), kGfxLayerFront);
        if (!o) return;
        // Delays rise from 0 to 1740 with the angle, so the ring lights up one spark after
        // another.
        o->delay_start = 5 * a;
        o->step_x = 0.4f * CosTable[a];
        o->step_y = 0.4f * SinTable[a];
        o->alpha = 0.8f + FxRandF(0.0f, 0.2f);
        o->move_accel = 0;
        SetTint(*o, 200, 18, 25);
        o->zoom_x = o->zoom_y = 0.5f;
        o->rotate_angle = static_cast<float>((a + 90) % 360);
        o->state = 3;
        o->Fadeout = 0.6f;
        o->image = FxImgSpark10;
    }
}

void Gfx_SparkSpiral(int x, int y, int kind) {
    Gfx_SetKindColour(kind);
    int n = 0;
    // Makes 240 sparks over two full turns. Angles pass 360, so they go through CosDeg and SinDeg
    // instead of indexing the tables as the ring does.
    for (int a = 0; a <= 717; a += 3, ++n) {
        Gfx_Obj* o = NewRewardEffect(23, static_cast<int>(static_cast<float>(x) + 40.0f * CosDeg(a)),
                               static_cast<int>(static_cast<float>(y) + 40.0f * SinDeg(a)), kGfxLayerFront);
        if (!o) return;
        // Neighbours get 0, 200, 400 and 600 in turn, so the circle appears in four interleaved
        // waves.
        o->delay_start = (n % 4) * 200;
        // The negative factor turns the outward direction round: sparks start 40 pixels out and
        // move inward by 0.1 to 0.2 pixels per update.
        float s = -0.1f - FxRandF(0.0f, 0.1f);
        o->step_x = s * CosDeg(a);
        o->step_y = s * SinDeg(a);
        o->alpha = 0.75f + FxRandF(0.0f, 0.25f);
        SetTint(*o, static_cast<float>(GfxKindR), static_cast<float>(GfxKindG), static_cast<float>(GfxKindB));
        o->zoom_x = o->zoom_y = FxRandF(0.5f, 0.75f);
        o->rotate_angle = static_cast<float>((a + 90) % 360);
        o->state = 4;
        o->Fadeout = 0.2f;
        o->image = FxImgSpark10;
    }
}

// Type 52: kind puffs; type 45: their tinted trails.
void Gfx_KindPuffBurst(int x, int y, int kind) {
    Gfx_SetKindColour(kind);
    Gfx_Obj* o = NewRewardEffect(52, x, y, kGfxLayerMid);
    if (!o) return;
    SetTint(*o, static_cast<float>(GfxKindR + FxRandI(-60, 30)), static_cast<float>(GfxKindG + FxRandI(-60, 30)),
            static_cast<float>(GfxKindB + FxRandI(-60, 30)));
    o->step_x = static_cast<float>(FxRandI(-30, 30)) * FrameSec;
    o->step_y = static_cast<float>(FxRandI(-25, 0) - 25) * FrameSec;
    o->spd_x = FxRandF(-0.01f, 0.01f);
    o->spd_y = 0.75f + static_cast<float>(FxRandI(0, 1));
    o->zoom_x = o->zoom_y = 1.5f;
    o->delay_start = FxRandI(1, 30);
    // Replaces the layer given at creation, so about half the puffs pass behind the middle layer.
    o->z_order = FxRandI(1, 100) > 50 ? kGfxLayerMid : kGfxLayerBack;
    o->state = 5;
    // For puffs this is a threshold on state, not an acceleration: state starts at 5, so the puff
    // flies straight for two loops and is steered by spd_x and spd_y once state is down to 3.
    o->move_accel = 3;
    o->image = FxImgPuffball;
    o->img_count = 32;
    o->anim_timer = 40;
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->alpha = FxRandF(0.75f, 1.0f);
}

void Gfx_BottomPiecePuff(int x, int y, int delay) {
    Gfx_Obj* o = NewRewardEffect(52, x, y, kGfxLayerMid);
    if (!o) return;
    SetTint(*o, static_cast<float>(160 + FxRandI(-60, 30)), static_cast<float>(160 + FxRandI(-60, 30)),
            static_cast<float>(160 + FxRandI(-60, 30)));
    o->step_x = static_cast<float>(FxRandI(-30, 30)) * FrameSec;
    o->step_y = static_cast<float>(FxRandI(-30, 0) - 60) * FrameSec;
    o->spd_x = FxRandF(-0.01f, 0.01f);
    o->spd_y = 0.75f + static_cast<float>(FxRandI(0, 1));
    o->zoom_x = o->zoom_y = 1;
    o->delay_start = delay;
    o->state = 4;
    o->move_accel = 2;
    o->image = FxImgSpark9;
    o->img_count = 32;
    // Holds the animation rate in frames per second, which DrawKindPuff hands to Fx_LoopAnim: 32
    // frames at 40 take 0.8 seconds.
    o->anim_timer = 40;
    o->img_id = static_cast<float>(FxRandI(1, 31));
    o->alpha = FxRandF(0.2f, 0.5f);
}

void fxtype::MoveKindPuff(Gfx_Obj& o) {
    int old_x = o.x, old_y = o.y;
    Fx_Steer(o);
    Fx_BoardPos(o);
    if ((o.x != old_x || o.y != old_y) && FxRandI(1, 100) > 50 && FpsInst > 25) {
        float r = o.Red - static_cast<float>(FxRandI(1, 30));
        float g = o.Green - static_cast<float>(FxRandI(1, 30));
        float b = o.Blue - static_cast<float>(FxRandI(1, 30));
        // The trail puff keeps the parent's picture but starts darker, at three quarters of its
        // alpha and size.
        Gfx_CreateSpinningTinted(o.image, 45, o.x, o.y, r, g, b, o.alpha * 0.75f, o.zoom_x * 0.75f, 50, 1000,
                                 kGfxLayerMid);
    }
}

void fxtype::DrawKindPuff(Gfx_Obj& o) {
    Fx_Sprite(o, 4, FxZoom::Square);
    Fx_Spin(o);
    Fx_LoopAnim(o, static_cast<float>(o.anim_timer));
    // The same test as in Fx_Steer, so a puff grows while it flies straight and shrinks, down to
    // 0.2, once it is being steered.
    if (static_cast<float>(o.state) > o.move_accel) o.zoom_x += 0.4f * FrameSec;
    else o.zoom_x = std::max(o.zoom_x - 0.6f * FrameSec, 0.2f);
    o.zoom_y = o.zoom_x;
    if (o.state <= 0) {
        o.alpha -= 0.5f * FrameSec;
        if (o.alpha <= 0) Gfx_End(o);
    }
}

void fxtype::DrawTintedTrail(Gfx_Obj& o) {
    Fx_Sprite(o, 4, FxZoom::Square);
    // Turns at the constant starting speed; unlike Fx_Spin, this never applies the rotate_accel
    // given to the creator.
    o.rotate_angle += std::fmod(o.rotate_speed * FrameSec, 360.0f);
    o.zoom_x = std::min(o.zoom_x + 0.3f * FrameSec, 2.0f);
    o.zoom_y = o.zoom_x;
    o.alpha -= 0.4f * FrameSec;
    if (o.alpha <= 0) Gfx_End(o);
}
