// The plant menu's pictures: the panel with its sixteen flower niches, the
// flower tooltip, the tool, buy and cancel buttons, one button per flower
// kind in four states and the kind's portrait for the tooltip. Each kind has
// its own bloom shape and colours, so it reads at 55 pixels; a disabled
// button is greyed and dark.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "art.h"
#include "garden_art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Draws the plant menu from two tables: kKinds gives each flower its shape and colours, kStates
// gives each button state its file suffix. DefineRecipes crosses them into button and portrait
// recipes and adds the tools, the cancel button, the panel and the tooltip. A flower or tool
// button goes through WithState, which lets Tile lay the stone ground and then the bloom or icon
// on top, and dims the result when disabled. Bloom builds the flowers mainly from Petal and Heart,
// at a size set by its radius, so buttons and portraits share it. Cairo's current path is the
// state passed between steps: fills and strokes consume it.
const char* const kGroupName = "garden_flowers";

namespace {

const std::string kDir = ".\\images\\gui\\garden\\";

// Disabled is handled in WithState alone. The callers hand Tile the Default state instead, and the
// cancel button is not registered for it.
enum class State { Default, Hovered, Pressed, Disabled };
const struct {
    const char* suffix;
    State state;
} kStates[4] = {{"_default.png", State::Default},
                {"_hovered.png", State::Hovered},
                {"_pressed.png", State::Pressed},
                {"_disabled.png", State::Disabled}};

// Bloom has one case per shape and no default, so a shape added here without a case would leave
// the niche empty. Kinds may share a shape and differ in colours only, as gazania and zinnia do.
enum class Shape { Pompom, Daisy, Star5, Blossoms, Trumpet, Spike, Lotus, Rose, Thistle, Ruffle, Cup, Iris };

// The name becomes part of the file names. What the three colours paint depends on the shape:
// heart is the centre of a Daisy, but the bulb of a Thistle and the lower end of the gradient of a
// Cup.
struct Kind {
    const char* name;
    Shape shape;
    Col petal, petal2, heart;
};

// The index of a kind feeds the seeds of its stone texture, so reordering the rows changes the
// grain of the pictures as well. The recipes keep references to these elements, which live as long
// as the program.
const Kind kKinds[16] = {
    {"dahlia", Shape::Pompom, Rgb(212, 40, 120), Rgb(250, 140, 190), Rgb(250, 210, 80)},
    {"gazania", Shape::Daisy, Rgb(250, 140, 20), Rgb(255, 210, 60), Rgb(60, 30, 20)},
    {"hibiscus", Shape::Star5, Rgb(220, 30, 40), Rgb(255, 110, 100), Rgb(255, 230, 120)},
    {"cherry", Shape::Blossoms, Rgb(245, 150, 190), Rgb(255, 210, 225), Rgb(200, 60, 110)},
    {"daffodil", Shape::Trumpet, Rgb(255, 225, 60), Rgb(255, 160, 30), Rgb(255, 140, 20)},
    {"hosta", Shape::Spike, Rgb(170, 140, 230), Rgb(210, 190, 250), Rgb(110, 170, 90)},
    {"lily", Shape::Lotus, Rgb(250, 245, 240), Rgb(250, 190, 210), Rgb(240, 190, 60)},
    {"zinnia", Shape::Daisy, Rgb(240, 70, 30), Rgb(255, 170, 60), Rgb(120, 60, 20)},
    {"rose", Shape::Rose, Rgb(245, 130, 170), Rgb(255, 200, 215), Rgb(200, 70, 110)},
    {"scolymus", Shape::Thistle, Rgb(150, 60, 200), Rgb(200, 130, 240), Rgb(90, 130, 110)},
    {"carnation", Shape::Ruffle, Rgb(230, 40, 60), Rgb(255, 235, 235), Rgb(180, 20, 40)},
    {"rose_red", Shape::Rose, Rgb(170, 10, 30), Rgb(220, 50, 60), Rgb(110, 0, 20)},
    {"tulip", Shape::Cup, Rgb(235, 40, 60), Rgb(255, 220, 70), Rgb(120, 20, 30)},
    {"cherry_white", Shape::Blossoms, Rgb(252, 250, 245), Rgb(255, 240, 200), Rgb(230, 190, 90)},
    {"lily_yellow", Shape::Lotus, Rgb(255, 210, 40), Rgb(255, 140, 30), Rgb(200, 70, 20)},
    {"3", Shape::Iris, Rgb(40, 70, 200), Rgb(110, 150, 255), Rgb(250, 200, 40)},
};

const Col kLeaf = Rgb(60, 125, 55), kLeafDark = Rgb(30, 70, 35);

// Consumes the current path, so a shape that also needs an outline must be built again afterwards.
void Fill(cairo_t* cr, Col c) {
    Source(cr, c);
    cairo_fill(cr);
}

// One petal from the centre outwards at `deg`.
void Petal(cairo_t* cr, double cx, double cy, double deg, double len, double width, Col base, Col tip) {
    cairo_save(cr);
    // With the origin at the centre and the petal drawn towards -y, 0 degrees points up and
    // positive angles turn clockwise: 90 points right. The path must be empty on entry, or
    // leftovers would be filled too.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, deg * kPi / 180);
    cairo_move_to(cr, 0, 0);
    // The control points pull the curve without lying on it: each side bulges to about 0.68 of
    // width. A Daisy petal on a button, width 2.56, is therefore about 3.5 px across.
    cairo_curve_to(cr, width, -len * 0.3, width * 0.8, -len * 0.9, 0, -len);
    cairo_curve_to(cr, -width * 0.8, -len * 0.9, -width, -len * 0.3, 0, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, -len);
    cairo_pattern_add_color_stop_rgb(p, 0, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    // The outline grows with the petal but never drops below half a pixel; the floor applies to
    // petals shorter than 12.5.
    cairo_set_line_width(cr, std::max(0.5, len * 0.04));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double r, Col c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill(cr, c);
    // The highlight reaches 0.42 + 0.35 = 0.77 of the radius from the centre, so it stays inside
    // the disc.
    cairo_arc(cr, cx - r * 0.3, cy - r * 0.3, r * 0.35, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

// A leaf is a petal in fixed greens, dark at the anchor. (x, y) is where it grows from, not its
// middle.
void Leaf(cairo_t* cr, double x, double y, double deg, double len, double w) {
    Petal(cr, x, y, deg, len, w, kLeafDark, kLeaf);
}

// The bloom of one kind, centred at (cx, cy) within radius r.
void Bloom(cairo_t* cr, const Kind& k, double cx, double cy, double r) {
    // Within each case the parts are painted back to front, so the order of the calls decides what
    // hides what. Sizes are fractions of r, which lets one drawing serve at 16 px on a button and
    // at 46 or 58 in a portrait.
    switch (k.shape) {
        case Shape::Pompom:
            // Runs from the outside in, so the shorter rings lie on top: ring 3 has 17 petals of
            // length 1.01r, ring 0 has 8 of 0.35r. The 13 degrees per ring keep the petals from
            // lining up.
            for (int ring = 3; ring >= 0; --ring) {
                const int n = 8 + ring * 3;
                for (int i = 0; i < n; ++i)
                    Petal(cr, cx, cy, i * 360.0 / n + ring * 13, r * (0.35 + ring * 0.22), r * 0.2,
                          Mix(k.petal, k.petal2, 1 - ring / 3.0), Mix(k.petal2, k.petal, ring / 4.0));
            }
            Heart(cr, cx, cy, r * 0.14, k.heart);
            break;
        case Shape::Daisy:
            for (int i = 0; i < 16; ++i) Petal(cr, cx, cy, i * 22.5, r, r * 0.16, k.petal, k.petal2);
            // The second, shorter layer is turned by 11 degrees, close to half of the 22.5 degree
            // step, so its petals show in the gaps of the first.
            for (int i = 0; i < 16; ++i) Petal(cr, cx, cy, i * 22.5 + 11, r * 0.7, r * 0.12, k.petal2, k.petal);
            Heart(cr, cx, cy, r * 0.28, k.heart);
            break;
        case Shape::Star5:
            for (int i = 0; i < 5; ++i) Petal(cr, cx, cy, i * 72 + 10, r, r * 0.55, k.petal, k.petal2);
            // The pistil goes on after the petals and ends where the Heart below is centred; the
            // two offsets must change together.
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * 0.5, cy - r * 0.55);
            Source(cr, k.heart);
            cairo_set_line_width(cr, r * 0.08);
            cairo_stroke(cr);
            Heart(cr, cx + r * 0.5, cy - r * 0.55, r * 0.1, k.heart);
            break;
        case Shape::Blossoms: {
            // A crown of small five-petal blossoms: a flowering tree.
            cairo_arc(cr, cx, cy - r * 0.1, r * 0.85, 0, 2 * kPi);
            Fill(cr, WithAlpha(Mix(kLeaf, k.petal, 0.35), 0.9));
            // Seeding from the colour gives the two tree kinds different crowns, yet each keeps
            // its own in every button state. With components from 0 to 1, cherry gives 1035 and
            // cherry_white 1084. The case needs its braces because a switch may not jump past this
            // initialisation.
            Rng rng(static_cast<std::uint64_t>(k.petal.r * 1000 + k.petal.b * 100));
            for (int i = 0; i < 9; ++i) {
                // The angle is drawn before the distance; swapping them would rearrange every
                // crown. Centres stay within 0.6r, and with petals of 0.26r the blossoms reach
                // about as far as the 0.85r crown.
                const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, r * 0.6);
                const double bx = cx + std::cos(a) * d, by = cy - r * 0.1 + std::sin(a) * d;
                for (int p = 0; p < 5; ++p) Petal(cr, bx, by, p * 72, r * 0.26, r * 0.16, k.petal2, k.petal);
                Heart(cr, bx, by, r * 0.06, k.heart);
            }
            // The trunk starts at 0.6r below the centre while the crown ends at 0.75r, so they
            // overlap and no gap can show.
            cairo_rectangle(cr, cx - r * 0.08, cy + r * 0.6, r * 0.16, r * 0.4);
            Fill(cr, Rgb(110, 70, 40));
            break;
        }
        case Shape::Trumpet:
            for (int i = 0; i < 6; ++i) Petal(cr, cx, cy, i * 60, r, r * 0.35, k.petal, Mix(k.petal, Rgb(255, 255, 255), 0.3));
            cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi);
            Fill(cr, k.petal2);
            // The same circle again, because Fill used up the first one.
            cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi);
            Source(cr, k.heart);
            cairo_set_line_width(cr, r * 0.08);
            cairo_stroke(cr);
            Heart(cr, cx, cy, r * 0.15, k.heart);
            break;
        case Shape::Spike:
            // Broad leaves below a tall stem of bells.
            Leaf(cr, cx, cy + r, -50, r * 0.9, r * 0.45);
            Leaf(cr, cx, cy + r, 50, r * 0.9, r * 0.45);
            cairo_move_to(cr, cx, cy + r);
            cairo_line_to(cr, cx, cy - r);
            Source(cr, kLeafDark);
            cairo_set_line_width(cr, r * 0.07);
            cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                // Bells climb from 0.4r below the centre to 0.85r above it on alternating sides.
                // Neighbours on one side are 0.5r apart and each is 0.42r tall, so they do not
                // touch.
                const double by = cy + r * 0.4 - i * r * 0.25, side = i % 2 ? 1 : -1;
                cairo_save(cr);
                cairo_translate(cr, cx + side * r * 0.18, by);
                cairo_scale(cr, 1, 1.4);
                cairo_arc(cr, 0, 0, r * 0.15, 0, 2 * kPi);
                // Cairo stores path points already transformed, so the ellipse keeps its stretch
                // after the restore.
                cairo_restore(cr);
                Fill(cr, Mix(k.petal, k.petal2, i / 5.0));
            }
            break;
        case Shape::Lotus:
            // A fan from -72 to 72 degrees around a point below the centre. The middle petal is
            // 1.1r long and the outermost 0.86r; the three front petals then cover the bases.
            for (int i = -3; i <= 3; ++i) Petal(cr, cx, cy + r * 0.5, i * 24, r * (1.1 - std::abs(i) * 0.08), r * 0.3, k.petal2, k.petal);
            for (int i = -1; i <= 1; ++i) Petal(cr, cx, cy + r * 0.5, i * 20, r * 0.8, r * 0.28, k.petal, k.petal2);
            Heart(cr, cx, cy + r * 0.2, r * 0.12, k.heart);
            break;
        case Shape::Rose:
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            Fill(cr, k.petal);
            for (int i = 0; i < 4; ++i) {
                // Four open arcs of 216 degrees with radii 0.9r, 0.7r, 0.5r and 0.3r, each turned
                // 63 degrees further than the last. Stroking inside the loop matters: without it
                // cairo would join each arc to the next with a straight line.
                const double rr = r * (0.9 - i * 0.2);
                cairo_arc(cr, cx + (i % 2 ? 1 : -1) * r * 0.06, cy + r * 0.05 * i, rr, kPi * (0.9 + i * 0.35),
                          kPi * (2.1 + i * 0.35));
                Source(cr, Mix(k.heart, k.petal2, i / 4.0));
                cairo_set_line_width(cr, r * 0.1);
                cairo_stroke(cr);
            }
            Heart(cr, cx, cy, r * 0.15, k.heart);
            break;
        case Shape::Thistle:
            Leaf(cr, cx, cy + r * 0.9, -65, r * 0.9, r * 0.25);
            Leaf(cr, cx, cy + r * 0.9, 65, r * 0.9, r * 0.25);
            // The bristles fan from -84 to 78 degrees in steps of 6. Their common root lies inside
            // the bulb drawn next, which hides it.
            for (int i = 0; i < 28; ++i) Petal(cr, cx, cy - r * 0.1, (i - 14) * 6, r * 0.95, r * 0.06, k.petal, k.petal2);
            cairo_arc(cr, cx, cy + r * 0.2, r * 0.42, 0, 2 * kPi);
            Fill(cr, k.heart);
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, cx - r * 0.4 + i * r * 0.11, cy + r * 0.02);
                cairo_line_to(cr, cx - r * 0.35 + i * r * 0.11, cy + r * 0.55);
            }
            Source(cr, Mix(k.heart, Rgb(255, 255, 255), 0.3));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            break;
        case Shape::Ruffle:
            // The outer ring comes first, then one at 0.7r turned by half a step, with base and
            // tip colours swapped so that the rings stand apart.
            for (int ring = 0; ring < 2; ++ring)
                for (int i = 0; i < 18; ++i) {
                    const double a = i * 20 + ring * 10;
                    Petal(cr, cx, cy, a, r * (1.0 - ring * 0.3), r * 0.2, ring ? k.petal : k.petal2, ring ? k.petal2 : k.petal);
                }
            Heart(cr, cx, cy, r * 0.15, k.heart);
            break;
        case Shape::Cup:
            Leaf(cr, cx - r * 0.15, cy + r, -25, r * 1.1, r * 0.3);
            Leaf(cr, cx + r * 0.15, cy + r, 25, r * 1.1, r * 0.3);
            cairo_move_to(cr, cx - r * 0.6, cy - r * 0.5);
            // The control points sit at 0.4r below the centre, but the curve itself only dips to
            // about 0.18r. The gradient below runs on to 0.4r, so the cup ends before the pure
            // heart colour.
            cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.4, cx + r * 0.7, cy + r * 0.4, cx + r * 0.6, cy - r * 0.5);
            cairo_line_to(cr, cx + r * 0.3, cy - r * 0.2);
            cairo_line_to(cr, cx, cy - r * 0.7);
            cairo_line_to(cr, cx - r * 0.3, cy - r * 0.2);
            cairo_close_path(cr);
            {
                cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r * 0.7, 0, cy + r * 0.4);
                cairo_pattern_add_color_stop_rgb(p, 0, k.petal2.r, k.petal2.g, k.petal2.b);
                cairo_pattern_add_color_stop_rgb(p, 0.5, k.petal.r, k.petal.g, k.petal.b);
                cairo_pattern_add_color_stop_rgb(p, 1, k.heart.r, k.heart.g, k.heart.b);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
            break;
        case Shape::Iris:
            for (int i = 0; i < 3; ++i) Petal(cr, cx, cy, i * 120 + 180, r, r * 0.45, k.petal, k.petal2);
            for (int i = 0; i < 3; ++i) Petal(cr, cx, cy, i * 120, r * 0.8, r * 0.3, k.petal2, k.petal);
            // The streaks use the angles of the three lower petals, 180, 300 and 60 degrees, and
            // must come after them to be seen.
            for (int i = 0; i < 3; ++i) Petal(cr, cx, cy, i * 120 + 180, r * 0.45, r * 0.12, k.heart, k.heart);
            break;
    }
}

// Greys and darkens whatever was drawn: the flower cannot be afforded.
void DimSurface(cairo_surface_t* s) {
    // Cairo must finish pending drawing before the pixels are touched directly, and must be told
    // afterwards through cairo_surface_mark_dirty.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so the row address is computed on the byte
        // pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            const unsigned grey = (r * 30 + g * 59 + b * 11) / 100;
            // Keeps a fifth of the colour, takes the rest from the grey and halves the sum. Opaque
            // (212, 40, 120) has grey 100 and becomes (61, 44, 52). ARGB32 is premultiplied, and
            // since no result exceeds half the alpha, the pixel stays valid with its alpha
            // unchanged.
            auto ch = [&](unsigned c) { return static_cast<std::uint32_t>((c * 20 + grey * 80) / 100 * 50 / 100); };
            row[x] = (a << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
        }
    }
    cairo_surface_mark_dirty(s);
}

// A lapis niche in a sandstone rim, gold on the edge, 55 x 55.
void Tile(cairo_t* cr, State state, std::uint32_t seed) {
    // Pressing moves the outlines down by one pixel while the stone boxes stay put. Even then the
    // gold rim ends at y 54.25, inside the 55 px picture.
    const double sink = state == State::Pressed ? 1 : 0;
    // Painted first, so the stone covers its middle and it shows only around the rim.
    if (state == State::Hovered) Glow(cr, 27.5, 27.5, 34, Rgb(255, 214, 120), 0.45);
    RoundRect(cr, 2, 2 + sink, 51, 51, 9);
    StoneFill(cr, 2, 2, 51, 51, pal::kSandstone, pal::kSandDark, 7, seed, 0.3);
    Col face = pal::kLapis;
    if (state == State::Hovered) face = Mix(face, Rgb(120, 170, 255), 0.25);
    if (state == State::Pressed) face = Mix(face, pal::kLapisDeep, 0.5);
    RoundRect(cr, 6, 6 + sink, 43, 43, 6);
    StoneFill(cr, 6, 6, 43, 43, face, pal::kLapisDeep, 9, seed + 1, 0.1);
    RoundRect(cr, 6, 6 + sink, 43, 43, 6);
    Sheen(cr, 6, 30, Rgb(255, 255, 255), state == State::Pressed ? 0.05 : 0.18, 0);
    // Drops whatever path is left, so that the gold line follows only the rectangle built next.
    cairo_new_path(cr);
    RoundRect(cr, 6, 6 + sink, 43, 43, 6);
    GoldStroke(cr, 1.0);
    RoundRect(cr, 2.5, 2.5 + sink, 50, 50, 9);
    GoldStroke(cr, state == State::Hovered ? 2.2 : 1.5);
}

// Draws `paint` into a w x h surface, dims it for the disabled state and
// puts it on the canvas.
template <typename Paint>
void WithState(cairo_t* cr, int w, int h, State state, Paint paint) {
    // The other states draw straight to the canvas. paint is not told about the dimming, so a
    // caller must choose the look to be dimmed, which is Default here.
    if (state != State::Disabled) {
        paint(cr);
        return;
    }
    // A separate surface starts transparent and gives DimSurface pixels in the ARGB32 layout it
    // relies on, holding nothing but this picture.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(s);
    paint(sc);
    // Drawing ends here, but s keeps its own reference, so the pixels remain for the dimming and
    // the copy.
    cairo_destroy(sc);
    DimSurface(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

void FlowerButton(cairo_t* cr, const Kind& k, State state, int seed) {
    WithState(cr, 55, 55, state, [&](cairo_t* c) {
        Tile(c, state == State::Disabled ? State::Default : state, static_cast<std::uint32_t>(seed));
        // The clip confines the bloom to the niche, 6 to 49 both ways; the save and restore keep
        // it from outlasting the bloom.
        cairo_save(c);
        RoundRect(c, 6, 6, 43, 43, 6);
        cairo_clip(c);
        Bloom(c, k, 27.5, 25 + (state == State::Pressed ? 1 : 0), 16);
        cairo_restore(c);
    });
}

// The tooltip portrait: the kind in its garden, leaves and stem below.
void Portrait(cairo_t* cr, const Kind& k, int seed) {
    const double w = 150, h = 150;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.72, 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.95, 0.86, 0.7);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.5, 0.62, 0.35);
    cairo_set_source(cr, sky);
    // Covers the whole canvas, so the picture is opaque, as the JPEG it is saved to has no alpha.
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    Glow(cr, 110, 30, 60, Rgb(255, 245, 210), 0.6);
    cairo_rectangle(cr, 0, 112, w, 38);
    StoneFill(cr, 0, 112, w, 38, Rgb(120, 140, 70), Rgb(80, 100, 45), 8, static_cast<std::uint32_t>(seed), 0.3);
    // The tree shape brings its own trunk, which at radius 58 ends at y 123, below the ground line
    // at 112. Other kinds get a stem here, before Bloom, so that the flower covers it.
    if (k.shape != Shape::Blossoms) {
        cairo_move_to(cr, 75, 145);
        cairo_curve_to(cr, 70, 115, 80, 98, 75, 76);
        Source(cr, kLeafDark);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        Leaf(cr, 75, 140, -55, 48, 14);
        Leaf(cr, 75, 135, 60, 43, 13);
        Leaf(cr, 74, 115, -35, 32, 10);
    }
    Bloom(cr, k, 75, 65, k.shape == Shape::Blossoms ? 58 : 46);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    GoldStroke(cr, 2);
}

// Tool buttons: a round lapis medallion in a sandstone rim with the tool.
template <typename Icon>
void ToolButton(cairo_t* cr, State state, std::uint32_t seed, Icon icon) {
    // icon is anything callable with a context and a vertical offset; the offset of 1 makes it
    // sink together with the pressed tile.
    WithState(cr, 55, 55, state, [&](cairo_t* c) {
        Tile(c, state == State::Disabled ? State::Default : state, seed);
        icon(c, state == State::Pressed ? 1.0 : 0.0);
    });
}

void WateringCan(cairo_t* cr, double dy) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_move_to(cr, 16, 22);
    cairo_line_to(cr, 36, 22);
    cairo_line_to(cr, 34, 42);
    cairo_line_to(cr, 18, 42);
    cairo_close_path(cr);
    Fill(cr, Rgb(90, 170, 200));
    cairo_move_to(cr, 34, 30);
    cairo_line_to(cr, 46, 18);
    cairo_set_line_width(cr, 3);
    Source(cr, Rgb(90, 170, 200));
    cairo_stroke(cr);
    // With y pointing down, pi to 2 pi is the upper half of the circle, which arches over the can.
    cairo_arc(cr, 26, 22, 7, kPi, 2 * kPi);
    cairo_set_line_width(cr, 2);
    Source(cr, Rgb(200, 230, 240));
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 46 + i * 1.5, 22 + i * 5, 1.3, 0, 2 * kPi);
        Fill(cr, Rgb(170, 230, 255));
    }
    cairo_restore(cr);
}

void SprayBottle(cairo_t* cr, double dy) {
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    RoundRect(cr, 20, 24, 16, 20, 4);
    Fill(cr, Rgb(170, 60, 50));
    cairo_rectangle(cr, 24, 17, 8, 7);
    Fill(cr, Rgb(220, 210, 190));
    cairo_rectangle(cr, 32, 17, 9, 3);
    Fill(cr, Rgb(220, 210, 190));
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 44 + i * 2.0, 15 + (i % 2) * 4, 1.3, 0, 2 * kPi);
        Fill(cr, Rgb(200, 240, 170));
    }
    cairo_rectangle(cr, 23, 29, 10, 8);
    Fill(cr, Rgb(246, 236, 214));
    cairo_restore(cr);
}

void Plus(cairo_t* cr, double dy) {
    cairo_arc(cr, 27.5, 27.5 + dy, 13, 0, 2 * kPi);
    Fill(cr, pal::kGoldDark);
    // Both bars go into one path. They run the same way round, so cairo's default winding rule
    // fills the crossing too, and both are centred on 27.5.
    cairo_rectangle(cr, 25, 18 + dy, 5, 19);
    cairo_rectangle(cr, 18, 25 + dy, 19, 5);
    Fill(cr, pal::kGoldLight);
}

void CancelButton(cairo_t* cr, State state) {
    const double cx = 40, cy = 30 + (state == State::Pressed ? 1 : 0), r = 24;
    if (state == State::Hovered) Glow(cr, cx, cy, r * 1.5, Rgb(255, 150, 120), 0.45);
    // The shadow reaches y 57.5 when pressed, still inside the 60 px picture.
    cairo_arc(cr, cx + 1, cy + 2.5, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, pal::kSandstone, pal::kSandDark, 8, 91, 0.3);
    Col face = pal::kTerracotta;
    if (state == State::Hovered) face = Mix(face, Rgb(255, 200, 160), 0.25);
    if (state == State::Pressed) face = Mix(face, Rgb(0, 0, 0), 0.35);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    StoneFill(cr, cx - r, cy - r, 2 * r, 2 * r, face, Mix(face, Rgb(0, 0, 0), 0.4), 9, 92, 0.1);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    GoldStroke(cr, 1.4);
    cairo_arc(cr, cx, cy, r - 0.7, 0, 2 * kPi);
    GoldStroke(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 8, cy - 8);
    cairo_line_to(cr, cx + 8, cy + 8);
    cairo_move_to(cr, cx + 8, cy - 8);
    cairo_line_to(cr, cx - 8, cy + 8);
    Source(cr, pal::kIvory);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The panel: sixteen niches in two rows (x 175 + 55k, y 12 and 67), the
// pesticide tool on the left (75, 41) and the watering tool on the right
// (649, 34) with their counts below (119 and 677, y 115), windows for the
// buy buttons (21, 26) and (718, 26), and a tongue for the enjoyment bar
// (224, 132) and the money (417, 200).
void Panel(cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 800, 0);
    cairo_line_to(cr, 800, 118);
    cairo_curve_to(cr, 800, 138, 780, 142, 760, 142);
    cairo_line_to(cr, 600, 142);
    cairo_curve_to(cr, 590, 142, 585, 150, 585, 160);
    cairo_line_to(cr, 585, 200);
    cairo_curve_to(cr, 585, 216, 570, 224, 555, 224);
    cairo_line_to(cr, 245, 224);
    cairo_curve_to(cr, 230, 224, 215, 216, 215, 200);
    cairo_line_to(cr, 215, 160);
    cairo_curve_to(cr, 215, 150, 210, 142, 200, 142);
    cairo_line_to(cr, 40, 142);
    cairo_curve_to(cr, 20, 142, 0, 138, 0, 118);
    cairo_close_path(cr);
    // The outline is needed for the shadow, the stone, the shading and the rim, and painting uses
    // up the path, so a copy is appended each time. Appending follows the current transform, which
    // is how the shadow gets its 4 px shift.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    cairo_append_path(cr, outline);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    StoneFill(cr, 0, 0, 800, 230, pal::kSandstone, pal::kSandDark, 10, 101, 0.3);
    cairo_append_path(cr, outline);
    Sheen(cr, 0, 230, Rgb(0, 0, 0), 0, 0.25);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    GoldStroke(cr, 2.2);
    cairo_path_destroy(outline);
    // The lapis field of the niches.
    RoundRect(cr, 168, 6, 454, 122, 10);
    StoneFill(cr, 168, 6, 454, 122, pal::kLapisDeep, pal::kNight, 12, 102, 0.1);
    RoundRect(cr, 168, 6, 454, 122, 10);
    GoldStroke(cr, 1.6);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 8; ++k) {
            // The 2 px inset and the 51 px size match the outer stone of Tile, so a button placed
            // at the niche's origin covers it exactly.
            RoundRect(cr, 175 + 55 * k + 2, 12 + 55 * row + 2, 51, 51, 8);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
            cairo_fill(cr);
        }
    // Count pockets under the tools, the money pocket in the tongue.
    for (const Pt p : {Pt{119, 115}, Pt{677, 115}, Pt{417, 200}}) {
        // The money pocket is recognised by its y, so moving it means changing this test too. At
        // 110 wide it starts at x 362, clear of the coin, which ends at 354.
        const double w = p.y == 200 ? 110 : 64;
        RoundRect(cr, p.x - w / 2, p.y - 13, w, 26, 9);
        StoneFill(cr, p.x - w / 2, p.y - 13, w, 26, pal::kLapisDeep, pal::kNight, 10, 103, 0.1);
        RoundRect(cr, p.x - w / 2, p.y - 13, w, 26, 9);
        GoldStroke(cr, 1.2);
    }
    cairo_arc(cr, 345, 200, 9, 0, 2 * kPi);
    Fill(cr, pal::kGold);
    cairo_arc(cr, 345, 200, 6, 0, 2 * kPi);
    Source(cr, pal::kGoldDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Windows in which the buy buttons, drawn first, show through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Pt p : {Pt{48.5, 53.5}, Pt{745.5, 53.5}}) {
        cairo_arc(cr, p.x, p.y, 24, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Without the switch back the gold rims would erase as well. They straddle the edge of the
    // holes, from radius 23.5 to 25.5.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const Pt p : {Pt{48.5, 53.5}, Pt{745.5, 53.5}}) {
        cairo_arc(cr, p.x, p.y, 24.5, 0, 2 * kPi);
        GoldStroke(cr, 2);
    }
}

// The flower tooltip: the portrait on the left (26, 35, 150 square), the name over the
// description on the right (245, 55 and 181..309 from 70) and a row of
// count, price and enjoyment at y 202 (x 110, 186, 256).
void FlowerTooltip(cairo_t* cr) {
    GardenTablet(cr, 330, 230, 14, 111);
    // A mat for the portrait, 3 px wider on each side than the 150 px picture, which is not drawn
    // here.
    cairo_rectangle(cr, 23, 32, 156, 156);
    Source(cr, pal::kGoldDark);
    cairo_fill(cr);
    cairo_move_to(cr, 190, 70);
    cairo_line_to(cr, 300, 70);
    Source(cr, WithAlpha(pal::kGoldDark, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The coin and the rosette each sit 22 px left of the number they belong to, at 186 and 256.
    cairo_arc(cr, 164, 202, 8, 0, 2 * kPi);
    Fill(cr, pal::kGold);
    Rosette(cr, 234, 202, 8, Rgb(240, 150, 170), pal::kGold);
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    for (int i = 0; i < 16; ++i) {
        const Kind& k = kKinds[i];
        for (const auto& s : kStates) {
            const State state = s.state;
            // state and i are captured by value because they end with the loop pass, while k
            // refers to the static table. The seed depends on the kind alone, so the stone keeps
            // its grain from state to state.
            list.Single(kDir + "gp_btn_" + k.name + s.suffix, 55, 55,
                        [&k, state, i](cairo_t* cr) { FlowerButton(cr, k, state, 200 + i); });
        }
        list.Single(kDir + "gp_btn_" + k.name + "_tooltip.jpg", 150, 150,
                    [&k, i](cairo_t* cr) { Portrait(cr, k, 300 + i); }, Format::Jpeg);
    }
    for (const auto& s : kStates) {
        const State state = s.state;
        list.Single(kDir + "gp_btn_water" + s.suffix, 55, 55, [state](cairo_t* cr) { ToolButton(cr, state, 121, WateringCan); });
        list.Single(kDir + "gp_btn_pesticide" + s.suffix, 55, 55, [state](cairo_t* cr) { ToolButton(cr, state, 122, SprayBottle); });
        list.Single(kDir + "gp_btn_buy_nourish" + s.suffix, 55, 55, [state](cairo_t* cr) { ToolButton(cr, state, 123, Plus); });
        if (state != State::Disabled)
            list.Single(kDir + "gp_btn_cancel" + s.suffix, 80, 60, [state](cairo_t* cr) { CancelButton(cr, state); });
    }
    list.Single(kDir + "gp_frame.png", 800, 230, Panel);
    list.Single(kDir + "gp_tt.png", 330, 230, FlowerTooltip);
}

}  // namespace assetgen
