// Rotated sprites without the renderer's triangle path: our own nearest-texel
// walk (what the triangles would sample), blended straight into the screen
// the platform owns, or on OpenGL turned into a scratch texture blended in
// unscaled copies. Platform files only.
#pragma once
#include "platform/draw_rotated_walk.h"
#include "platform/image_data.h"

namespace plat::detail {

struct RotatedDraw {
    Image* img = nullptr;
    int frame = 0;
    float x = 0, y = 0;    // screen position of the handle, origin included
    float hx = 0, hy = 0;  // handle in frame pixels
    float scale_x = 1, scale_y = 1;
    float degrees = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // blend or add: see-through texels leave the screen alone
    SDL_Color colour{255, 255, 255, 255};
    SDL_Rect clip{0, 0, kLogicalW, kLogicalH};  // the viewport
    // Drawn again inside a changed part of the screen only: its cut is not a
    // window the screen keeps, so no walk is kept for it.
    bool in_part = false;
};

// The frame's (fw x fh) corners on the screen, cut to whole pixels the way
// the renderer takes its vertices; the texel walk reads nothing else of the
// position. False when the turned frame would take the renderer's path for
// its size (or lies too far out to place).
bool Rotated_Corners(const RotatedDraw& d, int fw, int fh, Pt corner[4]);

// False when this draw must go through the renderer's own path (other blend
// modes, an untinted opaque blend, a picture too large for the scratch
// texture, no renderer).
bool Draw_Rotated(const RotatedDraw& d);

}  // namespace plat::detail
