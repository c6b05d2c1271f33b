// The frame round the board and round every hole in it. Each corner of a void
// cell, and of each cell of a ring of frame cells round the board, collects
// from the solid cells about it which frame lines meet there; the four codes
// hash to one of twelve corner pictures. Sides come plain (between corners)
// or full (a whole cell's length where no corner is needed).
#pragma once
#include <array>

#include "board/board.h"

// Side bits of a void or frame cell: which neighbours are solid board cells,
// then the same sides drawn full.
enum BorderSide : int {
    BORDER_DRAW_S_SIDE = 1,  // its southern neighbour is solid
    BORDER_DRAW_W_SIDE = 2,
    BORDER_DRAW_N_SIDE = 4,
    BORDER_DRAW_E_SIDE = 8,
    kBorderFullS = 16,
    kBorderFullW = 32,
    kBorderFullN = 64,
    kBorderFullE = 128,
};

constexpr int kBorderTemplates = 12;
struct BorderTemplate {
    const char* name;  // picture "border_" + name + ".png" in the tiles folder
    BorderSlot codes;
};
extern const std::array<BorderTemplate, kBorderTemplates> BorderTemplates;

int BorderSlot_ComputeHash(int n, int e, int s, int w);
inline int BorderSlot_Hash(const BorderSlot& s) { return BorderSlot_ComputeHash(s.N, s.E, s.S, s.W); }
// The template a slot's codes name, or -1 (nothing drawn).
int BorderSlot_Template(const BorderSlot& s);
// Each code := code AND the template's: an unset code takes the template's,
// a cancelled one (0) stays cancelled.
void BorderSlot_SetOnTable(BorderSlot& slot, int templ);
bool BorderSlot_CheckEquals(const BorderSlot& a, const BorderSlot& b);

// One cell of the frame ring round the board.
struct BorderTable {
    BorderSlot nw, ne, sw, se;
    int sides = 0;
    void Reset() {
        nw.Reset();
        ne.Reset();
        sw.Reset();
        se.Reset();
        sides = 0;
    }
};

// The ring: top and bottom rows of 50 (index i is column i - 1, so 0 and
// width + 1 are the outer corners), left and right columns of 48 (by row).
struct BorderFrame {
    std::array<BorderTable, kBoardMax + 2> top, bottom;
    std::array<BorderTable, kBoardMax> left, right;
    // BorderTable.Compute: the ring for the board's edge cells.
    void Compute(const Board& b);
};

// Adds the full-side bits a cell's corners allow.
int BorderSlot_ComputeCellFullSides(const BorderSlot& nw, const BorderSlot& ne, const BorderSlot& sw,
                                    const BorderSlot& se, int sides);

// Border_ComputeHoles: the ring and the corners and sides of every void cell.
void Border_ComputeHoles(Board& b, BorderFrame& frame);

// The game's frame ring.
extern BorderFrame GameBorderFrame;
