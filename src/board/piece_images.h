// The images of pieces, their overlays and the board cells, loaded once at
// start-up and kept for the whole run. The board model only keeps plain
// pointers to them; tests and tools run with all of them null.
#pragma once
#include <array>
#include <string>

#include "platform/image.h"

struct PieceImages {
    plat::Image* multicolor = nullptr;
    plat::Image* launcher = nullptr;
    plat::Image* golden1 = nullptr;  // kind 11
    plat::Image* golden2 = nullptr;  // kind 14 and the golden overlay
    plat::Image* tar = nullptr;
    plat::Image* bottom_line = nullptr;
    plat::Image* rocket = nullptr;
    plat::Image* mana_bottle = nullptr;
    plat::Image* coin1 = nullptr;
    plat::Image* coin2 = nullptr;
    plat::Image* pesticide = nullptr;
    plat::Image* water = nullptr;
    plat::Image* bomb = nullptr;  // pumpkinx9
    plat::Image* frozen = nullptr;
    plat::Image* chain1 = nullptr;
    plat::Image* chain2 = nullptr;
    plat::Image* flower_laser = nullptr;
    std::array<plat::Image*, 7> halo{};
    int golden_w = 48, golden_h = 48;  // frame size of golden.png
};

struct TileImages {
    plat::Image* tile_empty = nullptr;
    plat::Image* tile1 = nullptr;
    plat::Image* tile2 = nullptr;
    plat::Image* tile_selected = nullptr;
    plat::Image* tile_proxy = nullptr;
};

extern PieceImages PieceImgs;
extern TileImages TileImgs;

// Keeps a loaded image for the run; throws std::runtime_error naming the path when it is null.
plat::Image* PieceImages_Keep(plat::ImageRef image, const std::string& path);

// Start-up loaders (need the embedded assets).
void PieceImages_Load();
void Board_LoadTileImages();
