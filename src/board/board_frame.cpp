// One frame of the board alone, in the play frame's order.
#include "board/board_ops.h"

void Board_Frame(Board& b, float frameMs, float frameSec, PointerInput in) {
    Pieces_ClearUnderProxy(b);
    Board_UpdateCells(b, frameMs);
    Board_UpdateHover(b, in.x, in.y);
    Swap_Update(b, in);
    Pieces_Update(b, frameMs, frameSec);
    Board_ResolveMatches(b);
    Board_EndFrame(b);
}
