// The garden menus' pictures: the garden and build menus' buttons and
// counter frames, the relax medallion, the darkening band, the tooltip
// backdrop and the two pop-up icons. Carved sandstone with lapis faces and
// gold trim; the game writes every word in light ink on the lapis.
#include <cmath>
#include <string>

#include "art.h"
#include "garden_art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "garden_gui";

namespace {

const std::string kDir = ".\\images\\gui\\garden\\";

enum class State { Default, Hovered, Pressed };
constexpr State kStates[3] = {State::Default, State::Hovered, State::Pressed};
const char* const kSuffix[3] = {"_default.png", "_hovered.png", "_pressed.png"};

// A lapis face inside a carved sandstone rim, gold along both edges of the
// rim. Hovered glows warm, pressed sinks and darkens.
void Plaque(cairo_t* cr, double x, double y, double w, double h, State state, std::uint32_t seed) {
    const double sink = state == State::Pressed ? 1.5 : 0;
    y += sink;
    const double r = std::min(h * 0.35, 12.0);
    RoundRect(cr, x + 1, y + 2.5 - sink, w, h, r);
    cairo_set_source_rgba(cr, 0, 0, 0, state == State::Pressed ? 0.2 : 0.4);
    cairo_fill(cr);
    if (state == State::Hovered) Glow(cr, x + w / 2, y + h / 2, w * 0.62, Rgb(255, 214, 120), 0.35);
    RoundRect(cr, x, y, w, h, r);
    StoneFill(cr, x, y, w, h, pal::kSandstone, pal::kSandDark, 9, seed, 0.3);
    RoundRect(cr, x, y, w, h, r);
    Sheen(cr, y, y + h, Rgb(255, 255, 255), 0.25, 0);
    cairo_new_path(cr);
    const double in = 4.5;
    Col face = pal::kLapis;
    if (state == State::Hovered) face = Mix(face, Rgb(120, 170, 255), 0.25);
    if (state == State::Pressed) face = Mix(face, pal::kLapisDeep, 0.55);
    RoundRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(1.0, r - in));
    StoneFill(cr, x + in, y + in, w - 2 * in, h - 2 * in, face, pal::kLapisDeep, 12, seed + 5, 0.1);
    RoundRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(1.0, r - in));
    if (state == State::Pressed)
        Sheen(cr, y + in, y + h * 0.6, Rgb(0, 0, 0), 0.5, 0);
    else
        Sheen(cr, y + in, y + h * 0.55, Rgb(255, 255, 255), state == State::Hovered ? 0.28 : 0.18, 0);
    cairo_new_path(cr);
    RoundRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(1.0, r - in));
    GoldStroke(cr, 1.4);
    RoundRect(cr, x + 0.7, y + 0.7, w - 1.4, h - 1.4, r);
    GoldStroke(cr, state == State::Hovered ? 2.2 : 1.6);
    const double oy = y + h / 2;
    Stud(cr, x + in + 6, oy, h * 0.09);
    Stud(cr, x + w - in - 6, oy, h * 0.09);
}

// A button picture of w x h with room for the shadow.
void Button(cairo_t* cr, int w, int h, State state, std::uint32_t seed) {
    Plaque(cr, 1, 1, w - 3, h - 4, state, seed);
}

// A lotus on a lapis medallion: lean back and look at the garden.
void RelaxButton(cairo_t* cr, State state) {
    const double cx = 40, cy = 24 + (state == State::Pressed ? 1.5 : 0), r = 20;
    if (state == State::Hovered) Glow(cr, cx, cy, r * 1.6, Rgb(255, 214, 120), 0.45);
    cairo_arc(cr, cx + 1, cy + 2.5, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, pal::kSandstone, pal::kSandDark, 8, 71, 0.3);
    Col face = state == State::Pressed ? Mix(pal::kLapis, pal::kLapisDeep, 0.5) : pal::kLapis;
    if (state == State::Hovered) face = Mix(face, Rgb(120, 170, 255), 0.25);
    cairo_arc(cr, cx, cy, r - 4.5, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, face, pal::kLapisDeep, 10, 72, 0.1);
    cairo_arc(cr, cx, cy, r - 4.5, 0, 2 * kPi);
    GoldStroke(cr, 1.4);
    cairo_arc(cr, cx, cy, r - 0.7, 0, 2 * kPi);
    GoldStroke(cr, 1.8);
    // Lotus: five petals rising from a water line.
    const Col petal = state == State::Hovered ? Rgb(255, 200, 220) : Rgb(240, 170, 200);
    for (int i = -2; i <= 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 7);
        cairo_rotate(cr, i * 0.42);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -6, -5, -5, -13, 0, -17 + std::abs(i) * 2);
        cairo_curve_to(cr, 5, -13, 6, -5, 0, 0);
        cairo_restore(cr);
        Source(cr, i == 0 ? pal::kIvory : petal);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kGoldDark, 0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - 13, cy + 9);
    cairo_curve_to(cr, cx - 6, cy + 6, cx + 6, cy + 12, cx + 13, cy + 9);
    Source(cr, pal::kTurquoise);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A coin and a cut gem, the two things the counters count.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Sparkle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.7, pal::kIvory, 4, 0, 0.7);
}

void Gem(cairo_t* cr, double cx, double cy, double r) {
    FacetedGem(cr, Regular(6, cx, cy, r, 0), {cx, cy}, Rgb(90, 20, 40), Rgb(200, 50, 70), Rgb(255, 170, 170));
}

// Two sunken lapis pockets for the money (x 81) and the colour resources
// (x 167) on a sandstone lintel whose middle carries the relax medallion.
void ResFrame(cairo_t* cr) {
    const double w = 248, h = 86;
    cairo_move_to(cr, 6, h - 2);
    cairo_line_to(cr, 6, 44);
    cairo_curve_to(cr, 6, 30, 30, 22, 70, 22);
    cairo_line_to(cr, 178, 22);
    cairo_curve_to(cr, 218, 22, w - 6, 30, w - 6, 44);
    cairo_line_to(cr, w - 6, h - 2);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    StoneFill(cr, 0, 0, w, h, pal::kSandstone, pal::kSandDark, 9, 61, 0.3);
    cairo_append_path(cr, outline);
    Sheen(cr, 20, h, Rgb(255, 255, 255), 0.25, 0);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    GoldStroke(cr, 1.8);
    cairo_path_destroy(outline);
    for (const double px : {81.0, 167.0}) {
        RoundRect(cr, px - 32, 58, 64, 26, 9);
        StoneFill(cr, px - 32, 58, 64, 26, pal::kLapisDeep, pal::kNight, 10, 62, 0.1);
        RoundRect(cr, px - 32, 58, 64, 26, 9);
        Sheen(cr, 58, 70, Rgb(0, 0, 0), 0.5, 0);
        cairo_new_path(cr);
        RoundRect(cr, px - 32, 58, 64, 26, 9);
        GoldStroke(cr, 1.2);
    }
    Coin(cr, 28, 44, 9);
    Gem(cr, 220, 44, 10);
}

// The build menu's resource frame: a sandstone lintel hanging from the top
// edge with one pocket for the pooled resources (x 180).
void BuildResFrame(cairo_t* cr) {
    const double w = 320, h = 62;
    cairo_move_to(cr, 4, 0);
    cairo_line_to(cr, w - 4, 0);
    cairo_line_to(cr, w - 4, 34);
    cairo_curve_to(cr, w - 4, 52, w - 40, 58, w - 70, 58);
    cairo_line_to(cr, 70, 58);
    cairo_curve_to(cr, 40, 58, 4, 52, 4, 34);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, 3);
    cairo_append_path(cr, outline);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    StoneFill(cr, 0, 0, w, h, pal::kSandstone, pal::kSandDark, 9, 81, 0.3);
    cairo_append_path(cr, outline);
    GoldStroke(cr, 1.8);
    cairo_path_destroy(outline);
    RoundRect(cr, 120, 14, 120, 32, 10);
    StoneFill(cr, 120, 14, 120, 32, pal::kLapisDeep, pal::kNight, 10, 82, 0.1);
    RoundRect(cr, 120, 14, 120, 32, 10);
    GoldStroke(cr, 1.2);
    for (int i = 0; i < 3; ++i) {
        const Col dark[3] = {Rgb(90, 20, 40), Rgb(20, 60, 30), Rgb(20, 40, 100)};
        const Col base[3] = {Rgb(200, 50, 70), Rgb(60, 170, 80), Rgb(60, 110, 220)};
        const Col light[3] = {Rgb(255, 170, 170), Rgb(180, 255, 180), Rgb(170, 210, 255)};
        const double cx = 70 + i * 14, cy = 30 - (i == 1 ? 6 : 0);
        FacetedGem(cr, Regular(6, cx, cy, 10, 0), {cx, cy}, dark[i], base[i], light[i]);
    }
    Rosette(cr, 262, 30, 11, pal::kGold, pal::kTurquoise);
}

// The part button's frame, drawn over the part picture (110 x 100): a gold
// rim with carved corners; hovered the rim glows, pressed a shade falls in.
void BuildFrame(cairo_t* cr, State state) {
    const double w = 110, h = 100;
    if (state == State::Pressed) {
        RoundRect(cr, 3, 3, w - 6, h - 6, 9);
        Sheen(cr, 3, h * 0.5, Rgb(0, 0, 0), 0.45, 0);
        cairo_new_path(cr);
    }
    if (state == State::Hovered) {
        for (int i = 0; i < 4; ++i) {
            RoundRect(cr, 2 + i * 1.5, 2 + i * 1.5, w - 4 - i * 3, h - 4 - i * 3, 9);
            Source(cr, WithAlpha(pal::kGoldLight, 0.22 - i * 0.05));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
    RoundRect(cr, 1, 1, w - 2, h - 2, 10);
    GoldStroke(cr, state == State::Hovered ? 3.2 : 2.4);
    for (const Pt c : {Pt{9, 9}, Pt{w - 9, 9}, Pt{9, h - 9}, Pt{w - 9, h - 9}}) Stud(cr, c.x, c.y, 3.2);
}

// A translucent night band that lets the bottom row's words stand out.
void Darken(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 37);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.03, 0.04, 0.1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 0.03, 0.04, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.03, 0.08, 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 9, 800, 1.2);
    Source(cr, WithAlpha(pal::kGold, 0.55));
    cairo_fill(cr);
}

// The build menu's price tooltip: a sandstone tablet with the title on top
// and a row of gems beside the price at (51, ...).
void Tooltip(cairo_t* cr) {
    const double w = 200;
    GardenTablet(cr, w, 110, 12, 91);
    cairo_move_to(cr, 30, 36);
    cairo_line_to(cr, w - 34, 36);
    Source(cr, WithAlpha(pal::kGoldDark, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Gem(cr, 33, 57, 11);
}

void WaterIcon(cairo_t* cr) {
    cairo_move_to(cr, 8, 2);
    cairo_curve_to(cr, 11, 9, 15, 12, 15, 16);
    cairo_curve_to(cr, 15, 20, 12, 23, 8, 23);
    cairo_curve_to(cr, 4, 23, 1, 20, 1, 16);
    cairo_curve_to(cr, 1, 12, 5, 9, 8, 2);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 23);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.6, 0.9, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.4, 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, Rgb(10, 40, 100));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 5.5, 16, 1.8, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

void PestIcon(cairo_t* cr) {
    Source(cr, Rgb(40, 30, 10));
    cairo_set_line_width(cr, 1.1);
    for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 8, 11 + i * 3.5);
            cairo_line_to(cr, 8 + s * 7, 8 + i * 5);
            cairo_stroke(cr);
        }
    cairo_save(cr);
    cairo_translate(cr, 8, 14);
    cairo_scale(cr, 1, 1.35);
    cairo_arc(cr, 0, 0, 5.2, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Rgb(120, 150, 30));
    cairo_fill_preserve(cr);
    Source(cr, Rgb(40, 50, 10));
    cairo_stroke(cr);
    cairo_arc(cr, 8, 5.5, 2.6, 0, 2 * kPi);
    Source(cr, Rgb(60, 60, 20));
    cairo_fill(cr);
    cairo_move_to(cr, 8, 9);
    cairo_line_to(cr, 8, 20);
    Source(cr, Rgb(50, 60, 10));
    cairo_stroke(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (int s = 0; s < 3; ++s) {
        const State state = kStates[s];
        // The first set: Play, Build and Plant, the menus' Back; the second: Menu and Shop.
        list.Single(kDir + "gm_btn0" + kSuffix[s], 134, 38, [state](cairo_t* cr) { Button(cr, 134, 38, state, 11); });
        list.Single(kDir + "gm_btn1" + kSuffix[s], 111, 36, [state](cairo_t* cr) { Button(cr, 111, 36, state, 12); });
        list.Single(kDir + "gm_btn_relax" + kSuffix[s], 80, 60, [state](cairo_t* cr) { RelaxButton(cr, state); });
        list.Single(kDir + "gb_btn_build" + kSuffix[s], 110, 100, [state](cairo_t* cr) { BuildFrame(cr, state); });
    }
    list.Single(kDir + "gm_res_frame.png", 248, 86, ResFrame);
    list.Single(kDir + "gb_res_frame.png", 320, 62, BuildResFrame);
    list.Single(kDir + "g_darken.png", 800, 37, Darken);
    list.Single(kDir + "g_tt.png", 200, 110, Tooltip);
    list.Single(kDir + "g_warning_water.png", 16, 24, WaterIcon);
    list.Single(kDir + "g_warning_pests.png", 16, 24, PestIcon);
}

}  // namespace assetgen
