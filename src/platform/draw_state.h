// The draw state every drawing call reads (colour, alpha, blend, scale,
// rotation, origin, viewport), shared by the primitives and the frame
// recorder that replays them. Platform files only.
#pragma once
#include "platform/sdl_context.h"

namespace plat::detail {

// Only 4-byte fields, so a copy can be hashed as plain bytes.
struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = 2;  // kBlendSolid
    float scale_x = 1, scale_y = 1;
    float rotation = 0;
    float origin_x = 0, origin_y = 0;
    SDL_Rect viewport{0, 0, kLogicalW, kLogicalH};
    int cls_r = 0, cls_g = 0, cls_b = 0;
};

}  // namespace plat::detail
