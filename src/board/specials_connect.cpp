// Points a board's special-action hooks at the special pieces' code.
#include "board/specials.h"

void Specials_Connect(Board& b) {
    BoardEvents& ev = b.events;
    Board* board = &b;
    // The fall pass only hands over pieces at rest in their cell, which need no frame time.
    ev.bottomLineStep = [board](Piece* p) { BottomLine_Step(*board, p, 0.0f); };
}
