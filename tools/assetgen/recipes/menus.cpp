// The screens opened from the main menu: the players panel and its row marks,
// the options tablet with its bead knobs, bronze track and clay check boxes,
// the credits seal and the help frame. Faces are pale sandstone, since the
// game writes these screens' texts in dark ink.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "menus";

namespace {

const std::string kDir = ".\\images\\gui\\dlgs\\";
// A list row is one line of the list's font: entry 25's text is 14 pixels high.
constexpr int kRowH = 14;

// A tablet outline: straight sides, rounded foot, an arched crown `arch` high.
void TabletPath(cairo_t* cr, double w, double h, double arch, double inset) {
    const double l = inset, r = w - inset, b = h - inset, t = arch + inset * 0.3;
    const double foot = 18;
    cairo_new_path(cr);
    cairo_move_to(cr, l, b - foot);
    cairo_line_to(cr, l, t);
    cairo_curve_to(cr, l, t - arch * 0.7, w / 2 - w * 0.32, inset + 2, w / 2, inset + 2);
    cairo_curve_to(cr, w / 2 + w * 0.32, inset + 2, r, t - arch * 0.7, r, t);
    cairo_line_to(cr, r, b - foot);
    cairo_arc(cr, r - foot, b - foot, foot, 0, kPi / 2);
    cairo_line_to(cr, l + foot, b);
    cairo_arc(cr, l + foot, b - foot, foot, kPi / 2, kPi);
    cairo_close_path(cr);
}

// A carved tablet: shadow, lapis band in gold, sandstone face with an incised
// line, rosettes on the band.
void CarvedTablet(cairo_t* cr, double w, double h, double arch, std::uint32_t seed) {
    constexpr double kBand = 12;
    cairo_save(cr);
    cairo_translate(cr, 3, 5);
    TabletPath(cr, w - 4, h - 6, arch, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.38);
    cairo_fill(cr);
    cairo_restore(cr);
    TabletPath(cr, w - 4, h - 6, arch, 1);
    StoneFill(cr, 0, 0, w, h, pal::kLapis, pal::kLapisDeep, 7, seed, 0.25);
    TabletPath(cr, w - 4, h - 6, arch, 1.5);
    GoldStroke(cr, 2.6);
    TabletPath(cr, w - 4, h - 6, arch, kBand);
    StoneFill(cr, 0, 0, w, h, Rgb(234, 210, 166), pal::kSandstone, 24, seed + 1, 0.12);
    // Warm shade towards the rim so the middle reads brightest.
    cairo_pattern_t* vig = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.3, w / 2, h / 2,
                                                       std::max(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(vig, 0, 0.35, 0.22, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(vig, 1, 0.35, 0.22, 0.1, 0.28);
    TabletPath(cr, w - 4, h - 6, arch, kBand);
    cairo_set_source(cr, vig);
    cairo_fill(cr);
    cairo_pattern_destroy(vig);
    TabletPath(cr, w - 4, h - 6, arch, kBand);
    GoldStroke(cr, 2.2);
    TabletPath(cr, w - 4, h - 6, arch, kBand + 8);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, 1);
    TabletPath(cr, w - 4, h - 6, arch, kBand + 8);
    cairo_set_source_rgba(cr, 1, 0.96, 0.86, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (const Pt& c : {Pt{kBand / 2 + 1, h - 6 - kBand / 2 - 1}, Pt{w - 4 - kBand / 2 - 1, h - 6 - kBand / 2 - 1},
                        Pt{kBand / 2 + 1, arch + 4}, Pt{w - 4 - kBand / 2 - 1, arch + 4}})
        Rosette(cr, c.x, c.y, 9, pal::kGold, pal::kTurquoise);
}

// The crown medallion of the options and credits tablet: the goddess's star
// on a lapis disc with gold wings along the arch.
void CrownMedallion(cairo_t* cr, double cx, double cy) {
    GoldWings(cr, cx, cy - 2, 30, 62, 10, 4, 6, 3);
    cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
    StoneFill(cr, cx - 27, cy - 27, 54, 54, pal::kLapis, pal::kLapisDeep, 6, 611, 0.25);
    cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
    GoldStroke(cr, 2.6);
    PolyPath(cr, Star(8, cx, cy, 21, 9, 22.5));
    Source(cr, pal::kGold);
    cairo_fill_preserve(cr);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 4.5, 0, 2 * kPi);
    Source(cr, pal::kTurquoise);
    cairo_fill(cr);
}

// A sunk, paler field where a caption or a list sits.
void Well(cairo_t* cr, double x, double y, double w, double h, double r, Col face, std::uint32_t seed) {
    RoundRect(cr, x, y, w, h, r);
    StoneFill(cr, x, y, w, h, face, Mix(face, pal::kSandDark, 0.25), 20, seed, 0.08);
    RoundRect(cr, x, y, w, h, r);
    Sheen(cr, y, y + std::min(14.0, h * 0.4), Rgb(60, 36, 16), 0.3, 0);
    cairo_new_path(cr);
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_set_source_rgba(cr, 0.32, 0.2, 0.1, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundRect(cr, x + 1.5, y + 1.5, w - 1, h - 1, r);
    cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.35);
    cairo_stroke(cr);
}

// Players panel (drawn at 201, 120): buttons down the left from x 43, y 101
// to 313, the title centred on (117, 66), ten rows from (226, 107) 118 wide.
void PlayersPanel(cairo_t* cr) {
    constexpr double kW = 398, kH = 360, kBand = 12;
    RoundRect(cr, 3, 5, kW - 6, kH - 6, 18);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.38);
    cairo_fill(cr);
    RoundRect(cr, 1, 1, kW - 4, kH - 5, 18);
    StoneFill(cr, 1, 1, kW - 4, kH - 5, pal::kLapis, pal::kLapisDeep, 7, 620, 0.25);
    RoundRect(cr, 1.5, 1.5, kW - 5, kH - 6, 18);
    GoldStroke(cr, 2.6);
    RoundRect(cr, kBand, kBand, kW - 2 * kBand - 3, kH - 2 * kBand - 4, 10);
    StoneFill(cr, kBand, kBand, kW - 2 * kBand, kH - 2 * kBand, Rgb(234, 210, 166), pal::kSandstone, 24, 621, 0.12);
    RoundRect(cr, kBand, kBand, kW - 2 * kBand - 3, kH - 2 * kBand - 4, 10);
    GoldStroke(cr, 2.2);
    Bevel(cr, kBand, kBand, kW - 2 * kBand - 3, kH - 2 * kBand - 4, 3, 0.25);
    // Title plaque over the button column.
    Well(cr, 34, 44, 166, 44, 10, Rgb(240, 224, 190), 622);
    for (double x : {42.0, 192.0}) Stud(cr, x, 66, 3);
    // A carved divider between buttons and list.
    cairo_move_to(cr, 210, 40);
    cairo_line_to(cr, 210, kH - 40);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 211, 40);
    cairo_line_to(cr, 211, kH - 40);
    cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.4);
    cairo_stroke(cr);
    // The list: a pale clay tablet with ten ruled lines.
    Well(cr, 218, 44, 134, 292, 8, Rgb(246, 236, 212), 623);
    for (int i = 1; i < 10; ++i) {
        const double y = 107 + i * kRowH - 0.5;
        cairo_move_to(cr, 228, y);
        cairo_line_to(cr, 342, y);
        cairo_set_source_rgba(cr, 0.45, 0.32, 0.18, 0.18);
        cairo_stroke(cr);
    }
    // A lapis band over the list with the rosette of the house.
    RoundRect(cr, 226, 52, 118, 44, 8);
    StoneFill(cr, 226, 52, 118, 44, pal::kLapis, pal::kLapisDeep, 6, 624, 0.2);
    RoundRect(cr, 226, 52, 118, 44, 8);
    GoldStroke(cr, 1.6);
    for (int i = 0; i < 3; ++i) Rosette(cr, 253 + i * 32, 74, 10, pal::kGold, i == 1 ? pal::kTerracotta : pal::kTurquoise);
    for (const Pt& c : {Pt{kBand / 2 + 1, kBand / 2 + 1}, Pt{kW - 3 - kBand / 2 - 1, kBand / 2 + 1},
                        Pt{kBand / 2 + 1, kH - 4 - kBand / 2 - 1}, Pt{kW - 3 - kBand / 2 - 1, kH - 4 - kBand / 2 - 1}})
        Rosette(cr, c.x, c.y, 9, pal::kGold, pal::kTurquoise);
}

// The row marks: a soft gold wash for the row under the pointer; a pale
// turquoise glaze in gold lines for the chosen player.
void RowMark(cairo_t* cr, bool selected) {
    constexpr double kW = 118, kH = kRowH;
    RoundRect(cr, 1, 1, kW - 2, kH - 2, 5);
    if (selected) {
        Source(cr, WithAlpha(Mix(pal::kTurquoise, pal::kIvory, 0.55), 0.75));
        cairo_fill_preserve(cr);
        Sheen(cr, 1, kH / 2, Rgb(255, 255, 255), 0.35, 0);
        cairo_new_path(cr);
        RoundRect(cr, 1.5, 1.5, kW - 3, kH - 3, 5);
        GoldStroke(cr, 1.4);
        for (double x : {6.0, kW - 6}) Stud(cr, x, kH / 2, 2.2);
    } else {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kW, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.45, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.45, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.45, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Options and credits tablet (drawn at 259, 40), its middle at x 167: the
// title at y 119, sliders at rows 173, 230, 287 with captions above, the
// full-screen box at (216, 313), buttons from y 363, Back at y 498.
void OptionsFrame(cairo_t* cr) {
    constexpr double kW = 338, kH = 556, kArch = 104;
    CarvedTablet(cr, kW, kH, kArch, 630);
    CrownMedallion(cr, (kW - 4) / 2, 58);
    // The title plaque.
    Well(cr, 48, 100, kW - 100, 38, 10, Rgb(242, 228, 196), 631);
    // The field between the title and the gold divider stays plain: the
    // high-score screen and the credits write their rows over it too.
    // Gold divider above the buttons and above Back.
    for (double y : {352.0, 488.0}) {
        cairo_move_to(cr, 46, y);
        cairo_line_to(cr, kW - 50, y);
        GoldStroke(cr, 1.4);
        for (double x : {46.0, kW - 50}) Stud(cr, x, y, 3);
    }
}

// Slider track: a bronze groove with gold caps, 12 high so its middle meets
// the 24-pixel knob's, long enough for the knob's run from 299 to 515.
void SliderTrack(cairo_t* cr) {
    constexpr double kW = 248, kH = 12;
    RoundRect(cr, 1, 1, kW - 2, kH - 2, 5);
    StoneFill(cr, 1, 1, kW - 2, kH - 2, pal::kBronze, Rgb(70, 40, 18), 6, 640, 0.2);
    RoundRect(cr, 3, 3, kW - 6, kH - 6, 3);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 6, kH - 3.5);
    cairo_line_to(cr, kW - 6, kH - 3.5);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundRect(cr, 1.5, 1.5, kW - 3, kH - 3, 5);
    GoldStroke(cr, 1.4);
    for (double x : {6.0, kW - 6}) Stud(cr, x, kH / 2, 3.5);
}

// The knob: a gold bead with a lapis heart. Hovered: brighter with a glow;
// pressed: darker and pressed in.
void Knob(cairo_t* cr, int state) {
    constexpr double c = 12;
    const double r = state == 2 ? 9.5 : 10;
    if (state == 1) Glow(cr, c, c, 12, pal::kGoldLight, 0.8);
    cairo_arc(cr, c + 1, c + 1.5, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    const Col light = state == 2 ? pal::kGold : pal::kGoldLight;
    const Col mid = state == 2 ? pal::kGoldDark : pal::kGold;
    cairo_pattern_t* p = cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.1, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::kGoldDark.r, pal::kGoldDark.g, pal::kGoldDark.b);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, c, c, r - 0.5, 0, 2 * kPi);
    Source(cr, Rgb(96, 60, 14));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 3.6, 0, 2 * kPi);
    Source(cr, state == 1 ? Mix(pal::kLapis, Rgb(255, 255, 255), 0.2) : pal::kLapis);
    cairo_fill(cr);
    Glow(cr, c - 3.5, c - 4, 3, Rgb(255, 255, 240), state == 2 ? 0.4 : 0.9);
}

// A clay square, fired terracotta with a pale sunk face; checked: a gold tick
// outlined in lapis.
void CheckBox(cairo_t* cr, bool checked) {
    constexpr double kS = 36;
    RoundRect(cr, 3, 4, kS - 5, kS - 5, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundRect(cr, 2, 2, kS - 5, kS - 5, 5);
    StoneFill(cr, 2, 2, kS - 5, kS - 5, pal::kTerracotta, Rgb(110, 50, 28), 5, 650, 0.25);
    Bevel(cr, 2, 2, kS - 5, kS - 5, 2.5, 0.45);
    RoundRect(cr, 8, 8, kS - 17, kS - 17, 3);
    StoneFill(cr, 8, 8, kS - 17, kS - 17, Rgb(238, 220, 186), pal::kSandstone, 8, 651, 0.1);
    RoundRect(cr, 8, 8, kS - 17, kS - 17, 3);
    Sheen(cr, 8, 16, Rgb(60, 30, 10), 0.45, 0);
    cairo_new_path(cr);
    RoundRect(cr, 2.5, 2.5, kS - 6, kS - 6, 5);
    GoldStroke(cr, 1.2);
    if (checked) {
        cairo_move_to(cr, 9, 17);
        cairo_line_to(cr, 15.5, 25);
        cairo_line_to(cr, 30, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Source(cr, pal::kLapisDeep);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        Source(cr, pal::kGold);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        Source(cr, pal::kGoldLight);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

// The credits seal: a round clay seal pressed with the ziggurat under the
// goddess's star, in a gold ring.
void CreditsSeal(cairo_t* cr) {
    constexpr double kW = 72, kH = 76, cx = 36, cy = 38, r = 33;
    (void)kW;
    (void)kH;
    cairo_arc(cr, cx + 1.5, cy + 2.5, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, pal::kTerracotta, Rgb(104, 48, 26), 7, 660, 0.25);
    cairo_arc(cr, cx, cy, r - 0.8, 0, 2 * kPi);
    GoldStroke(cr, 2.4);
    cairo_arc(cr, cx, cy, r - 6, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.25, 0.1, 0.05, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Beads of the ring.
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * kPi / 20;
        cairo_arc(cr, cx + (r - 3.2) * std::cos(a), cy + (r - 3.2) * std::sin(a), 1.2, 0, 2 * kPi);
        Source(cr, pal::kGoldLight);
        cairo_fill(cr);
    }
    // The pressed ziggurat: dark cut with a light lower lip.
    auto zig = [&](double dx, double dy) {
        for (int i = 0; i < 4; ++i) {
            const double w = 34 - i * 8, h = 6;
            cairo_rectangle(cr, cx - w / 2 + dx, cy + 16 - (i + 1) * h + dy, w, h - 1);
        }
    };
    zig(0.8, 0.8);
    cairo_set_source_rgba(cr, 1, 0.85, 0.7, 0.35);
    cairo_fill(cr);
    zig(0, 0);
    cairo_set_source_rgba(cr, 0.28, 0.1, 0.04, 0.75);
    cairo_fill(cr);
    PolyPath(cr, Star(8, cx, cy - 17, 8, 3.4, 22.5));
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 20, cy + 20);
    cairo_line_to(cr, cx + 20, cy + 20);
    cairo_set_source_rgba(cr, 0.28, 0.1, 0.04, 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// The help frame behind the four pages: a lapis screen edge in gold, a large
// pale tablet for the page's words and pictures, and a button bar along the
// foot for Back, the tutorial box, Prev and Next.
void HelpFrame(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    StoneFill(cr, 0, 0, 800, 600, pal::kLapis, pal::kLapisDeep, 9, 670, 0.3);
    Rng rng(671);
    for (int i = 0; i < 260; ++i)
        Glow(cr, rng.Range(0, 800), rng.Range(0, 600), rng.Range(0.6, 1.8), pal::kGoldLight, rng.Range(0.2, 0.6));
    cairo_rectangle(cr, 1.5, 1.5, 797, 597);
    GoldStroke(cr, 3);
    cairo_rectangle(cr, 9.5, 9.5, 781, 581);
    GoldStroke(cr, 1.4);
    // The page tablet.
    RoundRect(cr, 27, 127, 750, 416, 16);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    RoundRect(cr, 22, 122, 756, 414, 16);
    StoneFill(cr, 22, 122, 756, 414, Rgb(236, 214, 172), pal::kSandstone, 30, 672, 0.12);
    cairo_pattern_t* vig = cairo_pattern_create_radial(400, 330, 120, 400, 330, 460);
    cairo_pattern_add_color_stop_rgba(vig, 0, 0.35, 0.22, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(vig, 1, 0.35, 0.22, 0.1, 0.3);
    RoundRect(cr, 22, 122, 756, 414, 16);
    cairo_set_source(cr, vig);
    cairo_fill(cr);
    cairo_pattern_destroy(vig);
    RoundRect(cr, 22, 122, 756, 414, 16);
    GoldStroke(cr, 3);
    RoundRect(cr, 32, 132, 736, 394, 10);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const Pt& c : {Pt{22, 122}, Pt{778, 122}, Pt{22, 536}, Pt{778, 536}}) {
        cairo_arc(cr, c.x, c.y, 13, 0, 2 * kPi);
        Source(cr, pal::kLapisDeep);
        cairo_fill_preserve(cr);
        GoldStroke(cr, 2);
        Rosette(cr, c.x, c.y, 11, pal::kGold, pal::kTurquoise);
    }
    // The crown under the logo: a gold arch with the star at each side.
    cairo_move_to(cr, 40, 112);
    cairo_curve_to(cr, 200, 112, 220, 60, 400, 60);
    cairo_curve_to(cr, 580, 60, 600, 112, 760, 112);
    GoldStroke(cr, 2.4);
    for (double x : {120.0, 680.0}) {
        Glow(cr, x, 70, 26, Rgb(255, 220, 150), 0.35);
        PolyPath(cr, Star(8, x, 70, 18, 7.5, 22.5));
        Source(cr, pal::kGold);
        cairo_fill_preserve(cr);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The button bar: pale stone, as the tutorial box's caption is written in dark ink.
    RoundRect(cr, 40, 543, 720, 50, 12);
    StoneFill(cr, 40, 543, 720, 50, Rgb(232, 208, 164), pal::kSandstone, 18, 673, 0.12);
    RoundRect(cr, 40, 543, 720, 50, 12);
    Sheen(cr, 543, 556, Rgb(60, 36, 16), 0.3, 0);
    cairo_new_path(cr);
    RoundRect(cr, 40.5, 543.5, 719, 49, 12);
    GoldStroke(cr, 2);
    for (double x : {52.0, 748.0}) Stud(cr, x, 568, 3);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    list.Single(kDir + "players_bg.png", 398, 360, PlayersPanel);
    // Ten rows of the list box's font-25 line height.
    list.Single(kDir + "players_lb_hovered.png", 118, kRowH, [](cairo_t* cr) { RowMark(cr, false); });
    list.Single(kDir + "players_lb_selected.png", 118, kRowH, [](cairo_t* cr) { RowMark(cr, true); });
    list.Single(kDir + "opt_frame.png", 338, 556, OptionsFrame);
    list.Single(kDir + "opt_slider_bar.png", 248, 12, SliderTrack);
    const char* knob_states[3] = {"default", "hovered", "pressed"};
    for (int s = 0; s < 3; ++s)
        list.Single(kDir + "opt_slider_" + knob_states[s] + ".png", 24, 24, [s](cairo_t* cr) { Knob(cr, s); });
    list.Single(kDir + "opt_check_default.png", 36, 36, [](cairo_t* cr) { CheckBox(cr, false); });
    list.Single(kDir + "opt_check_checked.png", 36, 36, [](cairo_t* cr) { CheckBox(cr, true); });
    list.Single(kDir + "credits_logo.png", 72, 76, CreditsSeal);
    list.Single(kDir + "help_frame.png", 800, 600, HelpFrame);
}

}  // namespace assetgen
