// A test scene that fires one burst of every effect type of level play and
// of the map sweeps on a grid, for captures and for checking them by eye.
#pragma once
#include "platform/image.h"

// `map` is any 24-bit RGB picture swept into caption sparks and puffs;
// without one those types are spawned at single points.
void Gfx_ShowcaseFire(const plat::ImageRef& map = nullptr);

// The rewards, spells, castles, garden and intro effects on a 5 x 6 grid of
// 160 x 100 cells, drawn on the play screen's three layers; `tile` stands in
// for the board's empty tile.
void Gfx_ShowcaseFireActions(const plat::ImageRef& tile);
// The spell-area preview and its border at (x, y), one frame of them.
void Gfx_ShowcaseDrawPreview(int x, int y, float frame_sec);
// One frame of the showcase on its dark backdrop: the effects moved and their
// three layers drawn, the preview at the lower right when asked for.
void Gfx_ShowcaseDrawFrame(bool with_preview, float frame_sec);
