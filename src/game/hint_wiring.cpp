// Connects the board's hint to its marker effect (the play frame calls the
// hint and the no-move repair itself).
#include "hint_wiring.h"

#include "board/board.h"
#include "fx/fx_effects.h"

void Hints_Wire() { GameBoard.hint.showMarker = Gfx_HintMarker; }
