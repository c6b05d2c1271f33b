// Connects what the board reports breaking (pieces, tiles, overlays, chains,
// bombs, lasers, new specials) to the effects that show it, and gives the
// effects the board's geometry and pieces to read.
#pragma once

struct Board;

// The game board's effects (start-up).
void BoardEffects_Wire();
// One board's effects: its reports go to the effect pool and its geometry to
// the effects now and whenever it changes; the effects' piece readers are set.
void BoardEffects_Connect(Board& b);
// Copies the board's cell size, scale, scroll and view into the effects' link.
void BoardEffects_ShareGeometry(const Board& b);
