// The pieces: seven cut gems (each with its own silhouette as well as hue, so
// colour-blind players can tell them apart), their halos, the special pieces
// and the overlays that mark bombs, chains, frost and gold; plus tiles.txt.
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// The gem index used below runs 0 to 6 and ties three things together: the row in kGems, the
// outline chosen in GemOutline, and the number in the file names gem0.png to gem6.png and
// halo0.png to halo6.png. Reordering one means reordering the others.
const char* const kGroupName = "pieces";

namespace {

// Three tones of one stone. DrawGem hands all three to FacetedGem, DrawHalo mixes base with light,
// and Multicolor paints its wedges with base, so a changed colour shows up in the gem, its halo
// and the multicolour piece together.
struct GemLook {
    Col dark, base, light;
};

// Index = gem colour - 1. Hues follow the tints the effects use for each colour.
const GemLook kGems[7] = {
    {Rgb(120, 124, 150), Rgb(224, 226, 238), Rgb(255, 255, 255)},  // pearl moonstone, round
    {Rgb(100, 22, 8), Rgb(196, 62, 26), Rgb(255, 150, 100)},        // carnelian, square
    {Rgb(140, 72, 4), Rgb(236, 148, 20), Rgb(255, 222, 120)},       // amber, hexagon
    {Rgb(160, 130, 0), Rgb(246, 226, 30), Rgb(255, 255, 190)},      // citrine, triangle
    {Rgb(16, 96, 34), Rgb(56, 188, 70), Rgb(176, 255, 160)},        // emerald, tall diamond
    {Rgb(8, 48, 136), Rgb(30, 128, 236), Rgb(160, 214, 255)},       // lapis-blue sapphire, drop
    {Rgb(84, 12, 112), Rgb(168, 48, 200), Rgb(236, 170, 255)},      // amethyst, star
};

// Returns the corner points of a gem as a polygon around (cx, cy), in order round the edge.
// DrawGem uses it for the shadow, the stone and the clip of the sweeping light, so all three keep
// the same silhouette. Any index outside 0 to 5 gets the star.
std::vector<Pt> GemOutline(int gem, double cx, double cy) {
    switch (gem) {
        case 0: return Regular(14, cx, cy, 21.5, -90);
        case 1: {
            // Cushion: a square with its corners cut a little.
            const double r = 19.5, c = 5;
            // Two points per corner, each c away from where the true corner would be. With the
            // centre at 28 the square spans 8.5 to 47.5, and the top left cut runs between (8.5,
            // 13.5) and (13.5, 8.5).
            return {{cx - r + c, cy - r}, {cx + r - c, cy - r}, {cx + r, cy - r + c}, {cx + r, cy + r - c},
                    {cx + r - c, cy + r}, {cx - r + c, cy + r}, {cx - r, cy + r - c}, {cx - r, cy - r + c}};
        }
        case 2: return Regular(6, cx, cy, 23, 0);
        case 3: {
            auto t = Regular(3, cx, cy + 3, 26.5, -90);
            // Soften the tips so the triangle keeps its weight at small sizes.
            std::vector<Pt> out;
            // Each edge gives two points, at 10% and 90% of its length, so three edges make six
            // points. The short step from one edge's 90% point to the next edge's 10% point is
            // what cuts the tip off.
            for (int i = 0; i < 3; ++i) {
                const Pt a = t[i], b = t[(i + 1) % 3];
                out.push_back({a.x + (b.x - a.x) * 0.1, a.y + (b.y - a.y) * 0.1});
                out.push_back({a.x + (b.x - a.x) * 0.9, a.y + (b.y - a.y) * 0.9});
            }
            return out;
        }
        // 50 high and 34 wide. A straight edge from the top to the side would pass about 11.8
        // above the centre at x = 9; the point sits at 9 instead, so the four long sides bend
        // slightly inwards.
        case 4: return {{cx, cy - 25}, {cx + 9, cy - 9}, {cx + 17, cy}, {cx + 9, cy + 9},
                        {cx, cy + 25}, {cx - 9, cy + 9}, {cx - 17, cy}, {cx - 9, cy - 9}};
        case 5: {
            std::vector<Pt> out;
            for (int i = 0; i < 16; ++i) {
                // t stays below a full turn, which keeps sin(t / 2) from going negative; pow with
                // the exponent 0.9 would give NaN for a negative base. At i = 0 the point is the
                // tip, about 21 above the centre; at i = 5 the drop is widest, about 14.5 out and
                // 9.5 below the centre; at i = 8 it ends about 23 below.
                const double t = 2 * kPi * i / 16;
                // Teardrop, point up.
                const double x = 18.5 * std::sin(t) * std::pow(std::sin(t / 2), 0.9);
                const double y = -24 * std::cos(t) * 0.92;
                out.push_back({cx + x, cy + y + 1});
            }
            return out;
        }
        default: return Star(5, cx, cy + 1.5, 25, 12.5, -90);
    }
}

// Frame 0 is the stone at rest, and the later frames draw that same stone and add the twinkle on
// top. The strip holds 32 frames of 56 by 56, hence the centre at 28.
void DrawGem(cairo_t* cr, int gem, int frame) {
    const double cx = 28, cy = 28;
    const GemLook& g = kGems[gem];
    // Gentle shadow under the stone.
    cairo_save(cr);
    // The outline is built after the shift, so only the shadow moves by (1.5, 2.5). The restore
    // must come before the stone is drawn, or the stone would be shifted as well.
    cairo_translate(cr, 1.5, 2.5);
    PolyPath(cr, GemOutline(gem, cx, cy));
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    const auto outline = GemOutline(gem, cx, cy);
    FacetedGem(cr, outline, {cx, cy}, g.dark, g.base, g.light, gem == 6 ? 0.42 : 0.52);
    // Frame 0 leaves here without any light effect. For frames 1 to 31 the progress t below then
    // runs from exactly 0 to exactly 1.
    if (frame == 0) return;
    // Twinkle: a band of light sweeps across and a star flares on the crown.
    const double t = (frame - 1) / 30.0;
    cairo_save(cr);
    PolyPath(cr, outline);
    // Keeps the light band inside the stone, since the paint below would otherwise cover the whole
    // cell. A cairo clip can only be narrowed, so the surrounding save and restore are the way
    // back to the full cell for the sparkle, which may reach past the outline.
    cairo_clip(cr);
    // The middle of the band crosses the gem's centre height at x = 28 + pos, so it travels from
    // -2 to 58. The gradient runs diagonally, which slants the band, and its end stops have zero
    // alpha, so the paint leaves the rest of the stone as it was.
    const double pos = -30 + t * 60;
    cairo_pattern_t* band = cairo_pattern_create_linear(cx + pos - 12, cy - 12, cx + pos + 12, cy + 12);
    cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    // Half a sine wave: 0 at frame 1, 1 at frame 16, 0 again at frame 31. It drives both the size,
    // which goes from 4 to 16 and back, and the last argument of Sparkle, so the star does not pop
    // in or out.
    const double flare = std::sin(kPi * t);
    Sparkle(cr, cx - 8, cy - 10, 4 + 12 * flare, Rgb(255, 255, 255), 4, 45 * t, flare);
}

// Centred in a 64 by 64 cell with radius 31, which leaves one pixel to the edge so the glow is not
// cut off in a visible straight line.
void DrawHalo(cairo_t* cr, int gem) {
    Glow(cr, 32, 32, 31, Mix(kGems[gem].base, kGems[gem].light, 0.4), 0.95);
}

// A metal disc seen at an angle: `spin` 0..1 turns it once around its vertical axis.
void Coin(cairo_t* cr, double cx, double cy, double r, double spin, Col rim, Col face, Col inlay, bool big) {
    // The turn is faked by squeezing the disc sideways. Spin 0 gives the full width, 0.25 is edge
    // on and 0.5 is full width again, so the coin shows its face twice per turn. The floor of 0.08
    // keeps a thin sliver visible (a radius of 19 becomes about 1.5) and keeps cairo_scale from
    // getting a zero factor, which would put the context into an error state.
    const double sx = std::max(0.08, std::fabs(std::cos(spin * 2 * kPi)));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, 1);
    // The shadow's offset lies in the squeezed space too, so its sideways part shrinks with the
    // coin while the 2.5 downwards stays.
    cairo_arc(cr, 1.5, 2.5, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_linear(-r, -r, r, r);
    cairo_pattern_add_color_stop_rgb(p, 0, face.r, face.g, face.b);
    cairo_pattern_add_color_stop_rgb(p, 1, rim.r, rim.g, rim.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 0, 0, r - 1, 0, 2 * kPi);
    Source(cr, Mix(rim, Rgb(0, 0, 0), 0.4));
    // Stroked while the scale is still in force, so the rim line thins at the left and right as
    // the coin turns, as a real edge would.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.74, 0, 2 * kPi);
    Source(cr, WithAlpha(Mix(face, Rgb(255, 255, 255), 0.5), 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (big) {
        PolyPath(cr, Star(8, 0, 0, r * 0.6, r * 0.28, -90));
        Source(cr, inlay);
        cairo_fill(cr);
    } else {
        PolyPath(cr, Regular(4, 0, 0, r * 0.36, 45));
        Source(cr, inlay);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Drawn after the restore so the sparkle itself is not squeezed, which is why sx is applied by
    // hand to its position and size. It shows only while the coin is more than half open: in a
    // 32-frame turn it is there at frame 5 (sx about 0.56) and gone at frame 6 (about 0.38).
    if (sx > 0.5) Sparkle(cr, cx - r * 0.4 * sx, cy - r * 0.4, r * 0.5 * sx, Rgb(255, 255, 240), 4, 0, sx - 0.4);
}

void Multicolor(cairo_t* cr, int f) {
    const double cx = 24, cy = 24, r = 19;
    cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    // Seven wedges in the seven gem colours, turning.
    for (int i = 0; i < 7; ++i) {
        // Wedge i starts i sevenths of a turn round, and f adds a whole turn over 32 frames, so
        // the frame after the last would equal frame 0 and the strip loops without a jump.
        const double a0 = (f / 32.0 + i / 7.0) * 2 * kPi, a1 = a0 + 2 * kPi / 7;
        // Starting at the centre makes cairo_arc add a straight line out to the start of the arc;
        // closing the path adds the line back, which gives the pie slice.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        Source(cr, kGems[i].base);
        cairo_fill(cr);
    }
    // One gradient shades the flat wedges into a ball: white near the upper left, almost clear at
    // 0.45, then darkening to black at the rim. It has to come after all the wedges and before the
    // gold ring.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 7, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    GoldStroke(cr, 2.6);
    // The sparkle turns 90 degrees over the 32 frames. That is two steps of an eight-pointed star,
    // so it ends looking as it began.
    Sparkle(cr, cx, cy, 9 + 3 * std::sin(f / 32.0 * 2 * kPi), Rgb(255, 255, 255), 8, f * 360.0 / 32 / 4, 1.0);
}

void Launcher(cairo_t* cr, int f) {
    const double cx = 24, cy = 24;
    // Runs between 0 and 1 once in 20 frames and drives the outer glow, the arrowheads and the
    // core together, so they swell in step.
    const double pulse = 0.5 + 0.5 * std::sin(f / 20.0 * 2 * kPi);
    Glow(cr, cx, cy, 23, Rgb(255, 150, 40), 0.5 + 0.3 * pulse);
    // Four bronze arrowheads: the rockets fly out along row and column.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The same right-pointing triangle is drawn four times, a quarter turn apart. Its tip lies
        // 20 to 22 from the centre, which with the outline still fits the 24 pixels to the cell
        // edge.
        cairo_rotate(cr, i * kPi / 2);
        const double out = 2 * pulse;
        cairo_move_to(cr, 20 + out, 0);
        cairo_line_to(cr, 10 + out, -7);
        cairo_line_to(cr, 10 + out, 7);
        cairo_close_path(cr);
        Source(cr, Rgb(240, 120, 40));
        cairo_fill_preserve(cr);
        Source(cr, Rgb(90, 30, 10));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A red-hot terracotta core: unlike the gold-and-lapis coin, it reads as fire.
    cairo_arc(cr, cx, cy, 11, 0, 2 * kPi);
    // The seed 11 does not depend on f, so the stone grain stays put from frame to frame instead
    // of flickering. The circle is set again afterwards because the outline needs a path of its
    // own.
    StoneFill(cr, cx - 11, cy - 11, 22, 22, Rgb(200, 60, 30), Rgb(90, 20, 10), 5, 11);
    cairo_arc(cr, cx, cy, 11, 0, 2 * kPi);
    Source(cr, Rgb(60, 20, 10));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Glow(cr, cx, cy, 9, Rgb(255, 200, 80), 0.7 + 0.3 * pulse);
}

void Golden(cairo_t* cr) {
    const double cx = 24, cy = 24;
    // The 22.5 degree start turns the octagon so that it rests on a flat side rather than on a
    // corner.
    auto outer = Regular(8, cx, cy, 21, 22.5);
    FacetedGem(cr, outer, {cx, cy}, pal::kGoldDark, pal::kGold, pal::kGoldLight, 0.55);
    // Star of the goddess stamped in the table.
    PolyPath(cr, Star(8, cx, cy, 9, 4, -90));
    Source(cr, WithAlpha(pal::kGoldDark, 0.75));
    cairo_fill(cr);
    Sparkle(cr, cx - 7, cy - 8, 8, Rgb(255, 255, 230), 4, 0, 0.9);
}

void Tar(cairo_t* cr, int f) {
    const double cx = 32, cy = 32;
    Glow(cr, cx, cy + 2, 30, Rgb(0, 0, 0), 0.6);
    // A glossy pitch blob with slow swirls.
    cairo_new_path(cr);
    // Runs to 48 inclusive, so the last point falls on the first and the close adds no visible
    // edge.
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * kPi * i / 48;
        // The radius is 23 with a five-lobed and a three-lobed wave on top, so it stays between
        // 19.6 and 26.4 and inside the 64-pixel cell. Only the five-lobed wave moves; its phase
        // advances by one full period in 64 frames, so the strip closes on itself.
        const double r = 23 + 2.2 * std::sin(a * 5 + f * 2 * kPi / 64) + 1.2 * std::sin(a * 3);
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cy - 9, 2, cx, cy, 26);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.32, 0.26, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.1, 0.08, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.02, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.2);
    for (int k = 0; k < 3; ++k) {
        // The three swirls lie at radii 8, 13 and 18, a third of a turn apart, and go round once
        // in 64 frames. Stroking each one inside the loop empties the path, so no line joins one
        // arc to the next.
        const double a0 = f * 2 * kPi / 64 + k * 2 * kPi / 3;
        cairo_arc(cr, cx, cy, 8 + k * 5, a0, a0 + 1.6);
        cairo_set_source_rgba(cr, 0.6, 0.5, 0.38, 0.35);
        cairo_stroke(cr);
    }
    Glow(cr, cx - 9, cy - 10, 7, Rgb(255, 240, 220), 0.55);
}

void BottomLine(cairo_t* cr, int f) {
    const double cx = 24, cy = 22;
    // Swings between -1 and 1 once in 32 frames and moves both the glow's strength and the chevron
    // under the jar.
    const double bob = std::sin(f / 32.0 * 2 * kPi);
    Glow(cr, cx, cy, 22, pal::kGoldLight, 0.35 + 0.15 * bob);
    // A terracotta jar with a gold band: the treasure to bring down.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, cy - 15);
    cairo_line_to(cr, cx + 6, cy - 15);
    cairo_curve_to(cr, cx + 6, cy - 10, cx + 16, cy - 8, cx + 15, cy + 3);
    cairo_curve_to(cr, cx + 14, cy + 12, cx + 8, cy + 15, cx, cy + 16);
    cairo_curve_to(cr, cx - 8, cy + 15, cx - 14, cy + 12, cx - 15, cy + 3);
    cairo_curve_to(cr, cx - 16, cy - 8, cx - 6, cy - 10, cx - 6, cy - 15);
    cairo_close_path(cr);
    // The outline is needed again after StoneFill, so it is copied here and appended for the
    // stroke. The copy belongs to this function and must be given back with cairo_path_destroy.
    cairo_path_t* jar = cairo_copy_path(cr);
    StoneFill(cr, cx - 16, cy - 16, 32, 33, pal::kTerracotta, Rgb(110, 48, 26), 6, 5, 0.2);
    cairo_append_path(cr, jar);
    cairo_set_source_rgba(cr, 0.2, 0.08, 0.03, 1);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_path_destroy(jar);
    cairo_rectangle(cr, cx - 14.5, cy - 1, 29, 4);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, cx - 9 + i * 6, cy + 1, 1.2, 0, 2 * kPi);
        Source(cr, pal::kTurquoise);
        cairo_fill(cr);
    }
    Glow(cr, cx - 6, cy - 6, 5, Rgb(255, 230, 200), 0.6);
    // Down chevron: this one leaves through the bottom.
    const double y = cy + 19 + 1.5 * bob;
    // The chevron's tip moves between 41.5 and 44.5; with the round ends of a 2.6 wide line it
    // still clears the bottom of the 48-pixel cell. A larger bob would need checking against that
    // edge.
    cairo_move_to(cr, cx - 7, y - 4);
    cairo_line_to(cr, cx, y + 2);
    cairo_line_to(cr, cx + 7, y - 4);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Source(cr, pal::kGoldLight);
    cairo_stroke(cr);
}

void Rocket(cairo_t* cr, int f) {
    const double cx = 24, cy = 24;
    // Three flickers in 20 frames. A whole number is needed here for the last frame to lead back
    // into the first.
    const double flick = 0.5 + 0.5 * std::sin(f / 20.0 * 2 * kPi * 3);
    Glow(cr, cx, cy, 23, Rgb(255, 110, 20), 0.7);
    Glow(cr, cx, cy, 15, Rgb(255, 200, 60), 0.8 + 0.2 * flick);
    // Seeded per frame, so the sparks jump from one frame to the next but come out the same on
    // each run of the generator.
    Rng rng(400 + f);
    for (int i = 0; i < 6; ++i)
        Glow(cr, cx + rng.Range(-12, 12), cy + rng.Range(-12, 12), rng.Range(3, 6), Rgb(255, 240, 160), 0.7);
    Sparkle(cr, cx, cy, 12, Rgb(255, 255, 220), 4, f * 9.0, 1.0);
}

void ManaBottle(cairo_t* cr, int f) {
    const double cx = 24, cy = 25;
    const double t = f / 32.0;
    Glow(cr, cx, cy + 4, 21, Rgb(90, 150, 255), 0.45 + 0.15 * std::sin(t * 2 * kPi));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, cy - 16);
    cairo_line_to(cr, cx + 4, cy - 16);
    cairo_line_to(cr, cx + 4, cy - 8);
    cairo_curve_to(cr, cx + 16, cy - 4, cx + 16, cy + 16, cx, cy + 16);
    cairo_curve_to(cr, cx - 16, cy + 16, cx - 16, cy - 4, cx - 4, cy - 8);
    cairo_close_path(cr);
    // One copy of the outline serves both the clip for the liquid and the final stroke, so the
    // liquid cannot stray from the drawn glass.
    cairo_path_t* bottle = cairo_copy_path(cr);
    cairo_set_source_rgba(cr, 0.75, 0.85, 1.0, 0.35);
    cairo_fill(cr);
    // Glowing liquid in the bowl, its surface rocking.
    cairo_save(cr);
    cairo_append_path(cr, bottle);
    cairo_clip(cr);
    const double lvl = cy - 1 + 1.5 * std::sin(t * 2 * kPi);
    // The two ends of the surface move in opposite directions, twice per strip, while lvl rises
    // and falls once. At frame 4 lvl is about 25.1, the left end about 27.1 and the right about
    // 23.1, and since y grows downwards the liquid leans to the right. The shape reaches below the
    // bottle on purpose; the clip trims it.
    cairo_move_to(cr, cx - 16, lvl + 2 * std::sin(t * 4 * kPi));
    cairo_line_to(cr, cx + 16, lvl - 2 * std::sin(t * 4 * kPi));
    cairo_line_to(cr, cx + 16, cy + 20);
    cairo_line_to(cr, cx - 16, cy + 20);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, lvl, 0, cy + 16);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.2, 0.75);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 3; ++i) {
        // Each bubble runs a third of a cycle apart from the next. It climbs 14 pixels while its
        // alpha falls from 0.8 to 0, so the wrap back to the bottom is not seen.
        const double bt = std::fmod(t + i / 3.0, 1.0);
        cairo_arc(cr, cx - 5 + i * 5, cy + 14 - bt * 14, 1.3, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.8 * (1 - bt));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The clip is gone by now, as it must be: inside it, the outer half of the 1.4 wide outline
    // would be cut away.
    cairo_append_path(cr, bottle);
    cairo_set_source_rgba(cr, 0.1, 0.15, 0.35, 1);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_path_destroy(bottle);
    cairo_rectangle(cr, cx - 5, cy - 20, 10, 5);
    Source(cr, pal::kBronze);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 5.5, cy - 11, 11, 2.5);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    Glow(cr, cx - 6, cy - 2, 5, Rgb(255, 255, 255), 0.6);
}

// Two pictures share one signature. With drop set it paints the water drop, ignores cap and
// returns early; otherwise it paints the jar, where cap colours the lid and the nozzle. Both use a
// 32-frame cycle and take their main colour from liquid.
void Flask(cairo_t* cr, int f, Col liquid, Col cap, bool drop) {
    const double cx = 24, cy = 25;
    const double t = f / 32.0;
    Glow(cr, cx, cy + 2, 21, Mix(liquid, Rgb(255, 255, 255), 0.3), 0.35 + 0.15 * std::sin(t * 2 * kPi));
    if (drop) {
        // A water drop: a clear droplet with a ripple.
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - 18);
        cairo_curve_to(cr, cx + 4, cy - 8, cx + 14, cy + 0, cx + 14, cy + 6);
        cairo_curve_to(cr, cx + 14, cy + 14, cx + 7, cy + 18, cx, cy + 18);
        cairo_curve_to(cr, cx - 7, cy + 18, cx - 14, cy + 14, cx - 14, cy + 6);
        cairo_curve_to(cr, cx - 14, cy + 0, cx - 4, cy - 8, cx, cy - 18);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - 14, cy - 18, cx + 14, cy + 18);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.92, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, liquid.r, liquid.g, liquid.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgba(cr, 0.05, 0.2, 0.45, 1);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // Runs from 0 to 1 twice per strip. The ring widens from 3 to 11 as it fades out: at frame
        // 8 the radius is 7 and the alpha 0.35.
        const double rip = std::fmod(t * 2, 1.0);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, 3 + rip * 8, 0, 2 * kPi);
        // The path outlives the restore but the squeeze does not, so the ellipse is stroked with
        // an even line width all round.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7 * (1 - rip));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Glow(cr, cx - 5, cy + 1, 5, Rgb(255, 255, 255), 0.8);
        return;
    }
    // A clay spray jar with a leaf badge.
    RoundRect(cr, cx - 11, cy - 10, 22, 26, 6);
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - 11, 0, cx + 11, 0);
    // The factor 1.2 can lift a channel above 1 for a bright liquid; cairo clamps it. The green
    // used for the pesticide, 170 of 255, becomes 0.8.
    cairo_pattern_add_color_stop_rgb(p, 0, liquid.r * 1.2, liquid.g * 1.2, liquid.b * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 1, liquid.r * 0.5, liquid.g * 0.5, liquid.b * 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_append_path(cr, body);
    cairo_set_source_rgba(cr, 0.08, 0.15, 0.05, 1);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_path_destroy(body);
    cairo_rectangle(cr, cx - 5, cy - 17, 10, 7);
    Source(cr, cap);
    cairo_fill(cr);
    cairo_rectangle(cr, cx + 5, cy - 16, 6, 3);
    Source(cr, cap);
    cairo_fill(cr);
    // Leaf with a bar through it: guards the garden against pests.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 3);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
    cairo_restore(cr);
    Source(cr, pal::kIvory);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 7, cy + 9);
    cairo_line_to(cr, cx + 7, cy - 3);
    cairo_set_line_width(cr, 2);
    Source(cr, Rgb(200, 40, 30));
    cairo_stroke(cr);
    // Two puffs per strip. Each one drifts 6 right and 3 up from the nozzle and grows from 2 to 6
    // while it fades to nothing, which hides the restart.
    const double puff = std::fmod(t * 2, 1.0);
    Glow(cr, cx + 13 + puff * 6, cy - 15 - puff * 3, 2 + puff * 4, Rgb(220, 255, 200), 0.8 * (1 - puff));
}

void Bomb(cairo_t* cr, int f) {
    // The ball sits below the middle of the 54-pixel cell to make room for the neck and the fuse,
    // whose burning end is at (44, 4).
    const double cx = 25, cy = 29;
    cairo_arc(cr, cx + 1.5, cy + 2, 17, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 17, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 6, 1, cx, cy, 18);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.5, 0.48);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.16, 0.14, 0.14);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.04, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, 17, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.9, 0.3, 0.1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx + 7, cy - 19, 8, 7);
    Source(cr, pal::kBronze);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 11, cy - 19);
    cairo_curve_to(cr, cx + 12, cy - 25, cx + 18, cy - 22, cx + 19, cy - 25);
    cairo_set_line_width(cr, 2);
    Source(cr, pal::kSandstone);
    cairo_stroke(cr);
    const double flick = 0.6 + 0.4 * std::sin(f * 2 * kPi / 10 * 3);
    Glow(cr, cx + 19, cy - 25, 9, Rgb(255, 140, 30), 0.9);
    Sparkle(cr, cx + 19, cy - 25, 6 + 3 * flick, Rgb(255, 240, 150), 6, f * 25.0, 1.0);
}

void Frozen(cairo_t* cr) {
    const double cx = 32, cy = 32;
    // Clear ice with frosted edges; the piece shows through the middle.
    RoundRect(cr, 6, 6, 52, 52, 9);
    // The ice is thinnest over the piece: alpha 0.18 out to radius 10, then rising. The middle of
    // a side is 26 from the centre and gets about 0.44, while the corners, nearly 37 away, come
    // close to 0.85.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 38);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.9, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.8, 0.93, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.99, 1, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    RoundRect(cr, 6, 6, 52, 52, 9);
    cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Rng rng(77);
    cairo_set_line_width(cr, 1.0);
    for (int i = 0; i < 9; ++i) {
        // The scratches start at least 14 from the centre, which leaves the piece in the middle
        // clear, and end at 30 with a slight twist of 0.2 radians.
        const double a = rng.Range(0, 2 * kPi), r0 = rng.Range(14, 20);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + 30 * std::cos(a + 0.2), cy + 30 * std::sin(a + 0.2));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_stroke(cr);
    }
    // Snow crystals at two corners make the state read at a glance.
    for (Pt c : {Pt{14, 14}, Pt{50, 50}}) {
        // Three lines through one point, 60 degrees apart, make six arms. They are gathered in one
        // path and stroked once.
        for (int k = 0; k < 3; ++k) {
            const double a = k * kPi / 3;
            cairo_move_to(cr, c.x - 6 * std::cos(a), c.y - 6 * std::sin(a));
            cairo_line_to(cr, c.x + 6 * std::cos(a), c.y + 6 * std::sin(a));
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    Glow(cr, 18, 16, 10, Rgb(255, 255, 255), 0.6);
}

// One chain link seen from the side, centred, long axis along x.
void Link(cairo_t* cr, double x, double y, double angle, double len, double thick, Col metal) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The shape is centred on the origin, so the rotation turns it about its own middle and (x, y)
    // is where that middle lands.
    RoundRect(cr, -len / 2, -len * 0.3, len, len * 0.6, len * 0.3);
    // The same path is stroked three times, widest first: a dark border, the metal, then a thin
    // highlight. In another order the wider strokes would cover the narrower ones.
    cairo_set_line_width(cr, thick + 1.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, thick);
    Source(cr, metal);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, thick * 0.35);
    Source(cr, Mix(metal, Rgb(255, 255, 255), 0.55));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Both chains share the ring of links and the running glint. The heavy one has thicker, greyer
// links and, as its extra, four padlocks; nothing crosses the middle, so the gem stays visible.
void Chain(cairo_t* cr, int f, bool heavy) {
    const double cx = 32, cy = 32;
    const Col iron = heavy ? Rgb(112, 106, 104) : Rgb(176, 150, 110);
    // A ring of links around the piece; the heavy one adds a crossing chain.
    const int links = 12;
    for (int i = 0; i < links; ++i) {
        const double a = 2 * kPi * i / links;
        // Adding a quarter turn to a lays each link along the ring instead of pointing outwards.
        // Centres are about 12.9 apart for links 12 long, so the stroke width closes the gaps.
        Link(cr, cx + 25 * std::cos(a), cy + 25 * std::sin(a), a + kPi / 2, 12, heavy ? 3.6 : 2.4, iron);
    }
    if (heavy) {
        // Four padlocks on the ring: heavier at a glance, while the gem keeps its outline.
        for (int i = 0; i < 4; ++i) {
            // The padlocks sit on the diagonals, halfway between two links, as the links stand at
            // multiples of 30 degrees.
            const double a = i * kPi / 2 + kPi / 4;
            const double px = cx + 25 * std::cos(a), py = cy + 25 * std::sin(a);
            // With y growing downwards, the arc from half a turn to a full turn is the upper half.
            // The shackle is drawn first so that the lock's body covers its ends.
            cairo_arc(cr, px, py - 3, 3.2, kPi, 2 * kPi);
            cairo_set_line_width(cr, 1.8);
            Source(cr, Rgb(70, 66, 64));
            cairo_stroke(cr);
            RoundRect(cr, px - 4.5, py - 3, 9, 8, 1.5);
            Source(cr, pal::kBronze);
            cairo_fill_preserve(cr);
            Source(cr, Rgb(50, 30, 10));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_arc(cr, px, py + 0.5, 1.1, 0, 2 * kPi);
            Source(cr, Rgb(30, 20, 10));
            cairo_fill(cr);
        }
    }
    // A glint runs around the ring.
    const double a = 2 * kPi * f / 32.0;
    Sparkle(cr, cx + 25 * std::cos(a), cy + 25 * std::sin(a), 7, Rgb(255, 255, 240), 4, 0, 0.9);
}

void FlowerLaser(cairo_t* cr, int f) {
    const double cx = 32, cy = 32;
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Each frame adds 4.5 degrees, so ten frames make 45, the distance between two of the
        // eight petals. The flower therefore loops without having to turn all the way round.
        cairo_rotate(cr, i * kPi / 4 + f * kPi / 40);
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 16, 0, 12, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 0.35, 0.55, 0.45);
        cairo_fill(cr);
    }
    Glow(cr, cx, cy, 14, Rgb(255, 200, 230), 0.9);
}

std::string TilesTxt() {
    std::string s = "; gem tile set: name=frame width,frame height,frames,frames per second\r\n";
    // Width, height and frame count repeat what DefineRecipes passes to Strip for the gems. Change
    // them in both places. At 30 frames per second the 32 frames last just over a second.
    for (int i = 0; i < 7; ++i) s += "Gem" + std::to_string(i) + "=56,56,32,30\r\n";
    s += "; shadows (unused)\r\n";
    for (int i = 0; i < 7; ++i) s += "ShadowGem" + std::to_string(i) + "=56,56,32,30\r\n";
    return s;
}

}  // namespace

// Ties each drawing function to its file, cell size and frame count. The count has to agree with
// the divisor inside the function, for example 64 for Tar and 20 for Launcher and Rocket, or the
// loop will jump. The other recipe sources define a function with this same signature, so only one
// of them can be linked into a program.
void DefineRecipes(RecipeList& list) {
    const std::string dir = ".\\images\\pieces\\";
    for (int g = 0; g < 7; ++g) {
        // g is captured by value, so each lambda keeps its own gem index whenever it is called,
        // even after the loop has moved on.
        list.Strip(dir + "gem" + std::to_string(g) + ".png", 56, 56, 32, [g](cairo_t* cr, int f) { DrawGem(cr, g, f); });
        list.Single(dir + "halo" + std::to_string(g) + ".png", 64, 64, [g](cairo_t* cr) { DrawHalo(cr, g); });
    }
    list.Text(dir + "tiles.txt", TilesTxt());
    list.Strip(dir + "multicolor.png", 48, 48, 32, Multicolor);
    list.Strip(dir + "launcher.png", 48, 48, 20, Launcher);
    list.Single(dir + "golden.png", 48, 48, Golden);
    list.Strip(dir + "tar.png", 64, 64, 64, Tar);
    list.Strip(dir + "bottom_line.png", 48, 48, 32, BottomLine);
    list.Strip(dir + "rocket.png", 48, 48, 20, Rocket);
    list.Strip(dir + "mana_bottle.png", 48, 48, 32, ManaBottle);
    // The small silver coin and the larger gold one below share Coin; f / 32.0 gives one full turn
    // over the strip, and the last argument picks the stamp, a square here and an eight-pointed
    // star there.
    list.Strip(dir + "coin1.png", 48, 48, 32, [](cairo_t* cr, int f) {
        Coin(cr, 24, 24, 13, f / 32.0, Rgb(120, 120, 128), Rgb(230, 230, 238), Rgb(150, 70, 40), false);
    });
    list.Strip(dir + "coin2.png", 48, 48, 32, [](cairo_t* cr, int f) {
        Coin(cr, 24, 24, 19, f / 32.0, pal::kGoldDark, pal::kGoldLight, pal::kLapis, true);
    });
    list.Strip(dir + "pesticide.png", 48, 48, 32,
               [](cairo_t* cr, int f) { Flask(cr, f, Rgb(96, 170, 60), Rgb(180, 60, 40), false); });
    list.Strip(dir + "water.png", 48, 48, 32,
               [](cairo_t* cr, int f) { Flask(cr, f, Rgb(30, 110, 220), pal::kBronze, true); });
    list.Strip(dir + "pumpkinx9.png", 54, 54, 10, Bomb);
    // Loaded whole and drawn as one frame over the frozen piece.
    list.Single(dir + "frozen.png", 64, 64, Frozen);
    list.Strip(dir + "chain1.png", 64, 64, 32, [](cairo_t* cr, int f) { Chain(cr, f, false); });
    list.Strip(dir + "chain2.png", 64, 64, 32, [](cairo_t* cr, int f) { Chain(cr, f, true); });
    list.Strip(dir + "flower_laser.png", 64, 64, 10, FlowerLaser);
}

}  // namespace assetgen
