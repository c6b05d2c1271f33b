// Turned frames that keep their place from one frame to the next: a plant
// swaying a few hundredths of a degree a frame, a slowly turning sun. Their
// corners' whole pixels stay the same for several frames, and the texel walk
// reads nothing else of where they are, so the rows walked once are kept and
// the frames after only blend them. Our own screen only. Platform files only.
#pragma once
#include "platform/draw_rotated_kept.h"

namespace plat::detail {

// The draw from rows kept for the same frame, texels, corners and clip; or,
// when such a draw was seen at or next to this place before, walked into
// rows that are kept. False the first time (the caller walks it as usual),
// for a locked or large frame, and past the rows' memory budget. `walk` is
// set up over the box on the screen, w x h.
bool DrawStill(const RotatedDraw& d, FrameData& frame, TexelWalk& walk, const Pt (&corner)[4], int w, int h,
               const WalkBlend& blend);

// At the end of each frame: the kept rows of turned frames no longer drawn
// for a while let go of their memory.
void StillTurns_FrameDone();

}  // namespace plat::detail
