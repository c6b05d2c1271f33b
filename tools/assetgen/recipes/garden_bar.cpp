// The garden's enjoyment bar, which the loading screen also uses as its
// progress bar: a gold-framed tube with a rosette emblem at its left end. The
// fill starts 87 px in; the garden scales 174 px to the whole target, the
// loading screen 180 px past 97.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "garden_bar";

namespace {

constexpr int kW = 352, kH = 52;
constexpr double kTubeX = 70, kTubeY = 15, kTubeW = 270, kTubeH = 22;

void TubePath(cairo_t* cr) { RoundRect(cr, kTubeX, kTubeY, kTubeW, kTubeH, 11); }

void Background(cairo_t* cr) {
    TubePath(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kTubeY, 0, kTubeY + kTubeH);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.04, 0.05, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.14, 0.26);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 36, 26, 24, 0, 2 * kPi);
    StoneFill(cr, 12, 2, 48, 48, pal::kLapis, pal::kLapisDeep, 8, 60, 0.15);
}

void Fill(cairo_t* cr) {
    // Palm green rising to gold; the game clips it to the enjoyment reached.
    cairo_save(cr);
    RoundRect(cr, kTubeX + 2, kTubeY + 2, kTubeW - 4, kTubeH - 4, 9);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(kTubeX, 0, kTubeX + kTubeW, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.5, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.45, 0.72, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.78, 0.3);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, kTubeX, kTubeY + 3, kTubeW, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

void PreviewFill(cairo_t* cr) {
    // Tiled: pale diagonal stripes showing the gain a plant would bring.
    cairo_set_source_rgba(cr, 0.85, 1, 0.75, 0.55);
    cairo_paint(cr);
    for (int x = -18; x < 32; x += 8) {
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x + 18, 0);
        cairo_line_to(cr, x + 22, 0);
        cairo_line_to(cr, x + 4, 18);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
}

void Frame(cairo_t* cr) {
    TubePath(cr);
    GoldStroke(cr, 4);
    for (double x = kTubeX + 40; x < kTubeX + kTubeW - 20; x += 44) {
        cairo_move_to(cr, x, kTubeY + 1);
        cairo_line_to(cr, x, kTubeY + 5);
        cairo_move_to(cr, x, kTubeY + kTubeH - 5);
        cairo_line_to(cr, x, kTubeY + kTubeH - 1);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The emblem: a rosette of eight petals, the garden's joy.
    cairo_arc(cr, 36, 26, 24, 0, 2 * kPi);
    GoldStroke(cr, 4);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, 36 + 10 * std::cos(a), 26 + 10 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, i % 2 ? Rgb(240, 150, 170) : pal::kIvory);
        cairo_fill(cr);
    }
    cairo_arc(cr, 36, 26, 5, 0, 2 * kPi);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, kTubeX + kTubeW - 2, kTubeY + 4, 8, kTubeH - 8);
    Source(cr, pal::kGold);
    cairo_fill(cr);
}

void Cursor(cairo_t* cr) {
    cairo_move_to(cr, 8, 4);
    cairo_line_to(cr, 14, 12);
    cairo_line_to(cr, 2, 12);
    cairo_close_path(cr);
    cairo_move_to(cr, 8, 48);
    cairo_line_to(cr, 14, 40);
    cairo_line_to(cr, 2, 40);
    cairo_close_path(cr);
    Source(cr, pal::kGoldLight);
    cairo_fill(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const std::string dir = ".\\images\\gui\\garden\\";
    list.Single(dir + "gm_enjoy_bar_frame.png", kW, kH, Frame);
    list.Single(dir + "gm_enjoy_bar_bg.png", kW, kH, Background);
    list.Single(dir + "gm_enjoy_bar_fill.png", kW, kH, Fill);
    list.Single(dir + "gm_enjoy_preview_bar_fill.png", 32, 18, PreviewFill);
    list.Single(dir + "gm_enjoy_bar_cursor.png", 16, kH, Cursor);
}

}  // namespace assetgen
