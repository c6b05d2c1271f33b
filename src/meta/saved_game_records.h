// The records of the match file as plain structs, with their byte layout:
// a 172-byte header, castle-part, spell, plant and castle records. Reading
// and writing them is pure, so the file format can be tested and fuzzed on
// its own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

constexpr std::int32_t kMatchHeaderSize = 172;
constexpr int kSpellSlots = 24;
constexpr int kCastlePlantFlags = 64;
constexpr std::size_t kMatchFixedSize = 4836;
constexpr std::size_t kCastleElemSaveSize = 8;
constexpr std::size_t kSpellRecordSize = 108;
constexpr std::size_t kPlantSaveSize = 120;
constexpr std::size_t kCastleBlockSize = 288;
// More plants than any garden can hold means a damaged count.
constexpr std::int32_t kMaxSavedPlants = 4096;

struct Match_File {
    std::int32_t size = kMatchHeaderSize;
    std::int32_t Lives = 0;
    std::int32_t Score = 0;
    std::int32_t LevelFirst = 0;
    std::int32_t LevelCrt = 0;
    std::int32_t PlayedTime = 0;
    std::int32_t LevelCrt_IsRunning = 0;
    std::int32_t Relaxed_Mode = 0;
    std::int32_t Hammer_Points = 0;
    std::int32_t CastleCrt = 0;
    std::int32_t CastleLevelCrt = 0;
    std::int32_t CastleElemCount = 0;
    std::int32_t Mana = 0;
    std::int32_t Money = 0;
    std::int32_t ManaLevel = 0;
    std::int32_t ColorResLevel = 0;
    std::int32_t ScoreStartOfLevel = 0;
    // The header's spare word: a fingerprint of the board file saved with this
    // header (0 when none), so a header is never paired with another save's board.
    std::int32_t board_stamp = 0;
    std::int64_t Time_Left = 0;
    std::int64_t Time_Bought = 0;
    std::int32_t ColorResSum = 0;
    std::int32_t SpellsRuning = 0;
    std::int32_t SpellsSticked = 0;
    std::int32_t SpellsAllowGame = 0;
    std::int32_t InBuildMenu = 0;
    std::int32_t ManaStartOfLevel = 0;
    std::int32_t MoneyStartOfLevel = 0;
    std::int32_t WinStates = 0;
    std::int32_t LevelWinPhase = 0;
    std::int32_t AlarmTriggered = 0;
    std::int32_t GambleResultAcc = 0;
    std::int32_t PlantsCount = 0;
    std::int32_t Water = 0;
    std::int32_t Pesticide = 0;
    std::int32_t Brc = 0;
    std::int32_t WaterStartOfLevel = 0;
    std::int32_t PesticideStartOfLevel = 0;
    std::int32_t IshtarPlantGiven = 0;
    std::int32_t IshtarFirstBonus = 0;
    std::int32_t IshtarFirstTimeTriggered = 0;
    std::int32_t ishtarVeryfirsttimetriggered = 0;
};

struct CastleElemSave {
    std::int32_t built = 0;
    std::int32_t built_id = -1;
};

// One slot of the spell table as the match file keeps it.
struct SpellSaveRecord {
    std::int32_t spell = 0;
    std::int32_t level = 0;
    std::int32_t level_crt = 0;
    std::int32_t enabled = 0;
    std::int32_t runing = 0;
    std::int32_t mouse_sticked = 0;
    std::int32_t data[5] = {};  // data1..data5
    std::int32_t d[12] = {};    // d0..d11
    float rdata[4] = {};        // rdata1..rdata4
};

struct PlantSave {
    std::int32_t z = 0, ptype = 0, castle_id = 0, x = 0, y = 0;
    float size_min = 0, size_max = 0, size = 0, y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    std::int32_t states = 0, img_crt = 0, img_crt_set = 0;
    float alpha_transition = 0;
    std::int32_t level_created = 0, life_state = 0, life_phase = 0, last_level_updated = 0, last_level_watered = 0;
    float flash_alpha = 0;
    std::int32_t flash_cnt = 0, flash_dir_up = 0, is_visible = 0;
    float water = 0, pests = 0, enjoyment = 0;
    std::int32_t timer_gfx = 0, X_symmetry = 0;
};

struct CastleSave {
    std::int32_t elem_built_id = -1;
    float enjoyment_onexit = 0;
    float enjoyment_onentry = 0;
    std::int32_t ishtar_cnt_angry = 0;
    std::int32_t ishtar_cnt2_angry = 0;
    std::int32_t ishtar_cnt_unhappy = 0;
    std::int32_t ishtar_cnt_happy = 0;
    std::int32_t completed_anim_state = -1;
};

// A castle's block: its save record and the availability of its plant slots.
struct CastleBlock {
    CastleSave save;
    std::array<std::int32_t, kCastlePlantFlags> available{};
};

// Everything after the header, in file order.
struct SavedGameRecords {
    std::array<std::int32_t, 7> color_res_pots{};
    std::vector<CastleElemSave> elems;
    std::array<SpellSaveRecord, kSpellSlots> spells{};
    std::array<std::int32_t, 7> color_res_gained{};
    std::vector<PlantSave> plants;
    std::array<CastleBlock, 7> castles{};
};

// The whole file: header (its PlantsCount taken from records.plants), then the sections.
std::vector<std::uint8_t> SavedGame_Encode(const Match_File& header, const SavedGameRecords& records);

// Reads little-endian fields from a file image; a field the image does not
// fully hold is left as it was and marks the reader short.
class SavedGameFieldReader {
public:
    SavedGameFieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    void I32(std::int32_t& v);
    void I64(std::int64_t& v);
    void F32(float& v);
    std::size_t Pos() const { return pos_; }
    std::size_t Left() const { return pos_ < size_ ? size_ - pos_ : 0; }
    void Seek(std::size_t pos) { pos_ = pos; }
    bool Short() const { return short_; }
    void ClearShort() { short_ = false; }
    bool Raw(void* dst, std::size_t n);

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool short_ = false;
};

void SavedGameHeader_Write(plat::Stream& out, const Match_File& header);
// Reads `bytes` bytes of header (fields beyond them stay as they are).
void SavedGameHeader_Read(SavedGameFieldReader& in, Match_File& header, std::int32_t bytes);

void CastleElemSave_Write(plat::Stream& out, const CastleElemSave& r);
void CastleElemSave_Read(SavedGameFieldReader& in, CastleElemSave& r);
void SpellSaveRecord_Write(plat::Stream& out, const SpellSaveRecord& r);
void SpellSaveRecord_Read(SavedGameFieldReader& in, SpellSaveRecord& r);
void PlantSave_Write(plat::Stream& out, const PlantSave& r);
void PlantSave_Read(SavedGameFieldReader& in, PlantSave& r);
void CastleBlock_Write(plat::Stream& out, const CastleBlock& r);
void CastleBlock_Read(SavedGameFieldReader& in, CastleBlock& r);

// What a decode found wrong (each item becomes one notice).
struct SavedGameDecodeReport {
    std::vector<std::string> notices;
};

// Reads a match file image. The header's size field decides how many header
// bytes are taken; sections then follow; a short file leaves the fields it
// lacks as they were in `records`. `elem_count` is the program's own number
// of castle parts. Values that would index or size something are checked:
// a record that fails is kept as it was and reported.
// Returns false when the bytes cannot even hold the size field.
bool SavedGame_Decode(const std::vector<std::uint8_t>& bytes, int elem_count, Match_File& header,
                      SavedGameRecords& records, SavedGameDecodeReport& report);

// The header alone (for choosing between main file and backup).
// The fingerprint a header keeps of its board file; never 0.
std::int32_t SavedGame_BoardStamp(const std::vector<std::uint8_t>& board);
bool SavedGame_PeekHeader(const std::vector<std::uint8_t>& bytes, Match_File& header);

// Puts header values that would index or bound something back in range
// (a stored level below 1 silently becomes 1); each other repair is reported.
void SavedGameHeader_Check(Match_File& header, SavedGameDecodeReport& report);

bool SpellSaveRecord_IsValid(const SpellSaveRecord& r, int slot);
bool PlantSave_IsValid(const PlantSave& r);
bool CastleBlock_IsValid(const CastleBlock& r);
bool CastleElemSave_IsValid(const CastleElemSave& r);
