// The board values the effects read; the board keeps them current.
#include "fx/fx_board_link.h"

FxBoardLink GfxBoard;
