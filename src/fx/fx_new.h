// The one way the newer creators take a slot: typed, placed, on a layer, and
// a stolen slot starts from a fresh record so nothing of its old effect leaks in.
#pragma once
#include <algorithm>
#include <cmath>

#include "fx/fx_pool.h"

inline Gfx_Obj* Fx_New(int type, int x, int y, int layer, int mode = kGfxAllocFree) {
    Gfx_Obj* o = Gfx_Alloc(mode);
    if (!o) return nullptr;
    int slot = o->Part_number;
    *o = Gfx_Obj{};
    o->Part_number = slot;
    o->name = type;
    o->x = x;
    o->y = y;
    o->xr = static_cast<float>(x);
    o->yr = static_cast<float>(y);
    o->z_order = layer;
    o->Red = o->Green = o->Blue = 255;
    return o;
}

inline void Fx_Tint(Gfx_Obj& o, float r, float g, float b) {
    o.Red = r;
    o.Green = g;
    o.Blue = b;
}

// A float position taken to whole pixels, kept far inside the int range
// first so a point thrown to infinity never becomes undefined.
inline int Fx_ToPixel(float v) {
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}
