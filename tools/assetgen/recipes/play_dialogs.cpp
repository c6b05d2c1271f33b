// The dialogs of play and its rewards: the in-game menu's lapis tablet hung
// on gold chains, the level-won sandstone stele with its reward icons, and
// the wallpaper screen's frame and backdrop.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "play_dialogs";

namespace {

const std::string kDir = ".\\images\\gui\\dlgs\\";

// The in-game menu: 256 wide so the 220-pixel buttons sit 18 in from each
// side; the rows 0..31 hold only chain, two links a repeat, so the game can
// repeat them up to the top of the screen.
constexpr int kMenuW = 256, kMenuH = 250, kChainRepeat = 32;
constexpr double kChainX[2] = {46, 210};

void ChainLinks(cairo_t* cr, double x, double y0, double y1) {
    cairo_save(cr);
    cairo_rectangle(cr, x - 8, y0, 16, y1 - y0);
    cairo_clip(cr);
    for (double y = y0 - 16; y < y1 + 16; y += 16) {
        // Edge-on link.
        RoundRect(cr, x - 1.6, y - 6, 3.2, 12, 1.5);
        Source(cr, pal::kGoldDark);
        cairo_fill(cr);
        // Face-on link over it, an open oval.
        cairo_save(cr);
        cairo_translate(cr, x, y + 8);
        cairo_scale(cr, 4.6, 8.4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        GoldStroke(cr, 2.4);
    }
    cairo_restore(cr);
}

void MenuTablet(cairo_t* cr) {
    const double top = 40, w = kMenuW, h = kMenuH;
    for (double x : kChainX) ChainLinks(cr, x, 0, top + 6);
    // Shadow, lapis glazed body, gold rims.
    RoundRect(cr, 5, top + 5, w - 8, h - top - 6, 14);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.38);
    cairo_fill(cr);
    RoundRect(cr, 2, top, w - 6, h - top - 4, 14);
    StoneFill(cr, 2, top, w - 6, h - top - 4, pal::kLapis, pal::kLapisDeep, 7, 901, 0.25);
    RoundRect(cr, 2, top, w - 6, h - top - 4, 14);
    Sheen(cr, top, top + 40, Rgb(255, 255, 255), 0.18, 0);
    cairo_new_path(cr);
    RoundRect(cr, 3, top + 1, w - 8, h - top - 6, 13);
    GoldStroke(cr, 2.8);
    // A deeper field behind the buttons, so the plaques' gold rims read.
    RoundRect(cr, 11, 72, w - 24, h - 82, 9);
    StoneFill(cr, 11, 72, w - 24, h - 82, Mix(pal::kLapisDeep, pal::kNight, 0.35), pal::kNight, 9, 902, 0.2);
    RoundRect(cr, 11, 72, w - 24, h - 82, 9);
    Sheen(cr, 72, 86, Rgb(0, 0, 0), 0.45, 0);
    cairo_new_path(cr);
    RoundRect(cr, 11.5, 72.5, w - 25, h - 83, 9);
    GoldStroke(cr, 1.4);
    // Rings where the chains hold the tablet.
    for (double x : kChainX) {
        cairo_arc(cr, x, top + 6, 6, 0, 2 * kPi);
        GoldStroke(cr, 2.6);
        Stud(cr, x, top + 14, 3.2);
    }
    // The crest: a rosette medallion between gold wings, above the buttons.
    const double cx = (w - 4) / 2, cy = top + 16;
    GoldWings(cr, cx, cy, 18, 52, 8, 3, 5, 2.4);
    cairo_arc(cr, cx, cy, 14, 0, 2 * kPi);
    Source(cr, pal::kLapisDeep);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 2.2);
    Rosette(cr, cx, cy, 11, pal::kGold, pal::kTurquoise);
    // Glazed tile row along the foot of the crest.
    for (int i = 0; i < 17; ++i) {
        const double tx = 24 + i * 12.4, ty = top + 27;
        PolyPath(cr, {{tx + 5, ty}, {tx + 9, ty + 3.5}, {tx + 5, ty + 7}, {tx + 1, ty + 3.5}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill(cr);
    }
    for (const Pt& c : {Pt{16, h - 14}, Pt{w - 20, h - 14}}) Stud(cr, c.x, c.y, 3);
}

// The level-won stele (drawn at 232, 40): an arched crown with a winged sun
// over the title at y 121, a pale face for the dark ink, the colour icons'
// row at 214, money from x 81 at 283, the hourglass at (178, 260), water and
// pesticide at 426..490, Continue at y 495 on the plinth.
constexpr int kSteleW = 336, kSteleH = 550;

void StelePath(cairo_t* cr, double inset) {
    const double l = inset, r = kSteleW - inset, t = inset, b = kSteleH - inset;
    const double crown = 96;
    cairo_new_path(cr);
    cairo_move_to(cr, l, b);
    cairo_line_to(cr, l, t + crown);
    cairo_curve_to(cr, l, t + crown * 0.25, kSteleW / 2.0 - 110, t, kSteleW / 2.0, t);
    cairo_curve_to(cr, kSteleW / 2.0 + 110, t, r, t + crown * 0.25, r, t + crown);
    cairo_line_to(cr, r, b);
    cairo_close_path(cr);
}

void WingedSun(cairo_t* cr, double cx, double cy) {
    GoldWings(cr, cx, cy, 20, 74, 11, 5, 5, 3);
    cairo_arc(cr, cx, cy, 17, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 5, cy - 6, 2, cx, cy, 17);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.55, 0.15);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    GoldStroke(cr, 2);
    PolyPath(cr, Star(8, cx, cy, 12, 5, 22.5));
    Source(cr, WithAlpha(pal::kGoldDark, 0.7));
    cairo_fill(cr);
}

// An incised line: a dark cut with light on its lower lip.
void Incise(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.4);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0 + 1.2);
    cairo_line_to(cr, x1, y1 + 1.2);
    cairo_set_source_rgba(cr, 1, 0.97, 0.88, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Stele(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 4, 6);
    StelePath(cr, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    // Darker stone rim, then the pale carved face.
    StelePath(cr, 2);
    StoneFill(cr, 0, 0, kSteleW, kSteleH, Rgb(198, 160, 108), pal::kSandDark, 16, 951, 0.3);
    StelePath(cr, 2.5);
    GoldStroke(cr, 2.4);
    StelePath(cr, 14);
    StoneFill(cr, 0, 0, kSteleW, kSteleH, Rgb(238, 218, 178), pal::kSandstone, 26, 952, 0.12);
    cairo_pattern_t* vig = cairo_pattern_create_radial(kSteleW / 2.0, 300, 90, kSteleW / 2.0, 300, 330);
    cairo_pattern_add_color_stop_rgba(vig, 0, 0.35, 0.22, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(vig, 1, 0.35, 0.22, 0.1, 0.32);
    StelePath(cr, 14);
    cairo_set_source(cr, vig);
    cairo_fill(cr);
    cairo_pattern_destroy(vig);
    StelePath(cr, 14);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The crown: the winged sun of the goddess over a band of glazed tiles.
    WingedSun(cr, kSteleW / 2.0, 58);
    for (int i = 0; i < 20; ++i) {
        const double tx = 48 + i * 12, ty = 88;
        PolyPath(cr, {{tx + 5, ty}, {tx + 9.5, ty + 4}, {tx + 5, ty + 8}, {tx + 0.5, ty + 4}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kBronze, 0.8));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // Registers of the carving: under the texts, under the icons, above the goods.
    for (double y : {164.0, 262.0, 416.0}) Incise(cr, 34, y, kSteleW - 34, y);
    // A sunk field behind the colour icons and their counts.
    RoundRect(cr, 34, 192, kSteleW - 68, 64, 10);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.15, 0.12);
    cairo_fill(cr);
    RoundRect(cr, 34, 192, kSteleW - 68, 64, 10);
    Sheen(cr, 192, 204, Rgb(60, 36, 16), 0.22, 0);
    cairo_new_path(cr);
    // A lapis plaque for the bonus, which is written in white at (121, 382).
    RoundRect(cr, 64, 369, 114, 27, 8);
    StoneFill(cr, 64, 369, 114, 27, pal::kLapis, pal::kLapisDeep, 6, 954, 0.25);
    RoundRect(cr, 64.5, 369.5, 113, 26, 8);
    GoldStroke(cr, 1.6);
    // Rosettes in the border, and the plinth with its foot under Continue.
    for (double y : {140.0, 300.0, 460.0})
        for (double x : {8.0, kSteleW - 8.0}) Rosette(cr, x, y, 5.5, pal::kGold, pal::kTurquoise);
    cairo_rectangle(cr, 2, kSteleH - 64, kSteleW - 4, 62);
    StoneFill(cr, 2, kSteleH - 64, kSteleW - 4, 62, Rgb(196, 156, 104), pal::kSandDark, 14, 953, 0.3);
    Bevel(cr, 2, kSteleH - 64, kSteleW - 4, 62, 3, 0.35);
    cairo_rectangle(cr, 2.5, kSteleH - 63.5, kSteleW - 5, 61);
    GoldStroke(cr, 2);
    for (double x : {22.0, kSteleW - 22.0}) Stud(cr, x, kSteleH - 33, 3.5);
}

// A gold coin stamped with the city rosette, 40 across.
void Coin(cairo_t* cr) {
    cairo_scale(cr, 40.0 / 48, 40.0 / 48);
    cairo_arc(cr, 25, 26, 22, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 22, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(17, 15, 3, 24, 24, 23);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.9, 0.68, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.38, 0.08);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 24, 24, 21, 0, 2 * kPi);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 24, 24, 16, 0, 2 * kPi);
    Source(cr, WithAlpha(pal::kGoldDark, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Rosette(cr, 24, 24, 10, pal::kGoldLight, pal::kGoldDark);
    Sparkle(cr, 15, 13, 7, Rgb(255, 250, 220), 4, 0, 0.9);
}

// The colour resources: a cluster of three cut gems.
void ColourGems(cairo_t* cr) {
    const struct { double x, y; Col c; } gems[3] = {{14, 24, Rgb(200, 40, 40)}, {30, 24, Rgb(40, 90, 210)},
                                                    {22, 12, Rgb(240, 200, 40)}};
    for (const auto& g : gems)
        FacetedGem(cr, Regular(6, g.x, g.y, 10, 0), {g.x, g.y}, Mix(g.c, Rgb(0, 0, 0), 0.5), g.c,
                   Mix(g.c, Rgb(255, 255, 255), 0.5));
}

// Water: a blue-glazed jug under a drop, 38 x 56.
void WaterJug(cairo_t* cr) {
    cairo_scale(cr, 38.0 / 46, 56.0 / 64);
    cairo_save(cr);
    cairo_translate(cr, 23, 40);
    cairo_scale(cr, 17, 20);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(16, 32, 2, 23, 40, 22);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.28, 0.62);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    GoldStroke(cr, 1.6);
    cairo_rectangle(cr, 16, 14, 14, 8);
    Source(cr, Rgb(30, 80, 160));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1.4);
    cairo_move_to(cr, 6, 42);
    cairo_line_to(cr, 40, 42);
    Source(cr, WithAlpha(pal::kTurquoise, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The drop above the neck.
    cairo_move_to(cr, 23, 0.5);
    cairo_curve_to(cr, 28, 6, 30, 9, 23, 12.5);
    cairo_curve_to(cr, 16, 9, 18, 6, 23, 0.5);
    Source(cr, Rgb(90, 170, 240));
    cairo_fill(cr);
    Sparkle(cr, 17, 32, 6, Rgb(230, 245, 255), 4, 0, 0.9);
}

// Pesticide: a green clay flask with a gold stopper and a leaf, 44 x 44.
void PestFlask(cairo_t* cr) {
    cairo_arc(cr, 22, 28, 14, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(17, 23, 2, 22, 28, 15);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.7, 0.9, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.18, 0.42, 0.14);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    GoldStroke(cr, 1.5);
    cairo_rectangle(cr, 18, 6, 8, 9);
    Source(cr, Rgb(60, 110, 40));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1.2);
    cairo_rectangle(cr, 16.5, 2, 11, 5);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_move_to(cr, 22, 36);
    cairo_curve_to(cr, 14, 32, 15, 24, 22, 20);
    cairo_curve_to(cr, 29, 24, 30, 32, 22, 36);
    Source(cr, WithAlpha(pal::kIvory, 0.85));
    cairo_fill(cr);
    Sparkle(cr, 16, 22, 5, Rgb(240, 255, 220), 4, 0, 0.8);
}

// The wallpaper screen's frame (800 x 600, open in the middle): a slim gold
// and lapis border and a glazed-brick footing for the controls at y 547..596,
// so a letterboxed painting (y 75..525) stands clear of it.
void WallFrame(cairo_t* cr) {
    constexpr double kFoot = 540;
    // Border.
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_rectangle(cr, 800 - 8, 8, -784, kFoot - 8);  // reversed: the hole
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    StoneFill(cr, 0, 0, 800, 600, pal::kLapis, pal::kLapisDeep, 7, 961, 0.25);
    cairo_rectangle(cr, 1.5, 1.5, 797, 597);
    GoldStroke(cr, 2.5);
    cairo_rectangle(cr, 8.5, 8.5, 783, kFoot - 8);
    GoldStroke(cr, 2);
    // The footing: lapis brick courses, a gold lintel and a tile row.
    cairo_save(cr);
    cairo_rectangle(cr, 8, kFoot, 784, 600 - kFoot - 8);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.12, 0.5);
    cairo_set_line_width(cr, 0.8);
    for (double y = kFoot + 7; y < 600; y += 7) {
        cairo_move_to(cr, 8, y);
        cairo_line_to(cr, 792, y);
    }
    for (int row = 0; kFoot + row * 7 < 600; ++row)
        for (double x = 8 + (row % 2) * 8; x < 792; x += 16) {
            cairo_move_to(cr, x, kFoot + row * 7);
            cairo_line_to(cr, x, kFoot + (row + 1) * 7);
        }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 8, kFoot - 3, 784, 6);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, 8, kFoot - 3, 784, 6);
    Sheen(cr, kFoot - 3, kFoot + 3, Rgb(255, 255, 255), 0.4, 0);
    cairo_new_path(cr);
    for (int i = 0; i < 65; ++i) {
        const double tx = 14 + i * 12, ty = 590;
        PolyPath(cr, {{tx + 5, ty - 3}, {tx + 9, ty}, {tx + 5, ty + 3}, {tx + 1, ty}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill(cr);
    }
    for (const Pt& c : {Pt{8, 8}, Pt{792, 8}, Pt{8, kFoot}, Pt{792, kFoot}}) Rosette(cr, c.x, c.y, 9, pal::kGold, pal::kTurquoise);
}

// Behind an unlocked painting: a dark glazed-brick wall with gold rosette
// friezes where the letterbox leaves bars.
void WallBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    StoneFill(cr, 0, 0, 800, 600, Mix(pal::kLapisDeep, pal::kNight, 0.3), pal::kNight, 8, 962, 0.25);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.35);
    cairo_set_line_width(cr, 1);
    for (double y = 9; y < 600; y += 9) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
    }
    cairo_stroke(cr);
    for (double band : {38.0, 562.0}) {
        for (double x = 30; x < 800; x += 56) Rosette(cr, x, band, 11, pal::kGold, pal::kTurquoise);
        for (double y : {band - 20, band + 20}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 800, y);
            GoldStroke(cr, 1.5);
        }
    }
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    static_assert(kChainRepeat % 16 == 0, "the chain repeat holds whole links");
    list.Single(kDir + "IGMenu_frame.png", kMenuW, kMenuH, MenuTablet);
    list.Single(kDir + "wl_frame.png", kSteleW, kSteleH, Stele);
    list.Single(kDir + "wl_coin.png", 40, 40, Coin);
    list.Single(kDir + "wl_brc.png", 44, 36, ColourGems);
    list.Single(kDir + "wl_pest.png", 44, 44, PestFlask);
    list.Single(kDir + "wl_water.png", 38, 56, WaterJug);
    list.Single(kDir + "wall_frame.png", 800, 600, WallFrame);
    list.Single(kDir + "wall_bg.jpg", 800, 600, WallBackground, Format::Jpeg);
}

}  // namespace assetgen
