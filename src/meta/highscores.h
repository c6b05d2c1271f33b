// The high-score table: eight rows shared by all players, best first, kept
// in highscores.dat (exactly 240 bytes: eight 20-byte rows, eight 10-byte names).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct HS_Slot {
    std::int32_t user_id = 0;
    std::int32_t score = 0;
    std::int32_t start_level = 0;
    std::int32_t end_level = 0;
    std::int32_t played_time = 0;  // seconds
};

constexpr int kHsRows = 8;
constexpr std::size_t kHsFileSize = 240;
constexpr std::size_t kHsNameRecord = 10;

extern HS_Slot HsSlots[kHsRows];
extern std::string HsNames[kHsRows];
extern std::string HsPath;

// The file image of the table, and back; FromBytes needs exactly 240 bytes.
std::vector<std::uint8_t> HS_ToBytes();
bool HS_FromBytes(const std::vector<std::uint8_t>& bytes);

void HS_LoadOrCreate();
bool HS_Load();
// Writes the table atomically; failure ends the program (std::runtime_error).
void HS_Save();
int HS_FindRank(int score);
void HS_Insert(int rank, const HS_Slot& row);
void HS_Add(int rank);
// Mode 0: default rows with random scores; mode 1: cleared rows "--------".
void HS_ResetTable(int mode);
