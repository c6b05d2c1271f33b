// Unscaled copies of frame pixels written straight into the screen the
// platform owns, by our blend loops instead of SDL's. Platform files only.
#pragma once
#include "platform/blend_loops.h"
#include "platform/image.h"
#include "platform/image_data.h"
#include "platform/sdl_context.h"

namespace plat::detail {

// The part (sx, sy, w, h) of `px` with its top-left at (x, y), cut to whole
// pixels as the renderer cuts its rectangles, inside `clip`. False when the
// screen is not ours: the caller draws through SDL.
// `frame`, when given, holds `px` as its own pixels: a mostly clear frame is
// then blended only where it is not clear.
bool Draw_DirectCopy(const PixelBuffer& px, int sx, int sy, int w, int h, float x, float y, BlendOp op, Tint tint,
                     const SDL_Rect& clip, FrameData* frame = nullptr);

// True while the screen is ours (the software renderer).
bool Draw_DirectAvailable();

// The screen pixels inside `clip` (and the screen), or an empty rectangle.
SDL_Rect Draw_ClipToScreen(const SDL_Rect& clip);

}  // namespace plat::detail
