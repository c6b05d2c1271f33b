// The match file: header of any stated size, sections, plant counts,
// records, and the garden its plant records make.
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz_quiet.h"
#include "meta/castle.h"
#include "meta/plant.h"
#include "meta/plant_types.h"
#include "meta/saved_game_records.h"
#include "play/game_counters.h"

namespace {

// Seven castles and sixteen kinds with small footprints and hit masks, no pictures.
void MakeGarden() {
    static bool made = false;
    if (made) return;
    made = true;
    for (int c = 0; c < 7; ++c) Castle::Create("Fuzz" + std::to_string(c), 1);
    CastleCrt = 0;
    for (int k = 0; k < kPlantKinds; ++k) {
        PlantType::Create(k, "fuzz", 16, 16, 8, 14, 7, 2, 8, 8);
        PlantType& t = PlantTypes[k];
        t.collide = plat::PixelBuffer::Make(8, 8);
        for (int j = 1; j < 7; ++j) t.collide.WritePixel(j, 6, 0xFFFFFFFFu);
        t.has_collide = true;
        t.mouse_hit.assign(7, plat::PixelBuffer::Make(16, 16));
        t.images_loaded = true;
    }
}

void CheckGarden(const std::vector<PlantSave>& records) {
    MakeGarden();
    Plants_FromSave(records);
    for (const PlantRef& p : Plants) {
        if (p->water < 0 || p->water > 5 || !(p->pests >= 0) || p->img_crt < 0 || p->img_crt > 6) __builtin_trap();
        p->IsHovered(p->x, p->y);
        p->TestCollision();
    }
    LevelCrt = 9;
    Plant::UpdateOnLevelWinAll();
    // Plants that died over the level are not saved; what is saved must
    // load back into the same garden.
    std::vector<PlantSave> again;
    Plants_ToSave(again);
    if (again.size() > Plants.size()) __builtin_trap();
    Plants_FromSave(again);
    std::vector<PlantSave> twice;
    Plants_ToSave(twice);
    if (twice.size() != again.size()) __builtin_trap();
    Plant::DestroyAll();
}

}  // namespace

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
    CheckGarden(records.plants);
    // What was read writes back to a file of the documented size.
    records.elems.resize(static_cast<std::size_t>(parts));
    std::vector<std::uint8_t> again = SavedGame_Encode(header, records);
    if (again.size() != kMatchFixedSize + 8 * records.elems.size() + 120 * records.plants.size()) __builtin_trap();
    return 0;
}
