// The water in the game: the builders make each body from its city row,
// bought parts build and switch it, and a castle shows its own.
#include "game/water_wiring.h"

#include <stdexcept>

#include "meta/castle.h"
#include "meta/castle_cities.h"
#include "meta/castle_links.h"
#include "meta/water.h"

namespace {

void CreateBody(int water_id, int castle_id, const cities::WaterDef& def) {
    if (water_id == 0) Water_DestroyAll();  // the castles are being built anew
    Water* w = Water::Create(castle_id, def.name, def.x, def.y, def.z, def.texture, def.angle, def.speed, def.flags,
                             def.masks);
    if (w->id != water_id) throw std::runtime_error("Water.Create: ids out of step with the castles");
    if (def.flags & kWaterWaves) w->Waves_Setup(def.wave_period);
    for (const cities::WaterZoneDef& zone : def.zones)
        w->PartsZoneCreate(zone.dx, zone.dy, zone.angle, zone.dist, zone.step, zone.period);
    if (def.flags & kWaterMist) {
        w->fog_x = def.fog_x;
        w->fog_y = def.fog_y;
    }
}

}  // namespace

void Water_Wire() {
    CastleLinks.water_create = CreateBody;
    CastleLinks.water_build = [](int id, int built, int mask, int z) {
        if (Water* w = Water_ById(id)) w->Build(built, mask, z);
    };
    CastleLinks.water_visible = [](int id, int show) {
        if (Water* w = Water_ById(id)) w->VisibleSet(show);
    };
}
