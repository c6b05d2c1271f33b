// The contour-tile tables and the per-cell computation.
#include "board/cont_tiles.h"

#include "board/board.h"
#include "board/level_file.h"
#include "platform/random.h"

// Turns the pattern of solid cells round a hole into an edging tile and an image variant, stored
// in the hole's cell. Board and level-file passes share the path: build an eight-bit neighbour
// mask, look it up in the global table, draw a variant. The lookup builds the table on first use,
// so callers need no set-up call.
ContTileTables ContTiles;

void ContTiles_Init() {
    // A rebuild would also reset the image counts in `sets`, so later calls must leave here.
    if (ContTiles.ready) return;
    ContTiles = ContTileTables{};
    ContTiles.ready = true;
    for (int d = 0; d < 8; ++d) {
        ContTiles.tiles[static_cast<std::size_t>(d)].img_tile = d / 4;
        ContTiles.tiles[static_cast<std::size_t>(d)].rotation = static_cast<float>((4 - d % 4) % 4 * 90);
    }
    ContTiles.tiles[8].img_tile = 2;
    ContTiles.byMask.fill(-1);
    // Row d lists the masks that give tile d. In row 0, 28 is S, SE and E; adding NE (2) or SW
    // (32) changes nothing, hence 30, 60 and 62. The last row repeats 85 just to fill four places.
    static const int kMasks[9][4] = {
        {28, 30, 60, 62},     {7, 15, 135, 143},    {193, 195, 225, 227}, {112, 120, 240, 248}, {124, 126, 252, 254},
        {31, 63, 159, 191},   {199, 207, 231, 239}, {241, 243, 249, 251}, {85, 85, 85, 85},
    };
    for (int d = 0; d < 9; ++d)
        for (int m : kMasks[d]) ContTiles.byMask[static_cast<std::size_t>(m)] = d;
}

int ContTile_NeighbourMask(const std::function<bool(int x, int y)>& isVoid, int w, int h, int x, int y) {
    static const int kBits[8][3] = {{-1, -1, 128}, {-1, 0, 64}, {-1, 1, 32}, {0, 1, 16},
                                    {1, 1, 8},     {1, 0, 4},   {1, -1, 2},  {0, -1, 1}};
    int mask = 0;
    for (const auto& k : kBits) {
        const int nx = x + k[0], ny = y + k[1];
        // Off-board neighbours count as void and never reach `isVoid`. Corner (0, 0) among solid
        // cells gives 4 + 8 + 16 = 28.
        if (nx >= 0 && ny >= 0 && nx < w && ny < h && !isVoid(nx, ny)) mask |= k[2];
    }
    return mask;
}

ContTileValue ContTile_ForMask(int mask, plat::Random& rng) {
    ContTiles_Init();
    ContTileValue v;
    v.tile = ContTiles.byMask[static_cast<std::size_t>(mask & 255)];
    if (v.tile == -1) {
        const int sides = (mask & 1) + (mask >> 2 & 1) + (mask >> 4 & 1) + (mask >> 6 & 1);
        // Mask 255 is not in the table but has all four sides solid, so it takes tile 8; other
        // unlisted masks stay -1.
        if (sides == 4) v.tile = 8;
        return v;
    }
    const int count = ContTiles.sets[static_cast<std::size_t>(ContTiles.tiles[static_cast<std::size_t>(v.tile)].img_tile)].imgs_count;
    // An empty image set draws no random number, leaving the generator's sequence untouched.
    v.variant = count > 0 ? rng.Int(0, count - 1) : 0;
    return v;
}

void ContTile_ComputeCell(Board& b, int x, int y) {
    const int mask = ContTile_NeighbourMask([&b](int cx, int cy) { return b.Cell(cx, cy).void_ != 0; }, b.TableDX,
                                            b.TableDY, x, y);
    const ContTileValue v = ContTile_ForMask(mask, *b.rng);
    Table_cell& c = b.Cell(x, y);
    c.ContTile = v.tile;
    c.background = v.variant;
}

void ContTiles_Compute(Board& b) {
    for (int x = 0; x < b.TableDX; ++x)
        for (int y = 0; y < b.TableDY; ++y)
            if (b.Cell(x, y).void_) ContTile_ComputeCell(b, x, y);
}

void ContTiles_ComputeFile(LevelFile& file, plat::Random& rng) {
    const int w = file.header.table_dx, h = file.header.table_dy;
    auto isVoid = [&file](int x, int y) { return file.At(x, y).void_ != 0; };
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            LevelDataCell& c = file.At(x, y);
            // In a solid cell `background` counts tile layers, which a variant would overwrite.
            if (!c.void_) continue;
            const ContTileValue v = ContTile_ForMask(ContTile_NeighbourMask(isVoid, w, h, x, y), rng);
            c.ContTile = v.tile;
            c.background = v.variant;
        }
}
