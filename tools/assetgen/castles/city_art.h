// How each city looks: its materials and light, its landscape, and for every
// part the building kind that fills it and the water it holds. Positions,
// depths and links come from the city table the game builds from.
#pragma once
#include <vector>

#include "buildings.h"
#include "meta/castle_cities.h"
#include "mudbrick.h"

namespace castles {

// Water a part holds, in screen coordinates; the body's texture says whether
// it is a pool or a fall.
struct WaterShape {
    int water;  // index into the city's waters
    Box r;
    bool round = false;
};

struct PartArt {
    int level, part;
    Kind kind;
    double w, h;
    int variant = 0;
    std::vector<WaterShape> water = {};
};

struct CityArt {
    Style style;
    double horizon;  // where the ground meets the sky
    std::vector<PartArt> parts;  // one per part of the city table, same order
};

const CityArt& ArtOf(int city_id);

// The river across a city's garden ground, none when `bottom` is 0; the
// plants map keeps flowers out of it.
struct RiverBand {
    double top = 0, bottom = 0, tilt = 0;
};
RiverBand RiverOf(int city_id);
// Its outline as the current path.
void RiverPath(cairo_t* cr, const RiverBand& river);

// Drawing in screen coordinates.
Box PartBox(int city_id, int part_index);
void DrawPart(cairo_t* cr, int city_id, int part_index);
void DrawLayer(cairo_t* cr, int city_id, int layer);
// The mist picture of a falling water body, drawn at the origin.
void DrawFog(cairo_t* cr, int city_id, int water, double w, double h);

}  // namespace castles
