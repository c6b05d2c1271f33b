// Connects what the board reports breaking (pieces, tiles, overlays, chains,
// bombs, lasers, new specials) to the effects that show it.
#pragma once

void BoardEffects_Wire();
