// The board value: reset, geometry on screen and the cell under the pointer.
#include "board/board.h"

#include "core/screen.h"
#include "platform/random.h"

// Built during static initialisation, and its constructor calls plat::GameRandom(), so that
// function has to work before main starts.
Board GameBoard;

// Indexed by layer count 0 to 2; index 2 has 4 variants, numbered 0 to 3.
const int TileVariantCounts[3] = {1, 7, 4};

// The lists only reserve room for all 2304 cells, while scratch is resized because it is indexed
// by cell. The marker's id of -1 stays apart from piece ids, which count up from 1.
Board::Board() {
    MatchList.reserve(kBoardCells);
    RunCellsA.reserve(kBoardCells);
    RunCellsB.reserve(kBoardCells);
    undoA.reserve(kBoardCells);
    undoB.reserve(kBoardCells);
    scratch.resize(kBoardCells);
    rng = &plat::GameRandom();
    CellReservedMarker.id = -1;
}

void Board_Create(Board& b) {
    b.MatchMinLen = 3;
    b.MatchList.clear();
    b.MatchCount = 0;
    Board_Reset(b);
}

int AreaW() { return ScreenW - 170; }
int AreaH() { return ScreenH - 65; }

// Covers the full 48 x 48 grid, so nothing of a larger level stays behind outside a smaller one.
// It only drops the cells' pointers: the Pieces list is not touched. Fields not set here, such as
// ContTile and DelayEffect, keep their values.
void Board_Reset(Board& b) {
    for (int y = 0; y < kBoardMax; ++y) {
        for (int x = 0; x < kBoardMax; ++x) {
            Table_cell& c = b.Cell(x, y);
            c.background = 1;
            c.bg_initial = 1;
            c.piece_id = nullptr;
            c.void_ = 0;
            c.proxy = 0;
            c.busy = nullptr;
            // Only the top row starts as a spawner.
            c.autospawn = y == 0 ? 1 : 0;
            c.autospawn_timer = 100;
            c.busy_delay = 0;
            c.bottom_line = 0;
            c.border_ne.Reset();
            c.border_nw.Reset();
            c.border_se.Reset();
            c.border_sw.Reset();
            c.border_sides = 0;
        }
    }
    b.SelectionActive = 0;
    b.DragActive = 0;
    b.SelectedCell = Point{};
}

// Cross-multiplying compares the two aspect ratios without fractions, and the tighter direction
// sets the size. A 9 x 9 level in 630 x 535 is bound by height: 535 / 9 = 59, clamped to 57, which
// gives a half size of 28 and a scale of 1.1875.
void Board_ComputeCellSize(Board& b, int areaW, int areaH) {
    auto clamp = [](int v) { return v < 33 ? 33 : (v > 57 ? 57 : v); };
    if (b.TableDX * areaH > b.TableDY * areaW) {
        b.CellDX = areaW / b.TableDX;
        // From 20 columns on there is no clamp: 630 / 20 = 31 stays, since 20 columns of 33 would
        // need 660.
        if (b.TableDX <= 19) b.CellDX = clamp(b.CellDX);
        b.CellDY = b.CellDX;
    } else {
        b.CellDY = areaH / b.TableDY;
        if (b.TableDY <= 12) b.CellDY = clamp(b.CellDY);
        b.CellDX = b.CellDY;
    }
    b.CellHalfDX = static_cast<int>(b.CellDX * 0.5);
    b.CellHalfDY = static_cast<int>(b.CellDY * 0.5);
    b.PieceScaleX = static_cast<float>(b.CellDX) / 48.0f;
    b.PieceScaleY = static_cast<float>(b.CellDY) / 48.0f;
}

// Needs the cell size set first. Each axis is handled alone: 513 pixels in an area of 630 leave a
// margin of 58, while 700 pixels start at the area's edge with a scroll of 35, half the overhang.
void Board_Center(Board& b, int areaLeft, int areaTop, int areaW, int areaH) {
    b.TablePixW = b.TableDX * b.CellDX;
    if (b.TablePixW > areaW) {
        b.TableViewW = b.TablePixW;
        b.TableX0 = areaLeft;
        b.TableScrollX = (b.TablePixW - areaW) / 2;
    } else {
        b.TableViewW = areaW;
        b.TableX0 = areaLeft + (areaW - b.TablePixW) / 2;
        b.TableScrollX = 0;
    }
    b.TablePixH = b.TableDY * b.CellDY;
    if (b.TablePixH > areaH) {
        b.TableViewH = b.TablePixH;
        b.TableY0 = areaTop;
        b.TableScrollY = (b.TablePixH - areaH) / 2;
    } else {
        b.TableViewH = areaH;
        b.TableY0 = areaTop + (areaH - b.TablePixH) / 2;
        b.TableScrollY = 0;
    }
    // Called last, so a listener reads the finished geometry.
    if (b.asks.geometryChanged) b.asks.geometryChanged();
}

void Board_SetGeometry(Board& b, int cell, int x0, int y0) {
    b.CellDX = b.CellDY = cell;
    b.CellHalfDX = b.CellHalfDY = cell / 2;
    b.PieceScaleX = b.PieceScaleY = static_cast<float>(cell) / 48.0f;
    b.TableX0 = x0;
    b.TableY0 = y0;
    b.TablePixW = b.TableViewW = b.TableDX * cell;
    b.TablePixH = b.TableViewH = b.TableDY * cell;
    b.TableScrollX = b.TableScrollY = 0;
    if (b.asks.geometryChanged) b.asks.geometryChanged();
}

bool Board_CellAt(const Board& b, int px, int py, int& cx, int& cy) {
    // Tested before dividing, because integer division rounds towards zero and would put a pixel
    // just left of the board in column 0. cx and cy are not written on this path.
    if (px < b.TableX0 || py < b.TableY0) return false;
    cx = (px - b.TableX0) / b.CellDX;
    cy = (py - b.TableY0) / b.CellDY;
    return Board_IsInside(b, cx, cy);
}

// HoveredCell keeps its old value when the pointer is off the board, so check HoverValid before
// using it.
void Board_UpdateHover(Board& b, int mouseX, int mouseY) {
    b.PointerBoardPos = Point{mouseX + b.TableScrollX, mouseY + b.TableScrollY};
    b.HoverValid = 0;
    int px = b.PointerBoardPos.x, py = b.PointerBoardPos.y;
    if (px >= b.TableX0 && px < b.TableX0 + b.TableDX * b.CellDX && py >= b.TableY0 &&
        py < b.TableY0 + b.TableDY * b.CellDY) {
        b.HoverValid = 1;
        b.HoveredCell = Point{(px - b.TableX0) / b.CellDX, (py - b.TableY0) / b.CellDY};
    }
    // The match count is dropped on every call, though MatchList keeps its entries.
    b.MatchCount = 0;
}

// In board pixels; subtract the scroll to get a screen position.
int Board_CellLeft(const Board& b, int x) { return b.TableX0 + x * b.CellDX; }
int Board_CellTop(const Board& b, int y) { return b.TableY0 + y * b.CellDY; }

int Board_RandomTileVariant(Board& b, int layers) {
    // The clamps keep the table index in range: 5 layers count as 2.
    if (layers < 0) layers = 0;
    if (layers > 2) layers = 2;
    return b.rng->Int(0, TileVariantCounts[layers] - 1);
}

int Board_CountTilesLeft(const Board& b) {
    int n = 0;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Table_cell& c = b.Cell(x, y);
            // A cell counts once however many layers it has.
            if (c.void_ == 0 && c.background > 0) ++n;
        }
    return n;
}
