// Building the recipe list and laying frames out in rows.
#include "recipe.h"

#include <algorithm>

namespace assetgen {

// Collects recipes in a list and works out how their frames wrap into a grid. Single is a
// one-frame Strip, so both share one path. The row count is derived from the column count, and
// rendering relies on the two agreeing.
constexpr int kMaxPictureWidth = 2048;

Recipe& RecipeList::Strip(std::string name, int frame_w, int frame_h, int frames,
                          std::function<void(cairo_t*, int)> draw, Format format) {
    Recipe r;
    r.name = std::move(name);
    r.format = format;
    r.frame_w = frame_w;
    r.frame_h = frame_h;
    r.frames = frames;
    r.draw = std::move(draw);
    recipes_.push_back(std::move(r));
    // The reference points into the vector, so set further fields on it before adding another
    // recipe, which may move the elements.
    return recipes_.back();
}

Recipe& RecipeList::Single(std::string name, int w, int h, std::function<void(cairo_t*)> draw, Format format) {
    return Strip(std::move(name), w, h, 1, [draw = std::move(draw)](cairo_t* cr, int) { draw(cr); }, format);
}

Recipe& RecipeList::Text(std::string name, std::string text) {
    Recipe r;
    r.name = std::move(name);
    r.format = Format::Text;
    r.text = std::move(text);
    recipes_.push_back(std::move(r));
    return recipes_.back();
}

std::string NormalisedName(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        out.push_back(c);
    }
    while (out.rfind("./", 0) == 0) out.erase(0, 2);
    return out;
}

int StripColumns(const Recipe& r) {
    if (r.frames <= 1 || r.frame_w <= 0) return 1;
    // Frames of width 300 fit 6 to a row, so 8 frames take 2 rows. A frame wider than the limit
    // still gets one column.
    return std::max(1, std::min(r.frames, kMaxPictureWidth / r.frame_w));
}

int StripRows(const Recipe& r) {
    const int cols = StripColumns(r);
    return (r.frames + cols - 1) / cols;
}

}  // namespace assetgen
