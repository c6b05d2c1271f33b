// A frame redrawn only where it differs from the frame on the screen: the
// boxes of the calls that differ between the two, and each such part of the
// screen drawn again from the call that covers the screen on. A pixel
// outside every part sees the same calls in the same order in both frames,
// so it keeps its value. Platform files only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/frame_record.h"

namespace plat::detail {

// One frame's calls from the one that covers the screen, with the vertices they point into.
struct CallList {
    const DrawCommand* cmds;
    std::size_t n;
    const Vertex* vertices;
};

// The screen as the first `calls` calls of a frame leave it (kLogicalW
// pixels a row), for a frame that begins with them: each part starts from
// a copy of it instead of drawing them again.
struct StartCopy {
    std::size_t calls = 0;
    const std::uint32_t* pixels = nullptr;
};

// The screen holds what `was` drew; it is redrawn as `now` draws it, only
// where their calls differ, and those parts are added to `drawn`. False
// when they differ over much of the screen, or a call there needs the
// renderer: the screen may then hold parts of both, and `now` must be drawn
// whole (its first call covers every pixel).
bool Redraw_ChangedParts(const CallList& now, const CallList& was, const StartCopy& start,
                         std::vector<SDL_Rect>& drawn);

// Forgets a call that stopped the last redraw: the next frame may try again.
void Redraw_Restart();

// Frames redrawn that way, and those that had to be drawn whole after all.
std::int64_t Redraw_FramesInParts();
std::int64_t Redraw_PartsRefused();

}  // namespace plat::detail
