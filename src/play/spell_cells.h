// The spells' cell tests, the area square they aim with and the walk over a
// rectangle of cells; pure functions of one board.
#pragma once
#include "board/board.h"

struct CellRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const CellRect&) const = default;
};

using SpellCellTest = bool (*)(const Board& b, int x, int y);

// A test that meets a void cell, or a cell outside the board, rejects it.
bool SpellTest_Shuffle(const Board& b, int x, int y);
bool SpellTest_ChainLightning(const Board& b, int x, int y);
bool SpellTest_LightningStrike(const Board& b, int x, int y);
bool SpellTest_Bomb(const Board& b, int x, int y);
bool Fireball_ValidateCell(const Board& b, int x, int y);
bool SpellTest_PathClear(const Board& b, int x, int y);
bool SpellTest_ChainDestroy(const Board& b, int x, int y);

// The square of side n around (hx, hy) cut to the board; n = -1 is the whole board.
CellRect SpellArea_Square(const Board& b, int n, int hx, int hy);
// The rectangle cut to the board (a rectangle wholly outside becomes empty).
CellRect CellRect_Clip(const Board& b, CellRect r);
// 1 at the first cell of the rectangle the test accepts (rows top to bottom), else 0.
int Board_ForEachCellInRect(const Board& b, SpellCellTest test, int x0, int y0, int w, int h);
inline int Board_AnyCellInRect(const Board& b, SpellCellTest test, const CellRect& r) {
    return Board_ForEachCellInRect(b, test, r.left, r.top, r.width, r.height);
}
// Screen rectangle of a cell rectangle.
struct PreviewRect;
PreviewRect CellRect_Pixels(const Board& b, const CellRect& r);
