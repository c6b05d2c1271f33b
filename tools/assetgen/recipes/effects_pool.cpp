// The effect pool's own sprites: shards of pieces, tiles and crates, the
// hint arrows, the nourish spark and the digits of the value pop-up.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Registers the effect sprites, each drawn with cairo by a small painter. DefineRecipes ties a
// path, a cell size and, for strips, a frame count to a painter that takes the frame index and
// draws that frame from scratch. The painters share no state and depend only on their arguments,
// so a frame looks the same whatever was drawn before it. The animated ones turn the index into a
// phase t and move through whole periods of it, so the last frame leads back into the first.
const char* const kGroupName = "effects_pool";

namespace {

// A shard tumbling through 64 frames: it turns in the plane and flips over.
void Shard(cairo_t* cr, int f, int frames, double w, double h, Col light, Col dark, std::uint32_t seed) {
    const double t = static_cast<double>(f) / frames;
    // The generator is reseeded for each frame, so all frames of a strip get the same five
    // corners; a running generator would change the outline from frame to frame.
    Rng rng(seed);
    std::vector<Pt> pts;
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + rng.Range(-0.3, 0.3);
        // In a 24 x 24 cell the radius falls between 5.9 and 10.3, so the corners stay inside the
        // 12 px half cell at any rotation.
        const double r = rng.Range(0.55, 0.95) * std::min(w, h) * 0.45;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, t * 2 * kPi);
    const double flip = std::cos(t * 4 * kPi);
    // The floor of 0.2 keeps the shard visible edge-on and the matrix invertible: at frame 8 of 64
    // the cosine is 0, and cairo rejects a zero scale.
    cairo_scale(cr, 1, std::max(0.2, std::fabs(flip)));
    PolyPath(cr, pts);
    cairo_pattern_t* p = cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2);
    // A negative cosine means the back is showing: frame 16 of 64 gives cos(pi) = -1 and so the
    // darker mix.
    const Col a = flip > 0 ? light : Mix(light, dark, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, WithAlpha(Mix(dark, Rgb(0, 0, 0), 0.5), 0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Splinter(cairo_t* cr, int f) {
    // The 80 must equal the frame count given to Strip. Over it the splinter makes two turns and
    // three flip periods, both whole, so the loop closes.
    const double t = f / 80.0;
    cairo_save(cr);
    cairo_translate(cr, 12, 9);
    cairo_rotate(cr, t * 4 * kPi);
    cairo_scale(cr, 1, std::max(0.25, std::fabs(std::cos(t * 6 * kPi))));
    cairo_move_to(cr, -10, -2);
    cairo_line_to(cr, 9, -3);
    cairo_line_to(cr, 11, 0);
    cairo_line_to(cr, 8, 3);
    cairo_line_to(cr, -9, 2);
    cairo_close_path(cr);
    Source(cr, Rgb(150, 96, 54));
    cairo_fill_preserve(cr);
    Source(cr, Rgb(70, 40, 20));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, 7, -1);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Two cells with a pulsing gold arrow pair between them: "swap these".
void HintMarker(cairo_t* cr, int f, bool vertical) {
    const double t = f / 32.0;
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * kPi);
    cairo_save(cr);
    if (vertical) {
        // Maps (x, y) to (48 - y, x), which stands the 96 x 48 drawing upright in a 48 x 96 cell,
        // so the code below knows one layout only.
        cairo_translate(cr, 48, 0);
        cairo_rotate(cr, kPi / 2);
    }
    for (int cell = 0; cell < 2; ++cell) {
        RoundRect(cr, 3 + cell * 48, 3, 42, 42, 7);
        cairo_set_source_rgba(cr, 1, 0.88, 0.5, 0.35 + 0.4 * pulse);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int dir = -1; dir <= 1; dir += 2) {
        // The tip lies 8 px from the base towards the middle, so the two arrows point at each
        // other's cell. Offsets of 5 px keep them on separate rows, y 15 to 23 and 25 to 33.
        const double x = 48 + dir * (6 + 3 * pulse), y = 24 + dir * 5;
        cairo_move_to(cr, x - dir * 8, y);
        cairo_line_to(cr, x, y - 4);
        cairo_line_to(cr, x, y + 4);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.6 + 0.4 * pulse);
        cairo_fill(cr);
    }
    Glow(cr, 48, 24, 16, Rgb(255, 230, 160), 0.3 + 0.3 * pulse);
    cairo_restore(cr);
}

void Digit(cairo_t* cr, int f) {
    // The order is the frame order of the strip: 0 follows 9, so digit d is frame (d + 9) % 10. An
    // index above 11 would read past the array.
    const char* glyphs[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "+", "-"};
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 21);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, glyphs[f], &ext);
    // Centres the inked box, not the advance, on (8, 12). A glyph 10 wide with bearing 1 starts at
    // x = 2 and its ink covers 3 to 13.
    const double x = 8 - ext.width / 2 - ext.x_bearing, y = 12 - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, glyphs[f]);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 1);
    cairo_set_line_width(cr, 2.5);
    // Stroked before the fill, which then covers the inner half of the line and leaves a 1.25 px
    // dark edge outside the glyph.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 22);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.6, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void PlantMoney(cairo_t* cr) {
    cairo_arc(cr, 10, 10, 8.5, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_linear(2, 2, 18, 18);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.4, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    PolyPath(cr, Star(8, 10, 10, 5, 2.2, -90));
    Source(cr, pal::kGoldDark);
    cairo_fill(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const std::string fx = ".\\images\\effects\\";
    list.Single(fx + "spark_snowball.png", 24, 24, [](cairo_t* cr) {
        Glow(cr, 12, 12, 12, Rgb(235, 245, 255), 0.9);
        cairo_arc(cr, 12, 12, 5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    });
    // Piece shards are pale so the game can tint them by the piece's colour.
    list.Strip(fx + "tile_part1.png", 24, 24, 64,
               [](cairo_t* cr, int f) { Shard(cr, f, 64, 24, 24, Rgb(255, 255, 255), Rgb(170, 175, 190), 5); });
    list.Strip(fx + "tile_part2.png", 24, 24, 64,
               [](cairo_t* cr, int f) { Shard(cr, f, 64, 24, 24, Rgb(110, 220, 210), pal::kTurquoiseDeep, 9); });
    list.Strip(fx + "tile_part_proxy.png", 24, 18, 80, Splinter);
    list.Strip(fx + "avail_move_v.png", 48, 96, 32, [](cairo_t* cr, int f) { HintMarker(cr, f, true); });
    list.Strip(fx + "avail_move_h.png", 96, 48, 32, [](cairo_t* cr, int f) { HintMarker(cr, f, false); });
    list.Single(fx + "nourish_spark.png", 16, 16,
                [](cairo_t* cr) { Sparkle(cr, 8, 8, 8, Rgb(210, 255, 170), 4, 45, 1); });
    list.Strip(fx + "nourish_digits.png", 16, 24, 12, Digit);
    list.Single(fx + "plant_money.png", 20, 20, PlantMoney);
}

}  // namespace assetgen
