// The intro's pooled particles: dust clouds (type 62) and petals, leaves,
// rocks and fog banks (type 63), made by the emitters the intro's timeline fires.
#pragma once
#include "fx/fx_pool.h"

void Gfx_DustCloud(int x, int y, int layer, int delay, float alpha, float ceiling, int count);
void Intro_DustEmitter(int zmin, int zmax);
void Intro_PetalEmitter(int layer);
void Intro_LeafEmitter(int layer);
void Intro_BoulderEmitter(int zmin, int zmax, int count);
void Intro_FogEmitter(int x, int y, int dx, int dy, int count);

namespace fxtype {
void MoveDust(Gfx_Obj& o);
void DrawDust(Gfx_Obj& o);
void MoveIntroParticle(Gfx_Obj& o);
void DrawIntroParticle(Gfx_Obj& o);
}  // namespace fxtype
