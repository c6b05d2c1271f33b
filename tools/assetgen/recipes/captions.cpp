// The localised caption maps of the end-of-level screen ("you win", "you
// lose"), one word each, kept in the localisation folder. They are 24-bit
// brightness maps on black: the letter bodies (below 245) become gem tiles,
// their rims (246..253) and a few white-hot points (255) sparks.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "captions";

namespace {

// The localisation folder that localization.txt names (set by the build).
const std::string kLocal = std::string(ORV_LOCAL_DIR) + "\\";

void Caption(cairo_t* cr, const char* word, int w, int h) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.95);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);  // exact bands, no in-between greys
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, word, &ext);
    // Shrink to leave a clear pixel round the word: the rim must stay inside the map.
    const double fit = std::min(1.0, (w - 4) / ext.width);
    cairo_set_font_size(cr, h * 0.95 * fit);
    cairo_text_extents(cr, word, &ext);
    const double x = (w - ext.width) / 2 - ext.x_bearing, y = (h - ext.height) / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, word);
    cairo_set_source_rgb(cr, 250 / 255.0, 250 / 255.0, 250 / 255.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 200 / 255.0, 200 / 255.0, 200 / 255.0);
    cairo_fill(cr);
    Rng rng(static_cast<std::uint64_t>(word[0]) * 31 + w);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, rng.Int(1, w - 2), rng.Int(1, h - 2), 1, 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    struct Word {
        const char* file;
        const char* text;
        int w;
    };
    const Word words[4] = {{"fx_txt_you.png", "YOU", 44}, {"fx_txt_win.png", "WIN", 44},
                           {"fx_txt_you2.png", "YOU", 44}, {"fx_txt_lose.png", "LOSE", 50}};
    for (const Word& word : words) {
        Recipe& r = list.Single(kLocal + word.file, word.w, 22,
                                [word](cairo_t* cr) { Caption(cr, word.text, word.w, 22); }, Format::PngRgb);
        r.resource = true;
    }
}

}  // namespace assetgen
