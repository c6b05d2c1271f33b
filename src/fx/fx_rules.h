// The shared motion and drawing rules the effect types are built from, the
// kind colours, the generic creators, and the random draws they all use.
#pragma once
#include "fx/fx_pool.h"

// Random draws from the game's generator: whole numbers include both bounds,
// reals stay below the upper one.
int FxRandI(int lo, int hi);
float FxRandF(float lo, float hi);

// Current effect colour set by Gfx_SetKindColour.
extern int GfxKindR, GfxKindG, GfxKindB;
void Gfx_SetKindColour(int kind);

// Burst size for density k: trunc(max(k x FpsInst, least)).
int Fx_BurstCount(float density, float least);

// Motion.
void Fx_Fall(Gfx_Obj& o);
void Fx_Drift(Gfx_Obj& o);
void Fx_Steer(Gfx_Obj& o);
void Fx_Heading(Gfx_Obj& o, float min_speed);
void Fx_BoardPos(Gfx_Obj& o);
void Fx_ScreenPos(Gfx_Obj& o);
bool Fx_OffScreen(const Gfx_Obj& o);

// Drawing.
enum class FxZoom { PerAxis, Square };
void Fx_Sprite(Gfx_Obj& o, int blend, FxZoom zoom = FxZoom::PerAxis, bool tint = true, bool rotate = true);
void Fx_DrawFrame(Gfx_Obj& o);  // frame trunc(img_id) at (x, y) with the state as set
void Fx_Spin(Gfx_Obj& o);
void Fx_LoopAnim(Gfx_Obj& o, float rate);

// Generic creators (allocation mode 0; each returns null when the pool is full).
Gfx_Obj* Gfx_CreateDrifting(const plat::ImageRef& image, int type, int x, int y, float step_x, float step_y,
                            int delay, float alpha, float zoom, int layer, int state);
Gfx_Obj* Gfx_CreateSpinning(const plat::ImageRef& image, int type, int x, int y, float alpha, float zoom,
                            float rotate_speed, float rotate_accel, int layer);
Gfx_Obj* Gfx_CreateSpinningTinted(const plat::ImageRef& image, int type, int x, int y, float red, float green,
                                  float blue, float alpha, float zoom, float rotate_speed, float rotate_accel,
                                  int layer);
Gfx_Obj* Gfx_CreateParticle(int type, const plat::ImageRef& image, const plat::ImageRef& image2, int x, int y,
                            float alpha, float zoom, int delay, int frames, float angle, float speed,
                            float rotate_accel, float rotate_speed, float fadeout, int rate, float red,
                            float green, float blue, int layer);
Gfx_Obj* Gfx_CreateTrailSpark(const plat::ImageRef& image, int type, int x, int y, int layer, float spread,
                              int frames, int rate, float alpha, int state, float fadeout);
