// Rotated sprites without the renderer's triangle path: our own nearest-texel
// walk (what the triangles would sample), blended straight into the screen
// the platform owns, or on OpenGL turned into a scratch texture blended in
// unscaled copies. Platform files only.
#pragma once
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
};

// False when this draw must go through the renderer's own path (other blend
// modes, an untinted opaque blend, a picture too large for the scratch
// texture, no renderer).
bool Draw_Rotated(const RotatedDraw& d);

}  // namespace plat::detail
