// The seven cities as data: build levels, layers, water bodies, parts with
// their positions, depths and prices, garden parameters and plant lists. The
// castle builders and the picture generator both read this one table.
#pragma once
#include <array>
#include <vector>

namespace cities {

constexpr int kCityCount = 7;
constexpr int kPlantKinds = 16;

struct LayerDef {
    int z, x, y;
};

struct WaterZoneDef {
    int dx, dy, angle;
    float dist, step, period;
};

struct WaterDef {
    const char* name;  // "pool", "fall1", ...
    int x, y, z;
    int texture;  // 0 pool, 1 fall
    float angle, speed;
    int flags;  // 1 particle zones, 2 waves, 4 mist, 8 waterfall kept visible
    int masks;
    float wave_period;  // seconds; 0 without waves
    int fog_x, fog_y;   // mist position (flag 4 only)
    std::vector<WaterZoneDef> zones;
};

struct WaterLinkDef {
    int water = -1;  // index into the city's waters, -1 none
    int mask = 0;
};

struct PartDef {
    int level, part;
    int x, y, z;
    int price;                // colour 0 price; 0 for an auxiliary part
    int req_level = -1;       // an auxiliary part stands with this part
    int req_part = -1;
    WaterLinkDef water[2] = {};
    bool Auxiliary() const { return req_level >= 0; }
};

struct GardenDef {
    int enjoyment;
    float size_min, size_max;
    int water_price, water_radius;
    int pests_price, pests_radius;
    int threshold[3];
    float coef[3];
};

struct PlantDef {
    int price, points;
    bool offered_from_start;
};

struct CityDef {
    int id;
    const char* name;       // as the asset names use it: "Agade"
    const char* file_stem;  // lower case: "agade"
    int levels;
    int next;
    int ghost_z;
    std::vector<LayerDef> layers;
    std::vector<WaterDef> waters;
    std::vector<PartDef> parts;  // creation order
    GardenDef garden;
    std::array<PlantDef, kPlantKinds> plants;
};

// Plant kinds in the order of every definition file, with the water lost and
// pest increase that all seven files share.
struct PlantKindDef {
    const char* name;
    float water_decay, pests_decay;
};
const std::array<PlantKindDef, kPlantKinds>& PlantKinds();
constexpr float kPlantNourish = 3.0f;  // water received and pests cleaned, every kind

// By castle id: 0 Agade, 1 Anki, 2 Kish, 3 Mari, 4 Quays, 5 Ninevah, 6 Uruk.
const std::array<CityDef, kCityCount>& All();
constexpr int kFirstCity = 4;  // Quays

// Index of (level, part) in a city's part list, -1 when absent.
int PartIndex(const CityDef& city, int level, int part);

}  // namespace cities
