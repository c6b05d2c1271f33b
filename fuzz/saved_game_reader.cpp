// The match file: header of any stated size, sections, plant counts, records.
#include <cstdint>
#include <vector>

#include "fuzz_quiet.h"
#include "meta/saved_game_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    Match_File header{};
    SavedGameRecords records;
    SavedGameDecodeReport report;
    const int parts = static_cast<int>(size % 97);
    if (!SavedGame_Decode(bytes, parts, header, records, report)) return 0;
    if (header.LevelCrt < 1 || header.LevelCrt > 210 || header.CastleCrt < -1 || header.CastleCrt > 6) __builtin_trap();
    if (header.ManaLevel < 0 || header.ManaLevel > 2 || header.PlantsCount != static_cast<std::int32_t>(records.plants.size()))
        __builtin_trap();
    if (records.elems.size() < static_cast<std::size_t>(parts)) __builtin_trap();
    for (const PlantSave& p : records.plants)
        if (!PlantSave_IsValid(p)) __builtin_trap();
    // What was read writes back to a file of the documented size.
    records.elems.resize(static_cast<std::size_t>(parts));
    std::vector<std::uint8_t> again = SavedGame_Encode(header, records);
    if (again.size() != kMatchFixedSize + 8 * records.elems.size() + 120 * records.plants.size()) __builtin_trap();
    return 0;
}
