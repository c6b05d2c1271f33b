// The loading logo: a city of the two rivers at dusk, the ziggurat against a
// lapis sky, palms along the water, the title in gold. The lower part stays
// quiet for the progress bar and the growing plants drawn over it.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "gui";

namespace {

void Palm(cairo_t* cr, double x, double base, double h, double lean) {
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x + lean * 0.3, base - h * 0.4, x + lean * 0.8, base - h * 0.8, x + lean, base - h);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.08, 0.06, 0.08);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi + i * kPi / 6 + 0.1;
        const double tx = x + lean, ty = base - h;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + 25 * std::cos(a), ty + 25 * std::sin(a) - 8, tx + 45 * std::cos(a),
                       ty + 45 * std::sin(a), tx + 50 * std::cos(a), ty + 50 * std::sin(a) + 14);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void Logo(cairo_t* cr) {
    // Sky: deep lapis to a warm horizon.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 430);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.04, 0.06, 0.2);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.16, 0.22, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 0.85, 0.75, 0.42, 0.3);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.95, 0.66, 0.36);
    cairo_rectangle(cr, 0, 0, 800, 430);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Rng rng(2024);
    for (int i = 0; i < 120; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(0, 240);
        Glow(cr, x, y, rng.Range(1, 2.5), Rgb(255, 250, 230), rng.Range(0.3, 0.9) * (1 - y / 300));
    }
    // The evening star of the goddess.
    Sparkle(cr, 610, 90, 26, Rgb(255, 240, 200), 8, 0, 1);
    Glow(cr, 400, 430, 360, Rgb(255, 190, 110), 0.35);
    // Ziggurat: stepped terraces of mud brick with a shrine on top.
    const double steps[5][3] = {{180, 430, 440}, {230, 380, 340}, {275, 335, 250}, {312, 295, 176}, {344, 262, 112}};
    for (int i = 0; i < 5; ++i) {
        const double x = steps[i][0], top = steps[i][1] - 0, w = steps[i][2];
        const double h = (i == 0 ? 430 : steps[i - 1][1]) - top + (i == 0 ? 50 : 0);
        cairo_rectangle(cr, x, top, w, h);
        StoneFill(cr, x, top, w, h, Rgb(120, 70, 52), Rgb(60, 34, 30), 12, 10 + i, 0.2);
        cairo_rectangle(cr, x, top, w, 4);
        Source(cr, Rgb(210, 150, 90));
        cairo_fill(cr);
        // Glazed band on each terrace.
        cairo_rectangle(cr, x, top + 8, w, 5);
        Source(cr, WithAlpha(pal::kTurquoise, 0.85));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 372, 220, 56, 42);
    Source(cr, pal::kLapis);
    cairo_fill(cr);
    cairo_rectangle(cr, 372, 220, 56, 42);
    GoldStroke(cr, 3);
    cairo_rectangle(cr, 392, 234, 16, 28);
    cairo_set_source_rgb(cr, 1, 0.8, 0.45);
    cairo_fill(cr);
    Glow(cr, 400, 246, 40, Rgb(255, 210, 120), 0.5);
    // Stairway up the middle.
    cairo_move_to(cr, 380, 480);
    cairo_line_to(cr, 392, 262);
    cairo_line_to(cr, 408, 262);
    cairo_line_to(cr, 420, 480);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.3, 0.16, 0.12, 0.8);
    cairo_fill(cr);
    // City walls and palms on either side.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : 620;
        cairo_rectangle(cr, x0, 395, 180, 45);
        StoneFill(cr, x0, 395, 180, 45, Rgb(96, 58, 44), Rgb(50, 30, 26), 10, 30 + side, 0.2);
        for (double x = x0; x < x0 + 180; x += 18) {
            cairo_rectangle(cr, x + 2, 385, 11, 10);
            Source(cr, Rgb(96, 58, 44));
            cairo_fill(cr);
        }
    }
    Palm(cr, 80, 440, 150, 20);
    Palm(cr, 150, 440, 110, -15);
    Palm(cr, 690, 440, 160, -25);
    Palm(cr, 745, 440, 115, 12);
    // River and ground: dark and quiet below, where the bar and plants go.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 430, 0, 600);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.2, 0.16, 0.2);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.06, 0.05, 0.08);
    cairo_rectangle(cr, 0, 440, 800, 160);
    cairo_set_source(cr, ground);
    cairo_fill(cr);
    cairo_pattern_destroy(ground);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, 200 + i * 35, 450 + i * 3);
        cairo_line_to(cr, 240 + i * 35, 450 + i * 3);
        cairo_set_source_rgba(cr, 1, 0.75, 0.45, 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Title plate.
    RoundRect(cr, 200, 60, 400, 86, 18);
    cairo_set_source_rgba(cr, 0.03, 0.05, 0.16, 0.55);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 4);
    Text(cr, "Orvelanda", 402, 106, 58, Rgb(60, 30, 10));
    Text(cr, "Orvelanda", 400, 103, 58, pal::kGold);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    list.Single(".\\images\\gui\\loading_logo.jpg", 800, 600, Logo, Format::Jpeg);
}

}  // namespace assetgen
