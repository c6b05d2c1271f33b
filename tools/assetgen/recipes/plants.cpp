// The garden's flowers: for each of the sixteen kinds a seven-frame strip
// (seedling, two growing, two in bloom, two wilting), its ground shadow, its
// hit mask (the silhouette) and its half-size footprint at the base; the
// no-planting marker and the tooltip's frame and rating icons. Every kind
// has its own build, leaf and bloom, so a garden reads at a glance.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Draws garden plant sprites with cairo from two tables: one row per kind and one per growth
// stage. DefineRecipes registers a callback for each image, and the callbacks for a kind share its
// table row. Picture sends a frame to Tree or Herb, and Herb builds leaves, stems and heads from
// the small shape helpers and BloomAt. Mask renders the same picture again and thresholds it, so
// it fits only because the random numbers start from fixed seeds. The shape helpers consume the
// path they build, so each one must be entered with an empty path.
const char* const kGroupName = "plants";

namespace {

const std::string kDir = ".\\images\\castles\\plants\\plant_";

enum class Leaf { Strap, Broad, Spiky, Oval, Grass };
enum class Bloom { Pompom, Daisy, Star5, Trumpet, Lotus, Rose, Globe, Ruffle, Cup, Iris, Tree };

// One row of the kind table. The rows are filled by position, so a new or moved field must be
// matched in each row of kKinds. Tree kinds leave spread and bloom_r at 0, because Tree doesn't
// read them, nor leaf and stems.
struct KindArt {
    const char* name;
    // The size of one frame in pixels, then the point (rx, ry) where the plant meets the ground.
    // Picture, shadow and footprint are all placed from that point, so moving it moves them
    // together.
    int w, h, rx, ry;
    Leaf leaf;
    Bloom bloom;
    Col petal, petal2, heart, leafc;
    // The stem count in open bloom. Herb draws up to two fewer in frame 1 and one more in the
    // fullest frame. Its number of foot leaves is also 5 plus this.
    int stems;
    double spread;  // degrees either side
    // Head radius at full growth. Herb scales it by 0.6 + 0.4 * grow, so at grow 0.74 a radius of
    // 15 becomes about 13.4.
    double bloom_r;
};

const KindArt kKinds[16] = {
    {"dahlia", 120, 117, 79, 103, Leaf::Oval, Bloom::Pompom, Rgb(212, 40, 120), Rgb(250, 140, 190), Rgb(250, 210, 80),
     Rgb(48, 110, 48), 4, 32, 15},
    {"gazania", 80, 81, 54, 73, Leaf::Strap, Bloom::Daisy, Rgb(250, 140, 20), Rgb(255, 210, 60), Rgb(60, 30, 20),
     Rgb(90, 130, 80), 3, 40, 10},
    {"hibiscus", 102, 100, 64, 86, Leaf::Broad, Bloom::Star5, Rgb(220, 30, 40), Rgb(255, 110, 100), Rgb(255, 230, 120),
     Rgb(30, 100, 45), 4, 36, 14},
    {"cherry", 633, 450, 392, 426, Leaf::Oval, Bloom::Tree, Rgb(245, 150, 190), Rgb(255, 210, 225), Rgb(200, 60, 110),
     Rgb(70, 120, 50), 1, 0, 0},
    {"daffodil", 90, 66, 57, 62, Leaf::Strap, Bloom::Trumpet, Rgb(255, 225, 60), Rgb(255, 160, 30), Rgb(255, 140, 20),
     Rgb(70, 140, 60), 4, 26, 9},
    {"hosta", 81, 100, 47, 76, Leaf::Broad, Bloom::Globe, Rgb(170, 140, 230), Rgb(210, 190, 250), Rgb(120, 90, 200),
     Rgb(110, 170, 90), 5, 60, 6},
    {"lily", 70, 80, 48, 76, Leaf::Strap, Bloom::Lotus, Rgb(250, 245, 240), Rgb(250, 190, 210), Rgb(240, 190, 60),
     Rgb(50, 120, 70), 2, 18, 13},
    {"zinnia", 120, 106, 89, 95, Leaf::Oval, Bloom::Daisy, Rgb(240, 70, 30), Rgb(255, 170, 60), Rgb(120, 60, 20),
     Rgb(60, 120, 40), 5, 38, 12},
    {"rose", 96, 104, 65, 93, Leaf::Oval, Bloom::Rose, Rgb(245, 130, 170), Rgb(255, 200, 215), Rgb(200, 70, 110),
     Rgb(40, 95, 45), 4, 30, 11},
    {"scolymus", 105, 105, 65, 86, Leaf::Spiky, Bloom::Globe, Rgb(150, 60, 200), Rgb(200, 130, 240), Rgb(90, 130, 110),
     Rgb(110, 150, 130), 3, 30, 12},
    {"carnation", 100, 100, 67, 85, Leaf::Grass, Bloom::Ruffle, Rgb(230, 40, 60), Rgb(255, 235, 235), Rgb(180, 20, 40),
     Rgb(100, 150, 150), 5, 28, 10},
    {"rose_red", 100, 90, 63, 81, Leaf::Oval, Bloom::Rose, Rgb(170, 10, 30), Rgb(220, 50, 60), Rgb(110, 0, 20),
     Rgb(35, 85, 40), 5, 42, 10},
    {"tulip", 110, 100, 78, 87, Leaf::Broad, Bloom::Cup, Rgb(235, 40, 60), Rgb(255, 220, 70), Rgb(120, 20, 30),
     Rgb(80, 140, 80), 4, 24, 11},
    {"cherry_white", 611, 400, 380, 383, Leaf::Oval, Bloom::Tree, Rgb(252, 250, 245), Rgb(255, 240, 200),
     Rgb(230, 190, 90), Rgb(60, 110, 55), 1, 0, 0},
    {"lily_yellow", 140, 112, 106, 97, Leaf::Strap, Bloom::Lotus, Rgb(255, 210, 40), Rgb(255, 140, 30),
     Rgb(200, 70, 20), Rgb(60, 125, 55), 3, 30, 15},
    {"3", 140, 107, 91, 94, Leaf::Strap, Bloom::Iris, Rgb(40, 70, 200), Rgb(110, 150, 255), Rgb(250, 200, 40),
     Rgb(60, 120, 90), 4, 34, 14},
};

// How a plant looks in one frame. Herb and Tree index kStages by frame without a check, so the
// table and the strip length of 7 in DefineRecipes must change together.
struct Stage {
    double grow;
    int bloom;  // 0 none, 1 buds, 2 open, 3 open, more of them
    // Both run from 0 to 1: droop scales the extra angle by which leaves, stems and heads fall
    // outward, and dry is the share of brown mixed into the colours.
    double droop, dry;
};
const Stage kStages[7] = {{0.26, 0, 0, 0},      {0.5, 0, 0, 0},        {0.74, 1, 0, 0},   {1.0, 2, 0, 0},
                          {1.0, 3, 0, 0},       {0.95, 2, 0.35, 0.5}, {0.85, 2, 0.85, 0.9}};

const Col kBrown = Rgb(140, 100, 45), kBrownDark = Rgb(95, 65, 35);

// A dry of 0 keeps the colour and 1 gives the brown. Callers often scale it first: petals use 0.8,
// so at the last stage's 0.9 they go 72 percent of the way and keep some hue.
Col Dry(Col c, double dry, Col to = kBrown) { return Mix(c, to, dry); }

void Fill(cairo_t* cr, Col c) {
    Source(cr, c);
    cairo_fill(cr);
}

// A pointed leaf from `at` along `angle` (degrees, 0 up, clockwise).
void LeafShape(cairo_t* cr, Pt at, double angle, double len, double width, Col c, Col vein) {
    // Everything up to the restore is in the leaf's own space, with the base at the origin and the
    // tip at (0, -len), so angle 0 points up and a positive angle leans right.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_move_to(cr, 0, 0);
    // The two curves mirror each other and are pulled towards their control points without
    // reaching them. The blade's half width therefore peaks at about two thirds of `width`.
    cairo_curve_to(cr, width, -len * 0.3, width * 0.8, -len * 0.75, 0, -len);
    cairo_curve_to(cr, -width * 0.8, -len * 0.75, -width, -len * 0.3, 0, 0);
    // The gradient runs across the blade. It is set while the rotation is active, so the shading
    // turns with the leaf.
    cairo_pattern_t* g = cairo_pattern_create_linear(-width, 0, width, 0);
    const Col d = Mix(c, Rgb(0, 0, 0), 0.3), l = Mix(c, Rgb(255, 255, 230), 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours. Without it
    // each leaf would leak a pattern.
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -len * 0.9);
    Source(cr, WithAlpha(vein, 0.6));
    cairo_set_line_width(cr, std::max(0.6, width * 0.12));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A spiky leaf: a run of teeth along both edges.
void SpikyLeaf(cairo_t* cr, Pt at, double angle, double len, double width, Col c) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_move_to(cr, 0, 0);
    const int teeth = 5;
    for (int side = 0; side < 2; ++side) {
        const double sgn = side == 0 ? 1 : -1;
        // One outline goes up the right edge and back down the left: t climbs from 0 to 1 on side
        // 0 and falls from 1 to 0 on side 1.
        for (int k = 0; k <= teeth; ++k) {
            const double t = side == 0 ? static_cast<double>(k) / teeth : 1.0 - static_cast<double>(k) / teeth;
            // The sine closes the leaf at both ends, and odd steps stick out while even ones cut
            // in. With five steps, t = 0.2 is a tooth on the right (0.76 of width) but a notch on
            // the left (0.35), so the edges are staggered rather than mirrored.
            const double wv = width * std::sin(t * kPi) * (k % 2 ? 1.3 : 0.6);
            cairo_line_to(cr, sgn * wv, -len * t);
        }
    }
    cairo_close_path(cr);
    Fill(cr, c);
    cairo_restore(cr);
}

// The point `len` away from base, using the same angles as the leaves and petals: 0 is up, and y
// is subtracted because it grows downward. Along({10, 50}, 90, 20) gives (30, 50).
Pt Along(Pt base, double angle, double len) {
    return {base.x + std::sin(angle * kPi / 180) * len, base.y - std::cos(angle * kPi / 180) * len};
}

// Both Bezier handles sit on `ctrl`, so the line is drawn strongly towards it but doesn't pass
// through it. The round cap hides the joint where stems meet, and it stays set on the context
// afterwards.
void StemLine(cairo_t* cr, Pt a, Pt ctrl, Pt b, double width, Col c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, ctrl.x, ctrl.y, ctrl.x, ctrl.y, b.x, b.y);
    Source(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Like a leaf but blunter: the upper handles lie level with the tip, which rounds it off. The
// gradient runs along the length, from a darkened `col` at the base to `tip` at the end.
void Petal(cairo_t* cr, Pt c, double angle, double len, double width, Col col, Col tip) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle * kPi / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width, -len * 0.35, width * 0.7, -len, 0, -len);
    cairo_curve_to(cr, -width * 0.7, -len, -width, -len * 0.35, 0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, -len);
    cairo_pattern_add_color_stop_rgb(g, 0, col.r * 0.8, col.g * 0.8, col.b * 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Disc(cairo_t* cr, Pt c, double r, Col col) {
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    // The small inner circle is shifted up and left by 0.3 r, which puts the highlight there and
    // makes the disc look like a ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x - r * 0.3, c.y - r * 0.3, r * 0.1, c.x, c.y, r);
    const Col l = Mix(col, Rgb(255, 255, 255), 0.35), d = Mix(col, Rgb(0, 0, 0), 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// One flower head at `c`, facing along `tilt` degrees; `open` 0 bud .. 1 open.
void BloomAt(cairo_t* cr, const KindArt& k, Pt c, double r, double tilt, double open, double dry, int seed) {
    const Col petal = Dry(k.petal, dry * 0.8), petal2 = Dry(k.petal2, dry * 0.8), heart = Dry(k.heart, dry * 0.6);
    // Only the rose draws from this generator. The seed comes from stem and frame, so its curls
    // differ from head to head yet repeat on each run.
    Rng rng(static_cast<std::uint64_t>(seed) * 31 + 7);
    if (open < 0.5) {
        // A closed bud: green sepals holding a tip of the petal colour.
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, tilt * kPi / 180);
        // The squash applies while the arc is being laid down. The path keeps its shape after the
        // restore, so the later fill gives a narrow upright oval turned by tilt.
        cairo_scale(cr, 0.6, 1.0);
        cairo_arc(cr, 0, 0, r * 0.55, 0, 2 * kPi);
        cairo_restore(cr);
        Fill(cr, petal);
        LeafShape(cr, {c.x, c.y + r * 0.4}, tilt - 25, r * 0.8, r * 0.25, Dry(k.leafc, dry), k.leafc);
        LeafShape(cr, {c.x, c.y + r * 0.4}, tilt + 25, r * 0.8, r * 0.25, Dry(k.leafc, dry), k.leafc);
        return;
    }
    // Wilted heads shrink: at dry 0.9 the factor is 0.73. Buds have already returned and are not
    // affected.
    const double shrink = 1.0 - 0.3 * dry;
    r *= shrink;
    switch (k.bloom) {
        case Bloom::Pompom:
            // The longest ring goes first so that the shorter ones lie on top. The rings hold 17,
            // 14, 11 and 8 petals, with lengths falling from 1.01 r to 0.35 r, and each is turned
            // 13 degrees from the next to avoid lining up.
            for (int ring = 3; ring >= 0; --ring) {
                const int n = 8 + ring * 3;
                for (int i = 0; i < n; ++i)
                    Petal(cr, c, tilt + i * 360.0 / n + ring * 13, r * (0.35 + ring * 0.22), r * 0.22,
                          Mix(petal, petal2, 1 - ring / 3.0), Mix(petal2, petal, ring / 4.0));
            }
            Disc(cr, c, r * 0.16, heart);
            break;
        case Bloom::Daisy: {
            // The count must stay even, or two petals with the same tip colour would meet where
            // the ring closes.
            const int n = 14;
            for (int i = 0; i < n; ++i)
                Petal(cr, c, tilt + i * 360.0 / n, r, r * 0.2, petal, i % 2 ? petal2 : petal);
            Disc(cr, c, r * 0.42, Mix(petal, Rgb(255, 250, 200), 0.4));
            Disc(cr, c, r * 0.3, heart);
            break;
        }
        case Bloom::Star5:
            for (int i = 0; i < 5; ++i) Petal(cr, c, tilt + i * 72, r, r * 0.62, petal, petal2);
            Disc(cr, c, r * 0.2, Mix(petal, Rgb(120, 0, 20), 0.5));
            StemLine(cr, c, Along(c, tilt + 20, r * 0.5), Along(c, tilt + 30, r * 0.95), r * 0.08, heart);
            Disc(cr, Along(c, tilt + 30, r * 0.95), r * 0.1, heart);
            break;
        case Bloom::Trumpet:
            for (int i = 0; i < 6; ++i) Petal(cr, c, tilt + i * 60 + 30, r, r * 0.45, petal, Mix(petal, Rgb(255, 255, 230), 0.4));
            Disc(cr, c, r * 0.45, petal2);
            Disc(cr, c, r * 0.25, heart);
            break;
        case Bloom::Lotus:
            // Seven petals fan from -72 to 72 degrees out of a point below the centre. The outer
            // ones are shorter: 1.1 r in the middle and 0.86 r at the ends.
            for (int i = -3; i <= 3; ++i)
                Petal(cr, {c.x, c.y + r * 0.35}, tilt + i * 24, r * (1.1 - std::abs(i) * 0.08), r * 0.32,
                      std::abs(i) % 2 ? petal2 : petal, petal);
            for (int i = 0; i < 6; ++i) Disc(cr, Along({c.x, c.y + r * 0.1}, tilt - 40 + i * 16, r * 0.35), r * 0.07, heart);
            break;
        case Bloom::Rose:
            Disc(cr, c, r, Mix(petal, Rgb(0, 0, 0), 0.15));
            for (int i = 0; i < 3; ++i) {
                // Three open arcs at 0.85, 0.6 and 0.35 r suggest rolled petals. The random start
                // takes up to 40 degrees off a sweep of 250, so no ring closes.
                cairo_arc(cr, c.x, c.y, r * (0.85 - i * 0.25), (i * 70 + rng.Range(0, 40)) * kPi / 180,
                          (i * 70 + 250) * kPi / 180);
                Source(cr, Mix(petal2, petal, i / 3.0));
                cairo_set_line_width(cr, r * 0.16);
                cairo_stroke(cr);
            }
            Disc(cr, c, r * 0.22, heart);
            break;
        case Bloom::Globe:
            // The leaf style picks between two quite different heads here, so giving a Globe kind
            // spiky leaves also changes its flower.
            if (k.leaf == Leaf::Spiky) {
                // A thistle head: a scaly green cup under a brush of petals.
                for (int i = 0; i < 16; ++i)
                    Petal(cr, {c.x, c.y - r * 0.2}, tilt - 70 + i * 9.3, r * 0.9, r * 0.09, petal, petal2);
                Disc(cr, {c.x, c.y + r * 0.25}, r * 0.5, Dry(k.heart, dry));
                for (int i = 0; i < 6; ++i) Petal(cr, {c.x, c.y + r * 0.7}, -60 + i * 24, r * 0.5, r * 0.12, k.leafc, k.heart);
            } else {
                // A flower spike: little bells up a stalk.
                for (int i = 0; i < 6; ++i) {
                    // The bells run from 2 r behind the centre to 1.75 r beyond it, shrinking from
                    // 0.75 r to 0.45 r and switching sides of the stalk.
                    const Pt b = Along(c, tilt, -r * 2 + i * r * 0.75);
                    Disc(cr, {b.x + (i % 2 ? r * 0.5 : -r * 0.5), b.y}, r * (0.75 - i * 0.06), i % 2 ? petal : petal2);
                }
            }
            break;
        case Bloom::Ruffle:
            // Eighteen steps of 20 degrees make a full turn. Each third disc takes the second
            // colour, and as 18 divides by 3 the pattern also holds across the join.
            for (int i = 0; i < 18; ++i) {
                const Pt p = Along(c, tilt + i * 20, r * 0.55);
                Disc(cr, p, r * 0.42, i % 3 ? petal : petal2);
            }
            Disc(cr, c, r * 0.45, Mix(petal, petal2, 0.5));
            break;
        case Bloom::Cup:
            for (int i = -1; i <= 1; ++i)
                Petal(cr, {c.x, c.y + r * 0.6}, tilt + i * 22, r * 1.3, r * 0.55, petal, i == 0 ? petal2 : petal);
            break;
        case Bloom::Iris:
            // Three layers in order: the broad outer petals, three paler ones turned 60 degrees
            // into the gaps, then thin streaks of the heart colour lying on the first set.
            for (int i = 0; i < 3; ++i) Petal(cr, c, tilt + 120 * i + 60, r * 0.95, r * 0.5, petal, petal2);
            for (int i = 0; i < 3; ++i) Petal(cr, c, tilt + 120 * i, r * 0.8, r * 0.35, petal2, Mix(petal2, Rgb(255, 255, 255), 0.4));
            for (int i = 0; i < 3; ++i) Petal(cr, c, tilt + 120 * i + 60, r * 0.45, r * 0.12, heart, heart);
            break;
        // Tree kinds go through Tree and draw their own blossom, so there is no single head to
        // paint.
        case Bloom::Tree: break;
    }
}

void Seedling(cairo_t* cr, const KindArt& k, Pt root, double size) {
    const Col leaf = k.leafc;
    StemLine(cr, root, {root.x, root.y - size * 0.5}, {root.x, root.y - size}, std::max(1.2, size * 0.1), Mix(leaf, kBrown, 0.3));
    LeafShape(cr, {root.x, root.y - size}, -60, size * 0.8, size * 0.32, leaf, Mix(leaf, Rgb(255, 255, 255), 0.3));
    LeafShape(cr, {root.x, root.y - size}, 60, size * 0.8, size * 0.32, leaf, Mix(leaf, Rgb(255, 255, 255), 0.3));
    // A ring of turned earth round the shoot.
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    // The arc is flattened into an ellipse to look like ground seen at a slant. It is painted
    // last, so the earth covers the foot of the stem.
    cairo_scale(cr, 1.0, 0.35);
    cairo_arc(cr, 0, 0, size * 0.8, 0, 2 * kPi);
    cairo_restore(cr);
    Fill(cr, WithAlpha(kBrownDark, 0.7));
}

void Herb(cairo_t* cr, const KindArt& k, int frame) {
    const Stage st = kStages[frame];
    const Pt root{static_cast<double>(k.rx), static_cast<double>(k.ry)};
    const double top_room = k.ry - 4;
    // Room to the nearer side edge, less a margin. For a width of 120 with the root at 79 it is 41
    // - 3 = 38.
    const double side_room = std::min<double>(k.rx, k.w - k.rx) - 3;
    if (frame == 0) {
        // The cap of 16 pixels decides for the present herbs: even the lowest root, at 62, would
        // allow 58 * 0.3 = 17.4.
        Seedling(cr, k, root, std::min(top_room * 0.3, 16.0));
        return;
    }
    // The seed leaves out the frame, so the same random offsets return in each frame and the plant
    // seems to grow rather than jump. The foot leaves always take the same number of draws, which
    // keeps the stems in step as well. An extra draw before or between them would reshape the
    // plant.
    Rng rng(static_cast<std::uint64_t>(k.w * 131 + k.h));
    const Col leaf = Dry(k.leafc, st.dry), leaf_light = Mix(leaf, Rgb(255, 255, 220), 0.3);
    const double bloom_r = k.bloom_r * (0.6 + 0.4 * st.grow);
    // Space for the head is taken off first, then the rest is scaled by growth. With a root at 103
    // and a radius of 15, a full-grown stem gets 99 - 15 = 84 pixels.
    const double stem_len = (top_room - bloom_r) * st.grow;
    // Leaves at the foot first, then stems with their heads.
    const int leaves = 5 + k.stems;
    for (int i = 0; i < leaves; ++i) {
        const double t = leaves == 1 ? 0.5 : static_cast<double>(i) / (leaves - 1);
        double ang = -70 + 140 * t + rng.Range(-8, 8);
        // Droop pushes each leaf further to the side it already leans to, up to about 30 degrees
        // at the last stage.
        ang += (ang < 0 ? -1 : 1) * st.droop * 35;
        // Leaf length follows the stem but is capped by the side room. With a stem of 84 and oval
        // leaves, 42 is cut to 38 * 1.1 = 41.8 before the random factor.
        const double len = std::min(stem_len * (k.leaf == Leaf::Grass || k.leaf == Leaf::Strap ? 0.8 : 0.5),
                                    side_room * 1.1) * rng.Range(0.8, 1.1);
        const double wid = k.leaf == Leaf::Broad ? len * 0.45 : k.leaf == Leaf::Oval ? len * 0.32
                           : k.leaf == Leaf::Spiky ? len * 0.28 : len * 0.12;
        if (k.leaf == Leaf::Spiky)
            SpikyLeaf(cr, root, ang, len, wid, leaf);
        else
            LeafShape(cr, root, ang, len, wid, i % 2 ? leaf : Mix(leaf, Rgb(0, 0, 0), 0.12), leaf_light);
    }
    // The growing frame has two stems fewer but at least one. A lone stem takes t = 0.5 below,
    // which centres it and avoids dividing by zero.
    const int stems = frame == 1 ? std::max(1, k.stems - 2) : k.stems + (st.bloom == 3 ? 1 : 0);
    for (int s = 0; s < stems; ++s) {
        const double t = stems == 1 ? 0.5 : static_cast<double>(s) / (stems - 1);
        double ang = (t - 0.5) * 2 * k.spread + rng.Range(-5, 5) + (st.bloom == 3 ? 4 : 0);
        const double len = stem_len * rng.Range(0.75, 1.0) * (s % 2 ? 0.88 : 1.0);
        // The upper half leans further out than the lower. At droop 0.85 the extra is 10 + 59.5
        // degrees, enough to make the head hang.
        const double bend = ang + (ang < 0 ? -1 : 1) * (10 + st.droop * 70);
        Pt mid = Along(root, ang * 0.6, len * 0.55);
        Pt tip = Along(mid, bend, len * 0.5);
        // Keeps the head inside the frame. std::clamp needs its low bound to be no larger than the
        // high one, so the head radius must stay at least a pixel below half the frame width.
        tip.x = std::clamp(tip.x, bloom_r + 1, k.w - bloom_r - 1);
        tip.y = std::max(tip.y, bloom_r + 1);
        StemLine(cr, root, mid, tip, std::max(1.2, k.w / 60.0), Mix(leaf, Rgb(0, 0, 0), 0.2));
        // A leaf along the stem.
        LeafShape(cr, mid, bend + (s % 2 ? 50 : -50), len * 0.3, len * 0.08 + 1, leaf, leaf_light);
        // The growing frame stops at stems and leaves. Skipping the head doesn't disturb the later
        // stems, because BloomAt has its own generator.
        if (frame == 1) continue;
        const double open = st.bloom >= 2 ? 1.0 : 0.3;
        BloomAt(cr, k, tip, bloom_r * (st.bloom >= 2 ? 1.0 : 0.7), bend * 0.4 + st.droop * 60 * (ang < 0 ? -1 : 1), open,
                st.dry, s + frame * 10);
    }
    // Fallen petals under a wilting plant.
    if (st.dry > 0) {
        // The count is cut to a whole number: dry 0.5 gives 3 petals and 0.9 gives 5.
        for (int i = 0; i < static_cast<int>(st.dry * 6); ++i)
            Disc(cr, {root.x + rng.Range(-side_room * 0.6, side_room * 0.6), root.y - rng.Range(0, 4)}, 1.6,
                 Dry(k.petal, 0.7));
    }
}

void Tree(cairo_t* cr, const KindArt& k, int frame) {
    const Stage st = kStages[frame];
    const Pt root{static_cast<double>(k.rx), static_cast<double>(k.ry)};
    // The young frames scale growth down further. With a root at 426, full height is 416, while
    // frame 1 gets 0.5 * 0.45 of it, about 94, and frame 2 about 215.
    const double height = (k.ry - 10) * (frame == 0 ? 0.18 : st.grow * (frame == 1 ? 0.45 : frame == 2 ? 0.7 : 1.0));
    const double trunk_w = std::max(3.0, height * 0.07);
    const Col bark = Mix(Rgb(105, 75, 50), kBrownDark, st.dry * 0.5);
    Rng rng(static_cast<std::uint64_t>(k.w));
    // Decided by colour, not by a flag: red and green must both exceed 0.97. 252 and 250 of 255
    // pass, while the pink kind's red of 245 is 0.96 and fails. Changing a petal colour can
    // therefore change the shape of the tree.
    const bool weeping = k.petal.r > 0.97 && k.petal.g > 0.97;  // the white kind hangs its branches
    // Trunk, leaning a little, then branches fanning out.
    const Pt crown = Along(root, -4, height * 0.45);
    cairo_move_to(cr, root.x - trunk_w, root.y);
    cairo_curve_to(cr, root.x - trunk_w * 0.6, root.y - height * 0.3, crown.x - trunk_w * 0.5, crown.y + 10, crown.x - trunk_w * 0.3, crown.y);
    cairo_line_to(cr, crown.x + trunk_w * 0.3, crown.y);
    cairo_curve_to(cr, crown.x + trunk_w * 0.5, crown.y + 10, root.x + trunk_w * 0.6, root.y - height * 0.3, root.x + trunk_w, root.y);
    cairo_close_path(cr);
    Fill(cr, bark);
    const int branches = frame == 0 ? 2 : 7;
    std::vector<Pt> tips;
    for (int b = 0; b < branches; ++b) {
        const double t = branches == 1 ? 0.5 : static_cast<double>(b) / (branches - 1);
        // Branches fan from -75 to 75 degrees around the crown with a little jitter, and droop
        // spreads the two halves apart.
        const double ang = -75 + 150 * t + rng.Range(-8, 8) + (st.droop * (t < 0.5 ? -25 : 25));
        const double len = height * rng.Range(0.3, 0.45) * (weeping ? 1.1 : 1.0);
        Pt mid = Along(crown, ang * 0.7, len * 0.5);
        Pt tip = Along(mid, ang + (weeping ? (ang < 0 ? -50 : 50) : 0) + st.droop * (ang < 0 ? -40 : 40), len * 0.55);
        tip.x = std::clamp(tip.x, 30.0, k.w - 30.0);
        // Holds the tips below the top of the frame and at least 20 pixels above the ground, so
        // hanging or drooping branches don't reach the soil.
        tip.y = std::clamp(tip.y, height * 0.16 + 8, root.y - 20);
        StemLine(cr, crown, mid, tip, trunk_w * 0.45, bark);
        tips.push_back(tip);
        // The bend of the branch is stored too, so seven branches give 14 cluster centres and the
        // inner crown is filled as well as its rim.
        tips.push_back(mid);
    }
    if (frame == 0) {
        for (const Pt& p : tips) LeafShape(cr, p, rng.Range(-60, 60), 14, 5, k.leafc, k.leafc);
        return;
    }
    // The crown: clusters of blossom (or, while young, leaf), thinning as it wilts.
    const double cluster_r = height * (weeping ? 0.08 : 0.09);
    const int per_tip = frame == 1 ? 3 : st.bloom == 1 ? 6 : st.bloom == 3 ? 14 : 11;
    // Wilting overrides the bloom count: 7 discs per centre at dry 0.5 and 3 at 0.9. The tests
    // must run from driest to least dry, or the last stage would stop at 7.
    const int keep = st.dry > 0.8 ? 3 : st.dry > 0.3 ? 7 : per_tip;
    for (const Pt& tip : tips) {
        for (int i = 0; i < keep; ++i) {
            const Pt c{tip.x + rng.Range(-cluster_r, cluster_r), tip.y + rng.Range(-cluster_r * 0.8, cluster_r * (weeping ? 1.4 : 0.6))};
            const double r = cluster_r * rng.Range(0.45, 0.8);
            // Frame 1 is all leaf; later each third disc is. Of 11 discs in open bloom, 3 are leaf
            // and 8 blossom.
            const bool leafy = frame == 1 || i % 3 == 2;
            Col base = leafy ? Dry(k.leafc, st.dry) : Dry(Mix(k.petal, k.petal2, rng.Real()), st.dry * 0.8);
            Disc(cr, c, r, base);
            // Small five-petalled flowers are added only from open bloom on. The bud stage keeps
            // plain coloured discs.
            if (!leafy && st.bloom >= 2) {
                for (int f = 0; f < 4; ++f) {
                    const Pt fp{c.x + rng.Range(-r * 0.7, r * 0.7), c.y + rng.Range(-r * 0.7, r * 0.7)};
                    for (int p = 0; p < 5; ++p) Petal(cr, fp, p * 72 + f * 17, r * 0.3, r * 0.16, Dry(k.petal2, st.dry), Dry(k.petal, st.dry));
                    Disc(cr, fp, r * 0.07, k.heart);
                }
            }
        }
    }
    if (st.dry > 0 || st.bloom == 3) {
        // Petals on the ground.
        for (int i = 0; i < 30; ++i)
            Disc(cr, {root.x + rng.Range(-height * 0.5, height * 0.5), root.y - rng.Range(0, 14)}, 2.5,
                 Dry(k.petal, st.dry));
    }
}

void Picture(cairo_t* cr, const KindArt& k, int frame) {
    if (k.bloom == Bloom::Tree)
        Tree(cr, k, frame);
    else
        Herb(cr, k, frame);
}

// Draws one frame on a fresh, transparent surface. The caller owns the result and must destroy it.
// The flush makes the pixels ready for direct reading.
cairo_surface_t* Rendered(const KindArt& k, int frame) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, k.w, k.h);
    cairo_t* c = cairo_create(s);
    Picture(c, k, frame);
    cairo_destroy(c);
    cairo_surface_flush(s);
    return s;
}

// The silhouette of the picture, opaque white where it shows.
void Mask(cairo_t* cr, const KindArt& k, int frame) {
    cairo_surface_t* pic = Rendered(k, frame);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, k.w, k.h);
    const unsigned char* src = cairo_image_surface_get_data(pic);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int ss = cairo_image_surface_get_stride(pic), ds = cairo_image_surface_get_stride(out);
    for (int y = 0; y < k.h; ++y)
        for (int x = 0; x < k.w; ++x) {
            // In ARGB32 a pixel is one native 32-bit word with alpha in the top byte, so the shift
            // works on either byte order. Alpha of 24 or less is dropped, which trims the faint
            // antialiased rim. Rows are stepped by stride, since they may be padded.
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(src + y * ss)[x];
            reinterpret_cast<std::uint32_t*>(dst + y * ds)[x] = (p >> 24) > 24 ? 0xFFFFFFFFu : 0u;
        }
    // Tells cairo that the pixels were changed behind its back. It must come before the surface is
    // used as a source, or stale contents could be painted.
    cairo_surface_mark_dirty(out);
    cairo_set_source_surface(cr, out, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(out);
    cairo_surface_destroy(pic);
}

// Half the width of the plant's foot at full size. Herbs take 17 percent of the frame width, held
// between 10 and 22: a width of 90 gives 15.3, and 140 is cut from 23.8 to 22.
double BaseHalfWidth(const KindArt& k) { return k.bloom == Bloom::Tree ? 34 : std::clamp(k.w * 0.17, 10.0, 22.0); }

void Shadow(cairo_t* cr, const KindArt& k, int frame) {
    const double grow = frame == 0 ? 0.35 : kStages[frame].grow;
    // Herbs are limited by the nearer side edge. With a width of 120 and the root at 79 this is 41
    // * 0.8 = 32.8, or about 11.5 for the seedling.
    const double rw = (k.bloom == Bloom::Tree ? k.w * 0.3 : std::min<double>(k.rx, k.w - k.rx) * 0.8) * grow;
    cairo_save(cr);
    cairo_translate(cr, k.rx + rw * 0.2, k.ry);
    cairo_scale(cr, 1.0, 0.28);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, rw);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.04, 0.02, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.04, 0.02, 0);
    cairo_arc(cr, 0, 0, rw, 0, 2 * kPi);
    // Set while the squash is active, so the fade is flattened along with the ellipse and reaches
    // zero exactly at its edge.
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Footprint(cairo_t* cr, const KindArt& k) {
    // This image is half size, so the radius and the root are both halved. A tree's 34 becomes 17
    // wide by 7.65 high, measured from the centre.
    const double rx = BaseHalfWidth(k) / 2, ry = rx * 0.45;
    cairo_save(cr);
    cairo_translate(cr, k.rx / 2.0, k.ry / 2.0 - ry * 0.3);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// The tooltip's frame: carved lapis with a gold edge.
constexpr int kTipW = 190, kTipH = 104;
void TooltipFrame(cairo_t* cr) {
    RoundRect(cr, 2, 2, kTipW - 4, kTipH - 4, 10);
    StoneFill(cr, 0, 0, kTipW, kTipH, Mix(pal::kLapisDeep, pal::kNight, 0.3), pal::kNight, 10, 77, 0.2);
    RoundRect(cr, 2, 2, kTipW - 4, kTipH - 4, 10);
    GoldStroke(cr, 2.5);
    // The dividing line keeps 14 pixels from each side and follows kTipW, but its height is fixed.
    cairo_move_to(cr, 14, 31);
    cairo_line_to(cr, kTipW - 14, 31);
    Source(cr, WithAlpha(pal::kGold, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Sets the icon canvas and the cut in Half. The icons themselves use fixed coordinates, so a new
// value here would not scale them.
constexpr int kIcon = 18;
void Drop(cairo_t* cr) {
    cairo_move_to(cr, 9, 1);
    cairo_curve_to(cr, 14, 8, 16, 11, 16, 12);
    cairo_arc(cr, 9, 12, 7, 0, kPi);
    cairo_curve_to(cr, 2, 11, 4, 8, 9, 1);
    Fill(cr, Rgb(60, 150, 240));
    Disc(cr, {7, 11}, 2, Rgb(200, 240, 255));
}
void Beetle(cairo_t* cr) {
    // Three crossing strokes make the legs. They come before the body so that it hides the point
    // where they cross.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 3, 9 + i * 4);
        cairo_line_to(cr, 15, 9 - i * 4);
    }
    Source(cr, Rgb(40, 20, 10));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Disc(cr, {9, 10}, 6, Rgb(150, 40, 20));
    Disc(cr, {9, 4}, 3, Rgb(50, 25, 15));
    cairo_move_to(cr, 9, 5);
    cairo_line_to(cr, 9, 16);
    Source(cr, Rgb(40, 15, 5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}
void Joy(cairo_t* cr) { Rosette(cr, 9, 9, 8, pal::kGold, Rgb(220, 60, 90)); }

void Half(cairo_t* cr, const std::function<void(cairo_t*)>& icon) {
    cairo_rectangle(cr, 0, 0, kIcon / 2.0, kIcon);
    // Clipping also clears the rectangle from the path, so the icon starts clean. The clip stays
    // on the context, and later drawing there would lose its right half too.
    cairo_clip(cr);
    icon(cr);
}

void Denied(cairo_t* cr) {
    cairo_arc(cr, 16, 16, 12, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.1, 0, 0, 0.35);
    // Keeps the circle so the same path can be stroked as the ring. The ring covers radii 10 to
    // 14, and the slash ends about 11.3 from the centre, hidden within it.
    cairo_fill_preserve(cr);
    Source(cr, Rgb(230, 40, 30));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 24);
    cairo_line_to(cr, 24, 8);
    cairo_stroke(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (const KindArt& k : kKinds) {
        const std::string stem = kDir + k.name;
        // The callbacks hold a reference to the table row, which is a static object, so they stay
        // valid after this loop. Looping over copies would leave them dangling if they were run
        // later.
        list.Strip(stem + ".png", k.w, k.h, 7, [&k](cairo_t* cr, int f) { Picture(cr, k, f); });
        list.Strip(stem + "_shadow.png", k.w, k.h, 7, [&k](cairo_t* cr, int f) { Shadow(cr, k, f); });
        list.Strip(stem + "_mask.png", k.w, k.h, 7, [&k](cairo_t* cr, int f) { Mask(cr, k, f); });
        // Odd sizes round down here, so 633 gives 316, while Footprint halves the root position
        // exactly.
        list.Single(stem + "_collide.png", k.w / 2, k.h / 2, [&k](cairo_t* cr) { Footprint(cr, k); });
    }
    list.Single(kDir + "denied.png", 32, 32, Denied);
    list.Single(kDir + "tt_frame.png", kTipW, kTipH, TooltipFrame);
    list.Single(kDir + "tt_water.png", kIcon, kIcon, Drop);
    list.Single(kDir + "tt_pest.png", kIcon, kIcon, Beetle);
    list.Single(kDir + "tt_enjoy.png", kIcon, kIcon, Joy);
    list.Single(kDir + "tt_water_half.png", kIcon, kIcon, [](cairo_t* cr) { Half(cr, Drop); });
    list.Single(kDir + "tt_pest_half.png", kIcon, kIcon, [](cairo_t* cr) { Half(cr, Beetle); });
    list.Single(kDir + "tt_enjoy_half.png", kIcon, kIcon, [](cairo_t* cr) { Half(cr, Joy); });
}

}  // namespace assetgen
