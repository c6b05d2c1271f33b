// Hooks of the board that only the running game fills in.
#pragma once
#include "board/board.h"

void Board_ConnectPlatform(Board& b);
