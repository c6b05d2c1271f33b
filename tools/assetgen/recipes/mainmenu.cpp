// The main menu: a carved sandstone-and-gold frame round the whole screen with
// a clear centre for the scenery, the lapis tablet the five buttons stand on,
// and the game's logo in gold and lapis that the shine rays play over.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "mainmenu";

namespace {

const std::string kDir = ".\\Images\\MainMenu\\";

// A line of glazed diamonds, turquoise and terracotta, along a strip.
void TileRow(cairo_t* cr, double x0, double y0, double length, bool vertical, double size) {
    const int n = static_cast<int>(length / size);
    const double start = (length - n * size) / 2;
    for (int i = 0; i < n; ++i) {
        const double c = start + (i + 0.5) * size;
        const double cx = vertical ? x0 : x0 + c, cy = vertical ? y0 + c : y0;
        const double r = size * 0.4;
        PolyPath(cr, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
        Source(cr, i % 2 ? pal::kTerracotta : pal::kTurquoise);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kGoldDark, 0.9));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// The frame: a sandstone band with a lapis glazed strip set in gold, corner
// blocks with rosettes, a soft shadow thrown onto the scene inside.
void Frame(cairo_t* cr) {
    constexpr double kTop = 26, kBottom = 30, kSide = 30;
    // The band, cut out of the whole screen with an even-odd rectangle pair.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 800, 600);
    RoundRect(cr, kSide, kTop, 800 - 2 * kSide, 600 - kTop - kBottom, 14);
    StoneFill(cr, 0, 0, 800, 600, Rgb(226, 196, 146), pal::kSandDark, 18, 501, 0.22);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The scene sinks behind the band: a shadow fading inwards.
    for (int i = 0; i < 14; ++i) {
        RoundRect(cr, kSide + i, kTop + i, 800 - 2 * kSide - 2 * i, 600 - kTop - kBottom - 2 * i, 14);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, 0.16 * (1 - i / 14.0));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Lapis strips down the middle of each side of the band.
    struct Strip {
        double x, y, w, h;
        bool vertical;
    };
    const Strip strips[4] = {{0, 8, 800, 11, false},
                             {0, 600 - kBottom + 9, 800, 12, false},
                             {9, 0, 12, 600, true},
                             {800 - 21, 0, 12, 600, true}};
    for (const Strip& s : strips) {
        cairo_rectangle(cr, s.x, s.y, s.w, s.h);
        StoneFill(cr, s.x, s.y, s.w, s.h, pal::kLapis, pal::kLapisDeep, 5, 510, 0.2);
        cairo_rectangle(cr, s.x + 0.5, s.y + 0.5, s.w - 1, s.h - 1);
        GoldStroke(cr, 1.4);
        if (s.vertical)
            TileRow(cr, s.x + s.w / 2, 60, 480, true, 12);
        else
            TileRow(cr, 60, s.y + s.h / 2, 680, false, 12);
    }
    // Gold lips on the outer and inner edges of the band.
    cairo_rectangle(cr, 1.5, 1.5, 797, 597);
    GoldStroke(cr, 3);
    RoundRect(cr, kSide - 1, kTop - 1, 800 - 2 * kSide + 2, 600 - kTop - kBottom + 2, 15);
    GoldStroke(cr, 3.2);
    Bevel(cr, 0, 0, 800, 600, 3, 0.3);
    // Corner blocks: a raised square of stone with a great rosette.
    for (const Pt& c : {Pt{0, 0}, Pt{800 - 64, 0}, Pt{0, 600 - 64}, Pt{800 - 64, 600 - 64}}) {
        RoundRect(cr, c.x + 2, c.y + 2, 60, 60, 10);
        StoneFill(cr, c.x + 2, c.y + 2, 60, 60, Rgb(236, 210, 160), pal::kSandstone, 16, 520, 0.15);
        RoundRect(cr, c.x + 2, c.y + 2, 60, 60, 10);
        GoldStroke(cr, 2.6);
        cairo_arc(cr, c.x + 32, c.y + 32, 22, 0, 2 * kPi);
        Source(cr, pal::kLapisDeep);
        cairo_fill_preserve(cr);
        GoldStroke(cr, 2);
        Rosette(cr, c.x + 32, c.y + 32, 19, pal::kGold, pal::kTurquoise);
    }
    // Gold studs along the sides, between the tiles and the inner lip.
    for (double y = 100; y < 520; y += 60)
        for (double x : {kSide - 6.0, 800 - kSide + 6.0}) Stud(cr, x, y, 2.6);
}

// The tablet behind the buttons: deep lapis in a gold and sandstone rim,
// crowned by an arch that holds the goddess's star.
void Tablet(cairo_t* cr) {
    constexpr double kW = 306, kH = 376, kArch = 92;
    auto outline = [&](double inset) {
        const double l = inset, r = kW - inset, b = kH - inset, t = kArch;
        cairo_new_path(cr);
        cairo_move_to(cr, l, b - 16);
        cairo_line_to(cr, l, t);
        cairo_curve_to(cr, l, t - 60 + inset, kW / 2 - 90, inset + 4, kW / 2, inset + 4);
        cairo_curve_to(cr, kW / 2 + 90, inset + 4, r, t - 60 + inset, r, t);
        cairo_line_to(cr, r, b - 16);
        cairo_arc(cr, r - 16, b - 16, 16, 0, kPi / 2);
        cairo_line_to(cr, l + 16, b);
        cairo_arc(cr, l + 16, b - 16, 16, kPi / 2, kPi);
        cairo_close_path(cr);
    };
    // Shadow, sandstone rim, lapis face.
    cairo_save(cr);
    cairo_translate(cr, 3, 5);
    outline(2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(2);
    StoneFill(cr, 0, 0, kW, kH, Rgb(230, 200, 150), pal::kSandDark, 14, 530, 0.2);
    outline(2.5);
    GoldStroke(cr, 2.6);
    outline(13);
    StoneFill(cr, 0, 0, kW, kH, Mix(pal::kLapis, Rgb(0, 0, 0), 0.1), pal::kLapisDeep, 9, 531, 0.28);
    outline(13);
    Sheen(cr, 0, kH, Rgb(0, 0, 0), 0, 0.35);
    cairo_new_path(cr);
    outline(13);
    GoldStroke(cr, 2.2);
    outline(19);
    Source(cr, WithAlpha(pal::kTurquoise, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gold flecks in the stone, as in real lapis.
    Rng rng(532);
    for (int i = 0; i < 140; ++i) {
        const double x = rng.Range(20, kW - 20), y = rng.Range(kArch - 30, kH - 20);
        Glow(cr, x, y, rng.Range(0.6, 1.6), pal::kGoldLight, rng.Range(0.3, 0.8));
    }
    // The star of the goddess in the arch, on a sandstone disc.
    const double sx = kW / 2, sy = 56;
    cairo_arc(cr, sx, sy, 30, 0, 2 * kPi);
    StoneFill(cr, sx - 30, sy - 30, 60, 60, Rgb(236, 208, 156), pal::kSandstone, 10, 533, 0.15);
    cairo_arc(cr, sx, sy, 30, 0, 2 * kPi);
    GoldStroke(cr, 2.4);
    PolyPath(cr, Star(8, sx, sy, 25, 11, 22.5));
    Source(cr, pal::kGold);
    cairo_fill_preserve(cr);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy, 6, 0, 2 * kPi);
    Source(cr, pal::kLapis);
    cairo_fill(cr);
    Glow(cr, sx, sy, 34, Rgb(255, 230, 160), 0.35);
    // Wings of gold reaching from the disc along the arch.
    GoldWings(cr, sx, sy - 4, 32, 56, 9, 4, 6, 3.2);
    // A row of rosettes along the foot.
    for (int i = 0; i < 5; ++i) Rosette(cr, 73 + i * 40, kH - 10, 5.5, pal::kGold, pal::kTerracotta);
}

// The logo: "Orvelanda" in gold on a lapis cartouche with gold wings and the
// star above it.
void Logo(cairo_t* cr) {
    constexpr double kW = 300;
    const double cx = kW / 2, cy = 88;
    // Wings behind the cartouche.
    GoldWings(cr, cx, cy - 20, 112, 64, 8, 5, 9, 4);
    // The cartouche.
    auto plate = [&](double inset) {
        const double x = 22 + inset, y = cy - 36 + inset, w = kW - 44 - 2 * inset, h = 72 - 2 * inset;
        cairo_new_path(cr);
        cairo_move_to(cr, x + h / 2, y);
        cairo_line_to(cr, x + w - h / 2, y);
        cairo_arc(cr, x + w - h / 2, y + h / 2, h / 2, -kPi / 2, kPi / 2);
        cairo_line_to(cr, x + h / 2, y + h);
        cairo_arc(cr, x + h / 2, y + h / 2, h / 2, kPi / 2, 3 * kPi / 2);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_translate(cr, 2, 4);
    plate(0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    plate(0);
    StoneFill(cr, 0, 0, kW, 150, pal::kLapis, pal::kLapisDeep, 8, 540, 0.3);
    plate(0);
    GoldStroke(cr, 4);
    plate(6);
    Source(cr, WithAlpha(pal::kGoldLight, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Rng rng(541);
    for (int i = 0; i < 50; ++i)
        Glow(cr, rng.Range(40, kW - 40), rng.Range(cy - 28, cy + 28), rng.Range(0.5, 1.3), pal::kGoldLight, 0.6);
    // The name: gold with a dark cut and a light top edge.
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 44);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "Orvelanda", &ext);
    const double scale = std::min(1.0, 224 / ext.width);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, 1);
    const double tx = -ext.width / 2 - ext.x_bearing, ty = -ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, tx + 1.5, ty + 2.5);
    cairo_text_path(cr, "Orvelanda");
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.1, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, "Orvelanda");
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -ext.height / 2, 0, ext.height / 2);
    cairo_pattern_add_color_stop_rgb(gold, 0, pal::kGoldLight.r, pal::kGoldLight.g, pal::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, pal::kGold.r, pal::kGold.g, pal::kGold.b);
    cairo_pattern_add_color_stop_rgb(gold, 1, pal::kGoldDark.r, pal::kGoldDark.g, pal::kGoldDark.b);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    Source(cr, Rgb(90, 56, 12));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The star of the goddess above, with a ziggurat step on each side.
    const double sy = cy - 56;
    PolyPath(cr, {{cx - 46, sy + 20}, {cx - 46, sy + 14}, {cx - 30, sy + 14}, {cx - 30, sy + 8}, {cx - 18, sy + 8},
                  {cx + 18, sy + 8}, {cx + 30, sy + 8}, {cx + 30, sy + 14}, {cx + 46, sy + 14}, {cx + 46, sy + 20}});
    Source(cr, pal::kLapisDeep);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 2);
    Glow(cr, cx, sy, 30, Rgb(255, 230, 160), 0.6);
    PolyPath(cr, Star(8, cx, sy, 22, 9, 22.5));
    Source(cr, pal::kGold);
    cairo_fill_preserve(cr);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, sy, 5, 0, 2 * kPi);
    Source(cr, pal::kTurquoise);
    cairo_fill(cr);
    // Tassels of glazed beads hanging from the ends.
    for (int side = -1; side <= 1; side += 2)
        for (int b = 0; b < 3; ++b) {
            cairo_arc(cr, cx + side * 118, cy + 28 + b * 9, 3.4 - b * 0.6, 0, 2 * kPi);
            Source(cr, b % 2 ? pal::kTerracotta : pal::kTurquoise);
            cairo_fill_preserve(cr);
            GoldStroke(cr, 0.8);
        }
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    list.Single(kDir + "mm_frame.png", 800, 600, Frame);
    // Drawn at (247, 154): Play (188 wide) at 306, 261, the rest (212 wide) at 294, 326..470.
    list.Single(kDir + "mm_interf_bg.png", 306, 376, Tablet);
    // Drawn at (250, 0); the shine rays turn about its centre.
    list.Single(kDir + "mm_logo.png", 300, 150, Logo);
}

}  // namespace assetgen
