// The game board's sound hook connected to the sound table, and the board
// values the effects read.
#pragma once

void BoardSinks_Wire();
// Copies the board's cell size, scale and scroll to what the effects read.
void BoardSinks_SyncGeometry();
