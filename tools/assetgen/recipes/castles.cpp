// The castles folder: per city its definition text, plants map, layers,
// buildings ghost, part pictures with their build-menu buttons, and water
// masks; the two water textures. Everything is drawn from one scene per city
// (castles/city_art.cpp), so each part fits the ones around it.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "castles/city_art.h"
#include "castles/scene.h"
#include "recipe.h"

using namespace art;
using namespace castles;

namespace assetgen {
// Registers the recipes for each city's pictures and definition text, then the water textures and
// spare button frames shared by them all. DefineRecipes only queues lambdas; the drawing happens
// later, when the generator calls them. Parts and layers are drawn in the coordinates of one 800 x
// 600 scene and shifted so that their own corner lands at the origin. The footprints of a city tie
// several outputs together: they shape the ghost, block plants and cut holes in some layers, so a
// change to them shows in all three.
const char* const kGroupName = "castles";

namespace {

const std::string kDir = ".\\images\\castles\\";
constexpr int kBtnW = 110, kBtnH = 100;

const cities::CityDef& City(int id) { return cities::All()[id]; }
std::string Stem(int id) { return City(id).file_stem; }

// Paints a surface's pixels through a function of (x, y) -> premultiplied ARGB.
template <typename Fn>
void PaintPixels(cairo_t* cr, int w, int h, Fn fn) {
    // The pixels go to a scratch surface first and are then painted through cr, so the caller's
    // translation and clip still apply. Writing straight into cr's target would ignore both.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) row[x] = fn(x, y);
    }
    // cairo does not notice direct writes to its memory, so it has to be told before the surface
    // is used as a source.
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// Does no bounds check and no flush: x and y must lie inside the surface, and drawing on it must
// be flushed beforehand.
std::uint32_t Alpha(cairo_surface_t* s, int x, int y) {
    const unsigned char* d = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x] >> 24;
}

void ButtonFrame(cairo_t* cr, bool lit) {
    RoundRect(cr, 1.5, 1.5, kBtnW - 3, kBtnH - 3, 10);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kBtnH);
    const Col top = lit ? Rgb(70, 98, 170) : Rgb(48, 70, 132), bottom = Rgb(18, 26, 62);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Glow(cr, kBtnW * 0.5, kBtnH * 0.45, kBtnW * 0.5, WithAlpha(pal::kGoldLight, lit ? 0.35 : 0.18), 0.8);
}

void ButtonEdge(cairo_t* cr) {
    RoundRect(cr, 2, 2, kBtnW - 4, kBtnH - 4, 10);
    GoldStroke(cr, 3);
}

// The part alone, scaled into the frame.
void Button(cairo_t* cr, int city, int part) {
    ButtonFrame(cr, false);
    const Box b = PartBox(city, part);
    // The smaller ratio keeps the proportions and leaves at least 8 pixels on each side. A 188 x
    // 42 part gets min(94 / 188, 84 / 42) = 0.5 and is drawn 94 x 21, starting at (8, 39.5). Small
    // parts are enlarged by the same rule.
    const double s = std::min((kBtnW - 16) / b.w, (kBtnH - 16) / b.h);
    cairo_save(cr);
    RoundRect(cr, 5, 5, kBtnW - 10, kBtnH - 10, 8);
    cairo_clip(cr);
    cairo_translate(cr, kBtnW / 2.0 - b.w * s / 2, kBtnH / 2.0 - b.h * s / 2);
    cairo_scale(cr, s, s);
    // Transforms apply to the drawing in reverse order: the part's box moves to the origin, is
    // scaled, and is then centred.
    cairo_translate(cr, -b.x, -b.y);
    DrawPart(cr, city, part);
    cairo_restore(cr);
    // Drawn after the restore, outside the clip, so the gold edge lies on top of the part.
    ButtonEdge(cr);
}

// Renders the normal button off screen and recolours the result, so the two buttons keep the same
// layout whenever Button changes.
void ButtonDisabled(cairo_t* cr, int city, int part) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBtnW, kBtnH);
    cairo_t* sc = cairo_create(s);
    Button(sc, city, part);
    cairo_destroy(sc);
    cairo_surface_flush(s);
    // Grey and darker: the part cannot be bought yet.
    PaintPixels(cr, kBtnW, kBtnH, [&](int x, int y) {
        const std::uint32_t p =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
        const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        const unsigned grey = (r * 30 + g * 59 + b * 11) / 100;
        // Mixes a quarter of the colour with three quarters of its grey, then keeps 55 percent.
        // Channel 200 with grey 100 gives 125, then 68. The values are premultiplied, and since
        // the result never exceeds the larger input, it stays within the unchanged alpha.
        auto ch = [&](unsigned c) { return static_cast<std::uint32_t>((c * 25 + grey * 75) / 100 * 55 / 100); };
        return (a << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    });
    cairo_surface_destroy(s);
}

void Ghost(cairo_t* cr, int city) {
    cairo_surface_t* fp = Footprints(city);
    // Pale outline, faint fill: where the buildings will stand.
    PaintPixels(cr, 800, 600, [&](int x, int y) -> std::uint32_t {
        const unsigned a = Alpha(fp, x, y);
        // Pixels with little or no coverage become outline when a solid footprint pixel lies
        // within two pixels in x and y, so the line runs round the outside of the shapes.
        if (a < 40) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < 800 && yy < 600 && Alpha(fp, xx, yy) >= 128) {
                        const unsigned o = 200;
                        // Colours here are premultiplied: alpha 200 with blue at 200 * 235 / 255 =
                        // 184 gives a slightly yellow white.
                        return (o << 24) | (o << 16) | (o << 8) | (o * 235 / 255);
                    }
                }
            return 0;
        }
        // Channels equal to the alpha mean pure white, so only the opacity varies: 46 at full
        // coverage, 7 at coverage 40.
        const unsigned f = 46 * a / 255;
        return (f << 24) | (f << 16) | (f << 8) | f;
    });
}

void PlantsMap(cairo_t* cr, int city) {
    cairo_surface_t* fp = Footprints(city);
    const double hz = ArtOf(city).horizon;
    // Paths and basins hold no beds either.
    cairo_surface_t* open = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    cairo_t* oc = cairo_create(open);
    // The path runs from the bottom edge up to 120 pixels below the horizon, narrowing from 140
    // pixels wide to 20.
    cairo_move_to(oc, 360, 600);
    cairo_curve_to(oc, 380, 520, 420, 500, 420, hz + 120);
    cairo_line_to(oc, 440, hz + 120);
    cairo_curve_to(oc, 450, 500, 470, 520, 500, 600);
    cairo_close_path(oc);
    cairo_set_source_rgba(oc, 1, 1, 1, 1);
    cairo_fill(oc);
    // Nor does the river: a flower held over it shows that it cannot grow there.
    if (const RiverBand river = RiverOf(city); river.bottom > 0) {
        // The fill before this cleared the current path, so the river starts a new one. A band
        // whose bottom is 0 means no river is drawn.
        RiverPath(oc, river);
        cairo_fill(oc);
    }
    for (std::size_t w = 0; w < City(city).waters.size(); ++w) {
        const Box b = WaterMaskBox(city, static_cast<int>(w));
        cairo_save(oc);
        cairo_translate(oc, b.x, b.y);
        // Uses the last mask of each water body. The mask is drawn relative to its own box, hence
        // the translation back into the scene.
        DrawWaterMask(oc, city, static_cast<int>(w), City(city).waters[w].masks - 1, false);
        cairo_restore(oc);
    }
    cairo_destroy(oc);
    // The loop below reads the pixels directly, so pending drawing has to reach memory first.
    cairo_surface_flush(open);
    const int ground_top = static_cast<int>(hz) + 14;
    PaintPixels(cr, 800, 600, [&](int x, int y) -> std::uint32_t {
        unsigned v = 0;
        if (y >= ground_top) {
            // Values are 0 above the ground, 2 for paths and water, 1 for footprints and 129 to
            // 255 for plantable ground, rising towards the front. With the horizon at 300 the
            // ground starts at row 314 with 129 and ends at row 599 with 255. Open areas are
            // tested first, so they win where a footprint overlaps them.
            if (Alpha(open, x, y) > 0)
                v = 2;
            else if (Alpha(fp, x, y) > 0)
                v = 1;
            else
                v = 129 + static_cast<unsigned>(126.0 * (y - ground_top) / (599 - ground_top));
        }
        return 0xFF000000u | (v << 16) | (v << 8) | v;
    });
    cairo_surface_destroy(open);
}

// Tileable water: ripples for pools, streaks for falls.
void WaterTexture(cairo_t* cr, bool fall) {
    PaintPixels(cr, 128, 128, [&](int x, int y) -> std::uint32_t {
        // Each axis becomes an angle that makes one full turn over 128 pixels. The noise is
        // sampled only through sines and cosines of these, so column 128 would equal column 0 and
        // the tile repeats without a seam.
        const double a = x / 128.0 * 2 * kPi, b = y / 128.0 * 2 * kPi;
        double n;
        if (fall) {
            // The stronger term depends on x alone and is constant down a column, which makes the
            // vertical streaks; the weaker one varies slightly with y to break them up.
            n = Noise(5 + std::cos(a) * 2.5, 5 + std::sin(a) * 2.5, 71) * 0.7 +
                Noise(9 + std::cos(a) * 6 + std::cos(b) * 0.6, 9 + std::sin(a) * 6 + std::sin(b) * 0.6, 72) * 0.3;
        } else {
            n = Noise(5 + std::cos(a) * 2 + std::cos(b) * 2, 5 + std::sin(a) * 2 + std::sin(b) * 2, 73) * 0.6 +
                Noise(9 + std::cos(a) * 4, 9 + std::sin(b) * 4, 74) * 0.4;
            // The sine folds the smooth noise into bands: each rise of about 0.45 in n runs
            // through one full cycle of light and dark.
            n = 0.5 + 0.5 * std::sin(n * 14);
        }
        const double t = std::clamp(n, 0.0, 1.0);
        const Col deep = fall ? Rgb(120, 170, 200) : Rgb(30, 88, 130), light = fall ? Rgb(240, 250, 255) : Rgb(130, 200, 220);
        const Col c = Mix(deep, light, t * t);
        const unsigned alpha = fall ? 200 + static_cast<unsigned>(55 * t) : 225;
        // Scales a 0 to 1 channel by the alpha, which gives the premultiplied form PaintPixels
        // expects.
        auto ch = [&](double v) { return static_cast<std::uint32_t>(v * alpha); };
        return (alpha << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    });
}

std::string MaskName(int city, int w, int k, const char* suffix) {
    const cities::WaterDef& water = City(city).waters[w];
    std::string n = kDir + Stem(city) + "_water_" + water.name + "_mask";
    // The index appears only when a body has several masks: k = 1 of 3 ends in _mask1, while a
    // single mask ends in _mask.
    if (water.masks > 1) n += std::to_string(k);
    return n + suffix + ".png";
}

int DeepestPart(const cities::CityDef& city) {
    // The search starts at 0, so that is the result for a city without parts.
    int z = 0;
    for (const cities::PartDef& p : city.parts) z = std::max(z, p.z);
    return z;
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (int c = 0; c < cities::kCityCount; ++c) {
        const cities::CityDef& city = City(c);
        const std::string stem = kDir + Stem(c);
        list.Text(stem + ".txt", DefinitionText(c));
        list.Single(stem + "_plants_map.bmp", 800, 600, [c](cairo_t* cr) { PlantsMap(cr, c); }, Format::Bmp);
        for (std::size_t l = 0; l < city.layers.size(); ++l) {
            // Copied because the lambda below runs after this loop has ended; for the same reason
            // the lambdas capture by value.
            const cities::LayerDef L = city.layers[l];
            const int layer = static_cast<int>(l);
            // A backdrop the buildings stand on, in front of the ghost, is cleared over the footprints so
            // the ghost shows through. A layer among the parts (the palms) stays whole: the parts and the
            // ghost take their turns with it by depth, and holes would leave broken trees on an empty site.
            const bool holes = layer > 0 && L.z <= city.ghost_z && L.z > DeepestPart(city);
            // A layer covers the scene from its offset to the far corner: an offset of (100, 250)
            // gives a 700 x 350 picture.
            list.Single(stem + "_layer" + std::to_string(l) + (l == 0 ? ".jpg" : ".png"), 800 - L.x, 600 - L.y,
                        [c, layer, L, holes](cairo_t* cr) {
                            cairo_translate(cr, -L.x, -L.y);
                            DrawLayer(cr, c, layer);
                            if (holes) {
                                // This operator erases the layer in proportion to the footprints'
                                // alpha. The translation is still in force, so the holes line up
                                // with the scene.
                                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
                                cairo_set_source_surface(cr, Footprints(c), 0, 0);
                                cairo_paint(cr);
                            }
                        },
                        l == 0 ? Format::Jpeg : Format::Png);
        }
        list.Single(stem + "_buildings_ghost.png", 800, 600, [c](cairo_t* cr) { Ghost(cr, c); });
        for (std::size_t i = 0; i < city.parts.size(); ++i) {
            const cities::PartDef& p = city.parts[i];
            const int part = static_cast<int>(i);
            const Box b = PartBox(c, part);
            const std::string name = stem + "_level" + std::to_string(p.level) + "_part" + std::to_string(p.part);
            // Rounding up keeps the last partly covered column and row of a box with a fractional
            // size.
            list.Single(name + ".png", static_cast<int>(std::ceil(b.w)), static_cast<int>(std::ceil(b.h)),
                        [c, part, b](cairo_t* cr) {
                            cairo_translate(cr, -b.x, -b.y);
                            DrawPart(cr, c, part);
                        });
            // Auxiliary parts get a picture but neither of the two build-menu buttons.
            if (p.Auxiliary()) continue;
            list.Single(name + "_btn.png", kBtnW, kBtnH, [c, part](cairo_t* cr) { Button(cr, c, part); });
            list.Single(name + "_btnd.png", kBtnW, kBtnH, [c, part](cairo_t* cr) { ButtonDisabled(cr, c, part); });
        }
        for (std::size_t w = 0; w < city.waters.size(); ++w) {
            const cities::WaterDef& water = city.waters[w];
            const Box mb = WaterMaskBox(c, static_cast<int>(w));
            const int mw = static_cast<int>(mb.w), mh = static_cast<int>(mb.h);
            for (int k = 0; k < water.masks; ++k) {
                const int body = static_cast<int>(w);
                list.Single(MaskName(c, body, k, ""), mw, mh,
                            [c, body, k](cairo_t* cr) { DrawWaterMask(cr, c, body, k, false); });
                // Flag bit 2 adds a waves picture for every mask, of the same size and index as
                // the plain one.
                if (water.flags & 2)
                    list.Single(MaskName(c, body, k, "_waves"), mw, mh,
                                [c, body, k](cairo_t* cr) { DrawWaterMask(cr, c, body, k, true); });
            }
            // Flag bit 4 adds one fog picture for the whole body, so it sits outside the mask
            // loop.
            if (water.flags & 4)
                list.Single(stem + "_water_" + water.name + "_fog.png", 140, 70,
                            [c, w](cairo_t* cr) { DrawFog(cr, c, static_cast<int>(w), 140, 70); });
        }
    }
    list.Single(kDir + "water_texture_pool0.png", 128, 128, [](cairo_t* cr) { WaterTexture(cr, false); });
    list.Single(kDir + "water_texture_fall0.png", 128, 128, [](cairo_t* cr) { WaterTexture(cr, true); });
    // Spare build-menu frames: plain, lit and the plain edge alone.
    list.Single(kDir + "unnamed_00.png", kBtnW, kBtnH, [](cairo_t* cr) {
        ButtonFrame(cr, false);
        ButtonEdge(cr);
    });
    list.Single(kDir + "unnamed_01.png", kBtnW, kBtnH, [](cairo_t* cr) {
        ButtonFrame(cr, true);
        ButtonEdge(cr);
    });
    list.Single(kDir + "unnamed_02.png", kBtnW, kBtnH, [](cairo_t* cr) { ButtonEdge(cr); });
}

}  // namespace assetgen
