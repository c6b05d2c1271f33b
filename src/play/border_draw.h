// Drawing the board's frame round its edge and its holes.
#pragma once
#include <array>

#include "platform/image.h"
#include "play/border.h"

struct BorderImages {
    std::array<plat::ImageRef, kBorderTemplates> sourceCorners, corners;
    std::array<plat::ImageRef, 8> sourceSides, sides;  // n, e, s, w, then the same full
    int frameW = 0, frameH = 0;  // the corner pictures' size
    int w = 0, h = 0;            // scaled to the cell
    int scaledCell = 0, scaledCellH = 0;
    void Load();
    // Scaled copies for this cell size (kept until the size changes).
    void ScaleFor(int cellW, int cellH, float scaleX, float scaleY);
};
extern BorderImages GameBorderImages;

// One void cell's (or frame cell's) sides and corners at x, y.
void BorderSlot_DrawCell(const BorderImages& im, float x, float y, int cellW, int cellH, const BorderSlot& ne,
                         const BorderSlot& se, const BorderSlot& sw, const BorderSlot& nw, int bits);
// The ring round the board, at the given alpha.
void BorderTable_DrawAll(const Board& b, const BorderFrame& frame, const BorderImages& im, float alpha);
void Border_DrawVoidCell(const Board& b, const BorderImages& im, int x, int y);

// The game board's frame: its holes worked out again (a new level, a new
// geometry) with the pictures scaled to its cells, and drawn this frame.
void GameBorder_ComputeHoles();
void GameBorder_Draw();
