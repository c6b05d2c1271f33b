// The tutorial's pointer arrow and the goddess of the gardens: her niche of
// lapis and gold and her three faces, pleased, unhappy and angry, each drawn
// inside the niche so the frame shows round it.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Hands the recipe list a gold pointer arrow and four portrait images, each with a path, a size
// and a function that paints it with cairo. The frame and the three faces share one canvas size
// and one outline function, which is what makes them line up when laid over each other. For a
// face, the mood is first turned into a set of colours and shape numbers, and the painters then
// work from back to front inside a clip: sky, hair, neck and head, crown, features. Each layer
// covers part of the one before, so their order is part of the picture.
const char* const kGroupName = "tutorial";

namespace {

// A std::string rather than a char pointer, so that adding a file name literal in DefineRecipes
// joins the two.
const std::string kGarden = ".\\images\\gui\\garden\\";
// The painters of hair, head, crown and features use literal coordinates, such as 100 for the
// centre line and 240 for the foot, so changing these sizes does not move or scale them.
constexpr int kFaceW = 200, kFaceH = 240;
// The niche's opening: the face fills it, the frame is drawn round it.
constexpr double kInL = 18, kInR = 182, kInTop = 22, kInBottom = 226, kArch = 64;

// A further mood would fall through to the angry colours in LookOf and the lightning in Sky, but
// not to the angry brow, iris and mouth in Features, which test for Angry by name. Extend all
// three together.
enum class Mood { Pleased, Unhappy, Angry };

// The arrow points right; the game turns it half round to point left.
void Arrow(cairo_t* cr) {
    // Symmetric about y = 24, the middle of the 48-high canvas registered below. The tip at x = 61
    // leaves room for the outline and for the shadow, whose tip lands at 62.5 of 64.
    const std::vector<Pt> shape = {{4, 17}, {36, 17}, {36, 5}, {61, 24}, {36, 43}, {36, 31}, {4, 31}};
    // The shadow goes down first, shifted inside a save and restore so that the arrow itself is
    // drawn unshifted over it.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2.5);
    PolyPath(cr, shape);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    PolyPath(cr, shape);
    // The gradient spans y 5 to 43, the full height of the arrowhead, so the narrower shaft shows
    // just its middle tones.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 43);
    cairo_pattern_add_color_stop_rgb(p, 0, pal::kGoldLight.r, pal::kGoldLight.g, pal::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, pal::kGold.r, pal::kGold.g, pal::kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::kGoldDark.r, pal::kGoldDark.g, pal::kGoldDark.b);
    cairo_set_source(cr, p);
    // Preserving the path lets the outline below reuse it. Cairo holds its own reference to the
    // source pattern, so ours can be released before the stroke.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, pal::kLapis);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A lapis inlay down the shaft, so the direction reads even when small.
    PolyPath(cr, {{9, 22}, {40, 22}, {40, 14}, {52, 24}, {40, 34}, {40, 26}, {9, 26}});
    Source(cr, WithAlpha(pal::kLapisDeep, 0.85));
    cairo_fill(cr);
    Sparkle(cr, 44, 18, 7, pal::kGoldLight, 4, 0, 0.8);
}

// A positive inset moves the outline outward: 16 takes the left side from 18 to 2 and the top from
// 22 to 6. With fresh false the outline is added to the current path as a second subpath, which
// Frame uses to cut the opening out of the band.
void NichePath(cairo_t* cr, double inset, bool fresh = true) {
    const double l = kInL - inset, r = kInR + inset, t = kInTop - inset, b = kInBottom + inset;
    if (fresh) cairo_new_path(cr);
    cairo_move_to(cr, l, b);
    cairo_line_to(cr, l, t + kArch);
    // Two mirrored curves meet at the top centre. Their control points there share the height t,
    // so the arch is level at its peak without a kink, and it leaves each side vertically.
    cairo_curve_to(cr, l, t + kArch * 0.2, kFaceW / 2.0 - 50, t, kFaceW / 2.0, t);
    cairo_curve_to(cr, kFaceW / 2.0 + 50, t, r, t + kArch * 0.2, r, t + kArch);
    cairo_line_to(cr, r, b);
    cairo_close_path(cr);
}

// Glow, inner points and lapis centre scale with r, while the outline stays 1 wide at any size.
// Frame and Crown both use it.
void EightPointStar(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 2.2, pal::kGoldLight, 0.6);
    PolyPath(cr, Star(8, cx, cy, r, r * 0.45, -90));
    Source(cr, pal::kGoldLight);
    cairo_fill_preserve(cr);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * kPi);
    Source(cr, pal::kLapis);
    cairo_fill(cr);
}

// The niche round her face: a lapis band between gold edges, studs and the star above.
void Frame(cairo_t* cr) {
    // Both outlines run the same way round, so the default winding rule would fill the opening
    // too. Even-odd leaves it empty. The rule is context state and is put back afterwards for
    // later fills.
    NichePath(cr, 16);
    NichePath(cr, 0, false);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    StoneFill(cr, 0, 0, kFaceW, kFaceH, pal::kLapis, pal::kLapisDeep, 9, 2811, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    NichePath(cr, 16);
    GoldStroke(cr, 3);
    NichePath(cr, 1);
    GoldStroke(cr, 2.5);
    // Studs land at y 96, 130, 164 and 198; the next, 232, is past the opening's foot at 226.
    // Their x of 10 and 190 is the middle of the 16-wide band.
    for (double y = kInTop + kArch + 10; y < kInBottom; y += 34) {
        Stud(cr, kInL - 8, y, 3);
        Stud(cr, kInR + 8, y, 3);
    }
    // A gold sill under the opening.
    RoundRect(cr, 2, kInBottom + 2, kFaceW - 4, 12, 4);
    // The sill runs from y 228 to 240, ending exactly at the canvas foot.
    StoneFill(cr, 2, kInBottom + 2, kFaceW - 4, 12, pal::kGold, pal::kGoldDark, 6, 2812, 0.2);
    RoundRect(cr, 2, kInBottom + 2, kFaceW - 4, 12, 4);
    GoldStroke(cr, 1.2);
    EightPointStar(cr, kFaceW / 2.0, 12, 11);
}

// LookOf fills this by position, so a field added or moved here must be matched in each of its
// return lines.
struct MoodLook {
    Col sky_in, sky_out;  // the light behind her
    Col skin, skin_shade;
    double brow_tilt;     // + inner ends raised (sorrow), - inner ends lowered (anger)
    // Y grows downward, so a positive value pushes the middle of the lips down and lifts the
    // corners.
    double mouth_curve;   // + smile, - frown
    double eye_open;      // 0..1
};

// The default label shares the angry case, so any value gets a complete look.
MoodLook LookOf(Mood m) {
    switch (m) {
        case Mood::Pleased:
            return {Rgb(255, 232, 150), Rgb(200, 130, 40), Rgb(226, 178, 124), Rgb(170, 118, 72), 0, 7, 1.0};
        case Mood::Unhappy:
            return {Rgb(150, 170, 200), Rgb(40, 52, 90), Rgb(196, 164, 132), Rgb(130, 104, 86), 5, -5, 0.65};
        case Mood::Angry:
        default:
            return {Rgb(255, 120, 50), Rgb(110, 16, 12), Rgb(214, 150, 110), Rgb(150, 80, 52), -6, -7, 0.8};
    }
}

// Paints the whole clip area, so Face must set the niche clip first or the sky would cover the
// canvas outside it.
void Sky(cairo_t* cr, const MoodLook& look, Mood m) {
    cairo_pattern_t* p = cairo_pattern_create_radial(kFaceW / 2.0, 110, 10, kFaceW / 2.0, 120, 150);
    cairo_pattern_add_color_stop_rgb(p, 0, look.sky_in.r, look.sky_in.g, look.sky_in.b);
    cairo_pattern_add_color_stop_rgb(p, 1, look.sky_out.r, look.sky_out.g, look.sky_out.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Each mood has its own fixed seed. The rain and the lightning draw from it; the rays are
    // plain geometry.
    Rng rng(m == Mood::Pleased ? 11 : m == Mood::Unhappy ? 12 : 13);
    if (m == Mood::Pleased) {
        // Rays of favour.
        for (int i = 0; i < 16; ++i) {
            // Sixteen rays, 22.5 degrees apart and 0.12 radians wide. Their length of 200 exceeds
            // the 150 or so to the farthest corner of the opening, so the clip ends them rather
            // than their own edge.
            const double a = i * kPi / 8 + 0.1;
            cairo_move_to(cr, kFaceW / 2.0, 100);
            cairo_line_to(cr, kFaceW / 2.0 + 200 * std::cos(a - 0.06), 100 + 200 * std::sin(a - 0.06));
            cairo_line_to(cr, kFaceW / 2.0 + 200 * std::cos(a + 0.06), 100 + 200 * std::sin(a + 0.06));
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.18);
            cairo_fill(cr);
        }
    } else if (m == Mood::Unhappy) {
        // Falling rain.
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 40; ++i) {
            // x is drawn before y; swapping them would change the whole pattern of rain.
            const double x = rng.Range(0, kFaceW), y = rng.Range(0, kFaceH);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 3, y + 12);
            cairo_set_source_rgba(cr, 0.85, 0.9, 1, 0.35);
            cairo_stroke(cr);
        }
    } else {
        // Forked lightning behind her.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        // Both bolts take from the same generator, left first, so a change in the number of steps
        // also reshapes the right one. Six steps of 24 carry each from y 30 to 174.
        for (int side = 0; side < 2; ++side) {
            double x = side ? 170 : 30, y = 30;
            cairo_move_to(cr, x, y);
            for (int k = 0; k < 6; ++k) {
                x += rng.Range(-14, 14);
                y += 24;
                cairo_line_to(cr, x, y);
            }
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}

// Drawn before the head, which then covers its middle and leaves hair at the sides. The shape runs
// to y 240 and the clip trims it at the opening's foot.
void Hair(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 92);
    cairo_curve_to(cr, 34, 140, 30, 200, 40, 240);
    cairo_line_to(cr, 160, 240);
    cairo_curve_to(cr, 170, 200, 166, 140, 148, 92);
    cairo_close_path(cr);
    StoneFill(cr, 0, 0, kFaceW, kFaceH, Rgb(30, 26, 46), Rgb(10, 8, 18), 5, 2820, 0.35);
    // Plaits with gold rings.
    for (double x : {46.0, 154.0}) {
        for (double y = 130; y < 232; y += 16) {
            // Shifts each plait 2 outward, to x 44 and 156. Seven beads fall between y 130 and
            // 226, and the gold ring drawn afterwards crosses the one at 178.
            cairo_arc(cr, x + (x < 100 ? -2 : 2), y, 6, 0, 2 * kPi);
            Source(cr, Rgb(24, 20, 36));
            cairo_fill(cr);
        }
        RoundRect(cr, x - 7, 178, 14, 5, 2);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    }
}

// The neck starts at y 160, above the chin at 174, so the oval painted later hides its top edge.
void FaceShape(cairo_t* cr, const MoodLook& look) {
    // Neck and collar.
    RoundRect(cr, 84, 160, 32, 40, 8);
    Source(cr, look.skin_shade);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 240);
    cairo_curve_to(cr, 50, 200, 150, 200, 156, 240);
    cairo_close_path(cr);
    Source(cr, look.skin);
    cairo_fill(cr);
    for (int row = 0; row < 3; ++row) {
        const double ry = 200 + row * 9;
        for (int i = 0; i < 11; ++i) {
            // t runs from -1 to 1 across a row, and 1 - t * t makes the row sag 6 in the middle.
            // In row 0 the end bead sits at (52, 204) and the middle one at (100, 210). Later rows
            // are wider by 6 on each side.
            const double t = (i - 5) / 5.0;
            const double x = 100 + t * (48 + row * 6), y = ry + 6 * (1 - t * t) + 4;
            cairo_arc(cr, x, y, 3.4, 0, 2 * kPi);
            Source(cr, (i + row) % 2 ? pal::kLapis : pal::kGold);
            cairo_fill(cr);
        }
    }
    // The face: an oval lit from the upper left.
    cairo_save(cr);
    // A unit circle scaled to 40 by 50 gives the oval, x 60 to 140 and y 74 to 174. Restoring
    // before the fill keeps the path but returns the gradient below to canvas coordinates.
    cairo_translate(cr, 100, 124);
    cairo_scale(cr, 40, 50);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(88, 108, 6, 100, 124, 56);
    // Cairo clamps channels at 1, so a skin channel above about 0.92 would be cut here and shift
    // the highlight's hue.
    cairo_pattern_add_color_stop_rgb(p, 0, look.skin.r * 1.08, look.skin.g * 1.08, look.skin.b * 1.08);
    cairo_pattern_add_color_stop_rgb(p, 1, look.skin_shade.r, look.skin_shade.g, look.skin_shade.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Earrings.
    for (double x : {59.0, 141.0}) {
        cairo_arc(cr, x, 142, 6, 0, 2 * kPi);
        Source(cr, pal::kGold);
        cairo_fill(cr);
        cairo_arc(cr, x, 142, 2.5, 0, 2 * kPi);
        Source(cr, pal::kLapis);
        cairo_fill(cr);
    }
}

// The horned crown: stacked gold horns rising to a lapis-studded top and her star.
void Crown(cairo_t* cr) {
    // Each tier is 13 high and the next starts at its top edge: bases at y 88, 75, 62 and 49, half
    // widths 46, 39, 32 and 25. The step in y must match the 13 in the path or gaps appear.
    for (int tier = 0; tier < 4; ++tier) {
        const double y = 88 - tier * 13, half = 46 - tier * 7;
        cairo_new_path(cr);
        cairo_move_to(cr, 100 - half, y);
        cairo_curve_to(cr, 100 - half - 10, y - 8, 100 - half - 2, y - 16, 100 - half + 8, y - 13);
        cairo_line_to(cr, 100 + half - 8, y - 13);
        cairo_curve_to(cr, 100 + half + 2, y - 16, 100 + half + 10, y - 8, 100 + half, y);
        cairo_close_path(cr);
        StoneFill(cr, 40, y - 20, 120, 24, pal::kGold, pal::kGoldDark, 5, 2830 + tier, 0.25);
        cairo_move_to(cr, 100 - half + 4, y - 3);
        cairo_line_to(cr, 100 + half - 4, y - 3);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Five studs from x 72 to 128, all on the lowest and widest tier.
    for (int i = -2; i <= 2; ++i) {
        cairo_arc(cr, 100 + i * 14, 82, 3, 0, 2 * kPi);
        Source(cr, pal::kLapis);
        cairo_fill(cr);
    }
    // With radius 12 the star's top reaches y 22, the very peak of the niche opening, so a larger
    // or higher star would be clipped.
    EightPointStar(cr, 100, 34, 12);
}

void Features(cairo_t* cr, const MoodLook& look, Mood m) {
    const Col kohl = Rgb(28, 20, 30);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = 100 + side * 16, ey = 118;
        // The brow: its inner end raised or lowered by the mood.
        const double inner_y = ey - 11 - look.brow_tilt, outer_y = ey - 12 + look.brow_tilt * 0.3;
        // Starts at the end nearer the nose; side mirrors the x offsets. A tilt of -6 puts the
        // inner end at y 113 and the outer at 104.2, a scowl; a tilt of 5 gives 102 and 107.5.
        cairo_move_to(cr, ex - side * 8, inner_y);
        cairo_curve_to(cr, ex, inner_y - 3, ex + side * 6, outer_y - 3, ex + side * 12, outer_y);
        Source(cr, kohl);
        cairo_set_line_width(cr, m == Mood::Angry ? 3.2 : 2.4);
        // The round cap is not undone, so the lash line, nose and mouth strokes get rounded ends
        // as well.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The eye: an almond, lined with kohl, a dark iris.
        const double open = 4.5 * look.eye_open;
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 10, ey);
        cairo_curve_to(cr, ex - 4, ey - open * 1.3, ex + 4, ey - open * 1.3, ex + 10, ey);
        cairo_curve_to(cr, ex + 4, ey + open, ex - 4, ey + open, ex - 10, ey);
        cairo_close_path(cr);
        Source(cr, pal::kIvory);
        cairo_fill_preserve(cr);
        // The iris is taller than the eye opening, so the lids must cut it. Save and restore bring
        // back the niche clip set by Face, which a clip reset here would lose.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_arc(cr, ex + (m == Mood::Unhappy ? 0 : 0), ey + (m == Mood::Unhappy ? 1.5 : 0), 4.2, 0, 2 * kPi);
        Source(cr, m == Mood::Angry ? Rgb(120, 30, 20) : Rgb(40, 60, 120));
        cairo_fill(cr);
        cairo_arc(cr, ex, ey, 1.8, 0, 2 * kPi);
        Source(cr, kohl);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 11, ey);
        cairo_curve_to(cr, ex - 4, ey - open * 1.3, ex + 4, ey - open * 1.3, ex + 13 * 1.0, ey - 1);
        Source(cr, kohl);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // One eye weeps, the one at x 116. This comes after the restore, since the eye's clip
        // would hide the tear.
        if (m == Mood::Unhappy && side == 1) {
            // A tear.
            cairo_move_to(cr, ex + 2, ey + 5);
            cairo_curve_to(cr, ex - 1, ey + 10, ex + 5, ey + 10, ex + 2, ey + 5);
            cairo_arc(cr, ex + 2, ey + 11, 2.4, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 0.75, 0.88, 1, 0.95);
            cairo_fill(cr);
        }
    }
    // Nose.
    cairo_move_to(cr, 100, 122);
    cairo_curve_to(cr, 98, 132, 96, 138, 100, 141);
    Source(cr, look.skin_shade);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Mouth: the curve tells the mood at a glance.
    const double my = 153, c = look.mouth_curve;
    // The corners move against the curve by 0.3 of it. For 7 they sit at y 150.9 and the middle at
    // about 157.7, a smile; for -5 they sit at 154.5 with the middle near 149.6.
    cairo_move_to(cr, 88, my - c * 0.3);
    cairo_curve_to(cr, 94, my + c, 106, my + c, 112, my - c * 0.3);
    if (m == Mood::Angry) {
        // The angry mouth returns along a second curve with control points 4 lower, giving an open
        // shape about 3 high in the middle, filled instead of stroked.
        cairo_curve_to(cr, 106, my + c + 4, 94, my + c + 4, 88, my - c * 0.3);
        cairo_close_path(cr);
        Source(cr, Rgb(90, 20, 24));
        cairo_fill(cr);
    } else {
        Source(cr, Rgb(150, 50, 50));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    if (m == Mood::Pleased) {
        for (int side = -1; side <= 1; side += 2) Glow(cr, 100 + side * 24, 140, 10, Rgb(240, 120, 110), 0.35);
    }
}

void Face(cairo_t* cr, Mood m) {
    const MoodLook look = LookOf(m);
    NichePath(cr, 0);
    cairo_clip(cr);
    Sky(cr, look, m);
    Hair(cr);
    FaceShape(cr, look);
    Crown(cr);
    Features(cr, look, m);
    // The lip below is 1 wide and centred 0.5 outside the opening, so it lies wholly beyond the
    // clip and would vanish if this came later.
    cairo_reset_clip(cr);
    // A thin gold lip on the opening so the face sits inside the niche.
    NichePath(cr, 0.5);
    Source(cr, WithAlpha(pal::kGoldDark, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// The sizes given here must agree with the coordinates in the painters, which do not scale to fit.
// Face takes a mood as well as the context, so small lambdas supply it.
void DefineRecipes(RecipeList& list) {
    list.Single(".\\images\\gui\\tutorial\\tut_arrow.png", 64, 48, Arrow);
    list.Single(kGarden + "g_ishtar_frame.png", kFaceW, kFaceH, Frame);
    list.Single(kGarden + "g_ishtar_happy.png", kFaceW, kFaceH, [](cairo_t* cr) { Face(cr, Mood::Pleased); });
    list.Single(kGarden + "g_ishtar_unhappy.png", kFaceW, kFaceH, [](cairo_t* cr) { Face(cr, Mood::Unhappy); });
    list.Single(kGarden + "g_ishtar_angry.png", kFaceW, kFaceH, [](cairo_t* cr) { Face(cr, Mood::Angry); });
}

}  // namespace assetgen
