// The scenery around the castles and the main menu: five clouds, eight date
// palm fronds (four hanging from the top corners, pivoting at their left
// stem end, four rising from the bottom corners, pivoting at their foot), two
// butterflies of 32 wing-beat frames, the soft gold sun ray, and the menu's
// three layers: the evening sky, the far hills with the city wall, and the
// temple terrace with its palms.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "scenery";

namespace {

const std::string kDir = ".\\images\\castles\\scenery\\scenery_";

void Fill(cairo_t* cr, Col c) {
    Source(cr, c);
    cairo_fill(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A soft cloud: puffs lit from above, warm underneath.
void Cloud(cairo_t* cr, int w, int h, int seed) {
    Rng rng(static_cast<std::uint64_t>(seed) * 977 + 3);
    const int puffs = 9 + seed;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < puffs; ++i) {
            const double t = (i + 0.5) / puffs;
            const double cx = w * (0.12 + 0.76 * t) + rng.Range(-6, 6);
            const double r = h * (0.22 + 0.2 * std::sin(t * kPi)) * rng.Range(0.8, 1.1);
            const double cy = h * 0.62 - r * 0.5 * std::sin(t * kPi);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.4, r * 0.1, cx, cy, r);
            if (pass == 0) {
                cairo_pattern_add_color_stop_rgba(g, 0, 0.98, 0.86, 0.72, 0.75);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.7, 0.6, 0);
            } else {
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.99, 0.95, 0.85);
                cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.95, 0.88, 0.4);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.9, 0);
            }
            cairo_arc(cr, cx, cy - (pass ? r * 0.15 : 0), r, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
}

// A date palm frond from `base` along the angle (degrees, 0 right, clockwise),
// arching by `droop`, with leaflets on both sides.
void Frond(cairo_t* cr, Pt base, double angle, double len, double droop, int seed, double leaflet) {
    Rng rng(static_cast<std::uint64_t>(seed) * 131 + 17);
    const int steps = 26;
    std::vector<Pt> spine;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double a = (angle + droop * t * t) * kPi / 180;
        if (i == 0) {
            spine.push_back(base);
            continue;
        }
        const Pt p = spine.back();
        spine.push_back({p.x + std::cos(a) * len / steps, p.y + std::sin(a) * len / steps});
    }
    const Col dark = Rgb(34, 74, 30), mid = Rgb(70, 120, 45), light = Rgb(140, 170, 70);
    for (int i = 2; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const Pt p = spine[i], q = spine[i + 1];
        const double dir = std::atan2(q.y - p.y, q.x - p.x);
        const double l = leaflet * (0.5 + 0.6 * std::sin(t * kPi)) * rng.Range(0.85, 1.1);
        for (int side = -1; side <= 1; side += 2) {
            const double a = dir + side * (0.9 - 0.3 * t) + 0.25;  // leaflets hang a little
            const Pt tip{p.x + std::cos(a) * l, p.y + std::sin(a) * l + l * 0.25};
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, (p.x + tip.x) / 2 - std::sin(a) * 2.5, (p.y + tip.y) / 2 + std::cos(a) * 2.5,
                           tip.x, tip.y, tip.x, tip.y);
            cairo_curve_to(cr, (p.x + tip.x) / 2 + std::sin(a) * 2.5, (p.y + tip.y) / 2 - std::cos(a) * 2.5,
                           p.x + std::cos(dir) * 3, p.y + std::sin(dir) * 3, p.x + std::cos(dir) * 3,
                           p.y + std::sin(dir) * 3);
            Fill(cr, Mix(side < 0 ? dark : mid, light, rng.Range(0, 0.35)));
        }
    }
    cairo_move_to(cr, spine[0].x, spine[0].y);
    for (const Pt& p : spine) cairo_line_to(cr, p.x, p.y);
    Source(cr, Rgb(110, 120, 50));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Top-corner fronds: the stem end sits at the pivot on the left.
void HangingBranch(cairo_t* cr, int kind) {
    const Pt pivot{kind == 2 ? 30.0 : kind == 3 ? 27.0 : 26.0, kind == 3 ? 137.0 : 132.0};
    Frond(cr, pivot, -44 + kind * 4, 200 - kind * 8, 62 + kind * 6, kind, 26 - kind * 2);
    Frond(cr, {pivot.x + 4, pivot.y - 2}, -30 + kind * 4, 140, 45, kind + 10, 18);
}

// Bottom-corner fronds: a fan rising from the foot at the pivot.
void RisingBranch(cairo_t* cr, int kind) {
    const Pt pivot{116, 168};
    const int fronds = 4 + kind % 2;
    for (int f = 0; f < fronds; ++f) {
        const double t = (f + 0.5) / fronds;
        const double a = -160 + 140 * t + (kind - 2) * 4;
        Frond(cr, pivot, a, 120 + 20 * std::sin(t * kPi), (t < 0.5 ? -1 : 1) * 50, kind * 10 + f, 20);
    }
    Ellipse(cr, pivot.x, pivot.y - 3, 12, 5);
    Fill(cr, Rgb(90, 70, 40));
}

// A butterfly seen from above, head to the left; the wings beat over 32 frames.
void Butterfly(cairo_t* cr, int frame, bool lapis) {
    const double beat = 0.15 + 0.85 * std::abs(std::cos(frame / 32.0 * 2 * kPi));
    const Col wing = lapis ? Rgb(40, 80, 200) : Rgb(240, 130, 20);
    const Col edge = lapis ? Rgb(230, 190, 60) : Rgb(40, 20, 10);
    const Col spot = lapis ? Rgb(140, 200, 255) : Rgb(255, 240, 200);
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_scale(cr, 1, side * beat);
        // Fore wing, then hind wing.
        cairo_move_to(cr, -2, 0);
        cairo_curve_to(cr, -18, -8, -20, -28, -6, -27);
        cairo_curve_to(cr, 4, -26, 6, -10, 2, 0);
        cairo_close_path(cr);
        Fill(cr, wing);
        cairo_move_to(cr, -2, 0);
        cairo_curve_to(cr, -18, -8, -20, -28, -6, -27);
        cairo_curve_to(cr, 4, -26, 6, -10, 2, 0);
        Source(cr, edge);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, 2, 0);
        cairo_curve_to(cr, 8, -6, 20, -18, 16, -8);
        cairo_curve_to(cr, 14, -2, 8, 1, 2, 0);
        Fill(cr, Mix(wing, edge, 0.3));
        Ellipse(cr, -8, -18, 3, 2.5);
        Fill(cr, spot);
        cairo_restore(cr);
    }
    Ellipse(cr, 2, 0, 10, 2.4);
    Fill(cr, Rgb(30, 22, 16));
    cairo_arc(cr, -9, 0, 2.6, 0, 2 * kPi);
    Fill(cr, Rgb(30, 22, 16));
    cairo_move_to(cr, -10, -1);
    cairo_line_to(cr, -17, -6);
    cairo_move_to(cr, -10, 1);
    cairo_line_to(cr, -17, 6);
    Source(cr, Rgb(30, 22, 16));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Soft gold rays about the middle; faint, since the game draws it three times its size.
void SunRay(cairo_t* cr) {
    const double cx = 131, cy = 130;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * kPi / 180, spread = (i % 2 ? 5 : 8) * kPi / 180;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - spread) * 130, cy + std::sin(a - spread) * 130);
        cairo_line_to(cr, cx + std::cos(a + spread) * 130, cy + std::sin(a + spread) * 130);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 130);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.6, 0.28);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.5, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// The menu's sky: evening gold over lapis, with the sun low on the right.
void MenuSky(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 600);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.16, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.45, 0.42, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.98, 0.7, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.99, 0.85, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Glow(cr, 620, 330, 260, Rgb(255, 220, 150, 0.8), 1.0);
    cairo_arc(cr, 620, 330, 34, 0, 2 * kPi);
    Fill(cr, Rgb(255, 240, 200));
}

// Far hills and the long city wall with its towers.
void MenuMountains(cairo_t* cr) {
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 360);
    for (int x = 0; x <= 800; x += 10)
        cairo_line_to(cr, x, 350 + 28 * std::sin(x * 0.011) + 14 * Fbm(x * 0.02, 1, 5));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    Fill(cr, Rgb(150, 110, 120));
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 420);
    for (int x = 0; x <= 800; x += 20) {
        const bool tower = (x / 20) % 7 == 3;
        cairo_line_to(cr, x, tower ? 396 : 412);
        cairo_line_to(cr, x + 10, tower ? 396 : 408);
    }
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    Fill(cr, Rgb(176, 128, 96));
    cairo_rectangle(cr, 0, 430, 800, 170);
    Fill(cr, Rgb(150, 108, 76));
}

// The terrace in front: sandstone ground, a stepped temple and palms either side.
void Palm(cairo_t* cr, double x, double ground, double h, int seed) {
    cairo_move_to(cr, x - 7, ground);
    cairo_curve_to(cr, x - 4, ground - h * 0.5, x + 8, ground - h * 0.8, x + 6, ground - h);
    cairo_line_to(cr, x + 12, ground - h);
    cairo_curve_to(cr, x + 14, ground - h * 0.8, x + 4, ground - h * 0.5, x + 7, ground);
    cairo_close_path(cr);
    Fill(cr, Rgb(100, 72, 44));
    for (int f = 0; f < 8; ++f)
        Frond(cr, {x + 9, ground - h}, -180 + f * 26 + (seed % 3) * 5, 90 + (f % 3) * 15, f < 4 ? -45 : 45, seed * 9 + f, 16);
}

void MenuTemple(cairo_t* cr) {
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 500);
    cairo_curve_to(cr, 250, 480, 550, 480, 800, 500);
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    StoneFill(cr, 0, 470, 800, 130, pal::kSandstone, pal::kSandDark, 30, 41, 0.3);
    // The stepped temple, seen beyond the panel's right.
    for (int step = 0; step < 4; ++step) {
        const double w = 260 - step * 55, top = 470 - (step + 1) * 34;
        cairo_rectangle(cr, 640 - w / 2, top, w, 34);
        StoneFill(cr, 640 - w / 2, top, w, 34, Mix(pal::kTerracotta, pal::kSandstone, 0.4), pal::kSandDark, 12, 50 + step, 0.3);
        cairo_rectangle(cr, 640 - w / 2, top, w, 3);
        Fill(cr, WithAlpha(pal::kLapis, 0.8));
    }
    // The shrine on top: glazed brick with a lapis door.
    cairo_rectangle(cr, 612, 306, 56, 30);
    StoneFill(cr, 612, 306, 56, 30, Mix(pal::kSandstone, pal::kIvory, 0.3), pal::kSandDark, 8, 60, 0.25);
    cairo_rectangle(cr, 608, 302, 64, 5);
    Fill(cr, pal::kGold);
    cairo_rectangle(cr, 632, 316, 16, 20);
    Fill(cr, pal::kLapisDeep);
    Palm(cr, 60, 560, 300, 1);
    Palm(cr, 150, 540, 220, 2);
    Palm(cr, 740, 570, 320, 3);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const int cw[5] = {260, 200, 320, 180, 240}, ch[5] = {110, 90, 120, 80, 100};
    for (int i = 0; i < 5; ++i)
        list.Single(kDir + "cloud" + std::to_string(i) + ".png", cw[i], ch[i],
                    [i, w = cw[i], h = ch[i]](cairo_t* cr) { Cloud(cr, w, h, i); });
    list.Single(kDir + "mm_sky.png", 800, 600, MenuSky);
    list.Single(kDir + "mm_mountains.png", 800, 600, MenuMountains);
    list.Single(kDir + "mm_temple.png", 800, 600, MenuTemple);
    for (int k = 0; k < 4; ++k)
        list.Single(kDir + "branch0" + std::to_string(k + 1) + ".png", 256, 160, [k](cairo_t* cr) { HangingBranch(cr, k); });
    for (int k = 0; k < 4; ++k)
        list.Single(kDir + "branch0" + std::to_string(k + 5) + ".png", 232, 170, [k](cairo_t* cr) { RisingBranch(cr, k); });
    list.Strip(kDir + "butterfly1.png", 64, 64, 32, [](cairo_t* cr, int f) { Butterfly(cr, f, true); });
    list.Strip(kDir + "butterfly2.png", 64, 64, 32, [](cairo_t* cr, int f) { Butterfly(cr, f, false); });
    list.Single(kDir + "sunray1.png", 262, 260, SunRay);
}

}  // namespace assetgen
