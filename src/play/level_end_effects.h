// The effects of a level's end that read the board: its tiles flying away.
#pragma once

struct Board;

// Every visible cell's empty tile flies off from the board's centre.
void LevelEnd_TilesFlyAway(const Board& b);
