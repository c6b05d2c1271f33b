// config.bin: a raw little-endian image of the per-player and per-level
// progress arrays, 22 blocks at fixed offsets, 63012 bytes, no header.
// Every write replaces the whole file atomically, so a crash leaves the old
// file or the new one, never a torn block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

constexpr int kPlayerSlots = 10;
#include "core/level_counts.h"  // kLevelSlots
constexpr int kCastleCount = 7;
constexpr int kTutSteps = 60;
constexpr int kCfgBinBlocks = 22;
constexpr int kCfgBinTableRoom = 32;
constexpr std::size_t kCfgBinSize = 63012;
constexpr std::int32_t kLoadingTotalDefault = 410;

extern std::string CfgBinPath;

// Blocks in file order (reserved blocks are kept and written back as read).
extern std::int32_t CfgBinReserved0[kPlayerSlots];                  // 0: cleared past the last level
extern std::int32_t CfgBinReserved1[kPlayerSlots];                  // 1
extern std::int32_t CfgBinReserved2[kPlayerSlots][kLevelSlots];     // 2
extern std::int32_t PlayerLastLevel[kPlayerSlots];                  // 3
extern std::int32_t CfgBinReserved4[kPlayerSlots][kLevelSlots];     // 4
extern std::int32_t LevelStatus[kPlayerSlots][kLevelSlots];         // 5: 0 never, -1 reached, 1 won
extern std::int32_t LevelStarts[kPlayerSlots][kLevelSlots];         // 6
extern std::int32_t LevelBestTime[kPlayerSlots][kLevelSlots];       // 7: ms, 0 none
extern std::int32_t CfgBinReserved8[kPlayerSlots][kLevelSlots];     // 8
extern std::int32_t LevelTotalTime[kLevelSlots];                    // 9: ms, all players
extern std::int32_t CfgBinReserved10[kPlayerSlots];                 // 10 (and its copy, 15)
extern float FxVolume[kPlayerSlots];                                // 11
extern float MusicVolume[kPlayerSlots];                             // 12
extern float AmbientVolume[kPlayerSlots];                           // 13
extern std::int32_t LevelFails[kPlayerSlots][kLevelSlots];          // 14
extern std::uint8_t CfgBinReserved16[4];                            // 16
extern std::int32_t PlayerUsed[kPlayerSlots];                       // 17
extern std::int32_t CastleCompleted[kPlayerSlots * kCastleCount];   // 18: player x 7 + castle
extern std::int32_t TutStates[kPlayerSlots * kTutSteps];            // 19: player x 60 + step
extern std::int32_t GambleFirst[kPlayerSlots];                      // 20
extern std::int32_t LoadingTotal;                                   // 21

// Offsets and sizes by block, built by CFGBIN_InitTable.
extern std::size_t CfgBinOffset[kCfgBinTableRoom];
extern std::size_t CfgBinSizeOf[kCfgBinTableRoom];

void CFGBIN_InitTable();
void CFGBIN_Defaults();
// The whole file as it would be written now.
std::vector<std::uint8_t> CFGBIN_Image();
// Takes the blocks that the bytes hold; a short image leaves the rest as it was.
void CFGBIN_ApplyImage(const std::vector<std::uint8_t>& bytes);
// Reads one block from an open stream at its offset into destination.
bool CFGBIN_ReadBlock(plat::Stream& stream, int block, void* destination);
bool CFGBIN_LoadAll();
bool CFGBIN_SaveAll();
// Rewrites one block in the file from source (the block's own array when
// null), keeping every other block of the file as it is on disk.
bool CFGBIN_WriteBlock(int block, const void* source = nullptr);
