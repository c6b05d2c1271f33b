// The level file (.lev): a 64-byte header, 32 spawn weights and one 64-byte
// record per cell, all little-endian 32-bit integers. Reading checks every
// field that sizes a loop or indexes an array, so a damaged file is refused
// with a message naming the field instead of reaching the board.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store.h"

namespace plat { class Random; }

struct LevelHeader {
    std::int32_t bytesize = 64;
    std::int32_t table_dx = 17;
    std::int32_t table_dy = 13;
    std::int32_t time = 60000;  // ms
    std::int32_t cell_bytesize = 64;
    std::int32_t ShieldPercent = 0, LaserPercent = 0, GoldenPercent = 0, BombPercent = 0, FrozenPercent = 0;
    std::int32_t Coin1Proc = 0, Coin2Proc = 0, ManaBottleGenPeriod = 0, FrozenGenPeriod = 0;
    std::int32_t PesticideProc = 0, WaterProc = 0;
};
static_assert(sizeof(LevelHeader) == 64);

struct LevelDataCell {
    std::int32_t void_ = 0;
    std::int32_t background = 1;
    std::int32_t color = 0;
    std::int32_t locks = 0;
    std::int32_t ContTile = 0;
    std::int32_t autospawn = 0;
    std::int32_t bomb = 0;
    std::int32_t laser = 0;
    std::int32_t golden = 0;
    std::int32_t bg_initial = 1;
    std::int32_t proxy = 0;
    std::int32_t frozen = 0;
    std::int32_t bottom_line = 0;
    std::int32_t empty3 = 0, empty4 = 0, empty5 = 0;
};
static_assert(sizeof(LevelDataCell) == 64);

struct LevelFile {
    LevelHeader header;
    std::array<std::int32_t, 32> weights{};
    std::vector<LevelDataCell> cells;  // table_dy rows of table_dx cells, from the top left

    LevelDataCell& At(int x, int y) { return cells[static_cast<std::size_t>(x + y * header.table_dx)]; }
    const LevelDataCell& At(int x, int y) const { return cells[static_cast<std::size_t>(x + y * header.table_dx)]; }
};

constexpr int kLevelMaxProxy = 5;
constexpr int kLevelMaxFrozen = 5;
constexpr int kLevelMaxLocks = 2;

struct LevelReadResult {
    bool ok = false;
    std::string error;                  // names the file and the field
    std::vector<std::string> warnings;  // header or cell records of another size
};

// Parses and checks a level file. A short cell record takes its missing
// colour from `rng` (1 or 2, drawn per cell).
LevelReadResult LevelFile_Read(plat::Bytes bytes, const std::string& name, plat::Random& rng, LevelFile& out);
// Range checks of the fields (the reader runs them; the level designer too).
bool LevelFile_Check(const LevelFile& file, const std::string& name, std::string& error);
// The file in the current layout (64-byte header and cells).
std::vector<std::uint8_t> LevelFile_Write(const LevelFile& file);

extern const char* const kLevelWarnMoreHeader;
extern const char* const kLevelWarnFewerHeader;
extern const char* const kLevelWarnMoreCell;
extern const char* const kLevelWarnFewerCell;
