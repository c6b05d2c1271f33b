// The castle painter's kit (see mudbrick.h).
#include "mudbrick.h"

#include <algorithm>
#include <cmath>

using namespace art;

namespace castles {

// Paints the pieces that castles are put together from, such as brick blocks, battlements, arches,
// palms, rocks and water, each into a given box or at a given point. The light comes from the
// right throughout: Lit pulls a colour toward the city's sun, Shade toward a dark tone, and nearly
// all pieces get their modelling from these two. Later strokes cover earlier ones, so the order
// inside a function is back to front. The pieces share one grain tile, and line widths and caps
// set outside a save and restore remain set for the caller.
Col Lit(const Style& st, Col c, double amount) {
    Col m = Mix(c, st.sun, amount);
    // Keeps the caller's alpha, so lighting a translucent colour does not change how much shows
    // through it.
    m.a = c.a;
    return m;
}
Col Shade(const Style& st, Col c, double amount) {
    // The dark end is half the city's own dark brick and half a fixed bluish black, so shadows
    // vary with the city. A style with a faded brick_dark, as PalmRow makes, therefore also gets
    // paler shadows.
    Col m = Mix(c, Mix(st.brick_dark, Rgb(20, 16, 40), 0.5), amount);
    m.a = c.a;
    return m;
}

// Takes over the pattern: it adds the stops, fills the current path and destroys `g`. Pass a
// freshly created pattern and do not use it afterwards. With `preserve` the path stays, so the
// caller can clip to the same shape.
void FillGradient(cairo_t* cr, cairo_pattern_t* g, std::initializer_list<std::pair<double, Col>> stops, bool preserve) {
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(g);
}

namespace {

// One 64 x 64 tile of grain, made once and repeated.
cairo_pattern_t* GrainPattern() {
    static cairo_pattern_t* pattern = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        // Cairo requires a flush before its pixels are written directly and a mark_dirty
        // afterwards; without the second it may go on using stale contents.
        cairo_surface_flush(s);
        unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Periodic noise: sample on a torus so the tile repeats cleanly.
                const double a = x / 64.0 * 2 * kPi, b = y / 64.0 * 2 * kPi;
                double n = Noise(8 + std::cos(a) * 3, 8 + std::sin(a) * 3 + std::cos(b) * 3, 11) * 0.6 +
                           Noise(20 + std::sin(b) * 6, 4 + std::cos(a + b) * 6, 12) * 0.4;
                const double speck = Noise(x * 0.9, y * 0.9, 13);
                n = n * 0.7 + speck * 0.3;
                // Noise around 0.5 becomes a signed strength, and its size becomes the alpha. A
                // value of 0.75 gives v = 0.5 and the pixel 0x7F7F7F7F, a light speck; 0.25 gives
                // 0x7F000000, an equally strong dark one. At exactly 0.5 the pixel is fully
                // transparent.
                const double v = std::clamp((n - 0.5) * 2, -1.0, 1.0);
                // Dark speckles premultiplied black, light ones premultiplied white.
                const unsigned alpha = static_cast<unsigned>(std::abs(v) * 255);
                const unsigned c = v > 0 ? alpha : 0;
                // The stride counts bytes, so the row offset is added to the byte pointer before
                // the cast to 32-bit pixels.
                reinterpret_cast<std::uint32_t*>(d + y * stride)[x] = (alpha << 24) | (c << 16) | (c << 8) | c;
            }
        cairo_surface_mark_dirty(s);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        // The pattern holds its own reference to the surface, so this only drops the local one.
        // The pattern itself is kept for the whole run.
        cairo_surface_destroy(s);
        return p;
    }();
    return pattern;
}

}  // namespace

// Lightens and darkens what is already there, so it must come after the base colour. It covers the
// whole box; for another shape the caller sets a clip first, as Rock does.
void Grain(cairo_t* cr, const Box& b, double strength) {
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    cairo_matrix_t m;
    // Shifts the tile by an amount taken from the box's position, so neighbouring boxes do not
    // show the same speckles. An x of 100 gives 730 mod 64 = 26.
    cairo_matrix_init_translate(&m, std::fmod(b.x * 7.3, 64), std::fmod(b.y * 3.1, 64));
    // The pattern is shared by all calls and still has the matrix of the last one, so it is set
    // anew each time.
    cairo_pattern_set_matrix(GrainPattern(), &m);
    cairo_set_source(cr, GrainPattern());
    cairo_paint_with_alpha(cr, strength);
    cairo_restore(cr);
}

// Both `course` and `brick` must be above zero, or the loops would not advance.
void Courses(cairo_t* cr, const Box& b, Col joint, double course, double brick) {
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.8);
    Source(cr, joint);
    int row = 0;
    // Rows are counted from the bottom, so a full course rests on the ground and any cut one ends
    // up at the top. A height of 20 with courses of 6 puts joints 14, 8 and 2 below the top edge.
    for (double y = b.b() - course; y > b.y; y -= course, ++row) {
        cairo_move_to(cr, b.x, y + 0.5);
        cairo_line_to(cr, b.r(), y + 0.5);
        // Every second row moves by half a brick, so the upright joints do not line up.
        const double off = (row % 2) * brick * 0.5;
        for (double x = b.x + off; x < b.r(); x += brick) {
            cairo_move_to(cr, x + 0.5, y);
            cairo_line_to(cr, x + 0.5, y + course);
        }
    }
    // One stroke for all joints keeps the translucent colour even where lines cross.
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a box seen from the front with its right side and top showing. The depth is taken out of
// `b` rather than added to it, so the whole block stays inside.
void Block(cairo_t* cr, const Style& st, Box b, Col face, double d, bool courses) {
    // Limits the depth to 40% of either side, so small blocks keep a front. For 100 x 50 with a
    // depth of 30 it becomes 20; dy is then 11 and the front is 80 wide and 39 high.
    d = std::min({d, b.w * 0.4, b.h * 0.4});
    const double dy = d * 0.55;
    const Box front{b.x, b.y + dy, b.w - d, b.h - dy};
    // Right side: in the sun.
    cairo_move_to(cr, front.r(), front.y);
    cairo_line_to(cr, b.r(), b.y);
    cairo_line_to(cr, b.r(), b.b() - dy);
    cairo_line_to(cr, front.r(), front.b());
    cairo_close_path(cr);
    Source(cr, Lit(st, face, 0.28));
    cairo_fill(cr);
    // Top: brightest.
    cairo_move_to(cr, front.x, front.y);
    cairo_line_to(cr, b.x + d, b.y);
    cairo_line_to(cr, b.r(), b.y);
    cairo_line_to(cr, front.r(), front.y);
    cairo_close_path(cr);
    Source(cr, Lit(st, face, 0.45));
    cairo_fill(cr);
    // Front: lit from above, darker toward the ground.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, front.y, 0, front.b());
    const Col top = face, bottom = Shade(st, face, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, front.x, front.y, front.w, front.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (courses) Courses(cr, front, WithAlpha(Shade(st, face, 0.45), 0.35));
    // The grain goes over the joints but under the edge strips that follow, so the corners stay
    // crisp.
    Grain(cr, front, 0.18);
    // The shaded left edge and the sunlit corner.
    cairo_rectangle(cr, front.x, front.y, std::min(3.0, front.w), front.h);
    Source(cr, WithAlpha(Shade(st, face, 0.6), 0.5));
    cairo_fill(cr);
    cairo_rectangle(cr, front.r() - 1.5, front.y, 1.5, front.h);
    Source(cr, WithAlpha(Lit(st, face, 0.7), 0.6));
    cairo_fill(cr);
}

// `y` is the top line of the wall and the merlons stand above it, 1.2 times `size` high in all.
// The caller must leave that much room.
void Crenels(cairo_t* cr, const Style& st, double x, double y, double w, double size, Col face) {
    const double pitch = size * 2;
    // Rounds down to whole merlons and then stretches the spacing to fill the width. A width of
    // 100 and size 6 give a pitch of 12, 8 merlons and a step of 12.5. A very short wall still
    // gets one.
    const int n = std::max(1, static_cast<int>(std::floor(w / pitch)));
    const double step = w / n;
    for (int i = 0; i < n; ++i) {
        const double cx = x + step * (i + 0.5);
        // Stepped merlon: three stacked steps narrowing upward.
        const double s = size;
        for (int k = 0; k < 3; ++k) {
            const double ww = s * (1.2 - k * 0.35), hh = s * 0.4;
            const double yy = y - hh * (k + 1);
            // The extra half pixel reaches into the step below and hides the seam between them.
            cairo_rectangle(cr, cx - ww / 2, yy, ww, hh + 0.5);
            Source(cr, k == 2 ? Lit(st, face, 0.35) : face);
            cairo_fill(cr);
            cairo_rectangle(cr, cx + ww / 2 - 1.2, yy, 1.2, hh + 0.5);
            Source(cr, Lit(st, face, 0.5));
            cairo_fill(cr);
        }
    }
}

// Fits whole niches like Crenels does. A niche takes the middle 40% of its step: a width of 45 and
// pitch 10 give 4 niches, steps of 11.25 and recesses 4.5 wide. The left strip is shaded and the
// right one lit, which makes them look sunken.
void Niches(cairo_t* cr, const Style& st, Box b, double pitch, Col face) {
    const int n = std::max(1, static_cast<int>(std::floor(b.w / pitch)));
    const double step = b.w / n;
    for (int i = 0; i < n; ++i) {
        const double x = b.x + step * i + step * 0.3;
        const double w = step * 0.4;
        cairo_rectangle(cr, x, b.y, w, b.h);
        Source(cr, WithAlpha(Shade(st, face, 0.35), 0.85));
        cairo_fill(cr);
        // Light catches the recess's left jamb (the sun is to the right).
        cairo_rectangle(cr, x, b.y, 1.2, b.h);
        Source(cr, WithAlpha(Shade(st, face, 0.6), 0.8));
        cairo_fill(cr);
        cairo_rectangle(cr, x + w - 1.0, b.y, 1.0, b.h);
        Source(cr, WithAlpha(Lit(st, face, 0.5), 0.7));
        cairo_fill(cr);
    }
}

// Pattern 0 draws dots; any other value draws a zigzag, in gold for 2 and in ivory otherwise.
void GlazeBand(cairo_t* cr, const Style& st, Box b, Col glaze, int pattern) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    Source(cr, glaze);
    cairo_fill(cr);
    Grain(cr, b, 0.12);
    cairo_rectangle(cr, b.x, b.y, b.w, 1);
    Source(cr, WithAlpha(Lit(st, glaze, 0.6), 0.8));
    cairo_fill(cr);
    const double h = b.h;
    // Under 4 pixels a pattern would be a smear, so thin bands stay plain glaze with a light top
    // line.
    if (h < 4) return;
    Source(cr, WithAlpha(pattern == 2 ? st.gold : pal::kIvory, 0.85));
    if (pattern == 0) {
        // Rosettes.
        for (double x = b.x + h * 0.7; x < b.r() - h * 0.4; x += h * 1.6) {
            // Spacing and size follow the band's height: at 10 high the dots have a radius of 2.8
            // and stand 16 apart, the first 7 from the left.
            cairo_arc(cr, x, b.y + h / 2, h * 0.28, 0, 2 * kPi);
            cairo_fill(cr);
        }
    } else {
        // Zigzag.
        cairo_set_line_width(cr, std::max(0.8, h * 0.16));
        cairo_move_to(cr, b.x, b.y + h * 0.75);
        bool up = true;
        // Points alternate between a quarter and three quarters of the height. In a band 10 high
        // they are 6 apart and swing from 2.5 to 7.5.
        for (double x = b.x; x <= b.r(); x += h * 0.6, up = !up) cairo_line_to(cr, x, b.y + (up ? h * 0.25 : h * 0.75));
        cairo_stroke(cr);
    }
}

// `h` is the full height including the round top, so it should be at least half of `w`. With w 20,
// h 30 and bottom 100, the arc is centred at y = 80 and the crown is at 70.
void ArchOpening(cairo_t* cr, const Style& st, double cx, double bottom, double w, double h, Col ring, bool door) {
    const double r = w / 2;
    auto path = [&](double grow) {
        // cairo_arc draws a line from any current point, so each outline starts from an empty
        // path.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r - grow, bottom);
        cairo_line_to(cr, cx - r - grow, bottom - h + r);
        cairo_arc(cr, cx, bottom - h + r, r + grow, kPi, 2 * kPi);
        cairo_line_to(cr, cx + r + grow, bottom);
        cairo_close_path(cr);
    };
    // The ring is the same shape grown outward and painted first; the opening covers its middle.
    // It does not grow below `bottom`, so the arch stands flat on the ground.
    path(std::max(2.0, w * 0.14));
    Source(cr, ring);
    cairo_fill(cr);
    path(0);
    Source(cr, door ? Shade(st, st.wood, 0.2) : Rgb(24, 18, 22));
    cairo_fill(cr);
    if (door) {
        // The fill used up the path, so it is built again as a clip that keeps the plank lines
        // inside the round top.
        path(0);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1);
        Source(cr, WithAlpha(Shade(st, st.wood, 0.6), 0.9));
        // Seams at quarters of the width: for w 20 they are at -5, 0 and 5 from the centre, which
        // makes four planks.
        for (double x = cx - r + w / 4; x < cx + r; x += w / 4) {
            cairo_move_to(cr, x, bottom);
            cairo_line_to(cr, x, bottom - h);
        }
        cairo_stroke(cr);
        cairo_arc(cr, cx + r * 0.4, bottom - h * 0.4, std::max(0.8, w * 0.04), 0, 2 * kPi);
        Source(cr, st.gold);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Window(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgba(cr, 0.09, 0.06, 0.08, 0.92);
    cairo_fill(cr);
}

// The capital sticks out 2 pixels above `top` and 0.3 of `w` to either side, so leave that much
// room around a column.
void Column(cairo_t* cr, const Style& st, double cx, double top, double bottom, double w, Col face) {
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    const Col a = Shade(st, face, 0.4), m = face, c = Lit(st, face, 0.55);
    // The highlight sits at 0.85 of the width rather than at the edge, and the colour falls back
    // after it; this makes the flat strip look round under light from the right.
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(g, 0.85, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, m.r, m.g, m.b);
    cairo_rectangle(cr, cx - w / 2, top, w, bottom - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Capital and base.
    cairo_rectangle(cr, cx - w * 0.8, top - 2, w * 1.6, 3);
    Source(cr, Lit(st, face, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - w * 0.75, bottom - 3, w * 1.5, 3);
    Source(cr, face);
    cairo_fill(cr);
}

void Palm(cairo_t* cr, const Style& st, double x, double base, double height, double lean, std::uint32_t seed,
          double crown) {
    Rng rng(seed);
    const double tx = x + lean * height, ty = base - height;
    // Trunk: a curved taper with rings.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Col bark = Mix(st.wood, st.brick_dark, 0.3);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, x, base);
        cairo_curve_to(cr, x + lean * height * 0.2, base - height * 0.4, tx - lean * height * 0.1, ty + height * 0.3, tx,
                       ty);
        // The first pass is a wide dark trunk and the second a narrower light one on top. At
        // height 100 they are 7.5 and 4 pixels wide.
        cairo_set_line_width(cr, std::max(1.5, height * (i == 0 ? 0.075 : 0.04)));
        Source(cr, i == 0 ? Shade(st, bark, 0.3) : Lit(st, bark, 0.25));
        cairo_stroke(cr);
    }
    // Fronds: arcs drooping outward from the crown.
    const int fronds = 9;
    for (int f = 0; f < fronds; ++f) {
        // Spreads the fronds evenly around straight up, 0.42 radians apart. The outer two are 1.68
        // radians off, slightly past level, so the lowest ones hang down.
        const double ang = -kPi / 2 + (f - (fronds - 1) / 2.0) * 0.42 + rng.Range(-0.1, 0.1);
        // EdgePalm relies on 0.45 as the upper limit of this range when it fits a crown into its
        // picture.
        const double len = height * crown * rng.Range(0.32, 0.45);
        // The 0.55 term pulls the tips down. An upright frond ends 0.05 of its length below the
        // crown and a level one 0.55 below, while the middle point rises up to 0.9, which gives
        // the drooping arc.
        const double ex = tx + std::cos(ang) * len * 1.2, ey = ty + std::sin(ang) * len * 0.5 + len * 0.55;
        const double mx = tx + std::cos(ang) * len * 0.7, my = ty + std::sin(ang) * len * 0.9;
        const double lit = std::cos(ang) > 0 ? 0.35 : -0.1;
        const Col leaf = lit > 0 ? Lit(st, st.palm, lit) : Shade(st, st.palm, -lit + 0.1);
        // Runs out along the upper edge and back along a lower one, so the frond is a thin leaf,
        // widest in the middle and pointed at the tip.
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - len * 0.12, mx, my - len * 0.12, ex, ey);
        cairo_curve_to(cr, mx, my + len * 0.1, mx, my + len * 0.1, tx, ty + 1);
        Source(cr, leaf);
        cairo_fill(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - len * 0.05, mx, my - len * 0.05, ex, ey);
        cairo_set_line_width(cr, 0.7);
        Source(cr, Shade(st, st.palm, 0.5));
        cairo_stroke(cr);
    }
    cairo_arc(cr, tx, ty + 2, std::max(1.5, height * 0.035), 0, 2 * kPi);
    Source(cr, Mix(st.gold, st.wood, 0.5));
    cairo_fill(cr);
}

void ReedHut(cairo_t* cr, const Style& st, Box b) {
    // A barrel-vaulted reed house: ribs of bound reed bundles.
    const Col reed = Mix(st.ground, st.gold, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.b());
    cairo_line_to(cr, b.x, b.y + b.h * 0.45);
    // The control points lie above the box so that the vault itself just touches its top. For a
    // height of 40 the ends are at 18 and the controls at -6, so the middle is 18 / 4 - 6 * 3 / 4
    // = 0.
    cairo_curve_to(cr, b.x, b.y - b.h * 0.15, b.r(), b.y - b.h * 0.15, b.r(), b.y + b.h * 0.45);
    cairo_line_to(cr, b.r(), b.b());
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(b.x, 0, b.r(), 0);
    const Col a = Shade(st, reed, 0.35), c = Lit(st, reed, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    cairo_set_source(cr, g);
    // The path is kept to serve as the clip for the reeds, which are drawn as plain lines across
    // the whole box.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    Source(cr, WithAlpha(Shade(st, reed, 0.6), 0.7));
    for (double x = b.x + 3; x < b.r(); x += 4) {
        cairo_move_to(cr, x, b.y);
        cairo_line_to(cr, x, b.b());
    }
    cairo_stroke(cr);
    for (double y = b.y + b.h * 0.3; y < b.b(); y += b.h * 0.22) {
        cairo_move_to(cr, b.x, y);
        cairo_line_to(cr, b.r(), y);
    }
    Source(cr, WithAlpha(Lit(st, reed, 0.5), 0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
    ArchOpening(cr, st, b.x + b.w / 2, b.b(), b.w * 0.3, b.h * 0.45, Shade(st, reed, 0.3), false);
}

// `y` is the line the hull floats on, not its top. The ends rise above it by 0.6 and 0.8 of `h`,
// the right one higher: for a width of 50 that is 5.4 and 7.2 pixels.
void Boat(cairo_t* cr, const Style& st, double x, double y, double w) {
    const double h = w * 0.18;
    cairo_move_to(cr, x, y - h * 0.6);
    cairo_curve_to(cr, x + w * 0.2, y + h * 0.4, x + w * 0.8, y + h * 0.4, x + w, y - h * 0.8);
    cairo_curve_to(cr, x + w * 0.7, y - h * 0.1, x + w * 0.3, y - h * 0.1, x, y - h * 0.6);
    Source(cr, Shade(st, st.wood, 0.15));
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.05, y - h * 0.5);
    cairo_curve_to(cr, x + w * 0.3, y - h * 0.05, x + w * 0.7, y - h * 0.05, x + w * 0.97, y - h * 0.7);
    cairo_set_line_width(cr, 1.2);
    Source(cr, Lit(st, st.wood, 0.45));
    cairo_stroke(cr);
}

// The cloth flares out past `x` and `x + w` by 0.4 of its drop on each side; the drop is at least
// 3 so that small awnings remain visible.
void Awning(cairo_t* cr, const Style& st, double x, double y, double w, Col cloth) {
    const double h = std::max(3.0, w * 0.16);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w + h * 0.4, y + h);
    cairo_line_to(cr, x - h * 0.4, y + h);
    cairo_close_path(cr);
    Source(cr, cloth);
    cairo_fill(cr);
    // A stripe covers the first half of every fifth of the width. They are gathered into one path
    // and tinted in one fill.
    for (double sx = x; sx < x + w; sx += w / 5) {
        cairo_rectangle(cr, sx, y, w / 10, h);
    }
    Source(cr, WithAlpha(Lit(st, cloth, 0.6), 0.55));
    cairo_fill(cr);
}

void Dome(cairo_t* cr, const Style& st, double cx, double base, double r, Col c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, base, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    // The bright centre lies up and to the right, toward the sun: for r = 20 it is 9 right and 14
    // above the base centre. The outer circle is slightly larger than the dome, so the darkest
    // tone is not quite reached at the rim.
    FillGradient(cr, cairo_pattern_create_radial(cx + r * 0.45, base - r * 0.7, r * 0.1, cx, base, r * 1.1),
                 {{0, Lit(st, c, 0.6)}, {0.5, c}, {1, Shade(st, c, 0.35)}});
}

void Rock(cairo_t* cr, const Style& st, Box b, std::uint32_t seed) {
    Rng rng(seed);
    std::vector<Pt> pts;
    const int n = 14;
    pts.push_back({b.x, b.b()});
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double hump = std::sin(t * kPi);
        // The profile follows a half sine, roughened by up to 20%. In a box 100 high the ends are
        // 20 to 25 tall and the middle 80 to 100.
        pts.push_back({b.x + b.w * t, b.b() - b.h * (0.25 + 0.75 * hump) * rng.Range(0.8, 1.0)});
    }
    pts.push_back({b.r(), b.b()});
    pts[1].y = std::min(pts[1].y, b.b() - b.h * 0.3);
    // The highest point reaches the top of the box.
    auto peak = std::min_element(pts.begin(), pts.end(), [](const Pt& a, const Pt& c) { return a.y < c.y; });
    // The random heights rarely reach the full box, so the tallest point is moved to its top edge
    // and the rock fills its picture.
    peak->y = b.y;
    PolyPath(cr, pts);
    const Col c = Mix(st.near_land, st.brick_dark, 0.3);
    // The path is kept so the grain can be clipped to the rock rather than to its box.
    FillGradient(cr, cairo_pattern_create_linear(b.x, b.y, b.r(), b.b()),
                 {{0, Shade(st, c, 0.35)}, {0.6, c}, {1, Lit(st, c, 0.3)}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    Grain(cr, b, 0.3);
    cairo_restore(cr);
}

// Only sets the path; the caller fills it. An ellipse needs a width and height above zero, because
// cairo cannot work with a zero scale.
void RoundedOrEllipse(cairo_t* cr, Box b, bool round) {
    cairo_new_path(cr);
    if (round) {
        cairo_save(cr);
        cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
        cairo_scale(cr, b.w / 2, b.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    } else {
        // The corner radius shrinks for low boxes: 4 at a height of 12, and 6 from 18 up.
        RoundRect(cr, b.x, b.y, b.w, b.h, std::min(6.0, b.h / 3));
    }
}

void PaintedPool(cairo_t* cr, const Style& st, Box b, bool round) {
    RoundedOrEllipse(cr, b, round);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.b());
    cairo_pattern_add_color_stop_rgb(g, 0, st.water_deep.r, st.water_deep.g, st.water_deep.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.water_light.r, st.water_light.g, st.water_light.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    // Seeded from the position, so a pool looks the same on each run and pools elsewhere differ.
    // The conversion is to an unsigned number, so the sum must not be negative.
    Rng rng(static_cast<std::uint64_t>(b.x * 31 + b.y));
    cairo_set_line_width(cr, 1);
    // The number of ripples follows the area: 160 x 26 gives 13 + 2 = 15, and even a tiny pool
    // gets 2. Those that run past the shore are clipped.
    for (int i = 0; i < static_cast<int>(b.w * b.h / 300) + 2; ++i) {
        const double x = rng.Range(b.x, b.r()), y = rng.Range(b.y, b.b()), w = rng.Range(4, 14);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    Source(cr, WithAlpha(Lit(st, st.water_light, 0.7), 0.45));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintedFall(cairo_t* cr, const Style& st, Box b) {
    // Falling water: a pale sheet, streaks running down, foam where it lands.
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.b());
    const Col top = Mix(st.water_light, st.water_deep, 0.35), mid = Mix(st.water_light, pal::kIvory, 0.25);
    // The sheet is slightly translucent, so what was painted before shows through a little;
    // DrawPart puts the darker rim colour there.
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.7, mid.r, mid.g, mid.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rng rng(static_cast<std::uint64_t>(b.x * 17 + b.y));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The step is random, from 2 to 4 pixels, so the streaks are not evenly spaced. They start in
    // the top fifth and are cut at the bottom edge.
    for (double x = b.x + 1.5; x < b.r() - 1; x += rng.Range(2.0, 4.0)) {
        const double y0 = b.y + rng.Range(0, b.h * 0.2);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + rng.Range(-0.6, 0.6), std::min(b.b(), y0 + rng.Range(b.h * 0.4, b.h)));
        cairo_set_line_width(cr, rng.Range(0.6, 1.6));
        Source(cr, rng.Real() < 0.5 ? WithAlpha(pal::kIvory, 0.55) : WithAlpha(st.water_deep, 0.35));
        cairo_stroke(cr);
    }
    // Foam grows with the width: 30 gives 10 + 3 = 13 blobs. They are not clipped here and can
    // reach past the box, so the caller's clip has to bound them.
    for (int i = 0; i < static_cast<int>(b.w / 3) + 3; ++i) {
        cairo_arc(cr, rng.Range(b.x, b.r()), b.b() - rng.Range(0, 5), rng.Range(1.5, 4), 0, 2 * kPi);
        Source(cr, WithAlpha(pal::kIvory, 0.7));
        cairo_fill(cr);
    }
}

}  // namespace castles
