// The localised caption maps of the end-of-level screen ("you win", "you
// lose"), one word each, kept in the localisation folder. They are 24-bit
// brightness maps on black, scanned at four screen pixels a map pixel, so
// the letters are drawn for that scan: one-pixel spines of spark pixels
// (250, every one spawns) on a grid coarse enough that a spark's glow does
// not close a counter, padded out to three pixels with tile pixels (200,
// one in four spawns a spinning gem).
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "captions";

namespace {

// The localisation folder that localization.txt names (set by the build).
const std::string kLocal = std::string(ORV_LOCAL_DIR) + "\\";

// The first word's map runs from x 50 up to where the second word's map
// starts (x 600), the second from there to the screen's edge. The first word
// sits at its map's right end and the second at its left end, so the two
// read as one phrase.
constexpr int kFirstWordW = 137, kSecondWordW = 48;
constexpr int kMargin = 2;   // clear pixels round the letters, their padding included
constexpr double kCap = 14;  // letter height of the design grid
constexpr double kSpacing = 3;

constexpr std::uint32_t kSpark = 250, kTile = 200;

// A letter as strokes on the design grid (x right, y down, 0..kCap).
struct Letter {
    double width;
    void (*strokes)(cairo_t* cr);
};

void Line(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
}

// An elliptic arc round (cx, cy), angles in degrees, clockwise on screen.
void Arc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, bool new_path) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (new_path) cairo_new_sub_path(cr);
    if (to >= from) cairo_arc(cr, 0, 0, 1, from * kPi / 180, to * kPi / 180);
    else cairo_arc_negative(cr, 0, 0, 1, from * kPi / 180, to * kPi / 180);
    cairo_restore(cr);
}

const std::map<char, Letter>& Letters() {
    static const std::map<char, Letter> letters = {
        {'Y', {9, [](cairo_t* cr) { Line(cr, {{0, 0}, {4.5, 7}, {9, 0}}), Line(cr, {{4.5, 7}, {4.5, kCap}}); }}},
        {'O', {9, [](cairo_t* cr) {
                   Arc(cr, 4.5, 4.5, 4.5, 4.5, 180, 360, true);
                   cairo_line_to(cr, 9, kCap - 4.5);
                   Arc(cr, 4.5, kCap - 4.5, 4.5, 4.5, 0, 180, false);
                   cairo_close_path(cr);
               }}},
        {'U', {9, [](cairo_t* cr) {
                   Line(cr, {{0, 0}, {0, kCap - 4.5}});
                   Arc(cr, 4.5, kCap - 4.5, 4.5, 4.5, 180, 0, false);
                   cairo_line_to(cr, 9, 0);
               }}},
        {'W', {13, [](cairo_t* cr) { Line(cr, {{0, 0}, {3.25, kCap}, {6.5, 4}, {9.75, kCap}, {13, 0}}); }}},
        {'I', {0, [](cairo_t* cr) { Line(cr, {{0, 0}, {0, kCap}}); }}},
        {'N', {9, [](cairo_t* cr) { Line(cr, {{0, kCap}, {0, 0}, {9, kCap}, {9, 0}}); }}},
        {'L', {7, [](cairo_t* cr) { Line(cr, {{0, 0}, {0, kCap}, {7, kCap}}); }}},
        {'S', {8, [](cairo_t* cr) {
                   Arc(cr, 4, 3.5, 4, 3.5, -15, -270, true);
                   Arc(cr, 4, kCap - 3.5, 4, 3.5, -90, 165, false);
               }}},
        {'E', {7, [](cairo_t* cr) {
                   Line(cr, {{7, 0}, {0, 0}, {0, kCap}, {7, kCap}});
                   Line(cr, {{0, kCap / 2}, {5.5, kCap / 2}});
               }}},
    };
    return letters;
}

double WordWidth(const std::string& word) {
    double w = 0;
    for (char c : word) {
        auto it = Letters().find(c);
        if (it == Letters().end()) throw std::runtime_error(std::string("no caption letter for ") + c);
        w += it->second.width;
    }
    return w + kSpacing * static_cast<double>(word.size() - 1);
}

int MapHeight(double scale) { return static_cast<int>(std::ceil(kCap * scale)) + 1 + 2 * (kMargin + 1); }

enum class Align { Left, Right };

void Caption(cairo_t* cr, const std::string& word, double scale, int w, int h, Align align) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // exact bands, no in-between greys
    const double inset = kMargin + 1 + 0.5;         // the padding and the pixel centre
    const double width = WordWidth(word) * scale;
    double x = align == Align::Right ? w - inset - width : inset;
    cairo_save(cr);
    cairo_translate(cr, 0, inset);
    for (char c : word) {
        const Letter& l = Letters().at(c);
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        cairo_scale(cr, scale, scale);
        cairo_new_path(cr);
        l.strokes(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
        x += (l.width + kSpacing) * scale;
    }
    cairo_restore(cr);
    // The spines become spark pixels, their neighbours tile pixels (which
    // the lose caption spawns as sparks too, at half the density).
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int x, int y) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; };
    std::vector<char> spine(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) spine[static_cast<std::size_t>(y * w + x)] = ((px(x, y) >> 16) & 255) > 128;
    auto grey = [](std::uint32_t v) { return 0xff000000u | v << 16 | v << 8 | v; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = near || (nx >= 0 && ny >= 0 && nx < w && ny < h && spine[static_cast<std::size_t>(ny * w + nx)]);
                }
            px(x, y) = spine[static_cast<std::size_t>(y * w + x)] ? grey(kSpark) : near ? grey(kTile) : grey(0);
        }
    cairo_surface_mark_dirty(s);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    struct Pair {
        const char* files[2];
        const char* words[2];
        double scale;  // the win caption a little larger: the second word is short
    };
    const Pair pairs[2] = {{{"fx_txt_you.png", "fx_txt_win.png"}, {"YOU", "WIN"}, 1.4},
                           {{"fx_txt_you2.png", "fx_txt_lose.png"}, {"YOU", "LOSE"}, 1.0}};
    for (const Pair& pair : pairs) {
        const int h = MapHeight(pair.scale);
        for (int i = 0; i < 2; ++i) {
            const std::string word = pair.words[i];
            const int w = i == 0 ? kFirstWordW : kSecondWordW;
            const Align align = i == 0 ? Align::Right : Align::Left;
            const double scale = pair.scale;
            if (WordWidth(word) * scale + 2 * (kMargin + 1) + 1 > w) throw std::runtime_error("caption word too wide");
            Recipe& r = list.Single(kLocal + pair.files[i], w, h,
                                    [=](cairo_t* cr) { Caption(cr, word, scale, w, h, align); },
                                    Format::PngRgb);
            r.resource = true;
        }
    }
}

}  // namespace assetgen
