// The two intro pictures loaded at start-up: a bank of fog and a falling boulder.
#include <cmath>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "intro";

namespace {

void Fog(cairo_t* cr) {
    Rng rng(12);
    for (int i = 0; i < 26; ++i) {
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, 70);
        Glow(cr, 128 + d * std::cos(a) * 1.2, 128 + d * std::sin(a) * 0.6, rng.Range(40, 70), Rgb(235, 235, 240),
             0.28);
    }
}

void Rock(cairo_t* cr) {
    const double cx = 80, cy = 80;
    Rng rng(8);
    std::vector<Pt> outline;
    for (int i = 0; i < 11; ++i) {
        const double a = 2 * kPi * i / 11, r = rng.Range(52, 70);
        outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    PolyPath(cr, outline);
    StoneFill(cr, 0, 0, 160, 160, Rgb(150, 128, 100), Rgb(70, 58, 48), 14, 3, 0.3);
    // Facets of the broken stone, lit from the upper left.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Pt a = outline[i], b = outline[(i + 1) % outline.size()];
        cairo_move_to(cr, cx - 8, cy - 8);
        cairo_line_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_close_path(cr);
        const double ang = std::atan2((a.y + b.y) / 2 - cy, (a.x + b.x) / 2 - cx);
        const double lit = 0.5 + 0.5 * std::cos(ang + 2.35);
        cairo_set_source_rgba(cr, lit > 0.5 ? 1 : 0, lit > 0.5 ? 0.95 : 0, lit > 0.5 ? 0.85 : 0,
                              std::fabs(lit - 0.5) * 0.5);
        cairo_fill(cr);
    }
    PolyPath(cr, outline);
    cairo_set_source_rgba(cr, 0.15, 0.1, 0.08, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    list.Single(".\\images\\intro\\intro_fog.png", 256, 256, Fog);
    list.Single(".\\images\\intro\\intro_rock.png", 160, 160, Rock);
}

}  // namespace assetgen
