// The data of the seven cities: what each builder creates and what each
// definition file holds.
#include "meta/castle_cities.h"

namespace cities {
namespace {

// Holds the fixed data of the seven cities and hands it out read-only. Small builder functions
// turn short rows into part, water and garden records, and Build puts them together into one table
// indexed by city id. All creates that table on its first call and keeps it, so references into it
// stay valid. Parts refer to water bodies by their position in the same city's water list, and to
// other parts by level and part number, so reordering the waters or renumbering the parts means
// updating those references.
PartDef Part(int level, int part, int x, int y, int z, int price) { return {level, part, x, y, z, price}; }
// An auxiliary part has price 0 and names the part it goes with by level and number, as Aux(0, 1,
// ..., 0, 0) goes with part 0 of level 0.
PartDef Aux(int level, int part, int x, int y, int z, int req_level, int req_part) {
    return {level, part, x, y, z, 0, req_level, req_part};
}
// Ties a part to a water body and one of its masks. The first free slot is used, a negative water
// number marking it free. Nest two calls for two waters; a third would overwrite the second. The
// part is taken by value, so the calls can wrap one another inside the table.
PartDef Water(PartDef p, int water, int mask) {
    p.water[p.water[0].water < 0 ? 0 : 1] = {water, mask};
    return p;
}

// The fog position starts out equal to the water's own, with no zones; Fog replaces all three.
WaterDef Pool(const char* name, int x, int y, int z, float angle, float speed, int masks, float waves) {
    return {name, x, y, z, 0, angle, speed, 2, masks, waves, x, y, {}};
}
// Falls share a fixed angle of 90, speed of 30, one mask and no waves, so only the flags vary.
WaterDef Fall(const char* name, int x, int y, int z, int flags) { return {name, x, y, z, 1, 90, 30, flags, 1, 0, x, y, {}}; }
WaterDef Fog(WaterDef w, int fx, int fy, std::vector<WaterZoneDef> zones) {
    w.fog_x = fx;
    w.fog_y = fy;
    w.zones = std::move(zones);
    return w;
}

// Garden parameters: enjoyment, plant sizes, water, pests, thresholds.
GardenDef Garden(int joy, float smin, float smax, int wp, int wr, int pp, int pr, int t1, int t2, int t3) {
    return {joy, smin, smax, wp, wr, pp, pr, {t1, t2, t3}, {1.1f, 1.2f, 1.3f}};
}

// Plant prices and points by kind, in file order: Agade's, Anki's, and the
// lower ones the other five cities share.
struct PlantRow {
    // Each entry is price, points and whether the plant is offered from the start. Anki gives the
    // same points as the other cities but charges 80 more per plant, except for the two cherries,
    // where the gap is 300 and 200.
    PlantDef agade, anki, others;
};
// Rows follow the order of PlantKinds, and the two must change together. It is not the numbering
// of PlantKind_FromName: cherry_white is row 10 here but kind 13 there, so plants must be matched
// between the two by name, never by index.
constexpr std::array<PlantRow, kPlantKinds> kPlantRows = {{
    {{100, 3, true}, {130, 3, true}, {50, 3, true}},      // dahlia
    {{120, 7, true}, {150, 7, true}, {70, 7, true}},      // gazania
    {{140, 12, true}, {170, 12, false}, {90, 12, false}}, // hibiscus
    {{600, 33, true}, {900, 30, false}, {600, 30, false}},  // cherry
    {{200, 22, true}, {200, 22, false}, {120, 22, false}},  // daffodil
    {{170, 13, true}, {180, 18, false}, {100, 18, false}},  // hosta
    {{120, 6, true}, {140, 8, false}, {60, 8, false}},      // lily
    {{140, 7, true}, {150, 9, true}, {70, 9, true}},        // zinnia
    {{150, 8, true}, {140, 5, true}, {60, 5, true}},        // rose
    {{200, 14, true}, {160, 10, false}, {80, 10, false}},   // scolymus
    {{500, 28, true}, {550, 25, false}, {350, 25, false}},  // cherry_white
    {{220, 18, true}, {190, 18, true}, {110, 18, true}},    // tulip
    {{230, 22, true}, {200, 20, false}, {120, 20, false}},  // rose_red
    {{160, 22, true}, {200, 22, false}, {120, 22, false}},  // lily_yellow
    {{180, 16, true}, {230, 24, false}, {150, 24, false}},  // carnation
    {{210, 20, true}, {280, 27, false}, {200, 27, false}},  // 3
}};

enum class PlantSet { Agade, Anki, Others, OthersAllOffered };
// Builds one city's plant list by taking one column of the rows, so the list keeps the row order.
std::array<PlantDef, kPlantKinds> Plants(PlantSet set) {
    std::array<PlantDef, kPlantKinds> out{};
    for (int k = 0; k < kPlantKinds; ++k) {
        const PlantRow& row = kPlantRows[k];
        switch (set) {
            case PlantSet::Agade: out[k] = row.agade; break;
            case PlantSet::Anki: out[k] = row.anki; break;
            case PlantSet::Others: out[k] = row.others; break;
            // Same prices and points as Others, with every plant offered at once; the flag is set
            // on the copy, so the shared row is unchanged.
            case PlantSet::OthersAllOffered: out[k] = row.others; out[k].offered_from_start = true; break;
        }
    }
    return out;
}

// The number after the level count is the id of the next city. Followed from city 4, it runs 4, 2,
// 5, 6, 3, 0, 1 and ends at -1, passing through each city once. A change to one link must keep the
// chain whole, or a city can no longer be reached.
std::array<CityDef, kCityCount> Build() {
    std::array<CityDef, kCityCount> c{};
    // The pool has two masks, so two parts refer to it: part 2 of level 0 with mask 0 and part 0
    // of level 1 with mask 1. All plants are offered here from the start.
    c[0] = {0, "Agade", "agade", 5, 1, 97,
            {{100, 0, 0}, {99, 0, 171}, {53, 0, 161}},
            {Pool("pool", 27, 373, 62, -160, 1.5f, 2, 0.05f)},
            {Part(0, 0, 0, 286, 56, 400), Aux(0, 1, 0, 399, 54, 0, 0), Water(Part(0, 2, 9, 359, 62, 650), 0, 0),
             Part(0, 3, 538, 233, 57, 725), Water(Part(1, 0, 25, 337, 55, 900), 0, 1), Part(1, 1, 549, 167, 58, 1000),
             Part(2, 0, 290, 320, 52, 1275), Part(2, 1, 567, 130, 59, 1500), Part(3, 0, 291, 218, 51, 1800),
             Part(3, 1, 592, 73, 60, 2175), Part(4, 0, 285, 118, 50, 2500), Part(4, 1, 620, 34, 61, 2275)},
            Garden(8500, 0.60f, 1.00f, 50, 70, 50, 70, 20, 30, 40),
            Plants(PlantSet::Agade)};
    // The end of the chain. Pool and waterfall both belong to one auxiliary part, which itself
    // goes with part 1 of level 3, so buying that part brings in the water. The enjoyment target
    // of 9000 is the highest of the seven.
    c[1] = {1, "Anki", "anki", 4, -1, 97,
            {{100, 0, 0}, {97, 0, 0}},
            {Pool("pool", 216, 248, 51, 30, 2.8f, 1, 0.2f),
             Fog(Fall("fall", 318, 208, 51, 13), 371, 279, {{66, 83, -4, 16, 5, 0.5f}})},
            {Part(0, 0, 45, 298, 58, 450), Part(0, 1, 315, 122, 63, 775), Part(0, 2, 35, 224, 59, 600),
             Aux(0, 3, 34, 221, 57, 0, 2), Part(1, 0, 113, 268, 56, 950), Part(1, 1, 2, 210, 55, 800),
             Part(1, 2, 241, 167, 62, 1200), Part(1, 3, 373, 91, 61, 1175), Part(2, 0, 221, 219, 54, 1900),
             Part(2, 1, 163, 175, 53, 1500), Part(2, 2, 437, 51, 60, 1750), Part(3, 0, 508, 10, 52, 2275),
             Part(3, 1, 213, 194, 51, 2055), Water(Water(Aux(3, 2, 0, 10, 50, 3, 1), 0, 0), 1, 0),
             Part(4, 0, 0, 10, 50, 2400)},
            Garden(9000, 0.50f, 1.00f, 50, 70, 50, 80, 20, 30, 40),
            Plants(PlantSet::Anki)};
    // The pool grows in four steps, masks 0 to 3, tied to parts of levels 0, 1, 2 and 5. The last
    // of these parts also carries the waterfall, using both of its water slots.
    c[2] = {2, "Kish", "kish", 6, 5, 97,
            {{100, 0, 0}, {99, 0, 166}},
            {Pool("pool", 87, 291, 60, -160, 1.5f, 4, 0.05f),
             Fog(Fall("fall", 333, 90, 51, 5), 488, 321,
                 {{193, 260, -12, 15, 7, 0.5f}, {223, 255, 11, 18, 6, 0.5f}, {369, 236, 0, 2, 2, 0.25f}})},
            {Part(0, 0, 0, 345, 50, 600), Aux(0, 1, 0, 270, 64, 0, 0), Water(Part(0, 2, 16, 271, 63, 800), 0, 0),
             Part(0, 3, 288, 199, 55, 1000), Water(Part(1, 0, 90, 255, 62, 900), 0, 1), Part(1, 1, 185, 144, 54, 750),
             Water(Part(2, 0, 113, 296, 56, 1100), 0, 2), Part(2, 1, 587, 158, 61, 1000), Part(2, 2, 357, 153, 60, 700),
             Part(3, 0, 555, 128, 57, 1250), Part(3, 1, 350, 132, 58, 1100), Part(4, 0, 323, 77, 59, 1450),
             Part(4, 1, 76, 164, 53, 1300), Part(4, 2, 0, 195, 52, 1700),
             Water(Water(Part(5, 0, 91, 50, 51, 1800), 0, 3), 1, 0)},
            Garden(5300, 0.53f, 1.00f, 50, 80, 50, 80, 20, 25, 35),
            Plants(PlantSet::Others)};
    // Pools 0 and 1 have identical settings and are both tied to part 0 of level 3. The five
    // waters each have a single mask, so every reference uses mask 0.
    c[3] = {3, "Mari", "mari", 6, 0, 97,
            {{100, 0, 0}, {99, 0, 129}, {50, 689, 198}},
            {Pool("pool0", 579, 338, 63, -160, 1.5f, 1, 0.05f), Pool("pool0a", 579, 338, 63, -160, 1.5f, 1, 0.05f),
             Pool("pool1", 23, 303, 62, -160, 1.5f, 1, 0.05f), Fall("fall1", 21, 245, 62, 9),
             Fall("fall2", 150, 73, 51, 9)},
            {Part(0, 0, 0, 300, 61, 450), Part(0, 1, 12, 234, 64, 900),
             Water(Water(Part(1, 0, 0, 213, 62, 800), 2, 0), 3, 0), Aux(1, 1, 0, 210, 53, 1, 0),
             Part(1, 2, 44, 181, 54, 1155), Part(1, 3, 262, 187, 55, 950), Part(2, 0, 118, 197, 52, 1275),
             Part(2, 1, 184, 155, 58, 1500), Water(Water(Part(3, 0, 529, 297, 63, 1500), 0, 0), 1, 0),
             Part(3, 1, 121, 136, 57, 1750), Part(3, 2, 284, 155, 56, 1900), Part(4, 0, 181, 92, 59, 2055),
             Part(4, 1, 335, 105, 60, 2275), Water(Part(5, 0, 0, 46, 51, 2400), 4, 0)},
            Garden(7000, 0.40f, 1.00f, 50, 72, 50, 79, 20, 30, 40),
            Plants(PlantSet::OthersAllOffered)};
    // No other city leads here, so the chain starts with it, with the lowest enjoyment target,
    // 3000, and the cheapest first part, 50. One part can bring several auxiliary ones: part 2 of
    // level 3 has parts 3 and 4 with it.
    c[4] = {4, "Quays", "quays", 5, 2, 96,
            {{100, 0, 0}, {97, 0, 109}, {50, 696, 158}},
            {Pool("pool", 545, 305, 65, 5, 2.8f, 1, 0.1f)},
            {Part(0, 0, 0, 219, 68, 50), Part(0, 1, 148, 205, 67, 200), Water(Aux(0, 2, 500, 288, 65, 0, 1), 0, 0),
             Part(0, 3, 15, 217, 66, 300), Part(1, 0, 125, 170, 63, 550), Part(1, 1, 54, 169, 62, 400),
             Aux(1, 2, 53, 166, 64, 1, 1), Part(2, 0, 53, 169, 60, 600), Part(2, 1, 526, 168, 61, 750),
             Part(3, 0, 136, 96, 57, 1000), Aux(3, 1, 52, 164, 55, 3, 0), Part(3, 2, 134, 99, 59, 900),
             Aux(3, 3, 137, 101, 56, 3, 2), Aux(3, 4, 52, 164, 54, 3, 2), Part(4, 0, 218, 9, 58, 1200),
             Part(4, 1, 202, 103, 53, 1400), Aux(4, 2, 175, 62, 52, 4, 1), Aux(4, 3, 52, 83, 51, 4, 1)},
            Garden(3000, 0.43f, 1.00f, 30, 80, 30, 80, 20, 25, 35),
            Plants(PlantSet::Others)};
    // The longest city, with levels 0 to 6. Part 1 of level 2 carries both the pool and the
    // waterfall, while levels 3 and 6 have a single part each.
    c[5] = {5, "Ninevah", "ninevah", 7, 6, 97,
            {{100, 0, 0}, {96, 0, 97}},
            {Pool("pool", 405, 304, 59, 10, 2.8f, 1, 0.2f),
             Fog(Fall("fall", 451, 280, 59, 13), 267, 242, {{3, 38, -12, 32, 15, 0.25f}})},
            {Part(0, 0, 0, 233, 67, 500), Aux(0, 1, 611, 292, 64, 0, 0), Aux(0, 2, 0, 325, 61, 0, 0),
             Part(0, 3, 0, 242, 66, 900), Part(1, 0, 407, 228, 65, 800), Aux(1, 1, 106, 241, 62, 1, 0),
             Part(1, 2, 335, 290, 63, 1055), Part(2, 0, 0, 202, 60, 950),
             Water(Water(Part(2, 1, 267, 242, 59, 1175), 0, 0), 1, 0), Part(3, 0, 22, 199, 58, 1250),
             Part(4, 0, 48, 163, 57, 1025), Aux(4, 1, 41, 171, 53, 4, 0), Part(4, 2, 66, 178, 55, 1325),
             Part(5, 0, 40, 53, 56, 1300), Aux(5, 1, 40, 52, 52, 5, 0), Part(5, 2, 61, 81, 54, 1400),
             Part(6, 0, 41, 29, 51, 1300)},
            Garden(5500, 0.48f, 1.00f, 50, 80, 50, 80, 20, 25, 35),
            Plants(PlantSet::Others)};
    // Mask 0 of the pool hangs on an auxiliary part and mask 1 on a bought one, part 0 of level 2.
    // The waterfall is the second water, number 1, and has two fog zones.
    c[6] = {6, "Uruk", "uruk", 5, 3, 97,
            {{100, 0, 0}, {99, 0, 211}},
            {Pool("pool", 203, 345, 61, -160, 1.5f, 2, 0.05f),
             Fog(Fall("fall", 325, 273, 50, 13), 307, 352, {{120, 92, 21, 24, 8, 0.5f}, {30, 95, 164, 25, 8, 0.5f}})},
            {Part(0, 0, 0, 319, 65, 600), Water(Aux(0, 1, 0, 308, 61, 0, 0), 0, 0), Part(0, 2, 577, 292, 60, 800),
             Part(0, 3, 0, 299, 64, 1100), Part(1, 0, 0, 182, 63, 1000), Part(1, 1, 614, 234, 58, 850),
             Part(1, 2, 26, 325, 56, 1300), Water(Part(2, 0, 310, 308, 51, 1100), 0, 1), Part(2, 1, 41, 232, 55, 700),
             Aux(2, 2, 592, 215, 53, 2, 1), Part(2, 3, 0, 158, 62, 1600), Part(3, 0, 129, 224, 54, 1500),
             Part(3, 1, 643, 189, 59, 1800), Water(Part(3, 2, 324, 271, 50, 1700), 1, 0), Part(4, 0, 642, 174, 57, 1800),
             Part(4, 1, 40, 186, 52, 2000)},
            Garden(7000, 0.53f, 1.00f, 50, 72, 50, 79, 20, 30, 40),
            Plants(PlantSet::Others)};
    return c;
}

}  // namespace

// Names and two factors per kind, in the same order as the price rows. The table is static, so the
// returned reference stays valid for the whole run.
const std::array<PlantKindDef, kPlantKinds>& PlantKinds() {
    static const std::array<PlantKindDef, kPlantKinds> kinds = {{
        {"dahlia", 1.75f, 1.75f}, {"gazania", 1.2f, 1.3f}, {"hibiscus", 1.0f, 1.0f},
        {"cherry", 0.5f, 0.4f}, {"daffodil", 1.2f, 1.0f}, {"hosta", 0.75f, 1.0f},
        {"lily", 1.5f, 1.4f}, {"zinnia", 1.75f, 0.8f}, {"rose", 1.25f, 1.75f},
        {"scolymus", 1.0f, 1.2f}, {"cherry_white", 0.25f, 0.25f}, {"tulip", 1.25f, 1.5f},
        {"rose_red", 0.5f, 0.75f}, {"lily_yellow", 1.25f, 1.0f}, {"carnation", 0.75f, 1.0f},
        {"3", 1.0f, 1.0f},
    }};
    return kinds;
}

const std::array<CityDef, kCityCount>& All() {
    // Built on the first call and not at program start, so code that runs during static
    // initialisation elsewhere can already use it.
    static const std::array<CityDef, kCityCount> table = Build();
    return table;
}

// Finds a part's position in the city's list, which is not the part number: in city 0, part 1 of
// level 1 is at index 5, after four parts of level 0 and one of level 1. Returns -1 when the city
// has no such part.
int PartIndex(const CityDef& city, int level, int part) {
    for (std::size_t i = 0; i < city.parts.size(); ++i)
        if (city.parts[i].level == level && city.parts[i].part == part) return static_cast<int>(i);
    return -1;
}

}  // namespace cities
