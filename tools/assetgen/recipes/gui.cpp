// The loading logo: a city of the two rivers at dusk, the ziggurat against a
// lapis sky, palms behind the city walls, the title in gold. In front, a
// glazed wall holds the clay tablet on which the plants grow and the bar fills.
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

// The loading screen paints its plant beds (20, 430) and (580, 430), 150 x
// 150, and the bar's backing (222, 500) as flat squares of this colour over
// the logo. The logo puts one clay tablet of that colour behind all three,
// so the squares melt into it; its marks keep clear of them.
const Col kClay = Rgb(140, 121, 99);
constexpr double kTabletX = 8, kTabletY = 418, kTabletW = 734, kTabletH = 174;

// Glazed lapis bricks in staggered courses, each a little different.
void GlazedBricks(cairo_t* cr, double y0, double y1) {
    Rng rng(77);
    const double bh = 14, bw = 30;
    int row = 0;
    for (double y = y0; y < y1; y += bh, ++row) {
        for (double x = (row % 2) * -bw / 2; x < 800; x += bw) {
            cairo_rectangle(cr, x + 1, y + 1, bw - 2, bh - 2);
            Source(cr, Mix(pal::kLapis, pal::kLapisDeep, rng.Range(0.15, 0.55)));
            cairo_fill(cr);
            // The glaze catches the light along each brick's upper edge.
            cairo_rectangle(cr, x + 2, y + 2, bw - 4, 2);
            Source(cr, WithAlpha(Rgb(150, 180, 240), rng.Range(0.15, 0.3)));
            cairo_fill(cr);
        }
    }
}

// A mark pressed into the clay: dark on the side away from the light, a
// lit rim on the other.
void Incise(cairo_t* cr, double width) {
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 0.8);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    cairo_restore(cr);
    cairo_set_line_width(cr, width);
    Source(cr, WithAlpha(Rgb(214, 196, 170), 0.55));
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    Source(cr, WithAlpha(Rgb(66, 50, 36), 0.8));
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// A wedge of the old script, pointing `dir` (0 down, 1 right).
void Wedge(cairo_t* cr, double x, double y, double s, int dir) {
    cairo_new_path(cr);
    if (dir == 0) {
        cairo_move_to(cr, x - s * 0.5, y);
        cairo_line_to(cr, x + s * 0.5, y);
        cairo_line_to(cr, x, y + s * 1.3);
    } else {
        cairo_move_to(cr, x, y - s * 0.5);
        cairo_line_to(cr, x, y + s * 0.5);
        cairo_line_to(cr, x + s * 1.3, y);
    }
    cairo_close_path(cr);
    Source(cr, Rgb(84, 68, 52));
    cairo_fill(cr);
}

// The rosette of the gates, pressed into the clay.
void ClayRosette(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 4);
        cairo_translate(cr, r * 0.55, 0);
        cairo_scale(cr, r * 0.42, r * 0.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Incise(cr, 1.2);
    }
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
    Incise(cr, 1.2);
}

// The near wall the loading screen stands on: glazed bricks under a brick
// coping, and the framed clay tablet that holds the plants and the bar.
void Parapet(cairo_t* cr) {
    const double top = 404;
    cairo_rectangle(cr, 0, top, 800, 12);
    StoneFill(cr, 0, top, 800, 12, Rgb(170, 120, 80), Rgb(96, 62, 44), 10, 41, 0.2);
    cairo_rectangle(cr, 0, top, 800, 2);
    Source(cr, Rgb(230, 176, 110));
    cairo_fill(cr);
    GlazedBricks(cr, top + 12, 600);
    cairo_rectangle(cr, 0, top + 12, 800, 600 - top - 12);
    Sheen(cr, top + 12, 600, Rgb(10, 8, 30), 0.1, 0.5);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) Rosette(cr, 771, 448 + i * 58, 15, pal::kIvory, pal::kGold);
    // The tablet: its shadow on the bricks, a gold frame, the clay face.
    RoundRect(cr, kTabletX - 2, kTabletY + 2, kTabletW + 8, kTabletH + 6, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    RoundRect(cr, kTabletX - 3, kTabletY - 3, kTabletW + 6, kTabletH + 6, 7);
    GoldStroke(cr, 5);
    cairo_rectangle(cr, kTabletX, kTabletY, kTabletW, kTabletH);
    Source(cr, kClay);
    cairo_fill(cr);
    // A line pressed in around the face, clear of the squares.
    cairo_rectangle(cr, kTabletX + 5, kTabletY + 5, kTabletW - 10, kTabletH - 10);
    Incise(cr, 1.4);
    // A rosette frieze over the bar and a line of script under it.
    for (int i = 0; i < 7; ++i) ClayRosette(cr, 245 + i * 51, 465, 14);
    cairo_move_to(cr, 186, 443);
    cairo_line_to(cr, 564, 443);
    Incise(cr, 1.2);
    cairo_move_to(cr, 186, 487);
    cairo_line_to(cr, 564, 487);
    Incise(cr, 1.2);
    // The script leaves the middle to the loading caption, centred at (400, 570).
    Rng rng(9);
    for (double x = 190; x < 560;) {
        const int dir = rng.Int(0, 2) == 0 ? 1 : 0;
        if (x < 340 || x > 460) Wedge(cr, x, dir ? 572 : 566, rng.Range(4, 6), dir);
        x += rng.Range(7, 12) + (rng.Int(0, 5) == 0 ? 8 : 0);
    }
    for (const Pt& c : {Pt{kTabletX, kTabletY}, Pt{kTabletX + kTabletW, kTabletY}, Pt{kTabletX, kTabletY + kTabletH},
                        Pt{kTabletX + kTabletW, kTabletY + kTabletH}})
        Stud(cr, c.x, c.y, 6);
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
    Parapet(cr);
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
