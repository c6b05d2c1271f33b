// Connects the garden's flowers to the level flow, the saved match, the
// castles, the loading screen and the falling leaves.
#pragma once

void Plants_Wire();
