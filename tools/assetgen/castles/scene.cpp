// A city as a whole (see scene.h).
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

using namespace art;

namespace castles {
namespace {

// Turns a city's definition and art into water masks, a footprint surface, definition text and a
// composed picture of any build stage. The index of a part in the definition also picks its art,
// so both lists must keep the same order. DrawStage picks a mask with WaterMaskAtLevel, sizes it
// with WaterMaskBox and fills it with DrawWaterMask, which uses the same box as its origin. The
// footprint cache is the one piece of state kept between calls.
const cities::CityDef& City(int id) { return cities::All()[id]; }

// The link mask of part `p` to water `w`, -1 when not linked.
int LinkMask(const cities::PartDef& p, int w) {
    // If a part links to the same water twice, the first link decides.
    for (const cities::WaterLinkDef& l : p.water)
        if (l.water == w) return l.mask;
    return -1;
}

// With levels = 5, parts of levels 0 to 4 count. DrawStage and WaterMaskAtLevel pass over the
// rest, while Footprints and DefinitionText do not ask.
bool Offered(const cities::CityDef& c, const cities::PartDef& p) { return p.level < c.levels; }

// `fmt` must take exactly one double; a result longer than 31 characters is cut.
std::string Number(double v, const char* fmt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

Box WaterMaskBox(int city, int water) {
    // A bad water index throws here through at(); the city index is not checked.
    const cities::WaterDef& w = City(city).waters.at(water);
    // The far corner starts at the body's own origin, so a body without shapes gets a box of size
    // 0 by 0.
    double x1 = w.x, y1 = w.y;
    const CityArt& art = ArtOf(city);
    for (const PartArt& a : art.parts)
        for (const WaterShape& s : a.water) {
            if (s.water != water) continue;
            // The origin stays at the body's position and is never moved to fit, so a shape
            // further left or up would be cut off in the mask. Failing loudly shows the bad data
            // instead.
            if (s.r.x < w.x || s.r.y < w.y) throw std::runtime_error("water shape left of or above its body");
            x1 = std::max(x1, s.r.r());
            y1 = std::max(y1, s.r.b());
        }
    // Rounded up so the box can size a surface in whole pixels: a body at x = 100 whose shapes
    // reach 250.4 becomes 151 wide.
    return {static_cast<double>(w.x), static_cast<double>(w.y), std::ceil(x1 - w.x), std::ceil(y1 - w.y)};
}

void DrawWaterMask(cairo_t* cr, int city, int water, int mask, bool waves) {
    const cities::CityDef& c = City(city);
    const Box box = WaterMaskBox(city, water);
    cairo_save(cr);
    // Shapes are stored in screen coordinates; this shift puts the box's corner at the mask's 0,
    // 0.
    cairo_translate(cr, -box.x, -box.y);
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        const int m = LinkMask(c.parts[i], water);
        // Masks build up: mask 2 also draws the links of masks 0 and 1.
        if (m < 0 || m > mask) continue;
        for (const WaterShape& s : ArtOf(city).parts[i].water) {
            if (s.water != water) continue;
            Box r = s.r;
            if (waves) {
                // The inset is 3 pixels, or a quarter of the shorter side when that is less, so at
                // least half of each side remains. A 40 by 8 shape is inset by 2 and becomes 36 by
                // 4.
                const double in = std::min({3.0, r.w / 4, r.h / 4});
                r = {r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in};
            }
            RoundedOrEllipse(cr, r, s.round);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

int WaterMaskAtLevel(int city, int water, int level, int* z) {
    // The mask of the highest standing linked part wins; parts stand by level.
    const cities::CityDef& c = City(city);
    int best = -1;
    for (const cities::PartDef& p : c.parts) {
        const int m = LinkMask(p, water);
        if (m < 0 || p.level > level || !Offered(c, p)) continue;
        // On a tie the later part wins, so its depth is the one reported. When nothing is linked,
        // `z` is left untouched and the caller must set it beforehand.
        if (m >= best) {
            best = m;
            if (z) *z = p.z;
        }
    }
    return best;
}

// Draws each part once, whatever its level, and hands out the same surface on later calls. Callers
// must not destroy it or draw on it.
cairo_surface_t* Footprints(int city) {
    static std::map<int, cairo_surface_t*> cache;
    auto it = cache.find(city);
    if (it != cache.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    cairo_t* cr = cairo_create(s);
    for (std::size_t i = 0; i < City(city).parts.size(); ++i) DrawPart(cr, city, static_cast<int>(i));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cache[city] = s;
    return s;
}

std::string DefinitionText(int city) {
    const cities::CityDef& c = City(city);
    std::string t;
    auto line = [&](const std::string& s) { t += s + "\r\n"; };
    line(std::string("Castle of ") + c.name);
    line("----------------------------------------");
    line("Build steps: one block per step, one line per part you can buy;");
    line("the seven numbers are its price in the seven gem colours.");
    line("");
    // Parts above the city's last level still need a block: with levels = 3 and a part at level 4,
    // five blocks are written. A level without parts keeps its heading.
    const int blocks = std::max(c.levels, [&] {
        int top = 0;
        for (const cities::PartDef& p : c.parts) top = std::max(top, p.level + 1);
        return top;
    }());
    for (int level = 0; level < blocks; ++level) {
        line("level=" + std::to_string(level));
        for (const cities::PartDef& p : c.parts) {
            if (p.level != level || p.Auxiliary()) continue;
            std::string prices = std::to_string(p.price);
            // One price fills the first of the seven columns, so 5 gives "5,00,00,00,00,00,00".
            for (int k = 1; k < 7; ++k) prices += ",00";
            line("elem" + std::to_string(p.part) + ":" + prices);
        }
        line("");
    }
    line("----------------------------------------");
    line("Flowers: name, price, joy points, water got, pests cleaned,");
    line("water lost, pest rise, offered from the start");
    for (int k = 0; k < cities::kPlantKinds; ++k) {
        const cities::PlantKindDef& kind = cities::PlantKinds()[k];
        const cities::PlantDef& p = c.plants[k];
        // The same nourish constant fills both the water and the pest column.
        line(std::string("plant=") + kind.name + "," + std::to_string(p.price) + "," + std::to_string(p.points) + "," +
             Number(cities::kPlantNourish, "%.1f") + "," + Number(cities::kPlantNourish, "%.1f") + "," +
             Number(kind.water_decay, "%.2f") + "," + Number(kind.pests_decay, "%.2f") + "," +
             (p.offered_from_start ? "default" : ""));
    }
    line("");
    const cities::GardenDef& g = c.garden;
    line("Flower size at the back and at the front");
    line("plants_size=" + Number(g.size_min, "%.2f") + "," + Number(g.size_max, "%.2f"));
    line("Garden joy that completes the city");
    line("enjoyment=" + std::to_string(g.enjoyment));
    line("Watering can and pest spray: price, radius (the radius must be a multiple of 10)");
    line("water=" + std::to_string(g.water_price) + "," + std::to_string(g.water_radius));
    line("pests=" + std::to_string(g.pests_price) + "," + std::to_string(g.pests_radius));
    line("Many flowers: flower count, total joy factor");
    // Keys count from 1 while the arrays count from 0.
    for (int i = 0; i < 3; ++i)
        line("plants_count_threshold" + std::to_string(i + 1) + "=" + std::to_string(g.threshold[i]) + "," +
             Number(g.coef[i], "%.1f"));
    return t;
}

void DrawStage(cairo_t* cr, int city, int level) {
    const cities::CityDef& c = City(city);
    struct Item {
        int z, order;
        int kind;  // 0 layer, 1 part, 2 water
        int index;
        int mask;
    };
    std::vector<Item> items;
    int order = 0;
    for (std::size_t l = 0; l < c.layers.size(); ++l) items.push_back({c.layers[l].z, order++, 0, static_cast<int>(l), 0});
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        const cities::PartDef& p = c.parts[i];
        // Level -1 leaves out every part whose level is 0 or more, which gives the empty site.
        if (p.level <= level && Offered(c, p)) items.push_back({p.z, order++, 1, static_cast<int>(i), 0});
    }
    for (std::size_t w = 0; w < c.waters.size(); ++w) {
        int z = 0;
        const int m = WaterMaskAtLevel(city, static_cast<int>(w), level, &z);
        // Water joins its depth in front of the objects there.
        if (m >= 0) items.push_back({z, -1000 + order++, 2, static_cast<int>(w), m});
    }
    // Deeper first; within a depth, what was shown first is drawn last.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.order > b.order;
    });
    for (const Item& it : items) {
        if (it.kind == 0) {
            const cities::LayerDef& L = c.layers[it.index];
            cairo_save(cr);
            // A layer may paint only from its own corner to the bottom right of the 800 by 600
            // screen.
            cairo_rectangle(cr, L.x, L.y, 800 - L.x, 600 - L.y);
            cairo_clip(cr);
            DrawLayer(cr, city, it.index);
            cairo_restore(cr);
        } else if (it.kind == 1) {
            DrawPart(cr, city, it.index);
        } else {
            const Box box = WaterMaskBox(city, it.index);
            cairo_surface_t* m =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(box.w), static_cast<int>(box.h));
            cairo_t* mc = cairo_create(m);
            // Waves are off here so the water reaches the full edge of its shapes.
            DrawWaterMask(mc, city, it.index, it.mask, false);
            cairo_destroy(mc);
            const Style& st = ArtOf(city).style;
            // Texture 1 gets a paler colour, the light water mixed with ivory; other textures
            // blend deep and light evenly.
            const bool fall = c.waters[it.index].texture == 1;
            const Col wc = fall ? Mix(st.water_light, pal::kIvory, 0.3) : Mix(st.water_deep, st.water_light, 0.5);
            cairo_set_source_rgba(cr, wc.r, wc.g, wc.b, 0.85);
            // Placing the mask at the box's corner undoes the shift made in DrawWaterMask. The
            // 0.85 alpha lets some of the scenery behind show through.
            cairo_mask_surface(cr, m, box.x, box.y);
            cairo_surface_destroy(m);
        }
    }
}

}  // namespace castles
