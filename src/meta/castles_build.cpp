// Start-up of the seven castles from the city table, the scenery every
// castle gets, and the build menu's debug keys.
#include <stdexcept>

#include "core/game_state.h"
#include "meta/castle.h"
#include "meta/castle_cities.h"
#include "meta/color_res.h"
#include "meta/scenery.h"
#include "meta/water.h"
#include "platform/random.h"
#include "play/game_counters.h"

namespace {

// Rebuilds every castle from the city table and gives a debug user shortcuts for building.
// Castles_InitAll empties the shared tables and counters, then Castle_Build runs for each city in
// turn and creates its water, layers, scenery and parts in that order. Parts come last because
// they refer to water bodies by id, and ids follow creation order. The debug keys work afterwards
// on the current castle through its crt_level and the built flags of its parts.
struct SceneryDef {
    int kind, x, y, z, hx, hy, state;
};

// Corner branches, clouds and sun rays, the same around every castle.
const SceneryDef kScenery[] = {
    {17, -65, -2, 20, 26, 132, 2},  {18, -52, -59, 21, 30, 132, 2}, {19, -49, 57, 18, 27, 137, 2},
    {20, -114, 19, 19, 26, 133, 2}, {17, 429, -7, 21, 230, 133, 3}, {18, 385, -32, 20, 229, 137, 3},
    {19, 399, -45, 19, 226, 132, 3}, {20, 429, 15, 18, 230, 132, 3}, {21, -86, 485, 21, 116, 168, 2},
    {22, 28, 488, 20, 116, 168, 2},  {23, 63, 468, 19, 116, 168, 2}, {24, -4, 468, 18, 116, 168, 2},
    {21, 571, 541, 21, 116, 168, 2}, {22, 689, 493, 18, 116, 168, 2}, {23, 627, 468, 20, 116, 168, 2},
    {24, 740, 462, 19, 116, 168, 2},
};
const SceneryDef kClouds[] = {
    {5, 100, 0, 98, 0, 0, 0}, {6, 100, 0, 98, 0, 0, 0}, {7, 100, 0, 98, 0, 0, 0},
    {8, 100, 0, 98, 0, 0, 0}, {9, 100, 0, 98, 0, 0, 0},
};

void Add(int castle, const SceneryDef& s) {
    SceneryType::CreateAll();
    Scenery::Create(castle, s.kind, s.x, s.y, s.z, s.hx, s.hy, s.state);
}

// A water body from its city row, under the id the castle gave it.
void CreateWater(int water_id, int castle_id, const cities::WaterDef& def) {
    // Id 0 marks the first water body of a fresh build. Destroying the old ones at a later id
    // would also drop bodies just created.
    if (water_id == 0) Water_DestroyAll();  // the castles are being built anew
    Water* w = Water::Create(castle_id, def.name, def.x, def.y, def.z, def.texture, def.angle, def.speed, def.flags,
                             def.masks);
    // Parts are linked to water by this id, so a mismatch would tie them to the wrong body.
    if (w->id != water_id) throw std::runtime_error("Water.Create: ids out of step with the castles");
    if (def.flags & kWaterWaves) w->Waves_Setup(def.wave_period);
    for (const cities::WaterZoneDef& zone : def.zones)
        w->PartsZoneCreate(zone.dx, zone.dy, zone.angle, zone.dist, zone.step, zone.period);
    if (def.flags & kWaterMist) {
        w->fog_x = def.fog_x;
        w->fog_y = def.fog_y;
    }
}

// One builder, the same for every city: everything comes from its table row.
void Castle_Build(const cities::CityDef& def) {
    Castle* castle = Castle::Create(def.name, def.levels);
    castle->next_castle = def.next;
    castle->InfoFromFile();
    castle->blds_ghost->z = def.ghost_z;
    // Turns a water index of this city's row into the global id: if the city's first body gets id
    // 5, index 1 becomes 6.
    std::vector<int> water_ids;
    for (const cities::WaterDef& w : def.waters) {
        const int water_id = CastleWaterCount++;
        if (water_id >= kCastleWatersMax) throw std::runtime_error("Castles_InitAll: more than 56 water bodies");
        water_ids.push_back(water_id);
        castle->WaterAdd(water_id);
        CreateWater(water_id, castle->id, w);
    }
    for (const cities::LayerDef& l : def.layers) castle->LayerAdd(l.z, l.x, l.y);
    Castle_SceneryCreate(castle->id);
    std::vector<int> part_ids;
    for (const cities::PartDef& p : def.parts) {
        CastleElem* e = CastleElem::Create(castle->id, p.level, p.part, p.x, p.y, p.z, p.Auxiliary() ? 1 : 0, 0);
        part_ids.push_back(e->id);
        if (p.Auxiliary()) {
            // at() throws when the index is not among the parts created so far, so a required part
            // has to stand earlier in the table.
            e->AuxReqAdd(part_ids.at(cities::PartIndex(def, p.req_level, p.req_part)));
        } else {
            // The table's price stands in until the file's is read.
            e->PricesSet({{kPriceColour0, p.price}});
            e->PricesFromFile();
        }
        int* link_id[2] = {&e->water0_id, &e->water1_id};
        int* link_mask[2] = {&e->water0_mask_crt, &e->water1_mask_crt};
        for (int k = 0; k < 2; ++k) {
            // A negative index means no link, and the part keeps its default water id of -1.
            if (p.water[k].water < 0) continue;
            *link_id[k] = water_ids.at(p.water[k].water);
            *link_mask[k] = p.water[k].mask;
        }
    }
}

}  // namespace

void Castle_SceneryCreate(int castle) {
    for (const SceneryDef& s : kScenery) Add(castle, s);
    // Drawn again for each castle before its clouds are created; it is a single global, so the
    // last draw stays.
    CloudsSide = plat::GameRandom().Int(1, 2);
    for (const SceneryDef& s : kClouds) Add(castle, s);
    for (int i = 0; i < 2; ++i) Add(castle, {27, 800 - 91, -160, 20, 131, 130, 2});
}

void Castles_InitAll() {
    // The parts still in the z list leave it before the table drops its references to them below.
    for (auto& e : CastleElems)
        if (e && e->CheckAlreadyInList()) e->Remove_From_ZList();
    Castles.clear();
    CastleElems.clear();
    // Layers sit at castle id x 8 + layer, so all slots must exist before LayerAdd runs: layer 2
    // of castle 3 is slot 26.
    CastleLayers.assign(kCastleLayersMax, nullptr);
    for (CastleSave& s : CastleSaves) s = CastleSave{};
    CastleElemCount = 0;
    // Starting again at 0 makes the first CreateWater call clear the old bodies.
    CastleWaterCount = 0;
    for (const cities::CityDef& def : cities::All()) Castle_Build(def);
    CastleCrt = 0;
}

void Castle_BuildAll() {
    Castle* c = Castle_Current();
    if (!c) return;
    // crt_level moves with the loop, so each part is built while its own level is current and the
    // castle ends on its last level.
    for (int level = c->crt_level; level < c->levels_no; ++level) {
        c->crt_level = level;
        for (CastleElem* e : c->LevelElems(level)) {
            if (e->built) continue;
            if (e->is_hovered) e->SetHovered(0);
            e->Build(1, 1, 1);
        }
    }
}

// Does nothing unless DebugMode is 1 and a castle is current. The keys are tested one after
// another, so several can act in one call.
int GB_DebugKeys(const CastleDebugKeys& keys) {
    if (DebugMode != 1) return 0;
    Castle* c = Castle_Current();
    if (!c) return 0;
    int rebuild = 0;
    if (keys.ctrl_c) {
        Castle_BuildAll();
        rebuild = 1;
    }
    if (keys.f5) {
        const std::vector<CastleElem*> parts = c->LevelElems(c->crt_level);
        bool built_one = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i]->built) continue;
            parts[i]->Build(1, 1, 1);
            built_one = true;
            // Building the last part in the list also opens the next level, unless this is the
            // castle's last one.
            if (i + 1 == parts.size() && c->crt_level < c->levels_no - 1) ++c->crt_level;
            break;
        }
        // With nothing left to build here, the key press only moves up a level.
        if (!built_one && c->crt_level < c->levels_no - 1) ++c->crt_level;
        rebuild = 1;
    }
    if (keys.f6) {
        const std::vector<CastleElem*> parts = c->LevelElems(c->crt_level);
        bool unbuilt_one = false;
        // Walks backwards to undo parts in the reverse of the F5 order. The decrement inside the
        // condition lets the unsigned index reach 0 without wrapping in the body.
        for (std::size_t i = parts.size(); i-- > 0;) {
            if (!parts[i]->built) continue;
            parts[i]->Build(0, 1, 1);
            unbuilt_one = true;
            if (i == 0 && c->crt_level > 0) --c->crt_level;
            break;
        }
        // A level without built parts sends the key down one level; the next press removes a part
        // there.
        if (!unbuilt_one && c->crt_level > 0) --c->crt_level;
        rebuild = 1;
    }
    if (keys.digit_held >= 1 && keys.digit_held <= 7 && !keys.buttons_animating) {
        // Digit 3 adds 50 to colour 2. The forced flag skips the cap and leaves the level sum as
        // it was.
        ColorRes_Add(keys.digit_held - 1, 50, 1);
        rebuild = 1;
    }
    if (keys.t) {
        Castle_BuildAll();
        DebugFullEnjoyment = 1;
    }
    return rebuild;
}
