// The shared dialog pictures: eight button sets (default, hovered, pressed),
// the message-box frames, the name field and the all-castles picture. Buttons
// are glazed brick plaques with gold trim and stay blank: the game writes
// their captions in light ink, so the faces are deep. Frames are carved
// sandstone inside a lapis glazed-brick band, since box texts are dark brown.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "dlgs";

namespace {

const std::string kDir = ".\\images\\gui\\dlgs\\";
// The localisation folder that localization.txt names (set by the build).
const std::string kLocal = std::string(ORV_LOCAL_DIR) + "\\";

enum class BtnState { Default, Hovered, Pressed };

struct BtnStyle {
    Col face;
    bool grand;  // the main-menu Play: double trim and rosettes
};

// A glazed plaque. Hovered: brighter glaze in a gold glow; pressed: darker,
// sunk by a pixel with the shade on its upper edge. The middle stays plain
// for the caption.
void Button(cairo_t* cr, int w, int h, BtnStyle style, BtnState state, std::uint32_t seed) {
    const double m = 4;  // room for the glow
    const double sink = state == BtnState::Pressed ? 1.5 : 0;
    const double x = m, y = m + sink, bw = w - 2 * m, bh = h - 2 * m - 1.5;
    const double r = std::min(bh * 0.32, 12.0);
    if (state == BtnState::Hovered) {
        for (int i = 4; i >= 1; --i) {
            RoundRect(cr, x - i, y - i, bw + 2 * i, bh + 2 * i, r + i);
            Source(cr, WithAlpha(pal::kGoldLight, 0.12));
            cairo_fill(cr);
        }
    } else {
        // A soft drop shadow under the plaque.
        RoundRect(cr, x + 1, y + 2.5 - sink, bw, bh, r);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    Col face = style.face;
    if (state == BtnState::Hovered) face = Mix(face, Rgb(255, 255, 255), 0.18);
    if (state == BtnState::Pressed) face = Mix(face, Rgb(0, 0, 0), 0.3);
    RoundRect(cr, x, y, bw, bh, r);
    // Glaze is even: a faint mottle, not the cloud of raw stone.
    StoneFill(cr, x, y, bw, bh, Mix(face, Rgb(255, 255, 255), 0.06), Mix(face, Rgb(0, 0, 0), 0.22), 14, seed,
              0.12);
    // Glaze: light from above; a pressed plaque is shaded from above instead.
    RoundRect(cr, x + 2, y + 2, bw - 4, bh - 4, std::max(1.0, r - 2));
    if (state == BtnState::Pressed)
        Sheen(cr, y, y + bh * 0.5, Rgb(0, 0, 0), 0.45, 0);
    else
        Sheen(cr, y, y + bh * 0.55, Rgb(255, 255, 255), state == BtnState::Hovered ? 0.3 : 0.22, 0);
    cairo_new_path(cr);
    // Thin turquoise inlay just inside the rim.
    RoundRect(cr, x + 4.5, y + 4.5, bw - 9, bh - 9, std::max(1.0, r - 4));
    Source(cr, WithAlpha(pal::kTurquoise, state == BtnState::Pressed ? 0.35 : 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundRect(cr, x + 0.5, y + 0.5, bw - 1, bh - 1, r);
    GoldStroke(cr, state == BtnState::Hovered ? 3 : 2.4);
    if (style.grand) {
        RoundRect(cr, x + 7, y + 7, bw - 14, bh - 14, std::max(1.0, r - 6));
        GoldStroke(cr, 1.2);
    }
    // Ornaments at both ends, clear of the caption.
    const double oy = y + bh / 2;
    const double gap = style.grand ? bh * 0.42 : bh * 0.36;
    if (bw >= 110) {
        const double rr = style.grand ? bh * 0.3 : bh * 0.24;
        const Col petal = state == BtnState::Pressed ? pal::kGoldDark : pal::kGold;
        Rosette(cr, x + gap, oy, rr, petal, pal::kTurquoise);
        Rosette(cr, x + bw - gap, oy, rr, petal, pal::kTurquoise);
    } else {
        Stud(cr, x + gap * 0.7, oy, bh * 0.1);
        Stud(cr, x + bw - gap * 0.7, oy, bh * 0.1);
    }
    if (state == BtnState::Hovered) Glow(cr, x + bw / 2, y + bh * 0.3, bw * 0.35, Rgb(255, 214, 120), 0.22);
}

// A lapis glazed-brick band round a sandstone face, gold on both edges of the
// band, rosettes at the corners and a medallion on the top edge.
void Frame(cairo_t* cr, int w, int h, std::uint32_t seed, bool medallion) {
    // The button-less frame carries text from its twelfth row: a slimmer band, no tile row.
    const double band = medallion ? 13 : 9, r = medallion ? 16 : 12;
    // Outer shadow so the box lifts off the screen behind it.
    RoundRect(cr, 3, 5, w - 6, h - 6, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundRect(cr, 1, 1, w - 4, h - 5, r);
    StoneFill(cr, 1, 1, w - 4, h - 5, pal::kLapis, pal::kLapisDeep, 7, seed, 0.25);
    const double fw = w - 4, fh = h - 5;
    // Brick joints in the band: courses every 6.5 px, headers staggered.
    cairo_save(cr);
    RoundRect(cr, 1, 1, fw, fh, r);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.12, 0.55);
    for (double yy = 1 + 6.5; yy < fh; yy += 6.5) {
        cairo_move_to(cr, 1, yy);
        cairo_line_to(cr, 1 + fw, yy);
    }
    for (int row = 0; 1 + row * 6.5 < fh; ++row)
        for (double xx = 1 + (row % 2) * 7; xx < fw; xx += 14) {
            cairo_move_to(cr, xx, 1 + row * 6.5);
            cairo_line_to(cr, xx, 1 + (row + 1) * 6.5);
        }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The carved face.
    const double ix = 1 + band, iy = 1 + band, iw = fw - 2 * band, ih = fh - 2 * band;
    RoundRect(cr, ix, iy, iw, ih, r - 8);
    StoneFill(cr, ix, iy, iw, ih, Rgb(232, 206, 160), pal::kSandstone, 26, seed + 1, 0.12);
    cairo_pattern_t* vig = cairo_pattern_create_radial(ix + iw / 2, iy + ih / 2, std::min(iw, ih) * 0.3,
                                                       ix + iw / 2, iy + ih / 2, std::max(iw, ih) * 0.62);
    cairo_pattern_add_color_stop_rgba(vig, 0, 0.35, 0.22, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(vig, 1, 0.35, 0.22, 0.1, 0.3);
    RoundRect(cr, ix, iy, iw, ih, r - 8);
    cairo_set_source(cr, vig);
    cairo_fill(cr);
    cairo_pattern_destroy(vig);
    Bevel(cr, ix, iy, iw, ih, 3, 0.25);
    if (medallion) {
        // An incised line round the face: a dark cut with light on its lower lip.
        RoundRect(cr, ix + 8, iy + 18, iw - 16, ih - 26, 6);
        cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        RoundRect(cr, ix + 9, iy + 19, iw - 16, ih - 26, 6);
        cairo_set_source_rgba(cr, 1, 0.96, 0.86, 0.4);
        cairo_stroke(cr);
    }
    // A row of glazed tiles, turquoise and terracotta, under the top band.
    const double ty = iy + 6;
    const int tiles = medallion ? static_cast<int>((iw - 24) / 12) : 0;
    const double tx0 = ix + (iw - tiles * 12) / 2;
    for (int i = 0; i < tiles; ++i) {
        PolyPath(cr, {{tx0 + i * 12 + 6, ty}, {tx0 + i * 12 + 10.5, ty + 4}, {tx0 + i * 12 + 6, ty + 8},
                      {tx0 + i * 12 + 1.5, ty + 4}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kBronze, 0.8));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // Same row along the foot, fainter, where the buttons do not sit.
    cairo_move_to(cr, ix + 10, iy + ih - 6);
    cairo_line_to(cr, ix + iw - 10, iy + ih - 6);
    Source(cr, WithAlpha(pal::kSandDark, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gold on both edges of the band.
    RoundRect(cr, 2, 2, fw - 2, fh - 2, r - 1);
    GoldStroke(cr, 2.6);
    RoundRect(cr, ix, iy, iw, ih, r - 8);
    GoldStroke(cr, 2.2);
    for (const Pt& c : {Pt{1 + band / 2 + 1, 1 + band / 2 + 1}, Pt{fw - band / 2, 1 + band / 2 + 1},
                        Pt{1 + band / 2 + 1, fh - band / 2}, Pt{fw - band / 2, fh - band / 2}})
        Rosette(cr, c.x, c.y, medallion ? 10 : 8, pal::kGold, pal::kTurquoise);
    if (medallion) {
        const double mx = 1 + fw / 2, my = 1 + band / 2;
        cairo_arc(cr, mx, my, 14, 0, 2 * kPi);
        Source(cr, pal::kLapisDeep);
        cairo_fill_preserve(cr);
        GoldStroke(cr, 2.4);
        Rosette(cr, mx, my, 11, pal::kGold, pal::kTerracotta);
        // Gold wings of the band on either side of the medallion.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, mx + side * 17, my);
            cairo_line_to(cr, mx + side * 44, my);
            GoldStroke(cr, 2.4);
            Stud(cr, mx + side * 48, my, 3);
        }
    }
}

// The name field: a pale inset tablet with a gold rim; the name is written
// on it in dark ink.
void NameField(cairo_t* cr, int w, int h) {
    RoundRect(cr, 1, 1, w - 2, h - 2, 8);
    StoneFill(cr, 1, 1, w - 2, h - 2, pal::kIvory, Rgb(232, 214, 178), 30, 91, 0.08);
    RoundRect(cr, 3, 3, w - 6, h - 6, 6);
    Sheen(cr, 3, 3 + h * 0.45, Rgb(60, 36, 16), 0.3, 0);
    cairo_new_path(cr);
    RoundRect(cr, 1.5, 1.5, w - 3, h - 3, 8);
    GoldStroke(cr, 2.4);
    for (double x : {9.0, w - 9.0}) Stud(cr, x, h / 2.0, 3);
}

// Ziggurat terraces of glazed brick with hanging gardens.
void Terraces(cairo_t* cr, double cx, double base, double scale, std::uint32_t seed) {
    const int levels = 5;
    for (int i = 0; i < levels; ++i) {
        const double w = (300 - i * 52) * scale, hgt = 34 * scale;
        const double x = cx - w / 2, top = base - (i + 1) * hgt;
        cairo_rectangle(cr, x, top, w, hgt + 1);
        StoneFill(cr, x, top, w, hgt + 1, Rgb(196, 120, 80), Rgb(110, 58, 40), 10 * scale, seed + i, 0.2);
        cairo_rectangle(cr, x, top + hgt * 0.3, w, hgt * 0.16);
        Source(cr, WithAlpha(i % 2 ? pal::kTurquoise : pal::kLapis, 0.9));
        cairo_fill(cr);
        cairo_rectangle(cr, x, top, w, 2.5 * scale);
        Source(cr, pal::kGold);
        cairo_fill(cr);
        // Greenery spilling from the terrace edge.
        Rng rng(seed * 7 + i);
        for (double gx = x + 4; gx < x + w - 4; gx += 7 * scale) {
            const double gh = rng.Range(4, 11) * scale;
            cairo_arc(cr, gx, top + 2, gh * 0.6, 0, kPi);
            Source(cr, Mix(pal::kPalm, Rgb(20, 60, 30), rng.Real() * 0.5));
            cairo_fill(cr);
        }
    }
    const double sw = 44 * scale, sh = 36 * scale, stop = base - levels * 34 * scale - sh;
    cairo_rectangle(cr, cx - sw / 2, stop, sw, sh);
    Source(cr, pal::kLapis);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 2.5 * scale);
    cairo_rectangle(cr, cx - 6 * scale, stop + 12 * scale, 12 * scale, sh - 12 * scale);
    Source(cr, pal::kGoldLight);
    cairo_fill(cr);
    Glow(cr, cx, stop + sh * 0.6, 60 * scale, Rgb(255, 220, 140), 0.5);
}

void Palm(cairo_t* cr, double x, double base, double h, double lean, Col c) {
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x + lean * 0.3, base - h * 0.4, x + lean * 0.8, base - h * 0.8, x + lean, base - h);
    cairo_set_line_width(cr, h * 0.045);
    Source(cr, Mix(c, Rgb(60, 40, 20), 0.6));
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = -kPi + i * kPi / 7;
        const double tx = x + lean, ty = base - h, len = h * 0.36;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + len * 0.5 * std::cos(a), ty + len * 0.5 * std::sin(a) - len * 0.2,
                       tx + len * 0.9 * std::cos(a), ty + len * 0.9 * std::sin(a), tx + len * std::cos(a),
                       ty + len * std::sin(a) + len * 0.3);
        cairo_set_line_width(cr, h * 0.035);
        Source(cr, c);
        cairo_stroke(cr);
    }
}

// The seven cities restored: a golden morning over the great ziggurat with
// its gardens, the lesser cities on the river behind, all in a gold frame.
// The middle is kept calm, as the score table is drawn over it.
void WinGame(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 420);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.12, 0.2, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 0.5, 0.35, 0.5, 0.78);
    cairo_pattern_add_color_stop_rgb(sky, 0.85, 0.95, 0.78, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.86, 0.56);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The sun rising behind the temple, its rays the goddess's blessing.
    Glow(cr, 400, 330, 420, Rgb(255, 214, 140), 0.8);
    cairo_save(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = kPi + i * kPi / 23;
        cairo_move_to(cr, 400, 330);
        cairo_line_to(cr, 400 + 700 * std::cos(a - 0.03), 330 + 700 * std::sin(a - 0.03));
        cairo_line_to(cr, 400 + 700 * std::cos(a + 0.03), 330 + 700 * std::sin(a + 0.03));
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.92, 0.7, 0.07);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Six lesser cities along the horizon, hazed by distance.
    Rng rng(777);
    const double towns[6] = {70, 175, 270, 530, 625, 730};
    for (int i = 0; i < 6; ++i) {
        const double x = towns[i], s = rng.Range(0.22, 0.3);
        Terraces(cr, x, 410, s, 200 + i);
    }
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, 300, 0, 412);
    cairo_pattern_add_color_stop_rgba(haze, 0, 0.98, 0.84, 0.6, 0);
    cairo_pattern_add_color_stop_rgba(haze, 1, 0.98, 0.84, 0.6, 0.45);
    cairo_rectangle(cr, 0, 300, 800, 112);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    // City wall with crenellations across the middle distance.
    cairo_rectangle(cr, 0, 405, 800, 40);
    StoneFill(cr, 0, 405, 800, 40, Rgb(176, 112, 76), Rgb(104, 60, 42), 12, 31, 0.2);
    for (double x = 0; x < 800; x += 20) {
        cairo_rectangle(cr, x + 3, 396, 12, 10);
        Source(cr, Rgb(168, 106, 72));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 418, 800, 6);
    Source(cr, WithAlpha(pal::kTurquoise, 0.85));
    cairo_fill(cr);
    // The great ziggurat in front, bright in the morning light.
    Terraces(cr, 400, 445, 1.0, 11);
    // River and gardens in the foreground.
    cairo_pattern_t* river = cairo_pattern_create_linear(0, 445, 0, 600);
    cairo_pattern_add_color_stop_rgb(river, 0, 0.3, 0.55, 0.6);
    cairo_pattern_add_color_stop_rgb(river, 1, 0.06, 0.22, 0.32);
    cairo_rectangle(cr, 0, 445, 800, 155);
    cairo_set_source(cr, river);
    cairo_fill(cr);
    cairo_pattern_destroy(river);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(455, 590), l = rng.Range(15, 50);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l, y);
        cairo_set_source_rgba(cr, 1, 0.9, 0.6, rng.Range(0.15, 0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Banks of flowers and palms at both sides.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 800 : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, 440);
        cairo_curve_to(cr, x0 + dir * 120, 450, x0 + dir * 170, 540, x0 + dir * 210, 600);
        cairo_line_to(cr, x0, 600);
        cairo_close_path(cr);
        StoneFill(cr, side ? 590 : 0, 440, 210, 160, Rgb(70, 120, 52), Rgb(30, 64, 30), 14, 40 + side, 0.25);
        for (int f = 0; f < 40; ++f) {
            const double fx = x0 + dir * rng.Range(5, 150), fy = rng.Range(470, 595);
            if (dir * (fx - x0) > 120 + (fy - 450) * 0.6) continue;
            const Col fc = f % 3 == 0 ? pal::kGold : f % 3 == 1 ? Rgb(220, 80, 90) : pal::kIvory;
            Rosette(cr, fx, fy, rng.Range(3, 6), fc, pal::kGoldDark);
        }
        Palm(cr, x0 + dir * 60, 500, 190, dir * 18, pal::kPalm);
        Palm(cr, x0 + dir * 120, 470, 130, -dir * 14, Mix(pal::kPalm, Rgb(20, 50, 20), 0.3));
    }
    Sparkle(cr, 400, 70, 30, Rgb(255, 246, 210), 8, 0, 1);
    // Gold frame with lapis inlay round the whole picture.
    cairo_rectangle(cr, 6, 6, 788, 588);
    cairo_set_source_rgba(cr, 0.06, 0.1, 0.3, 0.9);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2, 2, 796, 596);
    GoldStroke(cr, 3);
    cairo_rectangle(cr, 12.5, 12.5, 775, 575);
    GoldStroke(cr, 2.5);
    for (const Pt& c : {Pt{7, 7}, Pt{793, 7}, Pt{7, 593}, Pt{793, 593}}) Rosette(cr, c.x, c.y, 12, pal::kGold, pal::kTurquoise);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    // Set sizes follow where the screens place them: the message-box pair fills
    // a 426-wide frame from X + 56 and X + 220; the big pair is centred at
    // X + 88 in the 396-wide frame; Play at 306 and the other menu buttons at
    // 294 sit centred on the screen, rows 48 apart; the options buttons centre
    // on their tablet's middle (X + 167) from X + 81 and X + 97; the help's
    // Prev at 455 ends before Next at 590.
    struct Set {
        int w, h;
        BtnStyle style;
    };
    const Set sets[9] = {
        {},
        {172, 40, {pal::kTerracotta, false}},                // options: High scores, Credits, Help; Reset
        {134, 38, {Mix(pal::kTerracotta, pal::kBronze, 0.5), false}},  // Back; help Back, Prev, Next
        {220, 44, {pal::kLapis, false}},                     // big box buttons, in-game menu
        {150, 40, {pal::kLapis, false}},                     // message boxes, players list
        {130, 36, {pal::kTurquoiseDeep, false}},             // wallpaper Set, intro skip
        {100, 40, {pal::kTurquoiseDeep, false}},             // wallpaper Back, Prev, Next, Help
        {188, 60, {pal::kLapis, true}},                      // main-menu Play
        {212, 42, {Mix(pal::kTerracotta, pal::kLapisDeep, 0.25), false}},  // other main-menu buttons
    };
    const struct {
        const char* suffix;
        BtnState state;
    } states[3] = {{"_default.png", BtnState::Default},
                   {"_hovered.png", BtnState::Hovered},
                   {"_pressed.png", BtnState::Pressed}};
    for (int n = 1; n <= 8; ++n)
        for (const auto& s : states) {
            const Set set = sets[n];
            const BtnState state = s.state;
            list.Single(kDir + "btn" + std::to_string(n) + s.suffix, set.w, set.h,
                        [set, state, n](cairo_t* cr) { Button(cr, set.w, set.h, set.style, state, 300 + n); });
        }
    // Frames: buttons at Y + 216 (one), Y + 221 (two), Y + 202 and Y + 250
    // (big); the button-less frame holds 200-pixel texts from X + 30, Y + 12
    // with a line at Y + 127 (shop tooltips, tutorial hints).
    list.Single(kDir + "dlg_1btn.png", 326, 270, [](cairo_t* cr) { Frame(cr, 326, 270, 11, true); });
    list.Single(kDir + "dlg_2btn.png", 426, 300, [](cairo_t* cr) { Frame(cr, 426, 300, 12, true); });
    list.Single(kDir + "dlg_2btnbig.png", 396, 328, [](cairo_t* cr) { Frame(cr, 396, 328, 13, true); });
    list.Single(kDir + "dlg_nobtn.png", 260, 150, [](cairo_t* cr) { Frame(cr, 260, 150, 14, false); });
    // Drawn at (field x - 114, field y - 20) about the name's centre point.
    list.Single(kDir + "username_edit.png", 228, 40, [](cairo_t* cr) { NameField(cr, 228, 40); });
    Recipe& bg = list.Single(kLocal + "wingame_bg.jpg", 800, 600, WinGame, Format::Jpeg);
    bg.resource = true;
}

}  // namespace assetgen
