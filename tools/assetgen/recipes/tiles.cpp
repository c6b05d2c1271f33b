// Cell tiles and the board border. Cells: bare earth when cleared, a
// glazed turquoise brick for one tile layer, a deep lapis brick with gold
// studs for two; the selection frame and the cedar crate overlay. Border:
// a carved sandstone band whose gold trim always faces the board.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "tiles";

namespace {

constexpr int kCell = 48;
constexpr int kCorner = 12;  // every corner template and the band thickness

// Small carved motifs that vary the bricks; all stay faint so pieces read.
void Motif(cairo_t* cr, int variant, double cx, double cy, Col c) {
    Source(cr, c);
    cairo_set_line_width(cr, 1.4);
    switch (variant % 8) {
        case 0: break;  // plain
        case 1:         // rosette of the goddess
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                cairo_arc(cr, cx + 6 * std::cos(a), cy + 6 * std::sin(a), 2.6, 0, 2 * kPi);
                cairo_fill(cr);
            }
            cairo_arc(cr, cx, cy, 2.4, 0, 2 * kPi);
            cairo_fill(cr);
            break;
        case 2:  // zigzag band
            cairo_move_to(cr, cx - 12, cy + 3);
            for (int i = 0; i < 6; ++i) cairo_line_to(cr, cx - 8 + i * 4, cy + ((i % 2) ? 3 : -3));
            cairo_stroke(cr);
            break;
        case 3:  // palm frond
            cairo_move_to(cr, cx, cy + 9);
            cairo_line_to(cr, cx, cy - 8);
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, cx, cy - 6 + i * 4);
                cairo_line_to(cr, cx - 6, cy - 9 + i * 4);
                cairo_move_to(cr, cx, cy - 6 + i * 4);
                cairo_line_to(cr, cx + 6, cy - 9 + i * 4);
            }
            cairo_stroke(cr);
            break;
        case 4:  // eight-point star
            PolyPath(cr, Star(8, cx, cy, 8, 3.5, -90));
            cairo_fill(cr);
            break;
        case 5:  // wedge marks
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, cx - 8 + i * 7, cy - 4);
                cairo_line_to(cr, cx - 5 + i * 7, cy - 4);
                cairo_line_to(cr, cx - 6.5 + i * 7, cy + 4);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
        case 6:  // concentric rings
            cairo_arc(cr, cx, cy, 7, 0, 2 * kPi);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
            cairo_stroke(cr);
            break;
        default:  // diamond lattice
            PolyPath(cr, Regular(4, cx, cy, 8, 0));
            cairo_stroke(cr);
            PolyPath(cr, Regular(4, cx, cy, 4, 0));
            cairo_stroke(cr);
            break;
    }
}

void EmptyCell(cairo_t* cr, int f) {
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    StoneFill(cr, 0, 0, kCell, kCell, Rgb(66, 52, 44), Rgb(34, 27, 24), 9, 300 + f, 0.3);
    // Sunken: shadow on the top and left edges.
    cairo_rectangle(cr, 0, 0, kCell, 2);
    cairo_rectangle(cr, 0, 0, 2, kCell);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kCell - 1, kCell, 1);
    cairo_rectangle(cr, kCell - 1, 0, 1, kCell);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.08);
    cairo_fill(cr);
}

void Brick(cairo_t* cr, int f, Col base, Col dark, Col motif, bool studded, std::uint32_t seed) {
    RoundRect(cr, 1, 1, kCell - 2, kCell - 2, 4);
    StoneFill(cr, 0, 0, kCell, kCell, base, dark, 14, seed + f, 0.12);
    // Glaze: a soft sheen from the upper left.
    RoundRect(cr, 1, 1, kCell - 2, kCell - 2, 4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCell, kCell);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Bevel(cr, 1, 1, kCell - 2, kCell - 2, studded ? 4 : 2.5, 0.45);
    if (studded) {
        RoundRect(cr, 6, 6, kCell - 12, kCell - 12, 3);
        Source(cr, WithAlpha(pal::kGoldDark, 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (Pt p : {Pt{5.5, 5.5}, Pt{42.5, 5.5}, Pt{5.5, 42.5}, Pt{42.5, 42.5}}) {
            cairo_arc(cr, p.x, p.y, 2.3, 0, 2 * kPi);
            Source(cr, pal::kGold);
            cairo_fill(cr);
            cairo_arc(cr, p.x - 0.6, p.y - 0.6, 0.9, 0, 2 * kPi);
            Source(cr, pal::kGoldLight);
            cairo_fill(cr);
        }
    }
    Motif(cr, f, 24, 24, motif);
}

void Selected(cairo_t* cr) {
    Glow(cr, 24, 24, 34, Rgb(255, 220, 120), 0.25);
    RoundRect(cr, 2.5, 2.5, kCell - 5, kCell - 5, 6);
    GoldStroke(cr, 3.4);
    // Corner ornaments.
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) ? kCell - 5 : 5, y = (i / 2) ? kCell - 5 : 5;
        PolyPath(cr, Star(4, x, y, 5, 1.8, 45));
        Source(cr, pal::kGoldLight);
        cairo_fill(cr);
    }
}

void Plank(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    cairo_rectangle(cr, x, y, w, h);
    StoneFill(cr, x, y, w, h, Rgb(150, 96, 54), Rgb(88, 52, 28), 3, seed, 0.15);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Proxy(cairo_t* cr) {
    // A cedar crate of slats: the piece inside shows between them but cannot get out.
    Plank(cr, 2, 2, 44, 7, 1);
    Plank(cr, 2, 39, 44, 7, 2);
    Plank(cr, 2, 9, 7, 30, 3);
    Plank(cr, 39, 9, 7, 30, 4);
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, kPi / 4);
    Plank(cr, -22, -3.5, 44, 7, 5);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_rectangle(cr, 9, 9, 30, 30);
    cairo_fill(cr);
    for (Pt p : {Pt{5.5, 5.5}, Pt{42.5, 5.5}, Pt{5.5, 42.5}, Pt{42.5, 42.5}}) {
        cairo_rectangle(cr, p.x - 4, p.y - 4, 8, 8);
        Source(cr, pal::kBronze);
        cairo_fill(cr);
        cairo_arc(cr, p.x, p.y, 1.5, 0, 2 * kPi);
        Source(cr, pal::kGoldLight);
        cairo_fill(cr);
    }
}

// One piece of the border band, w x h. `trim` bits say which edges face the
// board (1 south, 2 west, 4 north, 8 east); `dot` places the gold boss of an
// outer corner at the corner pointing to the board (-1 none; 0 NW, 1 NE, 2 SE, 3 SW).
void Band(cairo_t* cr, double w, double h, int trim, int dot, std::uint32_t seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    StoneFill(cr, 0, 0, w, h, pal::kSandstone, pal::kSandDark, 6, seed, 0.25);
    // Carved groove along the band's middle.
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.25, 0.17, 0.08, 0.45);
    if (w > h) {
        cairo_move_to(cr, 0, h / 2 + 0.5);
        cairo_line_to(cr, w, h / 2 + 0.5);
        cairo_stroke(cr);
    } else if (h > w) {
        cairo_move_to(cr, w / 2 + 0.5, 0);
        cairo_line_to(cr, w / 2 + 0.5, h);
        cairo_stroke(cr);
    }
    const double t = 2.5;  // gold trim width
    auto gold = [&](double x, double y, double gw, double gh) {
        cairo_rectangle(cr, x, y, gw, gh);
        Source(cr, pal::kGold);
        cairo_fill(cr);
        cairo_rectangle(cr, x, y, gw, std::min(gh, 1.0));
        Source(cr, pal::kGoldLight);
        cairo_fill(cr);
    };
    if (trim & 1) gold(0, h - t, w, t);
    if (trim & 4) gold(0, 0, w, t);
    if (trim & 2) gold(0, 0, t, h);
    if (trim & 8) gold(w - t, 0, t, h);
    if (dot >= 0) {
        const double x = (dot == 1 || dot == 2) ? w : 0, y = (dot >= 2) ? h : 0;
        cairo_arc(cr, x, y, t + 1.5, 0, 2 * kPi);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    }
}

struct CornerTemplate {
    const char* name;
    int n, e, s, w;  // 1 band goes on, 0 board on that side, -1 open
};
const CornerTemplate kCorners[12] = {
    {"c1_sw", 1, 1, -1, -1}, {"c1_se", 1, -1, -1, 1}, {"c1_nw", -1, 1, 1, -1}, {"c1_ne", -1, -1, 1, 1},
    {"c2_nes", 1, 0, 1, -1}, {"c2_nws", 1, -1, 1, 0}, {"c2_esw", -1, 1, 0, 1}, {"c2_enw", 0, 1, -1, 1},
    {"c3_sw", 1, 1, 0, 0},   {"c3_nw", 0, 1, 1, 0},   {"c3_ne", 0, 0, 1, 1},   {"c3_se", 1, 0, 0, 1},
};

void Corner(cairo_t* cr, const CornerTemplate& c, int index) {
    int trim = 0;
    if (c.s == 0) trim |= 1;
    if (c.w == 0) trim |= 2;
    if (c.n == 0) trim |= 4;
    if (c.e == 0) trim |= 8;
    int dot = -1;
    if (trim == 0) {
        // Outer corner: the board lies between the two directions the band takes.
        if (c.e == 1 && c.s == 1) dot = 2;
        else if (c.w == 1 && c.s == 1) dot = 3;
        else if (c.e == 1 && c.n == 1) dot = 1;
        else dot = 0;
    }
    Band(cr, kCorner, kCorner, trim, dot, 900 + index);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const std::string dir = ".\\images\\tiles\\";
    list.Strip(dir + "tile_empty.png", kCell, kCell, 8, EmptyCell);
    list.Strip(dir + "tile1.png", kCell, kCell, 8, [](cairo_t* cr, int f) {
        Brick(cr, f, pal::kTurquoise, pal::kTurquoiseDeep, Rgb(200, 255, 240, 0.22), false, 500);
    });
    list.Strip(dir + "tile2.png", kCell, kCell, 8, [](cairo_t* cr, int f) {
        Brick(cr, f, Rgb(40, 66, 150), pal::kLapisDeep, Rgb(255, 215, 120, 0.28), true, 600);
    });
    list.Single(dir + "tile_selected.png", kCell, kCell, Selected);
    list.Single(dir + "tile_proxy.png", kCell, kCell, Proxy);
    for (int i = 0; i < 12; ++i) {
        const CornerTemplate c = kCorners[i];
        list.Single(dir + "border_" + c.name + ".png", kCorner, kCorner, [c, i](cairo_t* cr) { Corner(cr, c, i); });
    }
    // Sides are named by the board edge they line: "n" runs along the board's
    // top (drawn at the foot of the void cell above), so its trim faces south.
    struct Side {
        const char* name;
        int trim;
        bool horizontal;
    };
    const Side sides[4] = {{"n", 1, true}, {"s", 4, true}, {"e", 2, false}, {"w", 8, false}};
    for (int i = 0; i < 4; ++i) {
        const Side s = sides[i];
        for (bool full : {false, true}) {
            const int len = full ? kCell : kCell - 2 * kCorner;
            const int w = s.horizontal ? len : kCorner, h = s.horizontal ? kCorner : len;
            list.Single(dir + "border_side_" + s.name + (full ? "_full" : "") + ".png", w, h,
                        [s, w, h, i, full](cairo_t* cr) { Band(cr, w, h, s.trim, -1, 950 + i * 2 + full); });
        }
    }
}

}  // namespace assetgen
