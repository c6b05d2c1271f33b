// The building kinds (see buildings.h). Variant bits: 1 glazed accents,
// 2 gilded tops, 4 a gate or door, 8 whitewashed walls.
#include "buildings.h"

#include <algorithm>
#include <cmath>

using namespace art;

namespace castles {
namespace {

// Draws one building of a chosen kind into a box on a cairo context. DrawKind clips to the box,
// seeds a random generator and passes both to the function for that kind, which layers shared
// pieces such as blocks, crenels, glaze bands and arches from back to front. Later shapes cover
// earlier ones, so the order of calls is part of each picture. Tower also serves walls, gates,
// bull gates and pylons, and CrownKind stands on a TierKind. The low four variant bits are the
// flags below; TierKind reads the bits above them as a width.
constexpr int kGlazed = 1, kGold = 2, kDoor = 4, kWhite = 8;

Col Wall(const Style& st, int variant) { return variant & kWhite ? st.plaster : st.brick; }

// Takes 12% of the shorter side, held between 3 and 12: a box of 200 by 60 gives 7.2, one 20 wide
// gives 3. Callers subtract the same value from the width to find the front face, so the depth
// given to Block and the one used for details must agree.
double Depth(const Box& b) { return std::clamp(std::min(b.w, b.h) * 0.12, 3.0, 12.0); }

// A plinth along the bottom of the box: makes the footprint span the width.
void Plinth(cairo_t* cr, const Style& st, const Box& b, double h, Col c) {
    // The depth is at most half the plinth's height, so a low strip of 6 gets 3 instead of 4.
    Block(cr, st, {b.x, b.b() - h, b.w, h}, Shade(st, c, 0.1), std::min(4.0, h * 0.5), false);
}

// Declared ahead because WallKind places towers before the definition below.
void Tower(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng);

void WallKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const Col c = Wall(st, variant);
    const double cren = std::clamp(b.h * 0.12, 4.0, 9.0);
    // The wall body starts 30% down the box while its towers start at the top, which is what makes
    // them stand above it.
    const double body_top = b.y + b.h * 0.3;
    Block(cr, st, {b.x, body_top, b.w, b.b() - body_top}, c, Depth(b) * 0.6);
    Crenels(cr, st, b.x + 2, body_top + 1, b.w - 6, cren, c);
    GlazeBand(cr, st, {b.x + 3, body_top + (b.b() - body_top) * 0.25, b.w - 8, std::max(3.0, b.h * 0.05)},
              variant & kGlazed ? st.glaze : Shade(st, c, 0.25), 1);
    // Buttress towers at both ends and along the wall.
    const int n = std::max(2, static_cast<int>(b.w / 95) + 1);
    const double tw = std::clamp(b.w * 0.09, 16.0, 34.0);
    for (int i = 0; i < n; ++i) {
        // Spreads the towers so the first starts at the left edge and the last ends at the right
        // one. At least two are placed, which keeps n - 1 above zero. A width of 300 gives 4
        // towers, each 27 wide and 91 apart.
        const double x = b.x + (b.w - tw) * i / (n - 1);
        // The door and gold bits are cleared so these towers keep their battlements; the gate is
        // drawn once, below, over the finished wall.
        Tower(cr, st, {x, b.y, tw, b.h}, variant & ~kDoor & ~kGold, rng);
    }
    if (variant & kDoor) ArchOpening(cr, st, b.x + b.w * 0.5, b.b(), std::min(30.0, b.w * 0.12), b.h * 0.5, st.glaze, true);
}

void Tower(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const Col c = Wall(st, variant);
    const double cren = std::clamp(b.w * 0.12, 3.5, 8.0);
    // Room is left above the block for the crenels, or for the dome when gilded. For a width of 40
    // the block starts 5.76 below the box top with crenels and 16.8 below it with a dome.
    double top = b.y + cren * 1.2;
    if (variant & kGold) {
        const double r = b.w * 0.3;
        // The dome's centre sits exactly where the block will start, and the block is painted
        // afterwards, so it covers anything of the dome below that line.
        Dome(cr, st, b.x + b.w * 0.5, b.y + r + cren, r, st.gold);
        cairo_rectangle(cr, b.x + b.w * 0.5 - 1, b.y, 2, cren + 1);
        Source(cr, st.gold);
        cairo_fill(cr);
        top = b.y + r + cren;
    }
    Block(cr, st, {b.x, top, b.w, b.b() - top}, c, Depth(b));
    if (!(variant & kGold)) Crenels(cr, st, b.x + 1, top, b.w - Depth(b) - 1, cren, c);
    const double inner = b.w - Depth(b);
    if (variant & kGlazed) GlazeBand(cr, st, {b.x + 2, top + b.h * 0.08, inner - 3, std::max(3.0, b.w * 0.08)}, st.glaze, 0);
    // Windows run down the middle of the front face and stop a quarter of the height above the
    // ground. The step is never under 16, so small towers do not fill up with them. A tower of 40
    // by 200 without gold gets three, 36 apart.
    for (double y = top + b.h * 0.2; y < b.b() - b.h * 0.25; y += std::max(16.0, b.h * 0.18)) {
        Window(cr, b.x + inner * 0.5 - 2, y, 4, std::min(10.0, b.h * 0.07));
    }
    // The random draw comes before the height test, so a short tower uses up the same number of
    // draws as a tall one and later details do not shift with height.
    if (rng.Real() < 0.5 && b.h > 60) Niches(cr, st, {b.x + 3, b.b() - b.h * 0.3, inner - 5, b.h * 0.22}, 9, c);
}

void HousesKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    // Lay houses left to right; the tallest reaches the top of the box.
    struct H {
        double x, w, h;
    };
    std::vector<H> hs;
    double x = b.x;
    while (x < b.r() - 4) {
        double w = std::min(rng.Range(28, 58), b.r() - x);
        // A remainder too narrow for its own house is added to this one: with 60 left and a drawn
        // width of 45, the 15 over are absorbed and the house becomes 60 wide.
        if (b.r() - x - w < 20) w = b.r() - x;
        hs.push_back({x, w, b.h * rng.Range(0.45, 0.85)});
        // Stepping back by 2 to 8 makes neighbours overlap, so no gaps show between the houses.
        x += w - rng.Range(2, 8);
    }
    // One house, picked at random, gets the full height, since the others stop at 85% of it. The
    // list must not be empty here, which holds for a box wider than 4.
    hs[rng.Int(0, static_cast<int>(hs.size()) - 1)].h = b.h;
    // Back row first: the taller ones stand behind.
    std::vector<int> order(hs.size());
    for (std::size_t i = 0; i < hs.size(); ++i) order[i] = static_cast<int>(i);
    // Sorts indices rather than the houses, so hs keeps its left-to-right order while drawing goes
    // from tallest to shortest.
    std::sort(order.begin(), order.end(), [&](int a, int c) { return hs[a].h > hs[c].h; });
    for (int i : order) {
        const H& h = hs[i];
        const Col c = Mix(Wall(st, variant), rng.Real() < 0.4 ? st.plaster : st.brick, rng.Range(0, 0.5));
        const double top = b.b() - h.h;
        const double d = std::min(8.0, h.w * 0.18);
        Block(cr, st, {h.x, top, std::min(h.w, b.r() - h.x), h.h}, c, d, rng.Real() < 0.6);
        const double fw = std::min(h.w, b.r() - h.x) - d;
        // Parapet, door, windows, now and then an awning or a roof dome.
        cairo_rectangle(cr, h.x, top + d * 0.55, fw, 2);
        Source(cr, Lit(st, c, 0.5));
        cairo_fill(cr);
        const double door_h = std::min(16.0, h.h * 0.35);
        ArchOpening(cr, st, h.x + fw * rng.Range(0.35, 0.65), b.b(), std::min(9.0, fw * 0.3), door_h,
                    Shade(st, c, 0.2), rng.Real() < 0.5);
        // The grid begins below the parapet and ends 8 above the door, so windows and door do not
        // collide. A house 40 wide and 60 high has a front of 32.8 and a door of 16, which gives
        // two rows of two windows.
        for (double wy = top + d + 6; wy < b.b() - door_h - 8; wy += 14)
            for (double wx = h.x + 6; wx < h.x + fw - 8; wx += 12) Window(cr, wx, wy, 3.5, 5);
        if (rng.Real() < 0.3 && fw > 20) Awning(cr, st, h.x + fw * 0.25, b.b() - door_h - 8, fw * 0.5, st.cloth);
        if ((variant & kGlazed) && rng.Real() < 0.5)
            GlazeBand(cr, st, {h.x + 2, top + d + 1, fw - 3, 3}, st.glaze, 1);
        // Exact comparison works because the tallest house was assigned b.h itself, while the
        // random heights reach at most 0.85 of it. Only that house gets the dome.
        if ((variant & kGold) && h.h == b.h) Dome(cr, st, h.x + fw * 0.5, top + d * 0.55, std::min(fw * 0.3, 12.0), st.gold);
    }
}

void TierKind(cairo_t* cr, const Style& st, Box b, int variant, Rng&) {
    // variant bits 16+: the fraction of the width the block takes (0 full).
    const double frac = (variant >> 4) == 0 ? 1.0 : (variant >> 4) / 10.0;
    const Col c = Wall(st, variant);
    const double bw = b.w * frac, bx = b.x + (b.w - bw) / 2;
    if (frac < 1.0) {
        // Side stairs from the block's top corners down to the box's corners.
        for (int side = 0; side < 2; ++side) {
            // x0 and x1 are the left and right ends of the free strip beside the block. The outer
            // end is x0 on the left side but x1 on the right, hence the swapped choices below.
            const double x0 = side == 0 ? b.x : bx + bw, x1 = side == 0 ? bx : b.r();
            cairo_move_to(cr, side == 0 ? x0 : x1, b.b());
            cairo_line_to(cr, side == 0 ? x1 : x0, b.y + b.h * 0.12);
            cairo_line_to(cr, side == 0 ? x1 : x0, b.b());
            cairo_close_path(cr);
            Source(cr, side == 0 ? Shade(st, c, 0.15) : Lit(st, c, 0.25));
            cairo_fill(cr);
            cairo_set_line_width(cr, 1);
            Source(cr, WithAlpha(Shade(st, c, 0.5), 0.6));
            for (double y = b.y + b.h * 0.14; y < b.b(); y += 4) {
                // t goes from 0 at the top of the flight to 1 at the ground, and each tread
                // reaches that share of the way outwards. In a box 100 high, the line at 56 has t
                // = 0.5 and covers the inner half of the strip.
                const double t = (y - b.y - b.h * 0.12) / (b.h * 0.88);
                const double xa = side == 0 ? x1 - (x1 - x0) * t : x0, xb = side == 0 ? x1 : x0 + (x1 - x0) * t;
                cairo_move_to(cr, xa, y);
                cairo_line_to(cr, xb, y);
            }
            cairo_stroke(cr);
        }
    }
    const double d = Depth({bx, b.y, bw, b.h});
    // Painted after the side stairs, so the block's edges cover their inner ends.
    Block(cr, st, {bx, b.y, bw, b.h}, c, d);
    const double fx = bx, fw = bw - d, ftop = b.y + d * 0.55;
    Niches(cr, st, {fx + 4, ftop + b.h * 0.22, fw - 8, b.h * 0.6}, 12, c);
    GlazeBand(cr, st, {fx + 2, ftop + 3, fw - 4, std::max(4.0, b.h * 0.07)}, variant & kGlazed ? st.glaze : st.glaze2,
              variant & kGold ? 2 : 0);
    if (variant & kGold) {
        cairo_rectangle(cr, fx, ftop, fw, 2);
        Source(cr, st.gold);
        cairo_fill(cr);
    }
    // The door bit means a stair on a full-width tier and an arched opening on a narrower one. The
    // exact test holds because a full tier gets 1.0 directly, and ten tenths also divide to 1.0.
    if (frac == 1.0 && (variant & kDoor)) {
        // A central stair runs up the full tier.
        const double sw = fw * 0.18, sx = fx + fw / 2 - sw / 2;
        cairo_rectangle(cr, sx, ftop, sw, b.b() - ftop);
        Source(cr, Lit(st, c, 0.2));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Source(cr, WithAlpha(Shade(st, c, 0.5), 0.7));
        for (double y = ftop + 3; y < b.b(); y += 3.5) {
            cairo_move_to(cr, sx, y);
            cairo_line_to(cr, sx + sw, y);
        }
        cairo_stroke(cr);
    } else if (variant & kDoor) {
        ArchOpening(cr, st, fx + fw / 2, b.b(), std::min(24.0, fw * 0.15), b.h * 0.45, st.glaze, true);
    }
}

void TempleKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const Col c = Wall(st, variant);
    const double plat_h = b.h * 0.3;
    Block(cr, st, {b.x, b.b() - plat_h, b.w, plat_h}, Shade(st, st.brick, 0.05), Depth(b));
    Niches(cr, st, {b.x + 4, b.b() - plat_h * 0.8, b.w - Depth(b) - 8, plat_h * 0.65}, 11, st.brick);
    const double sw = b.w * 0.62, sx = b.x + (b.w - sw) / 2;
    const double horn = std::min(12.0, b.h * 0.1);
    // The shrine starts one horn height below the box top, leaving the horns to reach the top
    // exactly.
    const double top = b.y + horn;
    const Col shrine = variant & kGlazed ? Mix(c, st.glaze, 0.65) : c;
    // The extra 2 in the height sinks the shrine into the platform painted before it, so no gap
    // opens at the joint.
    Block(cr, st, {sx, top, sw, b.b() - plat_h - top + 2}, shrine, Depth(b) * 0.8, !(variant & kGlazed));
    const double fw = sw - Depth(b) * 0.8;
    GlazeBand(cr, st, {sx + 2, top + Depth(b) * 0.5 + 2, fw - 3, std::max(3.0, b.h * 0.05)}, st.gold, 2);
    ArchOpening(cr, st, sx + fw / 2, b.b() - plat_h, std::min(20.0, fw * 0.25), (b.b() - plat_h - top) * 0.6,
                Lit(st, st.gold, 0.1), true);
    // Gold horns of the shrine at its corners.
    for (double hx : {sx + 3.0, sx + fw - 3.0}) {
        // Each horn rises from a base 6 wide to a point at b.y, with both curves bending to the
        // same tip; the fill closes the base.
        cairo_move_to(cr, hx - 3, top + 2);
        cairo_curve_to(cr, hx - 4, top - horn * 0.5, hx + 2, top - horn * 0.8, hx, b.y);
        cairo_curve_to(cr, hx + 1, top - horn * 0.5, hx + 3, top - horn * 0.2, hx + 3, top + 2);
        Source(cr, st.gold);
        cairo_fill(cr);
    }
    // Columns on the platform.
    const int n = std::max(2, static_cast<int>(b.w / 28));
    for (int i = 0; i < n; ++i) {
        const double cx = b.x + 8 + (b.w - Depth(b) - 16) * i / (n - 1);
        // Columns are painted after the shrine and would stand in front of it, so those within 4
        // of its face are left out. For a box of 200 by 100, seven positions are tried and only
        // the outer two, at 8 and 180, remain.
        if (cx > sx - 4 && cx < sx + fw + 4) continue;
        Column(cr, st, cx, b.b() - plat_h - b.h * 0.25, b.b() - plat_h + 2, std::max(3.0, b.w * 0.03), st.plaster);
    }
    (void)rng;
}

void ColonnadeKind(cairo_t* cr, const Style& st, Box b, int variant, Rng&) {
    const Col c = Wall(st, variant);
    const double arch_h = std::max(5.0, b.h * 0.14);
    Block(cr, st, {b.x, b.y, b.w, arch_h + 3}, c, 4, false);
    GlazeBand(cr, st, {b.x + 1, b.y + 3, b.w - 5, arch_h * 0.6}, variant & kGlazed ? st.glaze : st.glaze2, 1);
    const double base_h = std::max(4.0, b.h * 0.1);
    const int n = std::max(3, static_cast<int>(b.w / 22));
    for (int i = 0; i < n; ++i) {
        // At least three columns are placed, so n - 1 cannot be zero. Their centres run from 5
        // inside the left edge to 7 inside the right one.
        const double cx = b.x + 5 + (b.w - 12) * i / (n - 1);
        Column(cr, st, cx, b.y + arch_h + 4, b.b() - base_h, std::max(3.0, std::min(7.0, b.w * 0.025)),
               variant & kGold ? st.gold : st.plaster);
    }
    // The plinth comes last and spans the whole width, tying the separate columns into one
    // footprint.
    Plinth(cr, st, b, base_h, c);
}

void PalaceKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const Col c = Wall(st, variant);
    const double cren = std::clamp(b.h * 0.08, 3.5, 8.0);
    // Keeps space above the block for the crenels and, with the gold bit, the poles that reach the
    // box top.
    const double top = b.y + cren * 1.2;
    Block(cr, st, {b.x, top, b.w, b.b() - top}, c, Depth(b));
    const double fw = b.w - Depth(b), ftop = top + Depth(b) * 0.55;
    Crenels(cr, st, b.x + 2, top, fw - 4, cren, c);
    Niches(cr, st, {b.x + 5, ftop + (b.b() - ftop) * 0.3, fw - 10, (b.b() - ftop) * 0.55}, 10, c);
    GlazeBand(cr, st, {b.x + 2, ftop + 4, fw - 4, std::max(3.0, b.h * 0.06)}, variant & kGlazed ? st.glaze : st.glaze2, 0);
    GlazeBand(cr, st, {b.x + 2, ftop + (b.b() - ftop) * 0.2, fw - 4, std::max(2.5, b.h * 0.035)}, st.glaze2, 1);
    if (variant & kDoor)
        ArchOpening(cr, st, b.x + fw / 2, b.b(), std::min(30.0, fw * 0.16), (b.b() - ftop) * 0.6, st.glaze, true);
    if (variant & kGold)
        for (double x = b.x + fw * 0.2; x < b.x + fw; x += fw * 0.3) {
            cairo_rectangle(cr, x, b.y, 2, cren * 1.2 + 2);
            Source(cr, st.gold);
            cairo_fill(cr);
        }
    (void)rng;
}

void StairKind(cairo_t* cr, const Style& st, Box b, int variant, Rng&) {
    const Col c = Lit(st, Wall(st, variant), 0.1);
    const double inset = b.w * 0.18;
    cairo_move_to(cr, b.x, b.b());
    cairo_line_to(cr, b.x + inset, b.y);
    cairo_line_to(cr, b.r() - inset, b.y);
    cairo_line_to(cr, b.r(), b.b());
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    for (double y = b.y + 4; y < b.b(); y += 4.5) {
        // t grows from 0 at the top to 1 at the foot, so the treads widen with the sloping sides.
        // At half height the inset of 18% has shrunk to 9% on each side.
        const double t = (y - b.y) / b.h;
        cairo_move_to(cr, b.x + inset * (1 - t), y);
        cairo_line_to(cr, b.r() - inset * (1 - t), y);
    }
    Source(cr, WithAlpha(Shade(st, c, 0.45), 0.8));
    cairo_stroke(cr);
    // Balustrades.
    for (int side = 0; side < 2; ++side) {
        cairo_move_to(cr, side ? b.r() : b.x, b.b());
        cairo_line_to(cr, side ? b.r() - inset : b.x + inset, b.y);
        cairo_set_line_width(cr, std::max(3.0, b.w * 0.05));
        Source(cr, side ? Lit(st, st.brick, 0.3) : Shade(st, st.brick, 0.2));
        cairo_stroke(cr);
    }
}

void QuayKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const double wall_h = b.h * 0.38;
    // Reed huts along the quay, behind the wall.
    double x = b.x + 2;
    while (x < b.r() - 20) {
        const double w = rng.Range(22, 36), h = (b.h - wall_h) * rng.Range(0.75, 1.0);
        // The hut's foot goes 2 below the top of the quay wall, which is painted later and hides
        // it. The loop condition leaves more than 20 to the right edge, so even a cut-off hut
        // keeps a width above 18.
        const Box hut{x, b.b() - wall_h - h + 2, std::min(w, b.r() - x - 2), h};
        if (variant & kGlazed) {
            Block(cr, st, hut, st.brick, 5);
            ArchOpening(cr, st, hut.x + hut.w * 0.4, hut.b(), 7, 11, Shade(st, st.brick, 0.2), true);
        } else {
            ReedHut(cr, st, hut);
        }
        x += w + rng.Range(4, 14);
    }
    // Make the top of the box reached by a mast and pennant.
    cairo_rectangle(cr, b.x + b.w * 0.7, b.y, 1.6, b.h - wall_h);
    Source(cr, st.wood);
    cairo_fill(cr);
    cairo_move_to(cr, b.x + b.w * 0.7 + 1.6, b.y + 1);
    cairo_line_to(cr, b.x + b.w * 0.7 + 12, b.y + 4);
    cairo_line_to(cr, b.x + b.w * 0.7 + 1.6, b.y + 8);
    Source(cr, st.cloth);
    cairo_fill(cr);
    // Painted after huts and mast so that it covers their feet; the mooring posts that follow
    // stand 6 above it and overlap its face by 2.
    Block(cr, st, {b.x, b.b() - wall_h, b.w, wall_h}, st.brick, 4);
    GlazeBand(cr, st, {b.x + 1, b.b() - wall_h + 4, b.w - 5, 3}, Shade(st, st.brick, 0.3), 1);
    for (double px = b.x + 10; px < b.r() - 8; px += 36) {
        cairo_rectangle(cr, px, b.b() - wall_h - 6, 3, 8);
        Source(cr, Shade(st, st.wood, 0.2));
        cairo_fill(cr);
    }
}

void AqueductKind(cairo_t* cr, const Style& st, Box b, int variant, Rng&) {
    const Col c = Wall(st, variant);
    const double ch = std::max(8.0, b.h * 0.16);
    Block(cr, st, {b.x, b.y, b.w, ch}, c, 5);
    const int n = std::max(2, static_cast<int>(b.w / 42));
    const double span = b.w / n;
    const double pier = std::max(5.0, span * 0.22);
    for (int i = 0; i <= n; ++i) {
        // The last pier is moved left by its own width to end at the box edge. A width of 100 has
        // two spans of 50 and piers 11 wide, at 0, 50 and 89.
        const double px = std::min(b.r() - pier, b.x + span * i - (i == n ? pier : 0));
        Block(cr, st, {px, b.y + ch - 2, pier, b.b() - b.y - ch + 2}, Shade(st, c, 0.05), 3);
    }
    // Arches between the piers.
    for (int i = 0; i < n; ++i) {
        // Because of that moved pier, the last opening is narrower than the others: 28 against 39
        // in the same example.
        const double x0 = b.x + span * i + pier, x1 = b.x + span * (i + 1) - (i == n - 1 ? pier : 0);
        const double r = (x1 - x0) / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, b.y + ch - 1);
        cairo_line_to(cr, x1, b.y + ch - 1);
        cairo_line_to(cr, x1, b.y + ch + r * 0.6);
        // Fills the corners between the beam and a half circle, leaving the opening below it
        // clear. With y growing downwards, the negative direction from 0 to pi passes over the
        // top; the positive one would bulge down into the opening.
        cairo_arc_negative(cr, (x0 + x1) / 2, b.y + ch + r * 0.6, r, 0, kPi);
        cairo_close_path(cr);
        Source(cr, c);
        cairo_fill(cr);
    }
    // Comes after the arches because their crowns rise 0.4 r into the beam and would otherwise
    // paint over the band.
    GlazeBand(cr, st, {b.x + 1, b.y + ch * 0.55, b.w - 6, 3}, variant & kGlazed ? st.glaze : st.glaze2, 1);
}

void BullKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const double tw = b.w * 0.22;
    Tower(cr, st, {b.x, b.y, tw, b.h}, variant | kGlazed, rng);
    Tower(cr, st, {b.r() - tw, b.y, tw, b.h}, variant | kGlazed, rng);
    // The middle reaches 2 into each tower and is painted over them, closing the joints. Its top
    // lies 18% down, so the towers stay higher.
    const Box mid{b.x + tw - 2, b.y + b.h * 0.18, b.w - 2 * tw + 4, b.h * 0.82};
    Block(cr, st, mid, Wall(st, variant), 4);
    Crenels(cr, st, mid.x + 2, mid.y + 2, mid.w - 6, std::clamp(b.h * 0.07, 3.5, 7.0), Wall(st, variant));
    // The 4 taken off is the depth given to Block, which centres the arch on the front face and
    // not on the whole box.
    const double cx = mid.x + (mid.w - 4) / 2;
    ArchOpening(cr, st, cx, b.b(), mid.w * 0.28, mid.h * 0.62, st.glaze, true);
    // The two winged bulls guard the arch: body, legs, wing sweep, crowned head.
    for (int side = -1; side <= 1; side += 2) {
        // All heights of the bull are fractions of h measured up from base. side moves the body to
        // either side of the arch and, further down, puts the head on the outer end.
        const double bx = cx + side * mid.w * 0.3, base = b.b() - 2, h = mid.h * 0.55, w = mid.w * 0.22;
        const Col stone = Mix(st.plaster, st.brick, 0.35);
        cairo_rectangle(cr, bx - w / 2, base - h * 0.55, w, h * 0.35);
        Source(cr, stone);
        cairo_fill(cr);
        // The four legs are gathered into one path and filled by the single call after the loop.
        for (double lx : {bx - w * 0.4, bx - w * 0.1, bx + w * 0.2, bx + w * 0.4})
            cairo_rectangle(cr, lx - 1.5, base - h * 0.25, 3, h * 0.25);
        Source(cr, Shade(st, stone, 0.15));
        cairo_fill(cr);
        cairo_move_to(cr, bx - w * 0.45, base - h * 0.5);
        cairo_curve_to(cr, bx - w * 0.2, base - h * 1.05, bx + w * 0.4, base - h * 0.95, bx + w * 0.5, base - h * 0.55);
        cairo_close_path(cr);
        Source(cr, Lit(st, stone, 0.25));
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.8);
        Source(cr, WithAlpha(Shade(st, stone, 0.5), 0.8));
        for (int f = 1; f < 5; ++f) {
            cairo_move_to(cr, bx - w * 0.4 + f * w * 0.18, base - h * 0.52);
            cairo_line_to(cr, bx - w * 0.3 + f * w * 0.16, base - h * 0.85);
        }
        cairo_stroke(cr);
        const double hx = bx + side * w * 0.55;
        cairo_rectangle(cr, hx - w * 0.14, base - h * 0.78, w * 0.28, h * 0.3);
        Source(cr, stone);
        cairo_fill(cr);
        cairo_rectangle(cr, hx - w * 0.16, base - h * 0.84, w * 0.32, h * 0.07);
        Source(cr, st.gold);
        cairo_fill(cr);
    }
}

void ParapetKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const double wall_h = std::max(8.0, b.h * 0.45);
    for (double x = b.x + 14; x < b.r() - 14; x += rng.Range(40, 70)) {
        const double h = b.h - wall_h;
        cairo_move_to(cr, x - 5, b.b() - wall_h);
        cairo_line_to(cr, x - 4, b.b() - wall_h - h * 0.3);
        cairo_line_to(cr, x + 4, b.b() - wall_h - h * 0.3);
        cairo_line_to(cr, x + 5, b.b() - wall_h);
        Source(cr, st.brick_dark);
        cairo_fill(cr);
        for (int k = 0; k < 6; ++k) {
            // The six fronds fan out evenly around straight up, from about -2.70 to -0.45 radians.
            // The cosine is negative for the first three, which lean left and are shaded; the
            // other three lean right and are lit.
            const double a = -kPi / 2 + (k - 2.5) * 0.45;
            cairo_move_to(cr, x, b.b() - wall_h - h * 0.3);
            cairo_curve_to(cr, x + std::cos(a) * h * 0.4, b.y + h * 0.1, x + std::cos(a) * h * 0.6, b.y + h * 0.2,
                           x + std::cos(a) * h * 0.75, b.b() - wall_h - h * 0.45 + std::sin(a + kPi / 2) * 2);
            cairo_set_line_width(cr, 2.2);
            Source(cr, k > 2 ? Lit(st, st.palm, 0.3) : Shade(st, st.palm, 0.1));
            cairo_stroke(cr);
        }
    }
    // The pole ties the drawing to the top of the box, and the gold ball of radius 2 centred 2
    // below touches that edge.
    cairo_rectangle(cr, b.x + b.w * 0.5, b.y, 1.5, b.h - wall_h);
    Source(cr, st.wood);
    cairo_fill(cr);
    cairo_arc(cr, b.x + b.w * 0.5 + 0.75, b.y + 2, 2, 0, 2 * kPi);
    Source(cr, st.gold);
    cairo_fill(cr);
    // Painted last of the large shapes so that the wall hides the feet of the palms and the pole.
    Block(cr, st, {b.x, b.b() - wall_h, b.w, wall_h}, Wall(st, variant), 4);
    GlazeBand(cr, st, {b.x + 1, b.b() - wall_h + 4, b.w - 5, std::max(2.5, wall_h * 0.18)},
              variant & kGlazed ? st.glaze : st.glaze2, 0);
}

void ReedHutsKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    double x = b.x;
    bool tall = false;
    while (x < b.r() - 12) {
        const double w = std::min(rng.Range(26, 44), b.r() - x);
        // Only the first hut takes the full height, so the box top is reached; tall then records
        // that this has been done and later huts vary from 60% to 90%.
        const double h = tall ? b.h * rng.Range(0.6, 0.9) : b.h;
        tall = true;
        ReedHut(cr, st, {x, b.b() - h, w, h});
        x += w + rng.Range(-4, 6);
    }
    cairo_rectangle(cr, b.x, b.b() - 4, b.w, 4);
    Source(cr, Shade(st, st.ground, 0.2));
    cairo_fill(cr);
    (void)variant;
}

void PylonsKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const double tw = std::clamp(b.w * 0.12, 12.0, 30.0);
    Tower(cr, st, {b.x, b.y, tw, b.h}, variant, rng);
    // The right tower starts 4% lower and is 4% shorter, so the tops differ while both feet stay
    // on the same ground line.
    Tower(cr, st, {b.r() - tw, b.y + b.h * 0.04, tw, b.h * 0.96}, variant, rng);
    // Nothing else is drawn between the towers, so the plinth alone joins them into one footprint.
    Plinth(cr, st, b, std::max(4.0, b.h * 0.05), Wall(st, variant));
}

void CrownKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    const double plat = b.h * 0.35;
    // The tier always gets gold and never its own door. The bits above the flags pass through, so
    // a width fraction narrows the tier as it does in TierKind.
    TierKind(cr, st, {b.x, b.b() - plat, b.w, plat}, (variant & ~kDoor) | kGold, rng);
    const double sw = b.w * 0.42, sx = b.x + (b.w - sw) / 2;
    const double dome_r = sw * 0.28;
    // The height makes the shrine end 2 below the tier's top edge, overlapping it. Above, room is
    // left for the dome: at a width of 200 its radius is 23.52 and the shrine starts 27.52 down.
    const Box shrine{sx, b.y + dome_r + 4, sw, b.h - plat - dome_r - 2};
    const Col glaze = Mix(st.glaze, Rgb(30, 60, 150), 0.3);
    Block(cr, st, shrine, glaze, Depth(shrine), false);
    const double fw = sw - Depth(shrine);
    GlazeBand(cr, st, {sx + 2, shrine.y + Depth(shrine) * 0.55 + 2, fw - 3, 4}, st.gold, 2);
    GlazeBand(cr, st, {sx + 2, shrine.b() - 8, fw - 3, 4}, st.gold, 0);
    ArchOpening(cr, st, sx + fw / 2, shrine.b(), std::min(18.0, fw * 0.3), shrine.h * 0.55, st.gold, false);
    // Follows the shrine so its gold lies over the roof; the finial and glow then go on top of the
    // dome.
    Dome(cr, st, sx + fw / 2, shrine.y + Depth(shrine) * 0.55, dome_r, st.gold);
    cairo_rectangle(cr, sx + fw / 2 - 1, b.y, 2, dome_r + 6);
    Source(cr, st.gold);
    cairo_fill(cr);
    Glow(cr, sx + fw / 2, b.y + 2, dome_r * 1.2, WithAlpha(st.sun, 0.5), 0.6);
    for (double px : {b.x + b.w * 0.12, b.x + b.w * 0.82}) {
        cairo_rectangle(cr, px, b.b() - plat - b.h * 0.25, 2, b.h * 0.25);
        Source(cr, st.gold);
        cairo_fill(cr);
        cairo_move_to(cr, px + 2, b.b() - plat - b.h * 0.25);
        cairo_line_to(cr, px + 14, b.b() - plat - b.h * 0.22);
        cairo_line_to(cr, px + 2, b.b() - plat - b.h * 0.18);
        Source(cr, st.cloth);
        cairo_fill(cr);
    }
}

void PavingKind(cairo_t* cr, const Style& st, Box b, int variant, Rng&) {
    // A low court: coping at the back, paving, a step at the front.
    const Col c = Lit(st, st.brick, 0.15);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    Source(cr, Mix(c, st.ground, 0.3));
    cairo_fill(cr);
    Courses(cr, b, WithAlpha(Shade(st, c, 0.4), 0.35), 6, 18);
    Grain(cr, b, 0.15);
    // The edge strips go over the paving texture. Their heights are capped, so a court 100 deep
    // gets 10 and 8, while one 30 deep gets 6 and 5.4.
    Block(cr, st, {b.x, b.y, b.w, std::min(10.0, b.h * 0.2)}, Wall(st, variant), 3, false);
    Block(cr, st, {b.x, b.b() - std::min(8.0, b.h * 0.18), b.w, std::min(8.0, b.h * 0.18)}, st.brick, 3, false);
}

void SpringKind(cairo_t* cr, const Style& st, Box b, int variant, Rng& rng) {
    // A rock spur in the corner and a stone channel leading from it.
    Rock(cr, st, {b.x, b.y, b.w * 0.22, b.h * 0.55}, rng.Int(1, 99999));
    // The channel starts at 15% of the width while the rock reaches 22%, and is painted later, so
    // it appears to come out of the rock.
    Block(cr, st, {b.x + b.w * 0.15, b.y + b.h * 0.5, b.w * 0.85, std::max(8.0, b.h * 0.06)}, Wall(st, variant), 4);
    Plinth(cr, st, b, 6, st.brick);
}

}  // namespace

void DrawKind(cairo_t* cr, const Style& st, Kind kind, Box b, int variant, std::uint32_t seed) {
    // A generator is made for each call from the seed, so drawing one building does not advance
    // another's sequence. Adding or removing a draw inside a kind changes the later random details
    // of that same building.
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    // Cuts off whatever reaches past the box, such as the outer half of thick strokes along its
    // edge. The restore at the end must match the save, or the clip would stay and narrow later
    // drawing.
    cairo_clip(cr);
    switch (kind) {
        case Kind::Wall: WallKind(cr, st, b, variant, rng); break;
        case Kind::Gate: {
            const double tw = b.w * 0.28;
            // Here the middle is painted before the towers, which cover its 2 overlap at each
            // side, unlike in BullKind.
            const Box mid{b.x + tw - 2, b.y + b.h * 0.22, b.w - 2 * tw + 4, b.h * 0.78};
            Block(cr, st, mid, Wall(st, variant), 4);
            Crenels(cr, st, mid.x + 2, mid.y + 2, mid.w - 6, std::clamp(b.h * 0.07, 3.5, 7.0), Wall(st, variant));
            Tower(cr, st, {b.x, b.y, tw, b.h}, variant & ~kGold, rng);
            // Starts 2 lower with 2 less height, so the tops differ slightly but the feet stay
            // level.
            Tower(cr, st, {b.r() - tw, b.y + 2, tw, b.h - 2}, variant & ~kGold, rng);
            ArchOpening(cr, st, mid.x + (mid.w - 4) / 2, b.b(), mid.w * 0.45, mid.h * 0.7, st.glaze, true);
            break;
        }
        case Kind::Houses: HousesKind(cr, st, b, variant, rng); break;
        case Kind::Tier: TierKind(cr, st, b, variant, rng); break;
        case Kind::Tower: Tower(cr, st, b, variant, rng); break;
        case Kind::Temple: TempleKind(cr, st, b, variant, rng); break;
        case Kind::Colonnade: ColonnadeKind(cr, st, b, variant, rng); break;
        case Kind::Palace: PalaceKind(cr, st, b, variant, rng); break;
        case Kind::Stair: StairKind(cr, st, b, variant, rng); break;
        case Kind::Quay: QuayKind(cr, st, b, variant, rng); break;
        case Kind::Aqueduct: AqueductKind(cr, st, b, variant, rng); break;
        case Kind::Bull: BullKind(cr, st, b, variant, rng); break;
        case Kind::Parapet: ParapetKind(cr, st, b, variant, rng); break;
        case Kind::ReedHuts: ReedHutsKind(cr, st, b, variant, rng); break;
        case Kind::Pylons: PylonsKind(cr, st, b, variant, rng); break;
        case Kind::Crown: CrownKind(cr, st, b, variant, rng); break;
        case Kind::Paving: PavingKind(cr, st, b, variant, rng); break;
        // There is no default case, so a kind without its own case here would draw nothing.
        case Kind::Spring: SpringKind(cr, st, b, variant, rng); break;
    }
    cairo_restore(cr);
}

}  // namespace castles
