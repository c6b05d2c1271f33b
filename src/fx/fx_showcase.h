// A test scene that fires one burst of every effect type of level play and
// of the map sweeps on a grid, for captures and for checking them by eye.
#pragma once
#include "platform/image.h"

// `map` is any 24-bit RGB picture swept into caption sparks and puffs;
// without one those types are spawned at single points.
void Gfx_ShowcaseFire(const plat::ImageRef& map = nullptr);
