// Direct copies: the clip, the renderer's truncation of positions, then one
// call of the blend loops over the rows.
#include "platform/draw_direct.h"

#include <algorithm>
#include <cmath>

#include "platform/owned_screen.h"
#include "platform/showing_runs.h"

namespace plat::detail {

// Copies go straight into the owned screen's pixels: the area is cut to clip and screen, the
// source start moves by the same cut, and one blend call covers the rest. False means nothing was
// drawn; true means the draw is done, even if none of it showed.
bool Draw_DirectAvailable() { return OwnedScreen_Active(); }

SDL_Rect Draw_ClipToScreen(const SDL_Rect& clip) {
    const int x0 = std::max(0, clip.x), y0 = std::max(0, clip.y);
    const int x1 = std::min(kLogicalW, clip.x + clip.w), y1 = std::min(kLogicalH, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Draw_DirectCopy(const PixelBuffer& px, int sx, int sy, int w, int h, float x, float y, BlendOp op, Tint tint,
                     const SDL_Rect& clip, FrameData* frame) {
    if (!OwnedScreen_Active() || px.format != PixelFormat::BGRA32) return false;
    // The negated less-than also turns away NaN, and keeps the casts to int below in range.
    if (!(std::fabs(x) < 1e6f && std::fabs(y) < 1e6f)) return false;
    if (sx < 0 || sy < 0 || sx + w > px.width || sy + h > px.height) return false;
    // The renderer cuts a float rectangle to whole pixels toward zero.
    const int dx = static_cast<int>(x), dy = static_cast<int>(y);
    const SDL_Rect c = Draw_ClipToScreen(clip);
    const int x0 = std::max(dx, c.x), y0 = std::max(dy, c.y);
    const int x1 = std::min(dx + w, c.x + c.w), y1 = std::min(dy + h, c.y + c.h);
    if (x1 <= x0 || y1 <= y0) return true;
    const ScreenPixels screen = OwnedScreen_Pixels();
    const std::ptrdiff_t src_stride = px.pitch / 4;
    // What the clip cuts off the left or top is skipped in the source too: with sx 10, dx -5 and
    // x0 0, reading starts at column 15.
    const auto* src = reinterpret_cast<const std::uint32_t*>(px.data.data()) + (sy + y0 - dy) * src_stride + (sx + x0 - dx);
    std::uint32_t* dst = screen.pixels + y0 * screen.stride + x0;
    const bool clear_is_idle = op == BlendOp::Blend || op == BlendOp::Add;
    // The runs describe the frame's own pixels, so px must be that very buffer, not an equal copy.
    if (frame && &frame->pixels == &px && clear_is_idle && FrameShowingRuns(*frame)) {
        BlendShowingRows(op, tint, *frame, sx + x0 - dx, sy + y0 - dy, dst, screen.stride, x1 - x0, y1 - y0);
        return true;
    }
    BlendRows(op, tint, src, src_stride, dst, screen.stride, x1 - x0, y1 - y0);
    return true;
}

}  // namespace plat::detail
