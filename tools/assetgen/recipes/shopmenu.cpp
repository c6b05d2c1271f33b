// The shop: a merchant's stall of carved sandstone and cedar with lapis inlay
// and gold trim, dropping in over the garden. Its wares are the eight spells
// as medallions that grow richer level by level (the side panel's signs), a
// chest that grows, a lapis casket with knucklebones, a winged heart, a mana
// bottle, pesticide and water; and the gamble box's two prize icons. Prices
// and words are written by the game, so the plaques under them stay blank.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "meta/shop_layout.h"
#include "recipe.h"
#include "spell_sign.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "shopmenu";

namespace {

// File names are appended directly to these two folder strings, so each must keep its trailing
// separator.
const std::string kDir = ".\\images\\gui\\shopmenu\\";
const std::string kDlgDir = ".\\images\\gui\\dlgs\\";

// The enumerators double as indexes into kStateSuffix, and DefineRecipes counts through them from
// kDefault to kPressed as plain ints before casting back. Keep the order and the suffix table in
// step, or a pressed drawing would be saved under another state's name.
enum State { kDefault, kHovered, kPressed };
const char* const kStateSuffix[3] = {"_default.png", "_hovered.png", "_pressed.png"};

// Width and height of an output image in pixels. The same constant sizes the canvas in
// DefineRecipes and bounds PressedShade in the painter, so both follow when it changes; most
// painters place their artwork at fixed coordinates, which do not.
struct Size {
    int w, h;
};
// Spell medallions by level on offer (1..3): larger as the shop's positions step up and left.
const Size kSpellSize[3] = {{90, 90}, {100, 100}, {112, 108}};
// One canvas serves all three chest levels; TreasureChest scales the chest inside it, so the
// growth shows only in the drawing and not in the image size.
const Size kTreasureSize = {200, 180};
const Size kGambleSize = {200, 185};
const Size kBackSize = {168, 40};
// The right-hand wares, by slot: life, mana, water, pesticide.
const Size kLifeSize = {132, 92}, kManaSize = {130, 100}, kWaterSize = {130, 84}, kPestsSize = {130, 86};

// Price plaques: ivory under the dark price captions.
constexpr double kPlaqueW = 56, kPlaqueH = 22;

const Col kCedar = Rgb(122, 64, 34);
const Col kCedarDark = Rgb(58, 28, 14);
const Col kCarnelian = Rgb(200, 52, 40);

// ---------------------------------------------------------------- the stall

void Planks(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    StoneFill(cr, x, y, w, h, kCedar, kCedarDark, 22, 5101, 0.3);
    // Vertical planks, each with its own streaks of grain.
    Rng rng(5103);
    // Boards start every 38 pixels and the last is not cut to fit. With the call from Frame (x
    // 116, width 584) the last one begins at 686 and its grain can start as far right as 720,
    // beyond the 700 edge. The right-hand pillar, painted later from 698 to 724, hides that
    // overrun.
    for (double px = x; px < x + w; px += 38) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px, y + h);
        cairo_set_source_rgba(cr, 0.12, 0.05, 0.02, 0.6);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (int g = 0; g < 7; ++g) {
            const double gx = px + rng.Range(4, 34), wobble = rng.Range(-3, 3);
            cairo_move_to(cr, gx, y);
            // The two control points lean to opposite sides by the same wobble, which bends each
            // streak into a shallow S.
            cairo_curve_to(cr, gx + wobble, y + h * 0.3, gx - wobble, y + h * 0.7, gx + wobble * 0.5, y + h);
            cairo_set_source_rgba(cr, 0.2, 0.08, 0.03, rng.Range(0.12, 0.3));
            cairo_set_line_width(cr, rng.Range(0.6, 1.4));
            cairo_stroke(cr);
        }
    }
}

// A carved sandstone recess: a light face sunk into the cedar, lit from above.
void Niche(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    // The gold rim is traced 3 pixels outside the given rectangle, so a niche takes up a little
    // more room than its x, y, w and h say.
    RoundRect(cr, x - 3, y - 3, w + 6, h + 6, 10);
    GoldStroke(cr, 2.2);
    RoundRect(cr, x, y, w, h, 8);
    StoneFill(cr, x, y, w, h, Rgb(228, 202, 156), pal::kSandstone, 20, seed, 0.14);
    RoundRect(cr, x, y, w, h, 8);
    Sheen(cr, y, y + h * 0.35, Rgb(60, 34, 14), 0.35, 0);
    cairo_new_path(cr);
    cairo_save(cr);
    RoundRect(cr, x, y, w, h, 8);
    cairo_clip(cr);
    // Inner shadow along the top and left edges: the face lies deeper than the wood.
    for (int i = 0; i < 5; ++i) {
        RoundRect(cr, x - 6 + i, y - 6 + i, w + 8, h + 8, 10);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.08);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The blank ivory plaque a price is written on.
void PricePlaque(cairo_t* cr, double cx, double cy) {
    const double x = cx - kPlaqueW / 2, y = cy - kPlaqueH / 2;
    RoundRect(cr, x + 1, y + 2, kPlaqueW, kPlaqueH, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundRect(cr, x, y, kPlaqueW, kPlaqueH, 6);
    StoneFill(cr, x, y, kPlaqueW, kPlaqueH, pal::kIvory, Rgb(226, 208, 170), 12, 5150, 0.1);
    // The trim is inset by half a pixel on each side so that more of the stroke lies on the ivory.
    RoundRect(cr, x + 0.5, y + 0.5, kPlaqueW - 1, kPlaqueH - 1, 6);
    GoldStroke(cr, 1.8);
    for (double sx : {x + 5.0, x + kPlaqueW - 5.0}) Stud(cr, sx, cy, 1.8);
}

// Takes the top and bottom edges rather than a height. The horizontal position is mixed into the
// stone seed, so the two pillars, at 92 and 698, get seeds 5212 and 5818 and do not show the same
// grain.
void Pillar(cairo_t* cr, double x, double top, double w, double bottom) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    StoneFill(cr, x, top, w, bottom - top, Rgb(226, 196, 146), pal::kSandDark, 14, 5120 + static_cast<int>(x), 0.16);
    // Flutes.
    for (double fx = x + 5; fx < x + w - 3; fx += 6) {
        cairo_move_to(cr, fx, top + 20);
        cairo_line_to(cr, fx, bottom - 10);
        cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, fx + 1.4, top + 20);
        cairo_line_to(cr, fx + 1.4, bottom - 10);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.3);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    Bevel(cr, x, top, w, bottom - top, 3, 0.3);
    // A gold capital with a lapis band.
    cairo_rectangle(cr, x - 5, top, w + 10, 16);
    Source(cr, pal::kLapis);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 2.2);
    Rosette(cr, x + w / 2, top + 8, 6, pal::kGold, pal::kTurquoise);
}

// The striped awning over the stall, scalloped along its lower edge.
void Awning(cairo_t* cr) {
    const double top = 4, bottom = 44, left_top = 140, right_top = 676, left = 86, right = 730;
    cairo_save(cr);
    PolyPath(cr, {{left_top, top}, {right_top, top}, {right, bottom}, {left, bottom}});
    cairo_clip(cr);
    const int stripes = 16;
    for (int i = 0; i < stripes; ++i) {
        // Each stripe takes the same fraction of the top and the bottom edge, so it widens
        // downwards. Stripe 1 runs from 1/16 to 2/16: it starts at 173.5 on the top edge and
        // 126.25 on the bottom one, and is 33.5 wide above and 40.25 below.
        const double t0 = static_cast<double>(i) / stripes, t1 = static_cast<double>(i + 1) / stripes;
        PolyPath(cr, {{left_top + (right_top - left_top) * t0, top},
                      {left_top + (right_top - left_top) * t1, top},
                      {left + (right - left) * t1, bottom},
                      {left + (right - left) * t0, bottom}});
        Source(cr, i % 2 ? pal::kIvory : pal::kTerracotta);
        cairo_fill(cr);
    }
    // Folds: light on the crest, shade in the hollow.
    cairo_pattern_t* fold = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0, 0, 0, 0.25);
    cairo_pattern_add_color_stop_rgba(fold, 0.5, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0, 0, 0, 0.2);
    // The rectangle is wider than the cloth on purpose; the clip set above trims it to the
    // trapezoid.
    cairo_rectangle(cr, 0, top, 800, bottom - top);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);
    cairo_restore(cr);
    // Scallops hanging below, alternating like the stripes.
    const int scallops = 16;
    // There must be as many scallops as stripes for the colours to line up. 644 pixels over 16
    // gives 40.25 each, the width of a stripe at the lower edge, and both loops choose the colour
    // by the same odd or even test.
    const double sw = (right - left) / scallops;
    for (int i = 0; i < scallops; ++i) {
        // Cairo's y axis points down, so the arc from 0 to pi is the lower half of the circle and
        // the scallop hangs from the edge.
        cairo_arc(cr, left + sw * (i + 0.5), bottom, sw / 2, 0, kPi);
        Source(cr, i % 2 ? pal::kIvory : pal::kTerracotta);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.3, 0.1, 0.05, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, left, bottom);
    cairo_line_to(cr, right, bottom);
    GoldStroke(cr, 2.4);
    PolyPath(cr, {{left_top, top}, {right_top, top}, {right, bottom}, {left, bottom}});
    cairo_set_source_rgba(cr, 0.25, 0.1, 0.05, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The cedar lintel under the awning with its lapis inlay.
void Lintel(cairo_t* cr) {
    const double x = 90, y = 56, w = 636, h = 26;
    cairo_rectangle(cr, x, y, w, h);
    StoneFill(cr, x, y, w, h, Rgb(138, 74, 40), kCedarDark, 16, 5130, 0.25);
    Bevel(cr, x, y, w, h, 3, 0.35);
    cairo_rectangle(cr, x + 10, y + 8, w - 20, 10);
    StoneFill(cr, x + 10, y + 8, w - 20, 10, pal::kLapis, pal::kLapisDeep, 6, 5131, 0.3);
    Rng rng(5132);
    // The flecks keep 2 pixels from the ends of the inlay and 1 from its long sides, so none lands
    // on the cedar. The gold outline and rosettes go on afterwards and cover those they cross.
    for (int i = 0; i < 90; ++i) {
        cairo_arc(cr, x + 12 + rng.Real() * (w - 24), y + 9 + rng.Real() * 8, 0.6, 0, 2 * kPi);
        Source(cr, WithAlpha(pal::kGoldLight, 0.8));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 10, y + 8, w - 20, 10);
    GoldStroke(cr, 1.6);
    // Starting at 130 and stepping 80 while below 706 gives eight rosettes, the last at 690. Their
    // centre, 13 below the top of the beam, is the middle of the inlay, which runs from 8 to 18.
    for (double rx = x + 40; rx < x + w - 20; rx += 80) Rosette(cr, rx, y + 13, 7, pal::kGold, pal::kTerracotta);
    cairo_rectangle(cr, x, y, w, h);
    GoldStroke(cr, 2.4);
}

// The sandstone counter the money and the Back button stand on.
void Counter(cairo_t* cr) {
    const double x = 92, y = 500, w = 632, h = 100;
    cairo_rectangle(cr, x, y, w, h);
    StoneFill(cr, x, y, w, h, Rgb(224, 192, 140), pal::kSandDark, 18, 5140, 0.15);
    Bevel(cr, x, y, w, h, 4, 0.3);
    // A carved frieze of lozenges along the front, clear of the money and Back.
    for (double lx = x + 16; lx < x + w - 10; lx += 22) {
        // The test is on the left tip of a 16 pixel lozenge while the recess reaches 85 to either
        // side of the money's centre. The nearest lozenge on the left therefore ends at least 9
        // pixels short of it, and the nearest on the right starts at least 25 beyond. Widening the
        // recess means widening this gap too.
        if (lx > kShopMoneyX - 110 && lx < kShopMoneyX + 110) continue;
        PolyPath(cr, {{lx, y + 50}, {lx + 8, y + 42}, {lx + 16, y + 50}, {lx + 8, y + 58}});
        Source(cr, WithAlpha(lx < kShopMoneyX ? pal::kTurquoise : pal::kLapis, 0.85));
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(pal::kGoldDark, 0.8));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x, y + 1);
    cairo_line_to(cr, x + w, y + 1);
    GoldStroke(cr, 3);
    // The money sits in a lapis recess: light figures on deep blue.
    const double mw = 170, mh = 34, mx = kShopMoneyX - mw / 2, my = kShopMoneyY - mh / 2;
    RoundRect(cr, mx, my, mw, mh, 12);
    StoneFill(cr, mx, my, mw, mh, pal::kLapis, pal::kLapisDeep, 8, 5141, 0.25);
    RoundRect(cr, mx, my, mw, mh, 12);
    Sheen(cr, my, my + mh * 0.5, Rgb(0, 0, 0), 0.45, 0);
    cairo_new_path(cr);
    RoundRect(cr, mx, my, mw, mh, 12);
    GoldStroke(cr, 2.6);
    // A stack of coins at either end of the recess.
    for (double cx : {mx + 18.0, mx + mw - 18.0}) {
        for (int c = 0; c < 3; ++c) {
            cairo_save(cr);
            // Coins are painted from the bottom up, each 4 pixels higher than the last, so the
            // upper one overlaps the lower. The third is on top and gets the lighter gold.
            cairo_translate(cr, cx, kShopMoneyY + 6 - c * 4);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
            // The scale is undone before painting. Cairo keeps the path already flattened to an
            // ellipse, while the outline stroked next keeps an even width all round.
            cairo_restore(cr);
            Source(cr, c == 2 ? pal::kGoldLight : pal::kGold);
            cairo_fill_preserve(cr);
            Source(cr, pal::kGoldDark);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    // The bed the Back button rests in.
    RoundRect(cr, kShopBackX - 4, kShopBackY - 3, kBackSize.w + 8, kBackSize.h + 6, 14);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.45);
    cairo_fill(cr);
}

// Paints the whole background from back to front, and the order of calls matters. The planks come
// first, then niches, plaques over the niche edges, pillars over the plank ends, the counter over
// the pillar feet, the lintel over the plank tops and last the awning, whose scallops reach about
// y 64 and overlap the lintel starting at 56.
void Frame(cairo_t* cr) {
    // A soft shadow the stall throws on the garden.
    for (int i = 8; i >= 1; --i) {
        RoundRect(cr, 84 - i, 40 - i, 648 + 2 * i, 600, 16 + i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
        cairo_fill(cr);
    }
    Planks(cr, 116, 80, 584, 424);
    // The niches: one per spell (large enough for the third level's medallion),
    // the casket and the chest in the middle, the small wares on the right.
    for (int s = 0; s < 8; ++s) {
        const ShopSlotRow& row = kShopSlotRows[s];
        const double x = row.x[2] + 4, y = row.y[0] - 6, w = kSpellSize[2].w - 8, h = 92;
        Niche(cr, x, y, w, h, 5160 + s);
    }
    // The slots from here on are picked by row number: 10 is the casket, 9 the chest, and 11, 8,
    // 13 and 12 the small wares from the list below. Reordering the layout table would put the
    // niches under the wrong goods.
    const ShopSlotRow& gamble = kShopSlotRows[10];
    const ShopSlotRow& treasure = kShopSlotRows[9];
    // The height is worked out from the slot's text position so that the lower edge falls behind
    // the plaque. This one ends 2 above the plaque's centre, the chest's 10 below it and the small
    // wares' exactly on it, all within the 11 pixels the plaque covers to either side.
    Niche(cr, gamble.x[0] + 26, gamble.y[0] + 2, 174, gamble.txt_y - gamble.y[0] - 4, 5170);
    Niche(cr, treasure.x[0] + 26, treasure.y[0] + 4, 174, treasure.txt_y - treasure.y[0] + 6, 5171);
    const int right_slots[4] = {11, 8, 13, 12};
    for (int i = 0; i < 4; ++i) {
        const ShopSlotRow& row = kShopSlotRows[right_slots[i]];
        Niche(cr, 556, row.y[0] + 2, 132, row.txt_y - row.y[0] - 2, 5172 + i);
    }
    // This runs over every row of the table, so a slot added there gets a plaque without a change
    // here, but no niche.
    for (const ShopSlotRow& row : kShopSlotRows) PricePlaque(cr, row.txt_x, row.txt_y);
    Pillar(cr, 92, 80, 26, 520);
    Pillar(cr, 698, 80, 26, 520);
    Counter(cr);
    Lintel(cr);
    Awning(cr);
}

// ----------------------------------------------------------------- buttons

// Hovered wares glow warm behind, pressed ones sink a pixel and darken.
void HoverGlow(cairo_t* cr, State st, double cx, double cy, double r) {
    if (st == kHovered) Glow(cr, cx, cy, r, Rgb(255, 232, 160), 0.7);
}
// Has to be the last thing a painter does, since whatever is drawn later stays at full brightness.
// The width and height should be those of the whole image.
void PressedShade(cairo_t* cr, State st, int w, int h) {
    if (st != kPressed) return;
    cairo_rectangle(cr, 0, 0, w, h);
    // The ATOP operator darkens only what is already painted and leaves transparency as it was, so
    // the shade does not show as a grey box around the ware. An opaque channel of 200 comes out at
    // 156. The operator is then set back to OVER for later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}
// The offset is added to the ware's position. Painters with a drop shadow subtract it again there,
// so the ware moves down towards a shadow that stays put.
double Sink(State st) { return st == kPressed ? 1.5 : 0; }

// A spell medallion: level 1 a lapis disc in bronze, level 2 in gold with a
// ring of studs, level 3 in double gold on a sunburst, with as many pips.
void SpellMedallion(cairo_t* cr, int spell, int level, State st) {
    const Size sz = kSpellSize[level - 1];
    const double cx = sz.w * 0.48, cy = sz.h * 0.45 + Sink(st);
    const double r = level == 1 ? 34 : level == 2 ? 38 : 42;
    HoverGlow(cr, st, cx, cy, r + 10);
    // Drop shadow on the niche.
    cairo_arc(cr, cx + 2, cy + 4 - Sink(st), r + 2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    if (level == 3) {
        // Gold rays behind the disc.
        for (int i = 0; i < 16; ++i) {
            // The half step of pi/16 puts each ray between two of the sixteen studs of the third
            // level, which sit at whole steps of pi/8. The feet of the rays start 2 pixels inside
            // the rim and are hidden when the disc is filled over them.
            const double a = i * kPi / 8 + kPi / 16;
            cairo_move_to(cr, cx + (r - 2) * std::cos(a - 0.12), cy + (r - 2) * std::sin(a - 0.12));
            cairo_line_to(cr, cx + (r + 9) * std::cos(a), cy + (r + 9) * std::sin(a));
            cairo_line_to(cr, cx + (r - 2) * std::cos(a + 0.12), cy + (r - 2) * std::sin(a + 0.12));
            cairo_close_path(cr);
            Source(cr, i % 2 ? pal::kGoldDark : pal::kGold);
            cairo_fill(cr);
        }
    }
    // The rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Source(cr, level == 1 ? pal::kBronze : pal::kGold);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    if (level == 1) {
        Source(cr, Mix(pal::kBronze, Rgb(0, 0, 0), 0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    } else {
        GoldStroke(cr, 2.4);
    }
    if (level >= 2) {
        const int studs = level == 2 ? 12 : 16;
        for (int i = 0; i < studs; ++i) {
            const double a = i * 2 * kPi / studs;
            // Stud centres lie 4 pixels in from the edge, the middle of the 8 pixel band left
            // between the rim and the face.
            Stud(cr, cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a), level == 2 ? 1.8 : 2.0);
        }
    }
    // The lapis face with flecks of gold.
    const double fr = r - (level == 1 ? 5 : 8);
    cairo_arc(cr, cx, cy, fr, 0, 2 * kPi);
    const Col face = st == kHovered ? Rgb(56, 92, 196) : pal::kLapis;
    // Spell times 3 plus level differs for each of the 24 medallions, from 1 for the first spell
    // at level 1 to 24 for the last at level 3. The state is left out of it, so grain and flecks
    // stay in place when the pointer moves over the button.
    StoneFill(cr, cx - fr, cy - fr, 2 * fr, 2 * fr, face, pal::kLapisDeep, 9, 5200 + spell * 3 + level, 0.22);
    Rng rng(5300 + spell * 3 + level);
    for (int i = 0; i < 10 + level * 4; ++i) {
        // The radius stays between 0.3 and 0.92 of the face, which keeps the flecks out of the
        // very middle and off the gold edge.
        const double a = rng.Real() * 2 * kPi, rr = rng.Range(0.3, 0.92) * fr;
        cairo_arc(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), 0.7, 0, 2 * kPi);
        Source(cr, WithAlpha(pal::kGoldLight, 0.75));
        cairo_fill(cr);
    }
    // The inner circle is shifted up and to the left, so the face looks domed and lit from there.
    // Pressing cuts the highlight from 0.25 to 0.05.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - fr * 0.4, cy - fr * 0.45, 2, cx, cy, fr);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, st == kPressed ? 0.05 : 0.25);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.4);
    cairo_arc(cr, cx, cy, fr, 0, 2 * kPi);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    if (level == 3) {
        cairo_arc(cr, cx, cy, fr - 3, 0, 2 * kPi);
        Source(cr, WithAlpha(pal::kTurquoise, 0.8));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, fr, 0, 2 * kPi);
    GoldStroke(cr, level == 1 ? 1.4 : 1.8);
    // The side panel's sign, larger as the level rises.
    const double s = level == 1 ? 1.25 : level == 2 ? 1.4 : 1.55;
    cairo_save(cr);
    // This brings the sign's own point (22, 22) to 4 pixels above the centre of the disc at any
    // scale; the lift leaves room for the pips. At level 3, for instance, the origin moves 34.1 to
    // the left of the centre.
    cairo_translate(cr, cx - 22 * s, cy - 4 - 22 * s);
    cairo_scale(cr, s, s);
    SpellSign(cr, spell, false, st == kHovered ? 0.25 : 0.0);
    cairo_restore(cr);
    // Pips for the level.
    for (int p = 0; p < level; ++p) {
        // Subtracting half of level - 1 centres the row: one pip sits at 0, two at -4.5 and 4.5,
        // three at -9, 0 and 9.
        const double px = cx + (p - (level - 1) / 2.0) * 9, py = cy + fr - 9;
        PolyPath(cr, Regular(4, px, py, 3.4, 45));
        Source(cr, pal::kGoldLight);
        cairo_fill_preserve(cr);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    if (level == 3 && st != kPressed) Sparkle(cr, cx + r * 0.62, cy - r * 0.68, 9, Rgb(255, 250, 220), 4, 20, 1);
    PressedShade(cr, st, sz.w, sz.h);
}

// A cedar chest with its lid thrown open on a heap of gems and coins; each
// level larger, banded in bronze, then gold, then gold with a lapis lid.
void TreasureChest(cairo_t* cr, int level, State st) {
    const double scale = level == 1 ? 0.68 : level == 2 ? 0.84 : 1.0;
    const double bw = 136 * scale, bh = 70 * scale, cx = 92, base = 160 + Sink(st);
    const double bx = cx - bw / 2, by = base - bh;
    HoverGlow(cr, st, cx, by, bw * 0.7);
    // Shadow on the niche floor.
    cairo_save(cr);
    cairo_translate(cr, cx + 4, base + 2 - Sink(st));
    // A unit circle stretched by this scale makes a flat ellipse, 0.6 of the chest's width to each
    // side and 8 pixels up and down.
    cairo_scale(cr, bw * 0.6, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    const Col band = level == 1 ? pal::kBronze : pal::kGold;
    const Col wood = level == 3 ? Rgb(150, 80, 40) : kCedar;
    // The open lid, leaning back.
    const double lh = bh * 0.75;
    PolyPath(cr, {{bx + 4, by}, {bx + bw - 4, by}, {bx + bw - 14 * scale, by - lh}, {bx + 14 * scale, by - lh}});
    if (level == 3) StoneFill(cr, bx, by - lh, bw, lh, pal::kLapis, pal::kLapisDeep, 8, 5401, 0.25);
    else StoneFill(cr, bx, by - lh, bw, lh, Mix(wood, Rgb(0, 0, 0), 0.25), kCedarDark, 8, 5400 + level, 0.3);
    PolyPath(cr, {{bx + 4, by}, {bx + bw - 4, by}, {bx + bw - 14 * scale, by - lh}, {bx + 14 * scale, by - lh}});
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, bx + 14 * scale, by - lh);
    cairo_line_to(cr, bx + bw - 14 * scale, by - lh);
    GoldStroke(cr, 2.4 * scale + 0.6);
    // The heap: coins and cut stones, higher for the bigger chests.
    Glow(cr, cx, by, bw * 0.55, Rgb(255, 226, 140), 0.45 + 0.15 * level);
    Rng rng(5410 + level);
    // This comes to 32, 46 and 60 pieces for the three levels. The heap is painted after the lid
    // and before the body, so it stands out against the one and its lower edge is hidden behind
    // the other.
    const int items = 18 + level * 14;
    const Col gems[5] = {Rgb(200, 40, 40), Rgb(40, 170, 80), Rgb(60, 110, 230), Rgb(170, 60, 200), Rgb(240, 200, 40)};
    for (int i = 0; i < items; ++i) {
        const double t = rng.Real();
        const double x = bx + 10 + t * (bw - 20);
        // The sine makes the heap nothing at either end and highest in the middle: up to 28 pixels
        // at level 3 and about 11 at level 1. Each piece then falls at a random height between the
        // rim and that curve.
        const double mound = std::sin(t * kPi) * (10 + level * 6) * scale;
        const double y = by + 4 - rng.Real() * mound;
        if (i % 3 == 0) {
            PolyPath(cr, Regular(6, x, y, 4.2 * scale + 1, rng.Range(0, 60)));
            // Only multiples of 3 get here, and as 3 and 5 share no factor the index still visits
            // all five colours: pieces 0, 3, 6, 9 and 12 take 0, 3, 1, 4 and 2.
            Source(cr, gems[i % 5]);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.55);
            cairo_arc(cr, 0, 0, 4.5 * scale + 1.2, 0, 2 * kPi);
            cairo_restore(cr);
            Source(cr, i % 2 ? pal::kGold : pal::kGoldLight);
            cairo_fill_preserve(cr);
            Source(cr, pal::kGoldDark);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    }
    // The body with its bands.
    RoundRect(cr, bx, by, bw, bh, 6 * scale);
    StoneFill(cr, bx, by, bw, bh, wood, kCedarDark, 9, 5420 + level, 0.3);
    RoundRect(cr, bx, by, bw, bh, 6 * scale);
    Sheen(cr, by, by + bh, Rgb(0, 0, 0), 0, 0.35);
    cairo_new_path(cr);
    for (double fx : {0.2, 0.8}) {
        cairo_rectangle(cr, bx + bw * fx - 5 * scale, by, 10 * scale, bh);
        Source(cr, band);
        cairo_fill(cr);
        for (double sy = by + 7; sy < by + bh - 4; sy += 12 * scale) Stud(cr, bx + bw * fx, sy, 1.6 + scale);
    }
    // The first level has only the two upright bands; the crosswise one marks the higher levels.
    if (level >= 2) {
        cairo_rectangle(cr, bx, by + bh * 0.42, bw, 6 * scale);
        Source(cr, band);
        cairo_fill(cr);
    }
    RoundRect(cr, bx, by, bw, bh, 6 * scale);
    GoldStroke(cr, 1.6 + scale);
    // The lock plate, a rosette on the largest chest.
    if (level == 3) {
        Rosette(cr, cx, by + bh * 0.45, 12, pal::kGold, pal::kTurquoise);
        Sparkle(cr, bx + bw * 0.86, by - 8, 12, Rgb(255, 250, 220), 4, 15, 1);
        Sparkle(cr, bx + bw * 0.2, by - 14, 8, Rgb(255, 250, 220), 4, 40, 0.8);
    } else {
        RoundRect(cr, cx - 8 * scale, by + 6, 16 * scale, 18 * scale, 3);
        Source(cr, band);
        cairo_fill_preserve(cr);
        GoldStroke(cr, 1);
        cairo_arc(cr, cx, by + 6 + 8 * scale, 2.2 * scale, 0, 2 * kPi);
        Source(cr, kCedarDark);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    PressedShade(cr, st, kTreasureSize.w, kTreasureSize.h);
}

// One knucklebone: a waisted bone-white knuckle with a dimple.
void Knucklebone(cairo_t* cr, double x, double y, double s, double rot) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -9, -4);
    cairo_curve_to(cr, -5, -7, -2, -3, 0, -5);
    cairo_curve_to(cr, 2, -7, 6, -7, 9, -4);
    cairo_curve_to(cr, 11, -1, 11, 3, 9, 5);
    cairo_curve_to(cr, 6, 7, 2, 6, 0, 5);
    cairo_curve_to(cr, -2, 7, -6, 7, -9, 5);
    cairo_curve_to(cr, -11, 2, -11, -2, -9, -4);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Copied after the transform is undone, so the saved outline is in the caller's coordinates.
    // The shading then runs straight down the image however the bone is turned, and the line width
    // is not scaled. Filling clears the current path, so the copy is needed for the later passes
    // and must be destroyed at the end.
    cairo_path_t* bone = cairo_copy_path(cr);
    Source(cr, Rgb(238, 226, 200));
    cairo_fill(cr);
    cairo_append_path(cr, bone);
    Sheen(cr, y - 7 * s, y + 7 * s, Rgb(120, 90, 50), 0, 0.45);
    cairo_new_path(cr);
    cairo_append_path(cr, bone);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.12, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_path_destroy(bone);
    cairo_save(cr);
    // The same move and turn are applied again so that the dimple, 2 units off centre, turns with
    // its bone.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_arc(cr, 2 * s, 0, 1.8 * s, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.4, 0.3, 0.16, 0.55);
    cairo_fill(cr);
}

// A lapis casket in gold fittings, its lid ajar with light spilling out,
// knucklebones tossed before it.
void GambleCasket(cairo_t* cr, State st) {
    const double cx = 104, base = 150 + Sink(st), bw = 118, bh = 62;
    const double bx = cx - bw / 2, by = base - bh;
    HoverGlow(cr, st, cx, by + 10, 90);
    cairo_save(cr);
    cairo_translate(cr, cx + 5, base + 3 - Sink(st));
    cairo_scale(cr, bw * 0.62, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // Light from the gap under the lid.
    Glow(cr, cx, by - 4, 70, Rgb(255, 230, 150), st == kHovered ? 1.0 : 0.75);
    // The body.
    RoundRect(cr, bx, by, bw, bh, 6);
    StoneFill(cr, bx, by, bw, bh, pal::kLapis, pal::kLapisDeep, 7, 5501, 0.25);
    Rng rng(5502);
    for (int i = 0; i < 40; ++i) {
        cairo_arc(cr, bx + 4 + rng.Real() * (bw - 8), by + 4 + rng.Real() * (bh - 8), 0.7, 0, 2 * kPi);
        Source(cr, WithAlpha(pal::kGoldLight, 0.8));
        cairo_fill(cr);
    }
    RoundRect(cr, bx, by, bw, bh, 6);
    Sheen(cr, by, by + bh, Rgb(0, 0, 0), 0, 0.35);
    cairo_new_path(cr);
    RoundRect(cr, bx + 8, by + 8, bw - 16, bh - 16, 4);
    GoldStroke(cr, 1.6);
    Rosette(cr, cx, by + bh / 2, 13, pal::kGold, kCarnelian);
    for (double fx : {bx + 20, bx + bw - 20}) {
        PolyPath(cr, Regular(4, fx, by + bh / 2, 6, 45));
        Source(cr, pal::kTurquoise);
        cairo_fill_preserve(cr);
        GoldStroke(cr, 1.2);
    }
    RoundRect(cr, bx, by, bw, bh, 6);
    GoldStroke(cr, 2.6);
    // Gold corner fittings.
    for (const Pt& c : {Pt{bx, by}, Pt{bx + bw, by}, Pt{bx, by + bh}, Pt{bx + bw, by + bh}}) Stud(cr, c.x, c.y, 4.5);
    // The lid, raised a little at the back.
    const double ly = by - 10, lh = 22;
    PolyPath(cr, {{bx - 4, ly + lh}, {bx + bw + 4, ly + lh}, {bx + bw - 2, ly}, {bx + 2, ly - 4}});
    StoneFill(cr, bx - 4, ly - 4, bw + 8, lh + 4, Mix(pal::kLapis, Rgb(255, 255, 255), 0.08), pal::kLapisDeep, 7,
              5503, 0.25);
    PolyPath(cr, {{bx - 4, ly + lh}, {bx + bw + 4, ly + lh}, {bx + bw - 2, ly}, {bx + 2, ly - 4}});
    GoldStroke(cr, 2.4);
    cairo_move_to(cr, bx + 6, ly + lh / 2);
    cairo_line_to(cr, bx + bw - 6, ly + lh / 2 - 1);
    Source(cr, WithAlpha(pal::kGold, 0.9));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Light rays out of the gap.
    for (int i = 0; i < 5; ++i) {
        // Five rays start evenly spaced, 20.5 pixels apart from 63 to 145. The factor i - 2 tilts
        // them by -18, -9, 0, 9 and 18 pixels at the top, so they fan out from an upright middle
        // one, and each widens from 6 to 12.
        const double x0 = bx + 18 + i * (bw - 36) / 4.0;
        cairo_move_to(cr, x0 - 3, ly + lh);
        cairo_line_to(cr, x0 + 3, ly + lh);
        cairo_line_to(cr, x0 + (i - 2) * 9 + 6, ly + lh - 34);
        cairo_line_to(cr, x0 + (i - 2) * 9 - 6, ly + lh - 34);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.12);
        cairo_fill(cr);
    }
    Knucklebone(cr, cx - 48, base + 14, 1.2, 0.3);
    Knucklebone(cr, cx - 18, base + 20, 1.1, -0.5);
    Knucklebone(cr, cx + 30, base + 16, 1.15, 1.2);
    // This fourth bone is placed by the lid rather than the floor, so it lies on top of the casket
    // and sinks with it.
    Knucklebone(cr, cx + 22, ly - 6, 0.95, -0.2);
    if (st != kPressed) Sparkle(cr, bx + bw - 8, ly - 6, 12, Rgb(255, 250, 220), 4, 10, 1);
    PressedShade(cr, st, kGambleSize.w, kGambleSize.h);
}

// The heart of life in carnelian, set in gold, spreading gold wings.
void WingedHeart(cairo_t* cr, State st) {
    const double cx = 76, cy = 42 + Sink(st);
    HoverGlow(cr, st, cx, cy, 56);
    GoldWings(cr, cx, cy - 8, 16, 46, 6, 6, 4.5, 3.6);
    cairo_move_to(cr, cx, cy + 24);
    // The two curves mirror each other about cx, going from the lower point up to the notch and
    // back down again.
    cairo_curve_to(cr, cx - 30, cy + 4, cx - 26, cy - 22, cx, cy - 10);
    cairo_curve_to(cr, cx + 26, cy - 22, cx + 30, cy + 4, cx, cy + 24);
    cairo_close_path(cr);
    // Filling uses up the path, so a copy is kept for the gold outline that follows.
    cairo_path_t* heart = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 6, 2, cx, cy, 30);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.62, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0.5, kCarnelian.r, kCarnelian.g, kCarnelian.b);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.06, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, heart);
    GoldStroke(cr, 3);
    cairo_path_destroy(heart);
    Glow(cr, cx - 8, cy - 5, 9, Rgb(255, 255, 255), 0.7);
    // The gold bail it hangs from, and a turquoise bead below.
    cairo_arc(cr, cx, cy - 16, 5, 0, 2 * kPi);
    GoldStroke(cr, 2.2);
    cairo_arc(cr, cx, cy + 31, 4.5, 0, 2 * kPi);
    Source(cr, pal::kTurquoise);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1.2);
    if (st != kPressed) Sparkle(cr, cx + 18, cy - 16, 10, Rgb(255, 250, 230), 4, 20, 1);
    PressedShade(cr, st, kLifeSize.w, kLifeSize.h);
}

// A glass bottle of glowing mana with a gold neck and a cork; also the
// gamble box's mana icon.
void ManaBottle(cairo_t* cr, double cx, double base, double s, bool glow) {
    if (glow) Glow(cr, cx, base - 30 * s, 44 * s, Rgb(150, 210, 255), 0.7);
    const double bodyr = 24 * s, neck = 10 * s;
    const double bcy = base - bodyr;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - neck / 2, base - 2 * bodyr - 14 * s);
    cairo_line_to(cr, cx - neck / 2, base - 2 * bodyr + 4 * s);
    // Sweeps the long way round, from the left of the neck down under the body and up to its
    // right. The 0.22 radians left open on each side of the top span about 5.2 units against half
    // a neck of 5, so the body meets the neck nearly without a step.
    cairo_arc_negative(cr, cx, bcy, bodyr, -kPi / 2 - 0.22, -kPi / 2 + 0.22 - 2 * kPi);
    cairo_line_to(cr, cx + neck / 2, base - 2 * bodyr - 14 * s);
    cairo_close_path(cr);
    cairo_path_t* glass = cairo_copy_path(cr);
    cairo_set_source_rgba(cr, 0.08, 0.12, 0.26, 0.8);
    cairo_fill(cr);
    // The mana inside, brightest at its surface.
    cairo_save(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    // The surface lies 0.35 of a radius above the middle, which fills the round body to about two
    // thirds of its height. The liquid is a plain rectangle and the clip to the glass gives it its
    // shape.
    const double level = bcy - bodyr * 0.35;
    cairo_rectangle(cr, cx - bodyr, level, 2 * bodyr, base - level);
    cairo_pattern_t* m = cairo_pattern_create_linear(0, level, 0, base);
    cairo_pattern_add_color_stop_rgb(m, 0, 0.55, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(m, 1, 0.1, 0.25, 0.85);
    cairo_set_source(cr, m);
    cairo_fill(cr);
    cairo_pattern_destroy(m);
    Glow(cr, cx, level + 8 * s, 18 * s, Rgb(210, 240, 255), 0.7);
    cairo_restore(cr);
    // Painted after the clip is lifted and over the mana, so the reflection seems to lie on the
    // glass. The first stop fades out by 0.4, and the last brings back a faint blue towards the
    // edge.
    cairo_pattern_t* hl = cairo_pattern_create_radial(cx - bodyr * 0.45, bcy - bodyr * 0.45, 1, cx, bcy, bodyr);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(hl, 0.4, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(hl, 1, 0.6, 0.8, 1, 0.3);
    cairo_append_path(cr, glass);
    cairo_set_source(cr, hl);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_append_path(cr, glass);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(glass);
    // Gold collar and cork.
    cairo_rectangle(cr, cx - neck / 2 - 2 * s, base - 2 * bodyr - 2 * s, neck + 4 * s, 5 * s);
    Source(cr, pal::kGold);
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1);
    RoundRect(cr, cx - neck / 2 + 0.5, base - 2 * bodyr - 22 * s, neck - 1, 9 * s, 2 * s);
    Source(cr, Rgb(170, 120, 70));
    cairo_fill(cr);
}

void ManaButton(cairo_t* cr, State st) {
    HoverGlow(cr, st, 76, 54, 50);
    // Only the bottle takes the sink; the glow and the sparkle keep their places.
    ManaBottle(cr, 76, 92 + Sink(st), 1.25, true);
    Sparkle(cr, 96, 26, 9, Rgb(220, 240, 255), 4, 10, st == kPressed ? 0.3 : 1);
    PressedShade(cr, st, kManaSize.w, kManaSize.h);
}

// A turquoise glazed jug brimming with water, drops running down its side.
void WaterJug(cairo_t* cr, State st) {
    const double cx = 76, base = 78 + Sink(st);
    HoverGlow(cr, st, cx, 44, 48);
    cairo_move_to(cr, cx - 12, base - 60);
    cairo_curve_to(cr, cx - 12, base - 50, cx - 30, base - 44, cx - 28, base - 24);
    cairo_curve_to(cr, cx - 26, base - 6, cx - 14, base, cx, base);
    cairo_curve_to(cr, cx + 14, base, cx + 26, base - 6, cx + 28, base - 24);
    cairo_curve_to(cr, cx + 30, base - 44, cx + 12, base - 50, cx + 12, base - 60);
    cairo_close_path(cr);
    // The outline is needed three times, for the glaze, the shading and the gold line, so it is
    // copied before the first fill clears it.
    cairo_path_t* jug = cairo_copy_path(cr);
    StoneFill(cr, cx - 30, base - 62, 60, 62, pal::kTurquoise, pal::kTurquoiseDeep, 9, 5601, 0.2);
    cairo_append_path(cr, jug);
    // Both ends share the same y, so the shading runs only from left to right and makes the jug
    // look round, with light on the left and shade on the right.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 30, 0, cx + 30, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, jug);
    GoldStroke(cr, 1.8);
    cairo_path_destroy(jug);
    // A glazed band and the handle.
    cairo_move_to(cr, cx - 27, base - 30);
    cairo_curve_to(cr, cx - 10, base - 26, cx + 10, base - 26, cx + 27, base - 30);
    Source(cr, pal::kIvory);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 12, base - 54);
    cairo_curve_to(cr, cx + 40, base - 56, cx + 42, base - 30, cx + 26, base - 22);
    Source(cr, pal::kTurquoiseDeep);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Water at the brim and drops.
    cairo_save(cr);
    cairo_translate(cr, cx, base - 60);
    // The ellipse is 12 to each side, the half width of the jug's mouth, and is painted after the
    // gold outline so that the water covers the line across the opening.
    cairo_scale(cr, 12, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Rgb(150, 220, 255));
    cairo_fill(cr);
    // The first drop runs down the jug itself; the other two, 34 and 36 from the middle, are
    // beyond its widest part and fall free.
    for (const Pt& d : {Pt{cx - 20, base - 46}, Pt{cx - 34, base - 20}, Pt{cx + 36, base - 8}}) {
        cairo_move_to(cr, d.x, d.y - 6);
        cairo_curve_to(cr, d.x + 4, d.y, d.x + 4, d.y + 4, d.x, d.y + 4);
        cairo_curve_to(cr, d.x - 4, d.y + 4, d.x - 4, d.y, d.x, d.y - 6);
        Source(cr, Rgb(120, 200, 250));
        cairo_fill(cr);
        Glow(cr, d.x - 1, d.y, 2.5, Rgb(255, 255, 255), 0.8);
    }
    PressedShade(cr, st, kWaterSize.w, kWaterSize.h);
}

// A terracotta flask of green pesticide, a fleeing beetle beside it.
void PestFlask(cairo_t* cr, State st) {
    const double cx = 72, base = 80 + Sink(st);
    HoverGlow(cr, st, cx, 46, 48);
    cairo_move_to(cr, cx - 7, base - 66);
    cairo_line_to(cr, cx - 7, base - 52);
    cairo_curve_to(cr, cx - 26, base - 46, cx - 26, base - 4, cx - 16, base);
    cairo_line_to(cr, cx + 16, base);
    cairo_curve_to(cr, cx + 26, base - 4, cx + 26, base - 46, cx + 7, base - 52);
    cairo_line_to(cr, cx + 7, base - 66);
    cairo_close_path(cr);
    cairo_path_t* flask = cairo_copy_path(cr);
    StoneFill(cr, cx - 26, base - 66, 52, 66, pal::kTerracotta, Rgb(100, 44, 24), 8, 5701, 0.25);
    cairo_append_path(cr, flask);
    Sheen(cr, base - 66, base, Rgb(0, 0, 0), 0, 0.3);
    cairo_new_path(cr);
    // A green glazed label with a leaf.
    RoundRect(cr, cx - 16, base - 38, 32, 24, 5);
    Source(cr, Rgb(92, 170, 70));
    cairo_fill_preserve(cr);
    GoldStroke(cr, 1.2);
    cairo_move_to(cr, cx - 8, base - 20);
    cairo_curve_to(cr, cx - 8, base - 34, cx + 8, base - 34, cx + 9, base - 32);
    cairo_curve_to(cr, cx + 8, base - 22, cx - 2, base - 19, cx - 8, base - 20);
    Source(cr, Rgb(220, 245, 180));
    cairo_fill(cr);
    cairo_append_path(cr, flask);
    GoldStroke(cr, 1.6);
    cairo_path_destroy(flask);
    RoundRect(cr, cx - 6, base - 74, 12, 9, 2);
    Source(cr, Rgb(170, 120, 70));
    cairo_fill(cr);
    // A puff of green mist and a beetle turning away.
    for (int i = 0; i < 4; ++i) {
        // Each puff is further right, higher, larger and fainter than the one before: the radius
        // goes from 4 to 8.5 and the opacity from 0.35 to 0.17, so the mist seems to thin as it
        // drifts.
        cairo_arc(cr, cx + 18 + i * 7, base - 68 - i * 4, 4 + i * 1.5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.55, 0.85, 0.45, 0.35 - i * 0.06);
        cairo_fill(cr);
    }
    const double bx = cx + 38, by = base - 8;
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, Rgb(40, 30, 24));
    cairo_fill(cr);
    for (int leg = -1; leg <= 1; ++leg)
        for (int side = -1; side <= 1; side += 2) {
            // All six legs are added to one path and painted by the single stroke after the loops.
            // They start 4 from the beetle's middle line, within its body, so no gap shows where
            // they join.
            cairo_move_to(cr, bx + leg * 4, by + side * 4);
            cairo_line_to(cr, bx + leg * 5 + 2, by + side * 9);
        }
    cairo_set_source_rgba(cr, 0.16, 0.12, 0.1, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    PressedShade(cr, st, kPestsSize.w, kPestsSize.h);
}

// A cedar plaque with a lapis face and gold trim; light words go on it.
void BackButton(cairo_t* cr, State st) {
    const Size sz = kBackSize;
    const double m = 4, sink = Sink(st);
    // The extra 1.5 taken off the height is room for the sink: the plate spans 4 to 34.5 at rest
    // and 5.5 to 36 when pressed, keeping the 4 pixel margin either way. That margin also holds
    // the hover halo, whose widest ring reaches just to the image's left edge.
    const double x = m, y = m + sink, w = sz.w - 2 * m, h = sz.h - 2 * m - 1.5;
    if (st == kHovered) {
        for (int i = 4; i >= 1; --i) {
            RoundRect(cr, x - i, y - i, w + 2 * i, h + 2 * i, 12 + i);
            Source(cr, WithAlpha(pal::kGoldLight, 0.12));
            cairo_fill(cr);
        }
    } else {
        // The halo takes the place of this shadow when hovered. Taking the sink off again leaves
        // the shadow at 6.5 in both other states, so a pressed plate covers more of it.
        RoundRect(cr, x + 1, y + 2.5 - sink, w, h, 12);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    Col face = pal::kLapis;
    if (st == kHovered) face = Mix(face, Rgb(255, 255, 255), 0.15);
    if (st == kPressed) face = Mix(face, Rgb(0, 0, 0), 0.3);
    RoundRect(cr, x, y, w, h, 12);
    StoneFill(cr, x, y, w, h, face, pal::kLapisDeep, 10, 5801, 0.15);
    RoundRect(cr, x + 2, y + 2, w - 4, h - 4, 10);
    // Dark shading along the top makes the pressed plate look sunk, where the other states get a
    // light sheen that makes it look raised.
    if (st == kPressed) Sheen(cr, y, y + h * 0.5, Rgb(0, 0, 0), 0.45, 0);
    else Sheen(cr, y, y + h * 0.55, Rgb(255, 255, 255), st == kHovered ? 0.3 : 0.2, 0);
    // Drops any path still pending after the sheen, so the gold trim follows only the rectangle
    // built next.
    cairo_new_path(cr);
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 12);
    GoldStroke(cr, st == kHovered ? 3 : 2.4);
    for (double sx : {x + 13, x + w - 13}) Rosette(cr, sx, y + h / 2, 7, st == kPressed ? pal::kGoldDark : pal::kGold,
                                                   pal::kTurquoise);
}

// The gamble box's time icon: a small hourglass of gold and lapis.
void TimeIcon(cairo_t* cr) {
    const double cx = 25, top = 6, bottom = 66;
    Glow(cr, cx, 36, 26, Rgb(255, 230, 160), 0.6);
    cairo_move_to(cr, cx - 14, top + 6);
    cairo_curve_to(cr, cx - 14, top + 24, cx - 2, top + 26, cx - 2, 36);
    cairo_curve_to(cr, cx - 2, bottom - 26, cx - 14, bottom - 24, cx - 14, bottom - 6);
    cairo_line_to(cr, cx + 14, bottom - 6);
    cairo_curve_to(cr, cx + 14, bottom - 24, cx + 2, bottom - 26, cx + 2, 36);
    cairo_curve_to(cr, cx + 2, top + 26, cx + 14, top + 24, cx + 14, top + 6);
    cairo_close_path(cr);
    cairo_path_t* glass = cairo_copy_path(cr);
    cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, glass);
    cairo_clip(cr);
    // The sand is three plain rectangles trimmed to the curved glass by the clip: the lower heap,
    // the upper rest and a 2 pixel stream from 30 to 50 that overlaps both.
    cairo_rectangle(cr, cx - 14, 48, 28, 14);
    Source(cr, Rgb(236, 196, 110));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 14, 22, 28, 10);
    Source(cr, Rgb(236, 196, 110));
    cairo_fill(cr);
    // No colour is set here because cairo keeps its source after a fill, so the stream is painted
    // in the same sand colour.
    cairo_rectangle(cr, cx - 1, 30, 2, 20);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, glass);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(glass);
    // The two plates are drawn after the glass and meet its flat ends at 12 and 60; the posts then
    // run between those same lines.
    for (double y : {top, bottom - 6}) {
        RoundRect(cr, cx - 19, y, 38, 6, 2);
        StoneFill(cr, cx - 19, y, 38, 6, pal::kLapis, pal::kLapisDeep, 4, 5901, 0.2);
        RoundRect(cr, cx - 19, y, 38, 6, 2);
        GoldStroke(cr, 1.4);
    }
    for (double x : {cx - 16, cx + 16}) {
        cairo_move_to(cr, x, top + 6);
        cairo_line_to(cr, x, bottom - 6);
        GoldStroke(cr, 2);
    }
    Sparkle(cr, cx + 12, 18, 8, Rgb(255, 250, 220), 4, 15, 1);
}

using Painter = void (*)(cairo_t*, State);
// One row for a ware that has no levels: the middle part of its file name, its image size and its
// painter. Medallions and chests also need a level, which the Painter signature has no place for,
// so DefineRecipes wraps those in lambdas of their own.
struct Ware {
    const char* base;
    Size size;
    Painter paint;
};

}  // namespace

// Registers 102 images: the background, 72 medallions (8 spells, 3 levels, 3 states), 9 chests, 18
// for the six plain wares and 2 prize icons. Each entry pairs a path and a size with a function
// that draws on the canvas it is given.
void DefineRecipes(RecipeList& list) {
    list.Single(kDir + "02_frame.png", 800, 600, Frame);
    for (int s = 0; s < 8; ++s)
        for (int level = 1; level <= 3; ++level)
            for (int st = kDefault; st <= kPressed; ++st) {
                const Size sz = kSpellSize[level - 1];
                // The row number s serves both as the source of the file name and as the spell
                // number for the sign, so the table's first eight rows must follow the order
                // SpellSign expects. The names take the form 01_btn_, the row's image, _lv2 and
                // _hovered.png.
                list.Single(kDir + "01_btn_" + kShopSlotRows[s].image + "_lv" + std::to_string(level) +
                                kStateSuffix[st],
                            sz.w, sz.h,
                            [s, level, st](cairo_t* cr) { SpellMedallion(cr, s, level, static_cast<State>(st)); });
            }
    for (int level = 1; level <= 3; ++level)
        for (int st = kDefault; st <= kPressed; ++st)
            list.Single(kDir + "01_btn_treasure_lv" + std::to_string(level) + kStateSuffix[st], kTreasureSize.w,
                        kTreasureSize.h,
                        [level, st](cairo_t* cr) { TreasureChest(cr, level, static_cast<State>(st)); });
    const Ware wares[6] = {{"extralif", kLifeSize, WingedHeart}, {"gambox", kGambleSize, GambleCasket},
                           {"manabot", kManaSize, ManaButton},   {"water", kWaterSize, WaterJug},
                           {"pests", kPestsSize, PestFlask},     {"back", kBackSize, BackButton}};
    for (const Ware& w : wares)
        for (int st = kDefault; st <= kPressed; ++st) {
            // The function pointer is copied out so that the lambda holds it by value and does not
            // refer to the local table, which is gone once this function returns.
            const Painter paint = w.paint;
            list.Single(kDir + "01_btn_" + w.base + kStateSuffix[st], w.size.w, w.size.h,
                        [paint, st](cairo_t* cr) { paint(cr, static_cast<State>(st)); });
        }
    // The gamble box's prize icons, placed in the box under the outcome text.
    list.Single(kDlgDir + "gamble_mana.png", 60, 70, [](cairo_t* cr) { ManaBottle(cr, 30, 66, 0.78, true); });
    list.Single(kDlgDir + "gamble_time.png", 50, 72, TimeIcon);
}

}  // namespace assetgen
