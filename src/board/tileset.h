// Gem tile sets: which graphic (frame size, frame count, rate) each gem
// colour uses, read from the tiles.txt text ("Gem0=56,56,32,30").
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace plat { class Image; }

struct Tile {
    plat::Image* image = nullptr;
    int img_dx = 0, img_dy = 0;
    int img_count = 0;
    int anim_period = 0;  // ms per frame
};

struct Tileset {
    int tiles_count = 0;
    std::array<Tile, 16> tiles{};
    std::string filename;
};

struct Tilesets {
    std::array<Tileset, 16> GemTileset{};
    int SetsAdded = 0;
    int SetInUse = 0;
    Tileset ShadowTileset{};  // never loaded: nothing draws shadows
};

extern Tilesets GemTilesets;

// Reads the entry name + index + "=" from the text. False when the entry is
// missing or its values are unusable (sizes or frame count below 1, rate below
// 1); a rate above 1000 frames a second is reduced to 1000.
bool Tileset_ParseLine(std::string_view text, std::string_view name, int index, Tile& tile);
// Fills the set's entries from the text; false (set left partly filled) when one is missing.
bool Tileset_Create(Tileset& set, int count, const std::string& name, std::string_view text, std::string* error);
// The tile for a gem colour 1..: colour - 1 reduced modulo the tile count.
const Tile& Tileset_GetTile(const Tilesets& sets, int colour);

// Start-up: reads the embedded tiles.txt and the gem images. Throws
// std::runtime_error when the embedded data is missing.
void Tilesets_Init();
