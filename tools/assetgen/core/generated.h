// Pictures that other recipe groups drew earlier in the same build, for
// recipes that show the game's own art (the help pages). A group that reads
// them names the groups it reads in tools/assetgen/CMakeLists.txt, so they are
// drawn first.
#pragma once
#include <cairo.h>

#include <string>

namespace assetgen {

// Where the generator writes embedded pictures (set by the generator's main).
void SetGeneratedDir(const std::string& dir);

// One frame of a generated PNG strip (frames left to right, wrapping at 2048
// pixels), as a new surface the caller destroys. Throws when the file is missing.
cairo_surface_t* LoadGeneratedFrame(const std::string& name, int frame_w, int frame_h, int frame);

// Paints the frame with its top-left at (x, y), scaled by `scale`, at `alpha`.
void PaintGenerated(cairo_t* cr, const std::string& name, int frame_w, int frame_h, int frame, double x, double y,
                    double scale = 1.0, double alpha = 1.0);

}  // namespace assetgen
