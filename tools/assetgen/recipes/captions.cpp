// The localised caption maps of the end-of-level screen ("you win", "you
// lose"), one word each, kept in the localisation folder. They are 24-bit
// brightness maps on black, scanned at four screen pixels a map pixel, so
// the letters are drawn for that scan: spines of spark pixels (250, every
// one spawns) on a grid coarse enough that a spark's glow does not close a
// counter, padded by a pixel of fill. On the win caption a fill pixel
// spawns a spinning gem, one in four, and its brightness picks the gem:
// each letter has its own colour.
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

// The game places the first word's map at x 50 and the second's at x 600 of
// the 800-pixel screen, four screen pixels a map pixel. Each word sits at its
// map's left end: the first by the left edge, the second short of the right
// edge, and the level-won box opens between them.
constexpr int kSecondWordX = 600, kScreenW = 800, kScreenScale = 4;
constexpr int kScreenMargin = 40;  // screen pixels kept clear at the right edge
constexpr double kCap = 14;        // letter height of the design grid

constexpr std::uint32_t kSpark = 250, kLoseFill = 200;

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

double WordWidth(const std::string& word, double spacing) {
    double w = 0;
    for (char c : word) {
        auto it = Letters().find(c);
        if (it == Letters().end()) throw std::runtime_error(std::string("no caption letter for ") + c);
        w += it->second.width;
    }
    return w + spacing * static_cast<double>(word.size() - 1);
}

// The two words of a caption share their letters' size and height on screen.
struct CaptionLook {
    double sx, sy;   // design grid to map pixels
    double spacing;  // between letters, in design units
    double spine;    // width of the spark spines, map pixels
};

// Map pixels from the edge to the letters' outer spines: two clear, one of
// padding, and a pixel more for each pixel a spine is wider than one.
int Inset(const CaptionLook& look) { return 3 + static_cast<int>(std::ceil(look.spine - 1)); }

int MapHeight(const CaptionLook& look) { return static_cast<int>(std::ceil(kCap * look.sy)) + 1 + 2 * Inset(look); }

int MapWidth(const std::string& word, const CaptionLook& look) {
    return static_cast<int>(std::ceil(WordWidth(word, look.spacing) * look.sx)) + 1 + 2 * Inset(look);
}

// A gem colour's fill brightness: the tile spawn takes 9 x brightness / 245,
// whole part modulo 7, as the colour (the caption starts on a whole number
// of sevens of its timer), so the middle of colour c's range is used.
std::uint32_t FillFor(int colour) { return static_cast<std::uint32_t>(std::lround((colour + 0.5) * 245.0 / 9.0)); }

// Draws `word` at the map's left end; `fill(i)` is the fill brightness of letter i.
void Caption(cairo_t* cr, const std::string& word, const CaptionLook& look, int w, int h,
             std::uint32_t (*fill)(int letter)) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int x, int y) -> std::uint32_t& { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; };
    // Each letter's spine is stroked on its own, so every spine pixel knows its letter.
    std::vector<int> spine(static_cast<std::size_t>(w * h), -1);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // exact bands, no in-between greys
    const double inset = Inset(look) + 0.5;          // the padding and the pixel centre
    double x = inset;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Letter& l = Letters().at(word[i]);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_save(cr);
        cairo_translate(cr, x, inset);
        cairo_scale(cr, look.sx, look.sy);
        cairo_new_path(cr);
        l.strokes(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, look.spine);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);  // no miter spikes at the sharp corners of N and W
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
        cairo_surface_flush(s);
        for (int y = 0; y < h; ++y)
            for (int xx = 0; xx < w; ++xx)
                if (((px(xx, y) >> 16) & 255) > 128) spine[static_cast<std::size_t>(y * w + xx)] = static_cast<int>(i);
        x += (l.width + look.spacing) * look.sx;
    }
    // The spines become spark pixels, their neighbours fill pixels of the
    // same letter.
    auto grey = [](std::uint32_t v) { return 0xff000000u | v << 16 | v << 8 | v; };
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            int letter = spine[static_cast<std::size_t>(y * w + xx)];
            std::uint32_t v = 0;
            if (letter >= 0) {
                v = kSpark;
            } else {
                for (int dy = -1; dy <= 1 && letter < 0; ++dy)
                    for (int dx = -1; dx <= 1 && letter < 0; ++dx) {
                        const int nx = xx + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h) letter = spine[static_cast<std::size_t>(ny * w + nx)];
                    }
                if (letter >= 0) v = fill(letter);
            }
            px(xx, y) = grey(v);
        }
    cairo_surface_mark_dirty(s);
}

// Gem colours of the win caption's letters, Y O U / W I N: warm to cool and
// back, no pearl (the white gem, which reads as a plain ball at this size).
constexpr int kWinColours[6] = {2, 3, 4, 5, 6, 2};
std::uint32_t WinFirstFill(int letter) { return FillFor(kWinColours[letter % 3]); }
std::uint32_t WinSecondFill(int letter) { return FillFor(kWinColours[3 + letter % 3]); }
// The lose caption spawns sparks from every pixel: one brightness serves.
std::uint32_t LoseFill(int) { return kLoseFill; }

}  // namespace

void DefineRecipes(RecipeList& list) {
    struct Word {
        const char* file;
        const char* text;
        std::uint32_t (*fill)(int);
    };
    struct Pair {
        Word words[2];
        CaptionLook look;
    };
    // The win letters are taller than wide so the short words carry; LOSE is
    // long, so the lose letters are narrower to leave the right margin.
    const Pair pairs[2] = {
        {{{"fx_txt_you.png", "YOU", WinFirstFill}, {"fx_txt_win.png", "WIN", WinSecondFill}}, {1.15, 1.8, 3, 2}},
        {{{"fx_txt_you2.png", "YOU", LoseFill}, {"fx_txt_lose.png", "LOSE", LoseFill}}, {0.9, 2.0, 3, 1}},
    };
    for (const Pair& pair : pairs) {
        const int h = MapHeight(pair.look);
        for (int i = 0; i < 2; ++i) {
            const Word word = pair.words[i];
            const CaptionLook look = pair.look;
            const int w = MapWidth(word.text, look);
            // The second word's map starts at three quarters of the screen.
            if (i == 1 && kSecondWordX + kScreenScale * (w - Inset(look)) > kScreenW - kScreenMargin)
                throw std::runtime_error(std::string("caption word too wide: ") + word.text);
            Recipe& r = list.Single(kLocal + word.file, w, h,
                                    [=](cairo_t* cr) { Caption(cr, word.text, look, w, h, word.fill); },
                                    Format::PngRgb);
            r.resource = true;
        }
    }
}

}  // namespace assetgen
