// What the castles ask of the garden's other pieces: water bodies, scenery,
// plants, the goddess, effects and the screens of a completed castle. Each
// slot is set at start-up by the module that owns it.
#pragma once
#include <vector>

#include "meta/castle_cities.h"

struct CastleGardenPlant {
    int ptype;      // plant kind
    float enjoyment;  // health 0..5
};

struct CastleLinksT {
    // Water bodies, by the id the castles give them in creation order.
    void (*water_create)(int water_id, int castle_id, const cities::WaterDef& def) = nullptr;
    void (*water_build)(int water_id, int built, int mask, int z) = nullptr;
    void (*water_visible)(int water_id, int show) = nullptr;  // only a built body shows
    // Scenery of a castle: corner branches, clouds, sun rays.
    void (*scenery_add)(int castle_id, int kind, int x, int y, int z, int handle_x, int handle_y, int state) = nullptr;
    void (*scenery_clouds_side)(int side) = nullptr;
    void (*scenery_visible)(int castle_id, int show) = nullptr;
    // The plants of the current castle.
    void (*plants_of_current)(std::vector<CastleGardenPlant>& out) = nullptr;
    void (*plants_destroy_all)() = nullptr;
    void (*plants_visible)(int show) = nullptr;
    void (*falling_leaf)() = nullptr;
    // The goddess's per-castle reset.
    void (*ishtar_reset)(int castle_id) = nullptr;
    // A completed castle: the open garden menu slides away (finishing with
    // Castle_OnCompletedSlideDone) before the wallpaper screen opens.
    void (*completion_slide_start)() = nullptr;
};
extern CastleLinksT CastleLinks;
