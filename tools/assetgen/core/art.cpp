// Drawing helpers shared by the recipes.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace art {

// Supplies colour arithmetic, seeded random numbers and noise, polygon paths, and finished
// ornaments painted straight onto a cairo context. Lattice feeds Noise, Noise feeds Fbm, and
// StoneFill turns both into a texture; Glow is the light used by Sparkle and FacetedGem. Colour
// channels are doubles from 0 to 1 with alpha kept separate. The helpers that work on the caller's
// path differ in what they leave behind: Sheen keeps it, while StoneFill and GoldStroke use it up.
// Source colour and line width are often left changed, so callers should set their own before
// drawing on.
Col Rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
// Blends alpha along with the colour. `t` is not clamped: 0 gives `a`, 1 gives `b`, and values
// outside that range overshoot.
Col Mix(Col a, Col b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Col WithAlpha(Col c, double a) { return {c.r, c.g, c.b, a}; }
void Source(cairo_t* cr, Col c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace pal {
// The extern declarations in art.h are what make these visible to other files, as a const at
// namespace scope is otherwise private to its own. Code that runs during another file's static
// initialisation should not rely on them being filled yet.
const Col kLapis = Rgb(38, 72, 160);
const Col kLapisDeep = Rgb(16, 30, 78);
const Col kTerracotta = Rgb(184, 92, 56);
const Col kSandstone = Rgb(214, 182, 132);
const Col kSandDark = Rgb(140, 108, 72);
const Col kGold = Rgb(224, 176, 64);
const Col kGoldLight = Rgb(255, 234, 150);
const Col kGoldDark = Rgb(130, 86, 20);
const Col kPalm = Rgb(74, 140, 64);
const Col kTurquoise = Rgb(48, 170, 168);
const Col kTurquoiseDeep = Rgb(18, 84, 92);
const Col kBronze = Rgb(150, 96, 48);
const Col kIvory = Rgb(246, 236, 214);
const Col kNight = Rgb(14, 16, 30);
}  // namespace pal

// One SplitMix64 step: the state moves on by a fixed amount and a copy of it is scrambled. A
// recipe's result depends on the order of its draws, so one extra call shifts all later values.
double Rng::Real() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so
    // the result never reaches 1.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Real(); }
// The + 1 makes `hi` reachable, and Real staying below 1 keeps it from being passed. For 2..4, a
// draw of 0.5 gives 2 + 1 = 3 and 0.99 gives 4.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Real() * (hi - lo + 1)); }

namespace {
// Hashes a grid point to a fixed value from 0 to 1. Unsigned arithmetic wraps by definition, so
// negative coordinates and large products are well defined.
double Lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}
// Flat at both ends, which hides the grid lines where cells meet; 0.25 becomes 0.15625.
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
    // floor rather than a plain cast, so that -0.5 falls in cell -1 with fraction 0.5 instead of
    // in cell 0 with a negative fraction.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - xi), fy = Smooth(y - yi);
    // Neighbouring cells hash the same shared corners, so the blend runs across their border
    // without a seam.
    const double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
    const double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// `octaves` must be at least 1, since the sum is divided by the total weight. Four octaves weigh
// 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, and the division brings the result back to 0..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + i * 101) * amp;
        norm += amp;
        // Slightly more than double, so the grids of the octaves drift apart instead of lining up.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Drops any earlier path and leaves the new one current for the caller to fill or stroke. An empty
// list leaves no path.
void PolyPath(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < pts.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Since y grows downwards, positive angles turn clockwise on screen, and a rotation of -90 puts
// the first corner at the top.
std::vector<Pt> Regular(int n, double cx, double cy, double r, double rot_deg) {
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        const double a = (rot_deg + 360.0 * i / n) * kPi / 180.0;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Outer and inner corners alternate, starting with an outer one: 5 points make 10 corners 36
// degrees apart.
std::vector<Pt> Star(int points, double cx, double cy, double r_out, double r_in, double rot_deg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rot_deg + 180.0 * i / points) * kPi / 180.0;
        const double r = (i % 2 == 0) ? r_out : r_in;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap; 40x10 with radius 8
    // is cut to 5.
    r = std::min(r, std::min(w, h) / 2);
    // Starts afresh without a line from the current point. Unlike PolyPath it keeps earlier
    // shapes, so several can be filled together.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Col c, double strength) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // A gaussian-like falloff gives additive sprites no visible edge.
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // The factor (1 - t) brings alpha to exactly 0 at the rim, which the exponential alone
        // would not. At strength 1 the halfway stop is about 0.325 * 0.5 = 0.16. The clamp allows
        // strengths above 1.
        const double a = std::clamp(strength * std::exp(-t * t * 4.5) * (1 - t), 0.0, 1.0);
        cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, a * c.a);
    }
    cairo_set_source(cr, p);
    // An arc joins onto a path that is still open, so callers should arrive with none.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, Col c, int rays, double rot_deg, double strength) {
    Glow(cr, cx, cy, size * 0.55, c, strength * 0.9);
    for (int i = 0; i < rays; ++i) {
        const double a = (rot_deg + 360.0 * i / rays) * kPi / 180.0;
        // Long and short rays take turns: with size 10 and four rays the lengths are 10, 6, 10 and
        // 6.
        const double len = size * ((i % 2 == 0) ? 1.0 : 0.6);
        const double w = std::max(0.6, size * 0.07);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Turning the context lets each ray be drawn along the x axis, with one simple gradient
        // from centre to tip.
        cairo_rotate(cr, a);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, len, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, std::min(1.0, strength) * c.a);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_move_to(cr, 0, -w);
        cairo_line_to(cr, len, 0);
        cairo_line_to(cr, 0, w);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    Glow(cr, cx, cy, size * 0.18, Rgb(255, 255, 255), strength);
}

void FacetedGem(cairo_t* cr, const std::vector<Pt>& outer, Pt centre, Col dark, Col base, Col light, double table) {
    const std::size_t n = outer.size();
    const double light_angle = -2.35;  // from the upper left
    // The table's corners match the outer ones index by index, which the facets rely on. Each is
    // pulled towards the centre by `table`, then moved 1 up and left: centre (32,32) and corner
    // (60,32) at 0.5 give (45,31).
    std::vector<Pt> inner(n);
    for (std::size_t i = 0; i < n; ++i)
        inner[i] = {centre.x + (outer[i].x - centre.x) * table - 1.0, centre.y + (outer[i].y - centre.y) * table - 1.0};
    // Dark rim first, so the silhouette reads on any tile.
    PolyPath(cr, outer);
    Source(cr, WithAlpha(Mix(dark, Rgb(0, 0, 0), 0.55), 0.9));
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = outer[i];
        const Pt& b = outer[(i + 1) % n];
        const double mx = (a.x + b.x) / 2 - centre.x, my = (a.y + b.y) / 2 - centre.y;
        const double ang = std::atan2(my, mx);
        // 1 for a facet facing the light, 0 for one facing away. Both branches of the next line
        // yield `base` at 0.5, so shading has no jump; 0.9 goes 0.6 of the way to `light`.
        const double lit = 0.5 + 0.5 * std::cos(ang - light_angle);
        Col c = lit > 0.5 ? Mix(base, light, (lit - 0.5) * 1.5) : Mix(dark, base, lit * 2);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, inner[(i + 1) % n].x, inner[(i + 1) % n].y);
        cairo_line_to(cr, inner[i].x, inner[i].y);
        cairo_close_path(cr);
        Source(cr, c);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(light, 0.18));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // The table: a gradient lit from the upper left with a deep heart.
    PolyPath(cr, inner);
    double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
    for (const Pt& p : inner) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    // Runs across the bounding box from its upper left to its lower right corner, in line with the
    // facet lighting.
    cairo_pattern_t* g = cairo_pattern_create_linear(minx, miny, maxx, maxy);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Source(cr, WithAlpha(light, 0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Outline and a catch-light.
    PolyPath(cr, outer);
    Source(cr, WithAlpha(Mix(dark, Rgb(0, 0, 0), 0.3), 1));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double hx = centre.x + (minx - centre.x) * 0.55, hy = centre.y + (miny - centre.y) * 0.55;
    Glow(cr, hx, hy, (maxx - minx) * 0.35, Rgb(255, 255, 255), 0.75);
}

// The rectangle must cover the caller's path, because the texture is not repeated and whatever
// lies outside stays unpainted. `scale` is the size of the noise features in pixels and must not
// be 0.
void StoneFill(cairo_t* cr, double x, double y, double w, double h, Col base, Col dark, double scale,
               std::uint32_t seed, double grain) {
    const int iw = std::max(1, static_cast<int>(std::ceil(w))), ih = std::max(1, static_cast<int>(std::ceil(h)));
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cairo_surface_flush(tex);
    unsigned char* data = cairo_image_surface_get_data(tex);
    const int stride = cairo_image_surface_get_stride(tex);
    for (int py = 0; py < ih; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + py * stride);
        for (int px = 0; px < iw; ++px) {
            // Sampled at the position in the drawing, not in the texture, so adjoining fills with
            // the same seed and scale continue each other.
            const double n = Fbm((x + px) / scale, (y + py) / scale, seed);
            const double speck = Noise((x + px) * 0.9, (y + py) * 0.9, seed + 77);
            // Widens contrast around 0.5, then blends in the speckle. With n 0.6, speck 0.4 and
            // grain 0.35: 0.72 * 0.65 + 0.4 * 0.35 = 0.608.
            double t = std::clamp((n - 0.5) * 2.2 + 0.5, 0.0, 1.0) * (1 - grain) + speck * grain;
            Col c = Mix(dark, base, t);
            const auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
            row[px] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    cairo_surface_mark_dirty(tex);
    cairo_save(cr);
    // Clipping uses up the path, and cairo_restore lifts the clip but does not bring the path
    // back. To outline the shape, a caller must build it again.
    cairo_clip(cr);
    cairo_set_source_surface(cr, tex, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(tex);
}

void GoldStroke(cairo_t* cr, double width) {
    // Each stroke clears the path, so a copy is put back for the next, narrower one. A width of 10
    // is laid down as 10 dark, 6 gold and 2.2 light.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, pal::kGoldDark);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, width * 0.6);
    Source(cr, pal::kGold);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, std::max(0.6, width * 0.22));
    Source(cr, WithAlpha(pal::kGoldLight, 0.9));
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

// Two L-shaped bands meet on the diagonals at the top right and bottom left corners. `d` should
// stay within half the shorter side, or the inner edges cross.
void Bevel(cairo_t* cr, double x, double y, double w, double h, double d, double strength) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w - d, y + d);
    cairo_line_to(cr, x + d, y + d);
    cairo_line_to(cr, x + d, y + h - d);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, strength * 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x + d, y + h - d);
    cairo_line_to(cr, x + w - d, y + h - d);
    cairo_line_to(cr, x + w - d, y + d);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, strength);
    cairo_fill(cr);
}

void Text(cairo_t* cr, const char* text, double cx, double cy, double size, Col fill, bool bold) {
    cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the visible ink, not the pen advance. With ink 20 wide starting 1 after the pen and
    // cx 50, the pen goes to 39 and the ink covers 40 to 60.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    Source(cr, fill);
    cairo_show_text(cr, text);
}

// The eight-petalled rosette of the city gates.
void Rosette(cairo_t* cr, double cx, double cy, double r, Col petal, Col heart) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 4);
        cairo_translate(cr, r * 0.52, 0);
        cairo_scale(cr, r * 0.46, r * 0.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The path keeps its squashed shape after the restore, while the outline below gets an
        // even width; stroking under the scale would distort it.
        cairo_restore(cr);
        Source(cr, petal);
        cairo_fill_preserve(cr);
        Source(cr, WithAlpha(Mix(petal, Rgb(0, 0, 0), 0.55), 0.8));
        cairo_set_line_width(cr, std::max(0.5, r * 0.06));
        cairo_stroke(cr);
    }
    // Painted last to cover the inner ends of the petals, which begin at 0.06 of the radius.
    cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * kPi);
    Source(cr, heart);
    cairo_fill_preserve(cr);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, std::max(0.5, r * 0.07));
    cairo_stroke(cr);
}

// One gold stud with a spot of light, for the ends of a plaque.
void Stud(cairo_t* cr, double cx, double cy, double r) {
    // The bright spot is set off towards the upper left, matching the light on the gems.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, pal::kGoldLight.r, pal::kGoldLight.g, pal::kGoldLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, pal::kGold.r, pal::kGold.g, pal::kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::kGoldDark.r, pal::kGoldDark.g, pal::kGoldDark.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A vertical light or shade over the current path.
void Sheen(cairo_t* cr, double y0, double y1, Col c, double a0, double a1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, a1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void GoldWings(cairo_t* cr, double cx, double cy, double inner, double length, double step, int feathers,
               double spacing, double width) {
    for (int side = -1; side <= 1; side += 2)
        for (int f = 0; f < feathers; ++f) {
            // `length` must exceed the total shortening: 60 with a step of 8 gives 60, 52 and 44,
            // and a negative value would flip the feather inwards.
            const double len = length - f * step, y = cy + f * spacing;
            cairo_move_to(cr, cx + side * inner, y);
            cairo_curve_to(cr, cx + side * (inner + len * 0.4), y - 10, cx + side * (inner + len * 0.8), y - 2,
                           cx + side * (inner + len), y + 10);
            Source(cr, f % 2 ? pal::kGoldDark : pal::kGold);
            // Lower feathers get thinner, 3 then 2.55 then 2.1, but never below 0.5, so they stay
            // visible.
            cairo_set_line_width(cr, std::max(0.5, width - f * 0.45));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
}

}  // namespace art
