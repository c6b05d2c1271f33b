// The plant rules that need no plant object: the ageing factor of a full
// garden, the tooltip's rating icons, footprints on a collision map and the
// checks a restored plant record must pass.
#pragma once
#include <cstdint>

#include "meta/plant_types.h"
#include "meta/saved_game_records.h"
#include "platform/image.h"

// Many plants age more slowly: 1 up to 3 plants, down to 0.3 from 21 on.
float Plant_AgeingFactor(int plant_count);

// A value's rating: full icons (at most 5) and whether a half icon follows.
struct PlantRating {
    int full = 0;
    bool half = false;
};
PlantRating Plant_Rating(float value);

// Where a footprint lies: root (x, y), the kind's root point, scale, mirror.
struct FootprintPlace {
    int x = 0, y = 0;
    int x_eff = 0, y_eff = 0;
    float scale = 1.0f;
    bool mirrored = false;
};

// Writes (stamp) or clears every footprint pixel as the block of screen
// pixels it stands for, so a test at any offset meets it; points off the
// map are skipped.
void Footprint_Stamp(plat::PixelBuffer& map, const plat::PixelBuffer& collide, const FootprintPlace& at, bool stamp);
// 1 when a point of the scaled footprint lies off the screen or on a
// stamped (alpha above 0) pixel of the map.
int Footprint_Hits(const plat::PixelBuffer& map, const PlantFootprint& scaled, const FootprintPlace& at, int screen_w,
                   int screen_h);

// The first field of a restored plant record that no garden could hold, or
// null when the record is sound.
const char* PlantSave_BadField(const PlantSave& r);
