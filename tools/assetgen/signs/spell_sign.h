// The eight spells' signs, shared by the side panel's buttons and the shop's
// spell medallions so a spell looks the same wherever it is sold or cast.
#pragma once
#include <cairo.h>

namespace art {

// The sign of `spell` (0..7) drawn about (22, 22) in a 44 x 44 square;
// `grey` for a disabled button, `bright` 0..1 mixes its ink toward white.
void SpellSign(cairo_t* cr, int spell, bool grey, double bright);

}  // namespace art
