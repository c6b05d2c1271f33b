// Plant rules without a plant object (see plant_rules.h).
#include "meta/plant_rules.h"

#include <algorithm>
#include <cmath>

// Pure calculations on plant counts, values, footprints and saved records. Footprint_Stamp and
// Footprint_Hits share one geometry: a footprint pixel stands for two screen pixels at scale 1,
// measured from a corner derived from the root point, and both must place that corner alike or
// tests would miss what was stamped. The collision map passed in is the only data changed here.
float Plant_AgeingFactor(int plant_count) {
    if (plant_count <= 3) return 1.0f;
    // The outer min matters for 4 to 6 plants, where the formula is still above 1. Ten plants give
    // about 0.82, and 21 or more give 0.3.
    return std::min(1.3f - static_cast<float>(std::min(plant_count, 21)) / 21.0f, 1.0f);
}

PlantRating Plant_Rating(float value) {
    PlantRating r;
    // Written as a negation so that NaN also ends up with no icons.
    if (!(value > 0)) return r;
    // Comparing with 5 before the cast keeps huge values out of the int conversion. 3.7 gives 3
    // full and a half, 5.5 just 5 full.
    r.full = value >= 5 ? 5 : static_cast<int>(value);
    r.half = r.full < 5 && value - std::floor(value) >= 0.5f;
    return r;
}

namespace {

// The screen offsets [from, to) that footprint pixel `k` stands for at scale s.
void BlockSpan(int k, float s, int& from, int& to) {
    // Rounding both ends the same way makes neighbouring blocks meet without gaps: at scale 0.75,
    // pixels 0, 1 and 2 cover [0, 2), [2, 3) and [3, 5).
    from = static_cast<int>(std::ceil(2.0f * static_cast<float>(k) * s));
    to = static_cast<int>(std::ceil(2.0f * static_cast<float>(k + 1) * s));
    // At small scales a span can be empty, so it is widened to one pixel: at 0.25, pixel 1 becomes
    // [1, 2).
    if (to <= from) to = from + 1;
}

std::uint8_t AlphaAt(const plat::PixelBuffer& map, int x, int y) {
    // Points outside the map count as free.
    if (x < 0 || y < 0 || x >= map.width || y >= map.height) return 0;
    if (map.format != plat::PixelFormat::BGRA32) return static_cast<std::uint8_t>(map.ReadPixel(x, y) >> 24);
    return map.data[static_cast<std::size_t>(y) * map.pitch + static_cast<std::size_t>(x) * 4 + 3];
}

}  // namespace

void Footprint_Stamp(plat::PixelBuffer& map, const plat::PixelBuffer& collide, const FootprintPlace& at, bool stamp) {
    const float s = at.scale;
    const int left = static_cast<int>(static_cast<float>(at.x) - static_cast<float>(at.x_eff) * s);
    const int right = static_cast<int>(static_cast<float>(at.x) + static_cast<float>(at.x_eff) * s);
    const int top = static_cast<int>(static_cast<float>(at.y) - static_cast<float>(at.y_eff) * s);
    for (int i = 0; i < collide.height; ++i) {
        int r0, r1;
        BlockSpan(i, s, r0, r1);
        for (int j = 0; j < collide.width; ++j) {
            const std::uint32_t px = collide.ReadPixel(j, i);
            if ((px >> 24) == 0) continue;
            int c0, c1;
            BlockSpan(j, s, c0, c1);
            // Only the part of the block that lies on the map.
            const int y0 = std::max(top + r0, 0), y1 = std::min(top + r1, map.height);
            // Mirroring turns offset c into right - c, and the + 1 keeps the range half-open: with
            // right 100, offsets [4, 6) become columns [95, 97).
            const int x0 = std::max(at.mirrored ? right - c1 + 1 : left + c0, 0);
            const int x1 = std::min(at.mirrored ? right - c0 + 1 : left + c1, map.width);
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) map.WritePixel(sx, sy, stamp ? px : 0u);
        }
    }
}

int Footprint_Hits(const plat::PixelBuffer& map, const PlantFootprint& scaled, const FootprintPlace& at, int screen_w,
                   int screen_h) {
    const float s = at.scale;
    const int left = static_cast<int>(static_cast<float>(at.x) - static_cast<float>(at.x_eff) * s);
    const int right = static_cast<int>(static_cast<float>(at.x) + static_cast<float>(at.x_eff) * s);
    const int top = static_cast<int>(static_cast<float>(at.y) - static_cast<float>(at.y_eff) * s);
    // The points come already scaled, so only the corner uses s. An empty list never hits.
    for (const auto& [j, i] : scaled.opaque) {
        const int px = at.mirrored ? right - 2 * j : left + 2 * j;
        const int py = top + 2 * i;
        if (px < 0 || px >= screen_w || py < 0 || py >= screen_h) return 1;
        if (AlphaAt(map, px, py) != 0) return 1;
    }
    return 0;
}

const char* PlantSave_BadField(const PlantSave& r) {
    if (r.ptype < 0 || r.ptype >= kPlantKinds) return "ptype";
    if (r.castle_id < 0 || r.castle_id > 6) return "castle_id";
    if (r.z < 0 || r.z > 127) return "z";
    if (r.life_state < 0 || r.life_state > 3) return "life_state";
    if (r.img_crt < 0 || r.img_crt > 6) return "img_crt";
    if (r.img_crt_set < -1 || r.img_crt_set > 6) return "img_crt_set";
    // Floats only have to be finite; their ranges are not checked.
    const std::pair<const char*, float> floats[] = {
        {"size_min", r.size_min}, {"size_max", r.size_max},   {"size", r.size},
        {"y_min", r.y_min},       {"y_max", r.y_max},         {"z_min", r.z_min},
        {"z_max", r.z_max},       {"alpha_transition", r.alpha_transition}, {"flash_alpha", r.flash_alpha},
        {"water", r.water},       {"pests", r.pests},         {"enjoyment", r.enjoyment},
    };
    for (const auto& [name, v] : floats)
        if (!std::isfinite(v)) return name;
    return nullptr;
}
