// The program's icon: the goddess's gold star shining over a stepped ziggurat
// on a lapis tile with a gold rim. Drawn at each size it ships in, with fewer
// and bolder shapes the smaller it gets, so it still reads at 16 pixels.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "icon";

namespace {

constexpr int kSizes[] = {16, 32, 48, 256};

// Everything below is laid out on a 48-unit tile and scaled to the size.
void DrawIcon(cairo_t* cr, int size) {
    const double u = size / 48.0;
    const bool tiny = size <= 16;
    const bool large = size >= 128;
    cairo_scale(cr, u, u);
    // A line one device pixel wide at least, whatever the size.
    auto px = [u](double units) { return std::max(units, 1.0 / u); };

    // The tile: lapis from the top down to the deep night blue.
    const double inset = tiny ? 0.5 / u : 1.5;
    RoundRect(cr, inset, inset, 48 - 2 * inset, 48 - 2 * inset, tiny ? 7 : 9);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 48);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.30, 0.66);
    cairo_pattern_add_color_stop_rgb(sky, 0.7, pal::kLapisDeep.r, pal::kLapisDeep.g, pal::kLapisDeep.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.05, 0.08, 0.22);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    if (large) {
        // A few faint stars in the sky.
        Rng rng(48);
        for (int i = 0; i < 18; ++i)
            Glow(cr, rng.Range(6, 42), rng.Range(5, 22), rng.Range(0.3, 0.6), Rgb(255, 248, 228), rng.Range(0.4, 0.9));
    }
    // The warm light behind the star reaches down the terraces.
    Glow(cr, 24, 17, tiny ? 14 : 22, Rgb(255, 196, 110), tiny ? 0.25 : 0.5);

    // The ziggurat: three terraces of mud brick with a glazed band each.
    struct Terrace {
        double x, top, w;
    };
    const Terrace terraces[3] = {{6, 34, 36}, {12, 27.5, 24}, {18, 22, 12}};
    for (int i = 0; i < 3; ++i) {
        const Terrace& t = terraces[i];
        const double bottom = i == 0 ? 44.5 : terraces[i - 1].top;
        cairo_rectangle(cr, t.x, t.top, t.w, bottom - t.top);
        if (large) StoneFill(cr, t.x, t.top, t.w, bottom - t.top, Rgb(176, 96, 62), Rgb(96, 48, 34), 3, 7 + i, 0.25);
        else {
            Source(cr, Mix(Rgb(188, 104, 64), Rgb(140, 72, 46), i * 0.25));
            cairo_fill(cr);
        }
        // Sunlit top edge.
        cairo_rectangle(cr, t.x, t.top, t.w, px(1.2));
        Source(cr, Rgb(238, 184, 112));
        cairo_fill(cr);
        if (!tiny) {
            cairo_rectangle(cr, t.x, t.top + 2.4, t.w, px(1.4));
            Source(cr, pal::kTurquoise);
            cairo_fill(cr);
        }
    }
    // The stairway up the middle, where there is room for it, and the shrine's lit door.
    if (large) {
        cairo_move_to(cr, 20, 44.5);
        cairo_line_to(cr, 22.5, 22);
        cairo_line_to(cr, 25.5, 22);
        cairo_line_to(cr, 28, 44.5);
        cairo_close_path(cr);
        Source(cr, WithAlpha(Rgb(232, 176, 110), 0.55));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 22.2, 23.5, 3.6, tiny ? 4.5 : 3.5);
    Source(cr, Rgb(255, 214, 130));
    cairo_fill(cr);

    // The goddess's eight-pointed star, gold with a light heart; small, it
    // grows bolder and drops its outline so its points stay apart.
    const double sx = 24, sy = tiny ? 12.5 : 13, sr = tiny ? 11 : 9.5;
    PolyPath(cr, Star(8, sx, sy, sr, sr * (tiny ? 0.55 : 0.42), -90));
    if (tiny) {
        Source(cr, Rgb(255, 222, 96));
        cairo_fill(cr);
        cairo_rectangle(cr, 22.5, 11, 3, 3);
        Source(cr, Rgb(255, 252, 228));
        cairo_fill(cr);
    } else {
        cairo_pattern_t* gold = cairo_pattern_create_radial(sx, sy - 1, 0, sx, sy, sr);
        cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.97, 0.82);
        cairo_pattern_add_color_stop_rgb(gold, 0.45, pal::kGoldLight.r, pal::kGoldLight.g, pal::kGoldLight.b);
        cairo_pattern_add_color_stop_rgb(gold, 1, pal::kGold.r, pal::kGold.g, pal::kGold.b);
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gold);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, px(0.8));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
    if (large) Sparkle(cr, sx, sy, 4, Rgb(255, 255, 240), 4, 45, 0.7);

    // The gold rim around the tile.
    RoundRect(cr, inset, inset, 48 - 2 * inset, 48 - 2 * inset, tiny ? 7 : 9);
    cairo_set_line_width(cr, px(tiny ? 1.0 : 1.6));
    Source(cr, pal::kGold);
    cairo_stroke(cr);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (int size : kSizes)
        list.Single(".\\images\\icon\\orvelanda_" + std::to_string(size) + ".png", size, size,
                    [size](cairo_t* cr) { DrawIcon(cr, size); });
}

}  // namespace assetgen
