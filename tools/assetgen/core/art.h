// The shared drawing kit of every recipe: the palette of the old cities
// (lapis, terracotta, sandstone, gold, palm green, glazed turquoise), soft
// glows, faceted gems, carved stone and gold trim. Everything is seeded, so
// the same call always paints the same pixels.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace art {

struct Col {
    double r = 0, g = 0, b = 0, a = 1;
};
struct Pt {
    double x = 0, y = 0;
};

Col Rgb(int r, int g, int b, double a = 1.0);
Col Mix(Col a, Col b, double t);
Col WithAlpha(Col c, double a);
void Source(cairo_t* cr, Col c);

namespace pal {
extern const Col kLapis, kLapisDeep, kTerracotta, kSandstone, kSandDark, kGold, kGoldLight, kGoldDark,
    kPalm, kTurquoise, kTurquoiseDeep, kBronze, kIvory, kNight;
}

constexpr double kPi = 3.14159265358979323846;

// Deterministic random numbers for recipes.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Real();                       // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
    int Int(int lo, int hi);             // lo..hi inclusive

private:
    std::uint64_t state_;
};

// Smooth value noise 0..1 and a few octaves of it.
double Noise(double x, double y, std::uint32_t seed);
double Fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Paths.
void PolyPath(cairo_t* cr, const std::vector<Pt>& pts);
std::vector<Pt> Regular(int n, double cx, double cy, double r, double rot_deg);
std::vector<Pt> Star(int points, double cx, double cy, double r_out, double r_in, double rot_deg);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Light: soft round glow fading to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, Col c, double strength = 1.0);
// A twinkle: a soft core with `rays` thin tapering rays.
void Sparkle(cairo_t* cr, double cx, double cy, double size, Col c, int rays = 4, double rot_deg = 0,
             double strength = 1.0);

// A cut gem over the polygon `outer`: facets shaded from a light at the upper left.
void FacetedGem(cairo_t* cr, const std::vector<Pt>& outer, Pt centre, Col dark, Col base, Col light,
                double table = 0.5);

// Carved material: noise-textured fill over the current path.
void StoneFill(cairo_t* cr, double x, double y, double w, double h, Col base, Col dark, double scale,
               std::uint32_t seed, double grain = 0.35);
// A gold bar along the current path.
void GoldStroke(cairo_t* cr, double width);
// Raised edge of a rectangle: light on top/left, dark on bottom/right.
void Bevel(cairo_t* cr, double x, double y, double w, double h, double depth, double strength = 0.5);

// The eight-petalled rosette of the city gates.
void Rosette(cairo_t* cr, double cx, double cy, double r, Col petal, Col heart);
// One gold stud with a spot of light.
void Stud(cairo_t* cr, double cx, double cy, double r);
// A vertical light or shade from alpha a0 at y0 to a1 at y1 over the current path (kept).
void Sheen(cairo_t* cr, double y0, double y1, Col c, double a0, double a1);

// Gold wings spreading from both sides of (cx, cy): `feathers` curved strokes
// starting `inner` from the middle, the first `length` long and each next
// `step` shorter and `spacing` lower, gold and dark gold in turn.
void GoldWings(cairo_t* cr, double cx, double cy, double inner, double length, double step, int feathers,
               double spacing, double width);

// Text with the toy API in a bundled-family serif.
void Text(cairo_t* cr, const char* text, double cx, double cy, double size, Col fill, bool bold = true);

}  // namespace art
