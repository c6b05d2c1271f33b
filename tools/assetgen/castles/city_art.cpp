// The look of the seven cities: materials, light, landscape and the building
// kind of every part, in the order of the city table.
#include "city_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace art;

namespace castles {
namespace {

// Holds the hand-tuned tables for the seven cities and paints their backdrops, overlay layers,
// parts and mist with cairo, in the coordinates of an 800 by 600 screen. ArtOf builds the tables
// once and checks them against the city table; the other entry points then read their style,
// horizon and parts through it. A part takes its position from the city table and its size from
// the art, so both lists must keep the same order. Random detail is seeded from the style's seed
// plus a fixed offset, which is how one outline can be drawn again in another layer.
constexpr int G = 1, Au = 2, D = 4, W = 8;
// Packs a number of tenths above the four flag bits, so one variant integer carries both. Frac(6)
// is 96, and Frac(6) | D | G is 96 + 4 + 1 = 101. A further flag of value 16 or more would collide
// with it.
constexpr int Frac(int tenths) { return tenths << 4; }

// Derives a full style from eleven colours and a seed. The colours share one type and are told
// apart by position only, so two swapped arguments still compile and just give a wrong-looking
// city.
Style MakeStyle(Col sky_top, Col sky_low, Col sun, Col brick, Col plaster, Col glaze, Col glaze2, Col ground,
                Col far_land, Col water_deep, Col water_light, std::uint32_t seed) {
    Style s;
    s.sky_top = sky_top;
    s.sky_low = sky_low;
    // Haze is a blend of the two sky colours, so distant things that are mixed toward it later
    // fade into this city's own sky and need no colour of their own.
    s.haze = Mix(sky_low, sky_top, 0.25);
    s.sun = sun;
    s.brick = brick;
    s.brick_dark = Mix(brick, Rgb(40, 26, 30), 0.55);
    s.plaster = plaster;
    s.glaze = glaze;
    s.glaze2 = glaze2;
    // Gold and palm are tinted by the sun and the low sky here, while wood and cloth below are
    // fixed colours shared by all the cities.
    s.gold = Mix(pal::kGold, sun, 0.2);
    s.wood = Rgb(112, 74, 46);
    s.cloth = Rgb(186, 62, 52);
    s.palm = Mix(pal::kPalm, sky_low, 0.12);
    s.ground = ground;
    s.ground_dark = Mix(ground, Rgb(40, 40, 30), 0.45);
    s.far_land = far_land;
    s.near_land = Mix(ground, brick, 0.4);
    s.water_deep = water_deep;
    s.water_light = water_light;
    s.seed = seed;
    return s;
}

// Fills one entry per city, indexed by city id. Parts are paired with the city table by their
// place in the list, since PartBox and DrawPart look both up with the same index; moving a row
// gives its building another part's position.
std::vector<CityArt> Build() {
    std::vector<CityArt> a(cities::kCityCount);
    // Agade: a lapis-and-gold ziggurat in golden afternoon light.
    a[0].style = MakeStyle(Rgb(58, 98, 178), Rgb(250, 208, 140), Rgb(255, 222, 150), Rgb(198, 146, 92),
                           Rgb(232, 212, 172), Rgb(36, 70, 162), Rgb(34, 124, 150), Rgb(196, 164, 106),
                           Rgb(170, 140, 120), Rgb(28, 70, 120), Rgb(70, 150, 180), 101);
    a[0].horizon = 288;
    // A part's water is listed in screen coordinates, not relative to the part. Water 0 appears in
    // two parts here with the same corner (27, 373), first 160 wide and then 230, so the later
    // part shows the same pool grown wider.
    a[0].parts = {
        {0, 0, Kind::Wall, 280, 84, D | G},
        {0, 1, Kind::Parapet, 240, 34, G},
        {0, 2, Kind::Paving, 200, 48, 0, {{0, {27, 373, 160, 26}, true}}},
        {0, 3, Kind::Houses, 230, 150, G},
        {1, 0, Kind::Colonnade, 250, 66, G | Au, {{0, {27, 373, 230, 26}, true}}},
        {1, 1, Kind::Temple, 200, 190, G},
        {2, 0, Kind::Tier, 240, 150, D | G},
        {2, 1, Kind::Palace, 190, 190, D | G},
        {3, 0, Kind::Tier, 238, 112, Frac(6) | D | G},
        {3, 1, Kind::Tower, 130, 200, G},
        {4, 0, Kind::Crown, 250, 112, G | Au},
        {4, 1, Kind::Tower, 110, 210, G | Au},
    };
    // Anki: a mountain temple in twilight gold.
    a[1].style = MakeStyle(Rgb(44, 40, 96), Rgb(250, 170, 96), Rgb(255, 196, 120), Rgb(168, 124, 100),
                           Rgb(222, 200, 178), Rgb(62, 82, 168), Rgb(160, 112, 60), Rgb(120, 98, 84),
                           Rgb(96, 72, 104), Rgb(30, 50, 100), Rgb(110, 120, 170), 202);
    a[1].horizon = 250;
    // Rows that share a water index take the same texture from the city table. Water 1 is drawn as
    // two rectangles in the Spring part; the first ends at y = 258 and the second starts at 250,
    // so they overlap by 8 and leave no gap.
    a[1].parts = {
        {0, 0, Kind::Wall, 260, 70, D},
        {0, 1, Kind::Temple, 150, 110, G},
        {0, 2, Kind::Houses, 180, 80, 0},
        {0, 3, Kind::Stair, 60, 85, 0},
        {1, 0, Kind::Gate, 120, 100, G},
        {1, 1, Kind::Tower, 70, 150, 0},
        {1, 2, Kind::Houses, 150, 90, G},
        {1, 3, Kind::Tower, 90, 130, G | Au},
        {2, 0, Kind::Colonnade, 95, 29, Au},
        {2, 1, Kind::Tower, 52, 120, G},
        {2, 2, Kind::Temple, 160, 130, G | W},
        {3, 0, Kind::Crown, 150, 150, G | Au},
        {3, 1, Kind::Colonnade, 100, 53, G | Au},
        {3, 2, Kind::Spring, 430, 300, 0,
         {{0, {216, 248, 210, 58}, true}, {1, {318, 208, 34, 50}}, {1, {340, 250, 60, 44}}}},
        {4, 0, Kind::Crown, 160, 120, Au | W},
    };
    // Kish: terraced canals and a growing pool at noon.
    a[2].style = MakeStyle(Rgb(70, 128, 208), Rgb(206, 222, 234), Rgb(255, 246, 222), Rgb(206, 166, 114),
                           Rgb(236, 224, 196), Rgb(40, 150, 160), Rgb(60, 92, 170), Rgb(170, 162, 100),
                           Rgb(150, 160, 150), Rgb(26, 96, 126), Rgb(88, 170, 182), 303);
    a[2].horizon = 232;
    // Four parts hold water 0 at the same corner (87, 291), with sizes 105 x 44, 190 x 44, 190 x
    // 50 and 198 x 56. Keep the corner equal when editing one, or the pool would jump instead of
    // grow.
    a[2].parts = {
        {0, 0, Kind::Quay, 330, 58, G},
        {0, 1, Kind::Parapet, 320, 26, 0},
        {0, 2, Kind::Paving, 190, 72, 0, {{0, {87, 291, 105, 44}}}},
        {0, 3, Kind::Houses, 220, 150, G},
        {1, 0, Kind::Colonnade, 190, 82, G, {{0, {87, 291, 190, 44}}}},
        {1, 1, Kind::Tower, 100, 120, G},
        {2, 0, Kind::Paving, 170, 50, 0, {{0, {87, 291, 190, 50}}}},
        {2, 1, Kind::Houses, 200, 190, 0},
        {2, 2, Kind::Houses, 200, 100, G},
        {3, 0, Kind::Tower, 110, 160, G | Au},
        {3, 1, Kind::Temple, 180, 90, G},
        {4, 0, Kind::Tier, 250, 72, G},
        {4, 1, Kind::Tower, 105, 100, G},
        {4, 2, Kind::Gate, 80, 150, G},
        {5, 0, Kind::Aqueduct, 620, 70, G | Au,
         {{0, {87, 291, 198, 56}}, {1, {333, 90, 378, 12}}, {1, {530, 100, 40, 248}}, {1, {697, 100, 14, 226}}}},
    };
    // Mari: a river palace with painted courts and a water stair.
    a[3].style = MakeStyle(Rgb(92, 150, 210), Rgb(236, 222, 192), Rgb(255, 240, 210), Rgb(210, 170, 122),
                           Rgb(240, 228, 202), Rgb(176, 62, 50), Rgb(50, 92, 164), Rgb(182, 160, 110),
                           Rgb(150, 150, 130), Rgb(30, 84, 120), Rgb(96, 160, 180), 404);
    a[3].horizon = 222;
    // The order inside a water list is the painting order. In the Paving part, water 1 (614 to 674
    // across, 346 to 368 down) lies wholly within water 0 and must come second, or the larger
    // shape would cover it.
    a[3].parts = {
        {0, 0, Kind::Wall, 330, 70, G},
        {0, 1, Kind::Palace, 250, 80, G},
        {1, 0, Kind::Stair, 120, 140, 0, {{2, {23, 303, 95, 34}}, {3, {21, 245, 40, 62}}}},
        {1, 1, Kind::Pylons, 124, 143, G},
        {1, 2, Kind::Houses, 210, 56, G | W},
        {1, 3, Kind::Tower, 90, 140, G},
        {2, 0, Kind::Colonnade, 140, 60, G},
        {2, 1, Kind::Palace, 200, 90, G | D},
        {3, 0, Kind::Paving, 200, 90, 0, {{0, {579, 338, 130, 40}, true}, {1, {614, 346, 60, 22}, true}}},
        {3, 1, Kind::Temple, 150, 60, G | W},
        {3, 2, Kind::Palace, 200, 140, D | G},
        {4, 0, Kind::Tier, 200, 70, G},
        {4, 1, Kind::Tower, 120, 110, G | Au},
        {5, 0, Kind::Aqueduct, 260, 140, G | Au, {{4, {150, 73, 24, 104}}}},
    };
    // Quays: a reed-and-brick river harbour in the morning.
    a[4].style = MakeStyle(Rgb(118, 160, 206), Rgb(250, 214, 172), Rgb(255, 232, 186), Rgb(196, 150, 104),
                           Rgb(232, 216, 186), Rgb(58, 140, 170), Rgb(170, 90, 60), Rgb(186, 164, 112),
                           Rgb(150, 150, 140), Rgb(40, 90, 120), Rgb(110, 170, 190), 505);
    a[4].horizon = 236;
    // In the Tier row the variant is Frac(7) | G | D, which is 112 + 1 + 4 = 117.
    a[4].parts = {
        {0, 0, Kind::ReedHuts, 150, 80, 0},
        {0, 1, Kind::Houses, 200, 90, 0},
        {0, 2, Kind::Quay, 230, 70, 0, {{0, {545, 305, 170, 40}, true}}},
        {0, 3, Kind::Quay, 130, 100, G},
        {1, 0, Kind::Houses, 200, 110, G},
        {1, 1, Kind::Tower, 70, 130, 0},
        {1, 2, Kind::Wall, 110, 50, 0},
        {2, 0, Kind::Gate, 160, 115, G},
        {2, 1, Kind::Houses, 220, 130, G},
        {3, 0, Kind::Tower, 80, 180, G | Au},
        {3, 1, Kind::Wall, 100, 40, G},
        {3, 2, Kind::Temple, 150, 90, G},
        {3, 3, Kind::Colonnade, 140, 80, G},
        {3, 4, Kind::Parapet, 90, 30, 0},
        {4, 0, Kind::Tier, 180, 140, Frac(7) | G | D},
        {4, 1, Kind::Temple, 200, 110, G | Au},
        {4, 2, Kind::Tower, 50, 140, G | Au},
        {4, 3, Kind::Tower, 60, 120, G},
    };
    // Ninevah: a palace platform, a winged-bull gate and an aqueduct fall at evening.
    a[5].style = MakeStyle(Rgb(62, 52, 112), Rgb(242, 142, 82), Rgb(255, 182, 112), Rgb(172, 112, 82),
                           Rgb(222, 192, 162), Rgb(50, 90, 172), Rgb(204, 152, 60), Rgb(134, 98, 72),
                           Rgb(112, 82, 102), Rgb(40, 60, 104), Rgb(124, 120, 164), 606);
    a[5].horizon = 212;
    // In the Aqueduct row, water 1 runs from y = 280 to 322 and ends inside water 0, which starts
    // at 304. It is listed second so its foot is painted over the pool's surface.
    a[5].parts = {
        {0, 0, Kind::Tier, 360, 90, G},
        {0, 1, Kind::Wall, 189, 60, 0},
        {0, 2, Kind::Parapet, 300, 30, G},
        {0, 3, Kind::Houses, 200, 80, 0},
        {1, 0, Kind::Bull, 200, 110, 0},
        {1, 1, Kind::Colonnade, 150, 60, G},
        {1, 2, Kind::Stair, 80, 60, 0},
        {2, 0, Kind::Palace, 250, 110, G | D},
        {2, 1, Kind::Aqueduct, 300, 100, G, {{0, {405, 304, 150, 40}, true}, {1, {451, 280, 30, 42}}}},
        {3, 0, Kind::Palace, 300, 60, G},
        {4, 0, Kind::Tier, 260, 60, G},
        {4, 1, Kind::Colonnade, 280, 50, Au},
        {4, 2, Kind::Tower, 70, 100, G},
        {5, 0, Kind::Palace, 280, 120, G | D},
        {5, 1, Kind::Pylons, 284, 122, G | Au},
        {5, 2, Kind::Temple, 220, 90, G},
        {6, 0, Kind::Crown, 260, 80, G | Au},
    };
    // Uruk: a great wall and a white temple on its terrace.
    a[6].style = MakeStyle(Rgb(82, 140, 220), Rgb(222, 226, 232), Rgb(255, 248, 232), Rgb(200, 160, 110),
                           Rgb(246, 242, 232), Rgb(40, 120, 160), Rgb(180, 110, 60), Rgb(190, 170, 120),
                           Rgb(156, 156, 150), Rgb(30, 90, 130), Rgb(100, 170, 190), 707);
    a[6].horizon = 300;
    // Water 0 keeps the corner (203, 345) in both Paving rows and grows from 100 x 34 to 300 x 40.
    a[6].parts = {
        {0, 0, Kind::Wall, 575, 60, G},
        {0, 1, Kind::Paving, 300, 80, 0, {{0, {203, 345, 100, 34}}}},
        {0, 2, Kind::Houses, 200, 100, 0},
        {0, 3, Kind::Gate, 150, 80, G},
        {1, 0, Kind::Houses, 200, 120, 0},
        {1, 1, Kind::Tower, 100, 120, G},
        {1, 2, Kind::Parapet, 170, 60, G},
        {2, 0, Kind::Paving, 250, 90, 0, {{0, {203, 345, 300, 40}}}},
        {2, 1, Kind::Palace, 150, 90, G | D},
        {2, 2, Kind::Tower, 60, 90, 0},
        {2, 3, Kind::Pylons, 250, 140, G | Au},
        {3, 0, Kind::Tier, 260, 100, W | D},
        {3, 1, Kind::Tower, 110, 110, G | Au},
        {3, 2, Kind::Stair, 120, 110, W, {{1, {330, 273, 110, 95}}}},
        {4, 0, Kind::Temple, 130, 100, G | W},
        {4, 1, Kind::Temple, 250, 100, W | Au},
    };
    return a;
}

const cities::CityDef& City(int id) { return cities::All()[id]; }

// Paints the whole canvas, also below the horizon, because Ground later covers the lower part. The
// gradient ends 20 below the horizon, and cairo extends its last colour past that point. With a
// horizon of 288 it is 308 long, so the haze stop falls at about y = 200.
void Sky(cairo_t* cr, const Style& st, double horizon) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon + 20);
    cairo_pattern_add_color_stop_rgb(g, 0, st.sky_top.r, st.sky_top.g, st.sky_top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.65, st.haze.r, st.haze.g, st.haze.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.sky_low.r, st.sky_low.g, st.sky_low.b);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The sun stands at the upper right, where the rays turn.
    Glow(cr, 760, 20, 420, WithAlpha(st.sun, 0.55), 0.9);
    Glow(cr, 760, 20, 90, WithAlpha(pal::kIvory, 0.9), 1.0);
    // Thin high streaks.
    Rng rng(st.seed);
    for (int i = 0; i < 7; ++i) {
        // The horizon must lie below y = 100 for this range to keep its order. The lowest one in
        // the tables, 212, gives streaks between 30 and 142, well above the ground.
        const double y = rng.Range(30, horizon - 70), x = rng.Range(-100, 700), w = rng.Range(140, 320);
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y);
        cairo_scale(cr, w / 2, rng.Range(3, 7));
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // Cairo stores path points already transformed, so the flattened ellipse survives this
        // restore. Restoring before the colour is set matters too: a source set inside the saved
        // state would be lost.
        cairo_restore(cr);
        Source(cr, WithAlpha(Mix(st.sun, pal::kIvory, 0.5), 0.18));
        cairo_fill(cr);
    }
}

// A band of hills along y with a given height, roughness and colour.
void Hills(cairo_t* cr, double y, double height, double bumps, Col c, std::uint32_t seed, double bottom = 600,
           double x0 = 0, double x1 = 800) {
    // The outline is closed down to `bottom`. An overlay passes a value just below the horizon so
    // that everything under it stays transparent; the default of 600 fills to the foot of the
    // screen.
    cairo_move_to(cr, x0, bottom);
    for (double x = x0; x <= x1; x += 4) {
        // `bumps` sets how many noise cells fit across 800 pixels: with 4, one cell is 200 pixels
        // wide. The noise is sampled at the absolute x, so equal arguments give the same ridge
        // each time they are used.
        const double n = Fbm(x / (800 / bumps), 0.5, seed, 3);
        cairo_line_to(cr, x, y - height * n);
    }
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
}

// Covers everything from the horizon down, including the lower part of the sky and of the far
// hills, so it must run after both.
void Ground(cairo_t* cr, const Style& st, double horizon) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon, 0, 600);
    const Col far = Mix(st.ground, st.haze, 0.3), mid = Mix(st.ground, st.palm, 0.28),
              near = Mix(Mix(st.ground, st.palm, 0.35), st.ground_dark, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, far.r, far.g, far.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, near.r, near.g, near.b);
    cairo_rectangle(cr, 0, horizon, 800, 600 - horizon);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Grain(cr, {0, horizon, 800, 600 - horizon}, 0.12);
    // Field rows and tufts that thin out with distance.
    Rng rng(st.seed + 5);
    cairo_set_line_width(cr, 1);
    // The spacing grows with the distance below the horizon, which gives the field its
    // perspective: about 4.3 pixels at the first row and 14 at 200 pixels down.
    for (double y = horizon + 6; y < 600; y += 4 + (y - horizon) * 0.05) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y + rng.Range(-2, 2));
    }
    // All rows are stroked as one path, so lines that touch do not build up a darker spot.
    Source(cr, WithAlpha(st.ground_dark, 0.12));
    cairo_stroke(cr);
    for (int i = 0; i < 260; ++i) {
        // An exponent below 1 pushes the values up, so more tufts land near the viewer. With a
        // horizon of 300 a draw of 0.5 becomes 0.574 and gives y of about 480.
        const double y = horizon + 8 + std::pow(rng.Real(), 0.8) * (600 - horizon);
        // Size follows depth: at y = 480 under a horizon of 300, s is 4 and the tuft is about 9
        // pixels tall.
        const double x = rng.Range(0, 800), s = 1 + (y - horizon) / 60;
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x, y - s * 2.2);
        cairo_line_to(cr, x + s, y);
        Source(cr, WithAlpha(Mix(st.palm, st.ground, 0.45), 0.5));
        cairo_fill(cr);
    }
}

// Needs a real band, with `bottom` more than 6 below `top`, because the glints keep 3 pixels from
// both edges. DrawLayer calls it only for the cities to which RiverOf gives a river.
void River(cairo_t* cr, const Style& st, const RiverBand& river) {
    const double y0 = river.top, y1 = river.bottom;
    RiverPath(cr, river);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Col a = Mix(st.water_light, st.sky_low, 0.4), b = st.water_deep;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rng rng(st.seed + 9);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 70; ++i) {
        const double y = rng.Range(y0 + 3, y1 - 3), x = rng.Range(0, 800), w = rng.Range(8, 30);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    // The glints were gathered into one path, so this single stroke gives them an even brightness
    // even where they overlap.
    Source(cr, WithAlpha(Mix(st.sun, pal::kIvory, 0.5), 0.45));
    cairo_stroke(cr);
}

// Scatters `count` palms at random between x0 and x1, with heights from 0.7 to 1.15 of `height`.
// They are painted in the order drawn, not sorted by depth. A haze of 0.0 is used for near palms
// and larger values for far ones.
void PalmRow(cairo_t* cr, const Style& st, double y, double x0, double x1, double height, int count, std::uint32_t seed,
             double haze) {
    Rng rng(seed);
    // Works on a copy, so the city's own style stays unchanged. The four colours faded here are
    // the ones Palm paints or shades with; a new colour used in Palm would have to be faded here
    // as well.
    Style hazy = st;
    hazy.palm = Mix(st.palm, st.haze, haze);
    hazy.wood = Mix(st.wood, st.haze, haze);
    hazy.brick_dark = Mix(st.brick_dark, st.haze, haze);
    hazy.gold = Mix(st.gold, st.haze, haze);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0, x1), h = height * rng.Range(0.7, 1.15);
        Palm(cr, hazy, x, y + rng.Range(-3, 3), h, rng.Range(-0.15, 0.15), seed * 31 + i);
    }
}

// A palm in front of the right edge, drawn into a layer whose picture begins
// at (`left`, `top`): its crown leans out of the screen and its fronds are
// kept short enough to end inside the picture rather than at its edge.
void EdgePalm(cairo_t* cr, const Style& st, double x, double height, double left, double top, std::uint32_t seed) {
    // Palm adds the same lean to find its crown. Both must use one value, or the fit below is
    // worked out for the wrong point.
    const double lean = 0.06, margin = 10;
    const double tx = x + lean * height, ty = 600 - height;
    // A frond reaches at most 1.2 of its length sideways and about its length up.
    const double longest = 0.45 * height;
    // Takes the tightest of three limits: full size, room to the left, room above. For x 768,
    // height 330 and a picture at (689, 198), the crown is at (787.8, 270) and the longest frond
    // 148.5; the left allows 88.8 / 178.2 = 0.50 and the top 62 / 155.9 = 0.40, so 0.40 wins. The
    // 0.45 behind `longest` is the upper end of Palm's own frond range and must follow it.
    const double crown = std::min({1.0, (tx - left - margin) / (1.2 * longest), (ty - top - margin) / (1.05 * longest)});
    Palm(cr, st, x, 600, height, lean, seed, crown);
}

// Anki's mountain: a sunlit ridge, a shaded flank, meadows at its foot.
void AnkiMountain(cairo_t* cr, const Style& st) {
    const Col rock = Mix(st.near_land, st.far_land, 0.35);
    cairo_move_to(cr, 0, 600);
    // The ridge hangs 170 times the noise above y = 210, so noise near 1 reaches about y = 40,
    // where the gradient below starts with its lit colour.
    for (double x = 0; x <= 800; x += 4) cairo_line_to(cr, x, 210 - 170 * Fbm(x / 360, 0.5, st.seed + 6, 4));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    FillGradient(cr, cairo_pattern_create_linear(0, 40, 300, 420),
                 {{0, Lit(st, rock, 0.45)}, {0.5, rock}, {1, Shade(st, rock, 0.35)}});
    // Ridges running down the flank.
    Rng rng(st.seed + 60);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(90, 300);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 20, y + 40, x - 30, y + 80, x - rng.Range(30, 80), y + rng.Range(90, 160));
    }
    Source(cr, WithAlpha(Shade(st, rock, 0.4), 0.35));
    cairo_stroke(cr);
    Grain(cr, {0, 30, 800, 570}, 0.06);
    // The meadow is painted last, over the mountain's foot and the lower ends of the ridge lines.
    Hills(cr, 392, 30, 4, Mix(st.ground, st.palm, 0.35), st.seed + 7);
    Grain(cr, {0, 360, 800, 240}, 0.08);
}

// A far city in the haze: blocks and a stepped tower.
void FarCity(cairo_t* cr, const Style& st, double y, double x0, double x1, std::uint32_t seed) {
    Rng rng(seed);
    const Col c = Mix(st.far_land, st.haze, 0.3);
    Source(cr, c);
    // A block is at least 10 wide and the step takes back at most 3, so x moves on by 7 or more
    // and the loop ends. A negative step overlaps two houses, a positive one leaves a gap.
    for (double x = x0; x < x1;) {
        const double w = rng.Range(10, 30), h = rng.Range(6, 22);
        // The extra 4 pixels sink the block below its base line, so no gap shows where it meets
        // the land.
        cairo_rectangle(cr, x, y - h, w, h + 4);
        x += w + rng.Range(-3, 6);
    }
    cairo_fill(cr);
    // The tower is 56 wide, so stopping 60 before x1 keeps it inside the row. The row must be more
    // than 80 wide for the range to hold.
    const double zx = rng.Range(x0 + 20, x1 - 60);
    // Each tier starts 7 further in and is 14 narrower, giving widths 56, 42, 28 and 14. Tiers are
    // 12 high but rise by 11, and the one-pixel overlap hides the seams.
    for (int t = 0; t < 4; ++t) cairo_rectangle(cr, zx + t * 7, y - 14 - t * 11, 56 - t * 14, 12);
    cairo_fill(cr);
}

// The overlay layers, drawn in screen coordinates.
void Overlay(cairo_t* cr, int city, int layer, const Style& st) {
    const double hz = ArtOf(city).horizon;
    // City and layer are folded into one key: 42 is city 4, layer 2. This holds while a city has
    // fewer than ten layers. A pair without a case throws, so a layer missing here stops the tool
    // instead of giving an empty picture.
    switch (city * 10 + layer) {
        case 1:  // Agade: the far city along the horizon, behind the clouds
            // The band ends at the horizon plus 6, deep enough to hold the foot of the far city,
            // which is drawn over it at plus 4.
            Hills(cr, hz + 2, 36, 5, Mix(st.far_land, st.haze, 0.45), st.seed + 1, hz + 6);
            FarCity(cr, st, hz + 4, 20, 780, st.seed + 2);
            break;
        case 2:  // Agade: palms at the foot of the ziggurat
            PalmRow(cr, st, 466, 250, 286, 130, 3, st.seed + 3, 0.0);
            PalmRow(cr, st, 462, 530, 560, 120, 2, st.seed + 4, 0.0);
            PalmRow(cr, st, 520, 0, 20, 190, 1, st.seed + 5, 0.0);
            break;
        case 11:  // Anki: the mountain in front of the clouds
            AnkiMountain(cr, st);
            break;
        case 21:  // Kish: far hills and canal fields
            Hills(cr, hz + 4, 42, 4, Mix(st.far_land, st.haze, 0.35), st.seed + 8, hz + 8);
            PalmRow(cr, st, hz + 18, 0, 800, 40, 16, st.seed + 9, 0.45);
            break;
        case 31:  // Mari: the far bank of the river
            Hills(cr, hz + 6, 30, 5, Mix(st.far_land, st.haze, 0.4), st.seed + 10, hz + 10);
            PalmRow(cr, st, hz + 20, 0, 800, 46, 18, st.seed + 11, 0.4);
            break;
        case 32:  // Mari: a palm in front of the right edge
            EdgePalm(cr, st, 768, 330, 689, 198, st.seed + 12);
            break;
        case 41:  // Quays: the far river bank, reeds and palms, in front of the clouds
            Hills(cr, hz - 2, 26, 6, Mix(st.far_land, st.haze, 0.35), st.seed + 13, hz + 4);
            FarCity(cr, st, hz + 2, 380, 560, st.seed + 14);
            PalmRow(cr, st, hz + 6, 0, 800, 70, 14, st.seed + 15, 0.3);
            break;
        case 42:  // Quays: reeds and a palm at the right edge, in front of everything
        {
            // The palm goes first so that the reeds stand in front of its trunk.
            EdgePalm(cr, st, 772, 340, 696, 158, st.seed + 16);
            Rng rng(st.seed + 17);
            for (int i = 0; i < 60; ++i) {
                const double x = rng.Range(718, 800), h = rng.Range(60, 180);
                cairo_move_to(cr, x, 600);
                cairo_curve_to(cr, x + 3, 600 - h * 0.5, x + rng.Range(-12, 12), 600 - h * 0.8, x + rng.Range(-18, 18),
                               600 - h);
                // Width and colour change from blade to blade, so each is stroked on its own
                // rather than as one path.
                cairo_set_line_width(cr, rng.Range(1.2, 2.6));
                Source(cr, rng.Real() < 0.5 ? Lit(st, st.palm, 0.3) : Shade(st, st.palm, 0.2));
                cairo_stroke(cr);
            }
            break;
        }
        case 51:  // Ninevah: the mound of the palace platform
            // Layer 0 draws these two ridges with the same heights, colours and seeds, so the
            // outlines coincide. Change both places together, or a second ridge will show behind
            // this one.
            Hills(cr, hz + 10, 40, 3, Mix(st.near_land, st.far_land, 0.4), st.seed + 18);
            Hills(cr, hz + 70, 30, 2, Mix(st.near_land, st.ground, 0.5), st.seed + 19);
            Grain(cr, {0, 97, 800, 503}, 0.04);
            break;
        case 61:  // Uruk: date groves on the horizon
            Hills(cr, hz + 2, 20, 6, Mix(st.far_land, st.haze, 0.4), st.seed + 20, hz + 6);
            PalmRow(cr, st, hz + 14, 0, 800, 64, 26, st.seed + 21, 0.35);
            break;
        default: throw std::runtime_error("no such castle layer");
    }
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// An id outside the table makes at() throw.
const CityArt& ArtOf(int city_id) {
    static const std::vector<CityArt> art = [] {
        // Compares the number of parts in each city with the city table before anything is drawn.
        // This guards the shared part index, but a swapped pair of rows has the right count and
        // passes.
        std::vector<CityArt> a = Build();
        for (int c = 0; c < cities::kCityCount; ++c)
            if (a[c].parts.size() != City(c).parts.size()) throw std::runtime_error("castle art and city table differ");
        return a;
    }();
    return art.at(city_id);
}

// Two cities use a fixed band; the other two measure theirs from the horizon, so it moves along
// when the horizon is tuned. A horizon of 222 gives 250 to 286. The default band is all zeros,
// which means no river.
RiverBand RiverOf(int city_id) {
    const double hz = ArtOf(city_id).horizon;
    switch (city_id) {
        case 2:
        case 6: return {430, 452, 3};
        case 3: return {hz + 28, hz + 64, 8};
        case 4: return {hz + 40, hz + 120, 12};
        default: return {};
    }
}

// Adds to the current path without clearing it, so the caller must start with an empty one, and
// then fill or clip it.
void RiverPath(cairo_t* cr, const RiverBand& r) {
    cairo_move_to(cr, 0, r.top);
    cairo_curve_to(cr, 260, r.top - r.tilt, 540, r.top + r.tilt, 800, r.top - r.tilt * 0.5);
    cairo_line_to(cr, 800, r.bottom);
    // The lower bank runs back from right to left. Its control points are shifted the same way as
    // those of the upper bank, up at 260 and down at 540, so the river bends while staying about
    // equally wide.
    cairo_curve_to(cr, 540, r.bottom + r.tilt, 260, r.bottom - r.tilt, 0, r.bottom);
    cairo_close_path(cr);
}

// Joins the two tables: x and y come from the city table, width and height from the art. The index
// must be valid in both.
Box PartBox(int city_id, int part_index) {
    const cities::PartDef& p = City(city_id).parts[part_index];
    const PartArt& a = ArtOf(city_id).parts[part_index];
    return {static_cast<double>(p.x), static_cast<double>(p.y), a.w, a.h};
}

void DrawPart(cairo_t* cr, int city_id, int part_index) {
    const CityArt& art = ArtOf(city_id);
    const PartArt& a = art.parts[part_index];
    const Box box = PartBox(city_id, part_index);
    // Mixing the part index into the seed gives two parts of the same kind different detail, while
    // a part keeps its own from run to run. In city 0, whose seed is 101, part 0 gets 13232 and
    // part 1 gets 13239.
    DrawKind(cr, art.style, a.kind, box, a.variant, art.style.seed * 131 + part_index * 7 + 1);
    // The water this part holds: rims and painted water, inside the part's box.
    cairo_save(cr);
    // The rim is wider than its water and foam can spill over, so both are cut at the box that
    // bounds the part's picture.
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    for (const WaterShape& s : a.water) {
        const bool fall = City(city_id).waters[s.water].texture == 1;
        // The rim is the water's box grown by 4 at the sides and 3 above and below: {27, 373, 160,
        // 26} becomes {23, 370, 168, 32}. It is filled whole and the water painted over it, which
        // leaves just the border visible.
        const Box rim{s.r.x - 4, s.r.y - 3, s.r.w + 8, s.r.h + 6};
        RoundedOrEllipse(cr, rim, s.round);
        Source(cr, fall ? Shade(art.style, art.style.brick, 0.2) : Lit(art.style, art.style.brick, 0.2));
        cairo_fill(cr);
        if (fall)
            PaintedFall(cr, art.style, s.r);
        else
            PaintedPool(cr, art.style, s.r, s.round);
    }
    cairo_restore(cr);
}

void DrawLayer(cairo_t* cr, int city_id, int layer) {
    const CityArt& art = ArtOf(city_id);
    const Style& st = art.style;
    // Overlays return early and leave the rest of their picture unpainted; only layer 0 lays down
    // a full background.
    if (layer > 0) {
        Overlay(cr, city_id, layer, st);
        return;
    }
    // Layer 0: sky, distance, ground; nothing that a part builds.
    Sky(cr, st, art.horizon);
    // Filled right down to 600, which is harmless as Ground covers it from the horizon on.
    Hills(cr, art.horizon + 2, 50, 3, Mix(st.far_land, st.haze, 0.55), st.seed + 30);
    Ground(cr, st, art.horizon);
    switch (city_id) {
        case 1:  // Anki's mountain, also behind the overlay's footprint holes
            AnkiMountain(cr, st);
            break;
        case 2:
        case 3:
        case 4:
        case 6: River(cr, st, RiverOf(city_id)); break;
        case 5:
            Hills(cr, art.horizon + 10, 40, 3, Mix(st.near_land, st.far_land, 0.4), st.seed + 18);
            Hills(cr, art.horizon + 70, 30, 2, Mix(st.near_land, st.ground, 0.5), st.seed + 19);
            break;
        default: break;
    }
    // A path through the garden ground.
    cairo_move_to(cr, 360, 600);
    // The path narrows from 140 pixels at the bottom edge to 20 at its far end, 120 below the
    // horizon.
    cairo_curve_to(cr, 380, 520, 420, 500, 420, art.horizon + 120);
    cairo_line_to(cr, 440, art.horizon + 120);
    cairo_curve_to(cr, 450, 500, 470, 520, 500, 600);
    cairo_close_path(cr);
    Source(cr, WithAlpha(Mix(st.ground, st.plaster, 0.4), 0.5));
    cairo_fill(cr);
}

void DrawFog(cairo_t* cr, int city_id, int water, double w, double h) {
    const Style& st = ArtOf(city_id).style;
    // The water index shifts the seed, so two falls of one city get different mist.
    Rng rng(st.seed + water * 13);
    for (int i = 0; i < 9; ++i) {
        // Centres and radii scale with the picture. For 100 x 60 the centres lie at 20 to 80
        // across and 21 to 42 down, with radii of 21 to 33, so the mist is thickest around the
        // middle.
        const double cx = rng.Range(w * 0.2, w * 0.8), cy = rng.Range(h * 0.35, h * 0.7);
        Glow(cr, cx, cy, rng.Range(h * 0.35, h * 0.55), WithAlpha(Mix(pal::kIvory, st.sky_low, 0.2), 0.55), 0.8);
    }
}

}  // namespace castles
