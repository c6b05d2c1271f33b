// A city as a whole: its water masks, its footprints, its definition text and
// the composed view at a building stage (for review sheets and checks).
#pragma once
#include <cairo.h>

#include <string>

#include "city_art.h"

namespace castles {

// Mask 0's box of a water body, in screen coordinates.
Box WaterMaskBox(int city, int water);
// Mask k of a body at the origin of its mask box: the water of every linked
// part whose link shows mask k or an earlier one. Wave masks keep clear of
// the edges and are fully opaque.
void DrawWaterMask(cairo_t* cr, int city, int water, int mask, bool waves);
// The mask a body shows when exactly the parts up to level `level` stand
// (-1 when none of its linked parts does).
int WaterMaskAtLevel(int city, int water, int level, int* z);

// Alpha of every part of the city together (800 x 600, owned by the cache).
cairo_surface_t* Footprints(int city);

// The definition file of a city, CR LF.
std::string DefinitionText(int city);

// Everything standing once levels 0..level are built (level -1: the empty
// site), in display-list order, with the water over its masks. Screen-sized.
void DrawStage(cairo_t* cr, int city, int level);

}  // namespace castles
