// Drawing shared by the garden menus' recipes.
#pragma once
#include <cstdint>

#include "art.h"

namespace assetgen {

// A pale sandstone tablet with a drop shadow, a gold rim and a thin lapis
// line inside it: the backdrop of the garden's tooltips.
inline void GardenTablet(cairo_t* cr, double w, double h, double radius, std::uint32_t seed) {
    using namespace art;
    RoundRect(cr, 3, 5, w - 6, h - 7, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    RoundRect(cr, 1, 1, w - 4, h - 5, radius);
    StoneFill(cr, 1, 1, w - 4, h - 5, Mix(pal::kSandstone, pal::kIvory, 0.35), pal::kSandstone, 10, seed, 0.25);
    RoundRect(cr, 1, 1, w - 4, h - 5, radius);
    GoldStroke(cr, 2.2);
    RoundRect(cr, 7, 7, w - 16, h - 17, radius * 0.65);
    Source(cr, WithAlpha(pal::kLapis, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace assetgen
