// The building kinds a city is made of. Each kind fills its box: its plinth
// spans the whole width along the bottom and its highest element reaches the
// top, so a part's picture is cropped tight at its given position.
#pragma once
#include <cstdint>

#include "mudbrick.h"

namespace castles {

enum class Kind {
    Wall,       // crenellated wall with buttress towers
    Gate,       // two towers and an arched gate
    Houses,     // flat-roofed houses of several heights
    Tier,       // a niched terrace; narrower ones climb by side stairs
    Tower,
    Temple,     // glazed shrine on a platform, gold horns
    Colonnade,
    Palace,     // wide niched block with a central gate
    Stair,      // monumental stair
    Quay,       // brick quay with reed huts and boats
    Aqueduct,   // arches carrying a channel
    Bull,       // winged-bull gate
    Parapet,    // low wall with palm pots
    ReedHuts,
    Pylons,     // two slim towers framing the box
    Crown,      // gilded shrine that crowns a city
    Paving,     // paved court around a basin
    Spring,     // rock spur and a channel (mountain spring)
};

void DrawKind(cairo_t* cr, const Style& st, Kind kind, Box box, int variant, std::uint32_t seed);

}  // namespace castles
