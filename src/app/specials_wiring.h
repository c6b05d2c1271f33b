// Connects the special pieces to the game: the board's action hooks, the
// level flow's per-frame links, and the effects, sounds and rewards they ask for.
#pragma once

void Specials_Wire();
