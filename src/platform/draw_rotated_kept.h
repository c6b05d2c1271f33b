// Turned frames whose walk is kept for the draws after it: small frames
// turned by quarters (a border's crawling sparks), and a turned frame seen
// through several windows (a spell's area preview, a window for each run of
// cells). Our own screen only. Platform files only.
#pragma once
#include <cstdint>

#include "platform/blend_loops.h"
#include "platform/draw_rotated.h"
#include "platform/draw_rotated_walk.h"

namespace plat::detail {

// A small frame turned by a quarter (corners on the screen, box their
// bounds), drawn from its kept walk; false when the draw is not one of those.
bool DrawKept(const RotatedDraw& d, const ImageData& data, const PixelBuffer& px, const Pt (&corner)[4], const Pt (&tex)[4],
              int min_x, int min_y, int max_x, int max_y);

// How a walked frame is blended: `baked` when its texels already hold the
// tint (an additive frame tinted once), which then belongs to what was walked.
struct WalkBlend {
    BlendOp op;
    Tint tint;
    bool baked = false;
};

// The part of a turned frame's w x h box on the screen that its clip lets
// show: columns [lo, hi) and rows [j0, j1) of the box.
struct BoxCut {
    int lo, hi, j0, j1;
    bool Empty() const { return hi <= lo || j1 <= j0; }
};
BoxCut CutToClip(const RotatedDraw& d, const TexelWalk& walk, int w, int h);

// What a kept walk was walked from: the picture as it is now, its frame, a
// tint baked into the texels, and where the corners fall on the screen.
struct TurnedFrameKey {
    const ImageData* data = nullptr;
    std::uint64_t version = 0;
    int frame = 0;
    bool baked = false;
    std::uint8_t tint[4] = {};  // when baked into the texels
    int corners[8] = {};        // on the screen

    static TurnedFrameKey Of(const RotatedDraw& d, const WalkBlend& blend, const Pt (&corner)[4]);
    bool operator==(const TurnedFrameKey& o) const;
};

// A turned frame that shows only in part through its window, drawn again at
// the same place through another: from that second draw on its rows are
// walked once across the whole box and kept, and each window is only its
// blend. False when the draw is not one of those (the caller walks it).
// `walk` is set up over the box on the screen, w x h.
bool DrawThroughWindows(const RotatedDraw& d, FrameData& frame, const TexelWalk& walk, const Pt (&corner)[4], int w,
                        int h, const WalkBlend& blend);

// Lets go of the windows' kept walks once nothing has drawn through them for
// a while (they are as large as the frames they keep).
void KeptWalks_Age();

}  // namespace plat::detail
