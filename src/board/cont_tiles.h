// Contour tiles: for every hole (void cell) of a level, the index of the
// piece of edging that fits the solid cells round it, with an image variant.
// Only the level-refresh step and the level designer compute them; play only
// loads and saves the value.
#pragma once
#include <array>
#include <functional>

struct Board;
namespace plat { class Random; }

struct ContTile_Img {
    int imgs_count = 0;  // image variants loaded; the game loads none
};
struct ContTile {
    int img_tile = 0;       // its image set
    float rotation = 0.0f;  // degrees, clockwise on screen
};

struct ContTileTables {
    std::array<ContTile_Img, 64> sets{};
    std::array<ContTile, 256> tiles{};
    std::array<int, 256> byMask{};
    bool ready = false;
};
extern ContTileTables ContTiles;

// Builds the tables (once; later calls keep them).
void ContTiles_Init();

// Bits of the solid neighbours of (x, y) inside a w x h board: 128 NW, 64 W,
// 32 SW, 16 S, 8 SE, 4 E, 2 NE, 1 N.
int ContTile_NeighbourMask(const std::function<bool(int x, int y)>& isVoid, int w, int h, int x, int y);

struct ContTileValue {
    int tile = -1;    // ContTile
    int variant = 0;  // the cell's `background`
};
// The value of a void cell with that neighbour mask.
ContTileValue ContTile_ForMask(int mask, plat::Random& rng);

void ContTile_ComputeCell(Board& b, int x, int y);
// Every void cell of the board, columns left to right, rows top to bottom.
void ContTiles_Compute(Board& b);

struct LevelFile;
// The same for a level file's cells (the level designer and the refresh step).
void ContTiles_ComputeFile(LevelFile& file, plat::Random& rng);
