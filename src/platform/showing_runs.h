// The runs of a frame's pixels that are not clear, row by row. An alpha
// blend or an add leaves the screen as it was under a clear pixel, so a
// large frame that is mostly clear (the main menu's border, drawn over the
// whole screen every frame) need not read those pixels at all. Platform
// files only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/blend_loops.h"
#include "platform/image_data.h"

namespace plat::detail {

// Finds the frame's runs when first asked for. False when the frame is
// small, locked, or not mostly clear: its rows are blended whole.
bool FrameShowingRuns(FrameData& f);

// The part of the frame's pixels from (sx, sy), w x h, blended onto dst run
// by run: the same pixels as BlendRows over the whole part. Only for the
// blends that leave the screen alone under a clear pixel (Blend, Add), and
// a frame whose runs are kept.
void BlendShowingRows(BlendOp op, Tint tint, const FrameData& f, int sx, int sy, std::uint32_t* dst,
                      std::ptrdiff_t dst_stride, int w, int h);

}  // namespace plat::detail
