// The castle painter's kit: mudbrick blocks lit from the upper right, niched
// facades, glazed bands, stepped crenels, arched gates, columns, palms, reed
// huts and painted water. Every call draws in screen coordinates.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "art.h"

namespace castles {

using art::Col;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double r() const { return x + w; }
    double b() const { return y + h; }
};

// A city's materials and light.
struct Style {
    Col brick, brick_dark;  // sunlit mudbrick and its shade
    Col plaster;            // whitewash of temples and houses
    Col glaze, glaze2;      // glazed bricks
    Col gold;
    Col wood, cloth;
    Col palm;
    Col sky_top, sky_low, haze;
    Col sun;  // light colour
    Col ground, ground_dark;
    Col far_land, near_land;
    Col water_deep, water_light;
    std::uint32_t seed = 1;
};

// Grain and brick joints over the current clip; cheap, pattern based.
void Grain(cairo_t* cr, const Box& b, double strength);
void Courses(cairo_t* cr, const Box& b, Col joint, double course = 5, double brick = 13);

// A block: front face, sunlit top and right side (depth d), brick courses.
void Block(cairo_t* cr, const Style& st, Box b, Col face, double d, bool courses = true);
// Stepped merlons standing on y from x to x + w.
void Crenels(cairo_t* cr, const Style& st, double x, double y, double w, double size, Col face);
// Vertical recesses of a niched facade inside b.
void Niches(cairo_t* cr, const Style& st, Box b, double pitch, Col face);
void GlazeBand(cairo_t* cr, const Style& st, Box b, Col glaze, int pattern);
void ArchOpening(cairo_t* cr, const Style& st, double cx, double bottom, double w, double h, Col ring, bool door);
void Window(cairo_t* cr, double x, double y, double w, double h);
void Column(cairo_t* cr, const Style& st, double cx, double top, double bottom, double w, Col face);
// `crown` scales the fronds against the trunk's height.
void Palm(cairo_t* cr, const Style& st, double x, double base, double height, double lean, std::uint32_t seed,
          double crown = 1.0);
void ReedHut(cairo_t* cr, const Style& st, Box b);
void Boat(cairo_t* cr, const Style& st, double x, double y, double w);
void Awning(cairo_t* cr, const Style& st, double x, double y, double w, Col cloth);
void Dome(cairo_t* cr, const Style& st, double cx, double base, double r, Col c);
void Rock(cairo_t* cr, const Style& st, Box b, std::uint32_t seed);
// Still water as painted under a pool (seen where the live water is not drawn).
void PaintedPool(cairo_t* cr, const Style& st, Box b, bool round);
void PaintedFall(cairo_t* cr, const Style& st, Box b);
void RoundedOrEllipse(cairo_t* cr, Box b, bool round);

// Fills the current path with a gradient through the given stops, then frees it.
void FillGradient(cairo_t* cr, cairo_pattern_t* g, std::initializer_list<std::pair<double, Col>> stops,
                  bool preserve = false);

Col Lit(const Style& st, Col c, double amount);   // toward the sunlight
Col Shade(const Style& st, Col c, double amount); // toward the shadow

}  // namespace castles
