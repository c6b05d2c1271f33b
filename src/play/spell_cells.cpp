// The spells' cell tests and area square.
#include "play/spell_cells.h"

#include <algorithm>

#include "board/specials.h"
#include "play/spell_preview.h"

namespace {

// Null covers three cases: outside the board, void and empty. The inside test must come first
// because the cell is read right after it.
const Piece* PieceAt(const Board& b, int x, int y) {
    if (!Board_IsInside(b, x, y)) return nullptr;
    const Table_cell& c = b.Cell(x, y);
    return c.void_ != 0 ? nullptr : c.piece_id;
}

// Unlike PieceAt, this accepts a cell without a piece.
bool OnBoard(const Board& b, int x, int y) { return Board_IsInside(b, x, y) && b.Cell(x, y).void_ == 0; }

// Reads the piece unchecked, so callers put their null test before it in the same && chain.
bool PieceAtRest(const Piece* p) { return p->falling == 0 && p->swap_state == 0; }

}  // namespace

bool SpellTest_Shuffle(const Board& b, int x, int y) {
    const Piece* p = PieceAt(b, x, y);
    return p != nullptr && p->frozen == 0 && p->under_proxy == 0 && p->shields_count == 0 && PieceAtRest(p);
}

bool SpellTest_ChainLightning(const Board& b, int x, int y) {
    const Piece* p = PieceAt(b, x, y);
    return p != nullptr && p->color != kKindBottomLine;
}

bool SpellTest_LightningStrike(const Board& b, int x, int y) {
    const Piece* p = PieceAt(b, x, y);
    return p != nullptr && p->frozen == 0 && p->under_proxy == 0;
}

bool SpellTest_Bomb(const Board& b, int x, int y) { return Board_BombAccepts(b, x, y); }

// An empty cell passes, which lets a Fireball arm run on across gaps between pieces.
bool Fireball_ValidateCell(const Board& b, int x, int y) {
    if (!OnBoard(b, x, y)) return false;
    const Piece* p = b.Cell(x, y).piece_id;
    return p == nullptr || p->color != kKindBottomLine;
}

bool SpellTest_PathClear(const Board& b, int x, int y) {
    const Piece* p = PieceAt(b, x, y);
    return p != nullptr && PieceAtRest(p);
}

bool SpellTest_ChainDestroy(const Board& b, int x, int y) {
    const Piece* p = PieceAt(b, x, y);
    return p != nullptr && p->shields_count >= 1;
}

CellRect CellRect_Clip(const Board& b, CellRect r) {
    const int left = std::clamp(r.left, 0, b.TableDX), top = std::clamp(r.top, 0, b.TableDY);
    // Using left as the lower bound keeps the width from going negative: on a board 8 wide, left
    // 10 and width 3 give left 8, right 8, width 0.
    const int right = std::clamp(r.left + r.width, left, b.TableDX);
    const int bottom = std::clamp(r.top + r.height, top, b.TableDY);
    return {left, top, right - left, bottom - top};
}

CellRect SpellArea_Square(const Board& b, int n, int hx, int hy) {
    if (n == -1) return {0, 0, b.TableDX, b.TableDY};
    // Halving rounds down, so an odd side is centred: n = 5 at column 4 starts at 2 and covers 2
    // to 6.
    return CellRect_Clip(b, {hx - n / 2, hy - n / 2, n, n});
}

// Stops at the first accepted cell; an empty rectangle gives 0. Coordinates are not checked here,
// so the test itself must reject cells off the board.
int Board_ForEachCellInRect(const Board& b, SpellCellTest test, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (test(b, x, y)) return 1;
    return 0;
}

PreviewRect CellRect_Pixels(const Board& b, const CellRect& r) {
    PreviewRect p;
    // Subtracting the scroll keeps the rectangle over its cells when the board is scrolled.
    p.x = static_cast<float>(Board_CellLeft(b, r.left) - b.TableScrollX);
    p.y = static_cast<float>(Board_CellTop(b, r.top) - b.TableScrollY);
    p.w = static_cast<float>(r.width * b.CellDX);
    p.h = static_cast<float>(r.height * b.CellDY);
    return p;
}
