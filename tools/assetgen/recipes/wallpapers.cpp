// The seven wallpapers a completed castle unlocks, and their locked previews.
// Each wallpaper is the city's finished castle and garden, drawn from the
// same scene as the castle art, at golden hour and 1920 x 1080; its preview
// is the same view veiled in dusk blue behind a clay seal, with the sky above
// kept calm for the line the game writes at y 120.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "castles/scene.h"
#include "meta/castle_cities.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "wallpapers";

namespace {

const std::string kDir = ".\\images\\wallpapers\\";
constexpr int kWideW = 1920, kWideH = 1080;

int LastLevel(int city) { return cities::All()[static_cast<std::size_t>(city)].levels - 1; }

// Flower beds and palms along the foot of the picture: the city's garden.
void GardenFront(cairo_t* cr, int city, double w, double h) {
    Rng rng(4200 + city);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? w : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, h * 0.8);
        cairo_curve_to(cr, x0 + dir * w * 0.12, h * 0.82, x0 + dir * w * 0.2, h * 0.93, x0 + dir * w * 0.26, h);
        cairo_line_to(cr, x0, h);
        cairo_close_path(cr);
        StoneFill(cr, side ? w * 0.74 : 0, h * 0.8, w * 0.26, h * 0.2, Rgb(74, 122, 50), Rgb(32, 66, 30), 18,
                  900 + side + city * 2, 0.25);
        for (int f = 0; f < 70; ++f) {
            const double fx = x0 + dir * rng.Range(4, w * 0.2), fy = rng.Range(h * 0.84, h - 4);
            if (dir * (fx - x0) > w * 0.05 + (fy - h * 0.8) * 0.9) continue;
            const Col fc = f % 4 == 0 ? pal::kGold : f % 4 == 1 ? Rgb(226, 84, 96) : f % 4 == 2 ? pal::kIvory
                                                                                             : Rgb(170, 96, 200);
            Rosette(cr, fx, fy, rng.Range(4, 9) * w / 1920, fc, pal::kGoldDark);
        }
        // A palm leaning into the picture.
        const double px = x0 + dir * w * 0.06, base = h * 0.98, ph = h * 0.42;
        cairo_move_to(cr, px, base);
        cairo_curve_to(cr, px + dir * ph * 0.05, base - ph * 0.45, px + dir * ph * 0.12, base - ph * 0.8,
                       px + dir * ph * 0.16, base - ph);
        cairo_set_line_width(cr, ph * 0.04);
        Source(cr, Rgb(74, 52, 30));
        cairo_stroke(cr);
        for (int i = 0; i < 9; ++i) {
            const double a = -kPi + i * kPi / 8, tx = px + dir * ph * 0.16, ty = base - ph, len = ph * 0.34;
            cairo_move_to(cr, tx, ty);
            cairo_curve_to(cr, tx + len * 0.5 * std::cos(a), ty + len * 0.5 * std::sin(a) - len * 0.2,
                           tx + len * 0.9 * std::cos(a), ty + len * 0.9 * std::sin(a), tx + len * std::cos(a),
                           ty + len * std::sin(a) + len * 0.3);
            cairo_set_line_width(cr, ph * 0.03);
            Source(cr, Mix(pal::kPalm, Rgb(30, 50, 20), 0.35));
            cairo_stroke(cr);
        }
    }
}

// Golden hour: warm light washed over the scene, a low sun and a soft vignette.
void GoldenHour(cairo_t* cr, int city, double w, double h) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_pattern_t* warm = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(warm, 0, 1.0, 0.62, 0.3, 0.85);
    cairo_pattern_add_color_stop_rgba(warm, 0.55, 1.0, 0.78, 0.42, 0.9);
    cairo_pattern_add_color_stop_rgba(warm, 1, 0.85, 0.5, 0.25, 0.8);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, warm);
    cairo_fill(cr);
    cairo_pattern_destroy(warm);
    cairo_restore(cr);
    const double sx = (city % 2 ? 0.78 : 0.22) * w, sy = h * 0.2;
    Glow(cr, sx, sy, w * 0.42, Rgb(255, 206, 130), 0.55);
    Glow(cr, sx, sy, w * 0.05, Rgb(255, 246, 214), 0.9);
    cairo_pattern_t* vig = cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(vig, 0, 0.2, 0.1, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(vig, 1, 0.2, 0.1, 0.05, 0.42);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, vig);
    cairo_fill(cr);
    cairo_pattern_destroy(vig);
}

void Wallpaper(cairo_t* cr, int city) {
    // The 800 x 600 scene scaled to the width, the middle of its height kept.
    const double s = kWideW / 800.0;
    cairo_save(cr);
    cairo_translate(cr, 0, -(600 * s - kWideH) / 2);
    cairo_scale(cr, s, s);
    castles::DrawStage(cr, city, LastLevel(city));
    cairo_restore(cr);
    GardenFront(cr, city, kWideW, kWideH);
    GoldenHour(cr, city, kWideW, kWideH);
}

// A clay seal: a thick terracotta disc pressed with the city's rosette and
// a ring of wedge marks, tied with a cord.
void ClaySeal(cairo_t* cr, double cx, double cy, double r, int city) {
    cairo_move_to(cr, cx - r * 1.6, cy - r * 0.9);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.2, cx - r * 0.5, cy, cx, cy);
    cairo_curve_to(cr, cx + r * 0.5, cy, cx + r * 0.8, cy + r * 0.2, cx + r * 1.7, cy + r * 0.7);
    Source(cr, Rgb(160, 120, 70));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, cx + 4, cy + 7, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0.05, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, Rgb(190, 100, 62), Rgb(120, 56, 34), 9, 7000 + city, 0.35);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.3, 0.12, 0.06, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24, rr = r * 0.88;
        PolyPath(cr, {{cx + rr * std::cos(a) - 3 * std::sin(a), cy + rr * std::sin(a) + 3 * std::cos(a)},
                      {cx + (rr - 9) * std::cos(a), cy + (rr - 9) * std::sin(a)},
                      {cx + rr * std::cos(a) + 3 * std::sin(a), cy + rr * std::sin(a) - 3 * std::cos(a)}});
        cairo_set_source_rgba(cr, 0.28, 0.1, 0.05, 0.55);
        cairo_fill(cr);
    }
    Rosette(cr, cx, cy, r * 0.5, Rgb(150, 70, 40), Rgb(100, 44, 26));
    Glow(cr, cx - r * 0.35, cy - r * 0.4, r * 0.5, Rgb(255, 200, 160), 0.25);
}

void Preview(cairo_t* cr, int city) {
    castles::DrawStage(cr, city, LastLevel(city));
    // Dusk: a blue veil, deepest over the sky where the game writes its line.
    cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, 0, 600);
    cairo_pattern_add_color_stop_rgba(veil, 0, 0.06, 0.08, 0.24, 0.9);
    cairo_pattern_add_color_stop_rgba(veil, 0.3, 0.1, 0.13, 0.34, 0.78);
    cairo_pattern_add_color_stop_rgba(veil, 1, 0.08, 0.1, 0.28, 0.7);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_set_source(cr, veil);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
    Rng rng(60 + city);
    for (int i = 0; i < 40; ++i)
        Sparkle(cr, rng.Range(20, 780), rng.Range(160, 300), rng.Range(2, 5), Rgb(220, 230, 255), 4, 0, 0.6);
    ClaySeal(cr, 400, 330, 92, city);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (int c = 0; c < 7; ++c) {
        list.Single(kDir + "wallpaper_" + std::to_string(c) + ".jpg", kWideW, kWideH,
                    [c](cairo_t* cr) { Wallpaper(cr, c); }, Format::Jpeg);
        list.Single(kDir + "wall_preview" + std::to_string(c) + ".jpg", 800, 600, [c](cairo_t* cr) { Preview(cr, c); },
                    Format::Jpeg);
    }
}

}  // namespace assetgen
