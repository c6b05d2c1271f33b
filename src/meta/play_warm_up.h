// The pictures the play screen's first frames draw, decoded ahead while the
// main menu (and the boxes over it that lead into a level) shows, so the
// click into a new game's first level does not stall on decoding them.
#pragma once
#include <vector>

#include "platform/image.h"

// The pictures a new game's first level draws as it comes up: the first
// castle's scene behind the board, the board's tiles, pieces and frame,
// the panel and the hourglass; and the explosion every removed piece
// shows, so the first match does not stall either.
std::vector<plat::Image*> PlayWarmUp_Pictures();
void PlayWarmUp_Start();
void PlayWarmUp_Stop();
