// Effect sprites: soft sparks, glows, rings and falling petals on clear
// ground, drawn light so the game can tint them and add them onto the
// scene; plus the grey brightness maps the map effects scan (24-bit, no alpha).
#include <cmath>
#include <string>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
// Each output image is paired with a drawing routine on the RecipeList, either as a single picture
// or as a strip drawn one frame at a time. The frame number is usually turned into a fraction by
// Phase, and that fraction, often shaped by Bell, sets size, angle and opacity; the small shape
// helpers then paint with cairo. No drawing keeps state for the next, so whatever must stay put
// across a strip relies on an Rng rebuilt from the same seed, and whatever should flicker takes
// its seed from the frame number. Image sizes and frame counts appear both in the list call and
// inside the drawing, and the two must be changed together.
const char* const kGroupName = "effects";

namespace {

const Col kWhite = Rgb(255, 255, 255);
const Col kWarm = Rgb(255, 236, 190);

// The cast keeps this from being integer division, which would give 0 for every frame below the
// count. With f below frames the result stops short of 1: the last of 32 frames gives 31/32, so a
// full turn steps on to frame 0 without showing one pose twice.
double Phase(int f, int frames) { return static_cast<double>(f) / frames; }
// Half a sine wave: 0 at t = 0, 1 at t = 0.5 and back to 0 at t = 1. The clamp holds values
// outside that range at the ends, so the result does not swing negative and can be used directly
// as a size or opacity factor.
double Bell(double t) { return std::sin(kPi * std::clamp(t, 0.0, 1.0)); }

// A petal or leaf tumbling: the outline squashes as it turns in the air.
void Tumbling(cairo_t* cr, double size, int f, int frames, Col light, Col dark, bool leaf) {
    const double t = Phase(f, frames);
    // The same angle drives both the rotation and the squash, so one strip is one full turn of
    // each and the last frame leads back into the first.
    const double turn = std::cos(t * 2 * kPi);
    cairo_save(cr);
    cairo_translate(cr, size / 2, size / 2);
    cairo_rotate(cr, t * 2 * kPi);
    // Near a quarter turn the cosine is almost zero. The floor of 0.15 keeps the shape a visible
    // sliver there and keeps the cairo matrix invertible, without which drawing on this context
    // would fail.
    cairo_scale(cr, 1, std::max(0.15, std::fabs(turn)));
    // Half length and half width as shares of the cell. In a 64-pixel cell a leaf is about 23 by
    // 11 and a petal about 18 by 13, so either can point in any direction without touching the
    // 32-pixel limit.
    const double l = size * (leaf ? 0.36 : 0.28), w = size * (leaf ? 0.17 : 0.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -l, 0);
    cairo_curve_to(cr, -l * 0.4, -w * 1.2, l * 0.5, -w, l, 0);
    cairo_curve_to(cr, l * 0.5, w, -l * 0.4, w * 1.2, -l, 0);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-l, -w, l, w);
    // A negative cosine means the far side is showing, so its light end is mixed halfway to the
    // dark colour. In a 32-frame strip that covers frames such as 9 to 23.
    const Col a = turn > 0 ? light : Mix(light, dark, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    // The path is preserved because the outline below strokes the same shape. The pattern can be
    // released straight afterwards, since the context holds its own reference while it is the
    // source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, WithAlpha(Mix(dark, Rgb(0, 0, 0), 0.4), 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (leaf) {
        cairo_move_to(cr, -l, 0);
        cairo_line_to(cr, l * 0.9, 0);
        Source(cr, WithAlpha(Mix(dark, Rgb(0, 0, 0), 0.3), 0.8));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Flake(cairo_t* cr, double cx, double cy, double r, double rot, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rot);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Six arms, 60 degrees apart, are gathered into one path. The inner save and restore undo the
    // rotation but not the path, as cairo does not keep the path in the saved state. Stroking them
    // together means the overlap at the centre is covered once and does not look denser when alpha
    // is below 1.
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r, 0);
        cairo_move_to(cr, r * 0.55, 0);
        cairo_line_to(cr, r * 0.8, -r * 0.22);
        cairo_move_to(cr, r * 0.55, 0);
        cairo_line_to(cr, r * 0.8, r * 0.22);
        cairo_restore(cr);
    }
    // Line width follows the radius but does not drop under one unit, so small flakes keep solid
    // arms: radius 6.6 would give 0.92 and is raised to 1, while radius 18 gives 2.52.
    cairo_set_line_width(cr, std::max(1.0, r * 0.14));
    cairo_set_source_rgba(cr, 0.92, 0.97, 1, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
    Glow(cr, cx, cy, r * 0.8, Rgb(220, 240, 255), 0.5 * alpha);
}

void Puff(cairo_t* cr, double cx, double cy, double r, double t, std::uint32_t seed, Col c) {
    // Billows expand and thin out over the strip.
    Rng rng(seed);
    // Size grows evenly from 45% to full while opacity falls with the square of t, so the cloud
    // stays dense early and thins quickly late: at t = 0.5 fade is still 0.75.
    const double grow = 0.45 + 0.55 * t, fade = 1 - t * t;
    for (int i = 0; i < 7; ++i) {
        // Blobs are placed by drawing from the generator in a fixed order. A caller that passes
        // one seed for a whole strip gets the same directions in each frame and sees them move
        // outwards; a changing seed rearranges them.
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(0.1, 0.45) * r * grow;
        Glow(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * grow * rng.Range(0.45, 0.65), c, 0.8 * fade);
    }
}

void Ring(cairo_t* cr, double cx, double cy, double rx, double ry, double width, Col c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Everything below is drawn on a unit circle that this scale stretches into the ellipse, so rx
    // and ry must not be zero and width is a share of the radius, not pixels.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // The band rises from clear at inner to its peak halfway to the rim and falls to clear at the
    // rim. With rx = 28 and width = 0.35 it starts at 18.2 pixels, peaks at 23.1 and ends at 28. A
    // width of 1 or more starts the rise at the centre.
    const double inner = std::max(0.0, 1 - width);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, inner, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, (inner + 1) / 2, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Bolt(cairo_t* cr, int f) {
    // Jagged lightning from the left end to the right, with a glow around it.
    Rng rng(60 + f);
    std::vector<Pt> pts;
    double y = 25;
    // Fifteen points step from x = 10 to x = 192 across the 200-pixel frame. Height wanders by up
    // to 9 per step and is clamped to 8..42, which leaves room in the 50-pixel frame for half of
    // the widest stroke, 4.5 pixels.
    for (int i = 0; i <= 14; ++i) {
        pts.push_back({10 + i * 13.0, y});
        y = std::clamp(y + rng.Range(-9, 9), 8.0, 42.0);
    }
    // Wide and faint first, narrow and opaque white last, so the core lies on top of its glow. The
    // path is laid again in each pass because the stroke consumes it.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < pts.size(); ++i)
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, pts[i].x, pts[i].y);
        const double widths[3] = {9, 4, 1.6};
        const double alphas[3] = {0.18, 0.45, 1};
        cairo_set_line_width(cr, widths[pass]);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, pass == 2 ? 1 : 0.7, pass == 2 ? 1 : 0.85, 1, alphas[pass]);
        cairo_stroke(cr);
    }
}

void Can(cairo_t* cr, int f, int frames, double w, double h, bool watering) {
    const double t = Phase(f, frames);
    // Tilts forward to pour, then back.
    const double tilt = (watering ? 0.7 : 0.4) * Bell(t);
    cairo_save(cr);
    // Moves the origin to the pivot near the lower left corner. The can is drawn at negative y,
    // above the pivot, so a positive rotation tips it to the right, towards the area where the
    // drops fall.
    cairo_translate(cr, 10, h - (watering ? 2 : 7));
    cairo_rotate(cr, tilt);
    if (watering) {
        RoundRect(cr, 2, -40, 30, 30, 6);
        Source(cr, pal::kBronze);
        cairo_fill_preserve(cr);
        Source(cr, pal::kGoldDark);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 30, -22);
        cairo_line_to(cr, 52, -40);
        cairo_set_line_width(cr, 4);
        Source(cr, pal::kBronze);
        cairo_stroke(cr);
        cairo_arc(cr, 17, -44, 9, kPi, 2 * kPi);
        cairo_set_line_width(cr, 2.5);
        Source(cr, pal::kGoldDark);
        cairo_stroke(cr);
        cairo_rectangle(cr, 4, -30, 26, 3);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    } else {
        RoundRect(cr, 2, -40, 18, 34, 4);
        Source(cr, Rgb(96, 150, 60));
        cairo_fill_preserve(cr);
        Source(cr, Rgb(40, 70, 20));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 7, -48, 8, 8);
        Source(cr, Rgb(180, 60, 40));
        cairo_fill(cr);
        cairo_rectangle(cr, 15, -47, 8, 3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Drops or mist once pouring has begun.
    if (t > (watering ? 0.25 : 0.4) && t < 0.85) {
        // The seed depends on the frame, so drops land in new places each time, and on the can, so
        // the two strips differ. The time window above gives drops in frames 12 to 37 of the
        // 44-frame watering strip and 20 to 41 of the 49-frame one.
        Rng rng(f * 7 + (watering ? 1 : 2));
        for (int i = 0; i < 6; ++i) {
            const double x = w * rng.Range(0.55, 0.95), y = h * rng.Range(0.2, 0.9);
            if (watering) {
                cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
                cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.9);
                cairo_fill(cr);
            } else {
                // Halving y lifts the mist into the upper part of the picture, between 10% and 45%
                // of its height, while water drops use 20% to 90%.
                Glow(cr, x, y * 0.5, 4, Rgb(200, 255, 190), 0.6);
            }
        }
    }
}

void Pest(cairo_t* cr, int f) {
    // A beetle crawling to and fro on a leaf (0..47), then leaving upwards.
    const double t = f < 48 ? f / 47.0 : 1.0;
    // The cosine term runs 0, 1, 0 over frames 0 to 47, so the beetle goes from x = 12 to about 52
    // and back, slowing down at both ends.
    double x = 12 + 40 * (0.5 - 0.5 * std::cos(t * 2 * kPi)), y = 17;
    double alpha = 1;
    if (f >= 48) {
        // k goes from 0 at frame 48 to 1 at frame 60, the last of the 61 frames requested below,
        // where alpha reaches 0. A longer strip needs a larger divisor, or k passes 1 and alpha
        // turns negative.
        const double k = (f - 48) / 12.0;
        x = 32 + k * 20;
        y = 17 - k * 14;
        alpha = 1 - k;
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int i = -1; i <= 1; ++i) {
        // The offset i puts the three leg pairs out of step, and the opposite signs below swing
        // the two legs of a pair in opposite directions.
        const double wig = std::sin(f * 1.3 + i) * 1.5;
        cairo_move_to(cr, i * 3, 0);
        cairo_line_to(cr, i * 4 + wig, -6);
        cairo_move_to(cr, i * 3, 0);
        cairo_line_to(cr, i * 4 - wig, 6);
    }
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.05, alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The squash applies while the circle is added to the path, giving a body of 7 by 4.9;
    // restoring before the fill leaves the head and spots round.
    cairo_save(cr);
    cairo_scale(cr, 1, 0.7);
    cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.45, 0.6, 0.1, alpha);
    cairo_fill(cr);
    cairo_arc(cr, 7, 0, 3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.15, 0.12, 0.05, alpha);
    cairo_fill(cr);
    cairo_move_to(cr, -7, 0);
    cairo_line_to(cr, 5, 0);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.05, alpha);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, -3 + i * 3, (i % 2 ? 2 : -2), 1, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A grey brightness map on black: body below the first band, rim in the second,
// hot spots in the third. The red channel is what the scanner reads.
void MapFill(cairo_t* cr, int grey) {
    cairo_set_source_rgb(cr, grey / 255.0, grey / 255.0, grey / 255.0);
}

void MapPuff(cairo_t* cr) {
    // Bottom-line puff: bands 245 / 254 / 255.
    Rng rng(5);
    // Body discs start at 120 and add at most 110, so they stay under the 245 band. Their softened
    // edges blend with darker or similar greys, so they cannot climb into a higher band either.
    for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, 16 + rng.Range(-9, 9), 16 + rng.Range(-9, 9), rng.Range(3, 6), 0, 2 * kPi);
        MapFill(cr, 120 + rng.Int(0, 110));
        cairo_fill(cr);
    }
    // One-pixel squares on whole coordinates fill exactly one pixel, so 250 and 255 arrive
    // unblended and land in their own bands. Where two fall on the same spot the later one wins.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, rng.Int(4, 27), rng.Int(4, 27), 1, 1);
        MapFill(cr, 250);
        cairo_fill(cr);
        cairo_rectangle(cr, rng.Int(6, 25), rng.Int(6, 25), 1, 1);
        MapFill(cr, 255);
        cairo_fill(cr);
    }
}

void MapFireball(cairo_t* cr, std::uint32_t seed) {
    // An arm of flame along x: embers (<110), sparks (110..230), white-hot core.
    Rng rng(seed);
    for (int x = 0; x < 64; ++x) {
        // Half thickness of the flame in this column: 2 at the left end and at most 10 in the
        // middle at x = 32, roughened by a random factor. The constant 2 also keeps the division
        // below away from zero.
        const double half = 2 + 8 * std::sin(kPi * x / 64.0) * (0.7 + 0.3 * rng.Real());
        for (int y = 0; y < 24; ++y) {
            const double d = std::fabs(y - 12) / half;
            if (d > 1) continue;
            // d is 0 on the centre line and 1 at the flame's edge, so brightness falls outwards:
            // 100 to 130 at d = 0, but 46 to 76 at d = 0.9. The two tests that follow may replace
            // this value, the innermost last.
            int v = static_cast<int>(40 + 60 * (1 - d) + rng.Range(0, 30));
            // The random draw happens only when the distance test passes. Changing either
            // threshold therefore shifts the random sequence and alters the pixels drawn after it,
            // not just those near the threshold.
            if (d < 0.45 && rng.Real() < 0.5) v = 120 + rng.Int(0, 100);
            if (d < 0.15 && rng.Real() < 0.25) v = 255;
            cairo_rectangle(cr, x, y, 1, 1);
            MapFill(cr, v);
            cairo_fill(cr);
        }
    }
}

void MapHourglass(cairo_t* cr) {
    // 28 x 68: two glass bulbs; sand body < 175, rim 176..199, highlights 200..255.
    cairo_new_path(cr);
    // The outline mirrors about x = 14 and narrows to two pixels, 13 to 15, at y = 34. It is
    // filled at 150 and kept for the rim stroke at 185, which must come second to sit above the
    // body.
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 26, 2);
    cairo_curve_to(cr, 26, 20, 16, 28, 15, 34);
    cairo_curve_to(cr, 16, 40, 26, 48, 26, 66);
    cairo_line_to(cr, 2, 66);
    cairo_curve_to(cr, 2, 48, 12, 40, 13, 34);
    cairo_curve_to(cr, 12, 28, 2, 20, 2, 2);
    cairo_close_path(cr);
    MapFill(cr, 150);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    MapFill(cr, 185);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The remainder scatters the specks without a generator: x runs 6, 11, 16, 21, then wraps
        // to 10, while y steps down by 7 from 8 to 57.
        cairo_rectangle(cr, 6 + (i * 5) % 16, 8 + i * 7, 1, 1);
        MapFill(cr, 230);
        cairo_fill(cr);
    }
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const std::string fx = ".\\images\\effects\\";
    const Col petals[3] = {Rgb(255, 190, 210), Rgb(255, 240, 200), Rgb(250, 150, 120)};
    // Names and colours are matched by index, so both arrays must keep the same order and length.
    // The numbers 1 and 4 are absent here because the next block fills them with its own colours
    // and a different shade for the dark end.
    const char* petal_names[3] = {"falling_petal0.png", "falling_petal2.png", "falling_petal3.png"};
    for (int i = 0; i < 3; ++i) {
        const Col c = petals[i];
        list.Strip(fx + petal_names[i], 64, 64, 32, [c](cairo_t* cr, int f) {
            Tumbling(cr, 64, f, 32, c, Mix(c, Rgb(140, 40, 60), 0.45), false);
        });
    }
    // The garden's other two petals: a deep rose and a lilac.
    const Col more_petals[2] = {Rgb(235, 110, 150), Rgb(200, 170, 240)};
    const char* more_names[2] = {"falling_petal1.png", "falling_petal4.png"};
    for (int i = 0; i < 2; ++i) {
        const Col c = more_petals[i];
        list.Strip(fx + more_names[i], 64, 64, 32, [c](cairo_t* cr, int f) {
            Tumbling(cr, 64, f, 32, c, Mix(c, Rgb(90, 30, 70), 0.45), false);
        });
    }
    // A drifting tuft of palm fluff: a soft streak that turns over as it falls.
    list.Strip(fx + "falling_flake3.png", 86, 37, 9, [](cairo_t* cr, int f) {
        // The fluff squashes by the size of the cosine, so it flattens and opens twice in a strip,
        // from full height down to no less than 0.35.
        const double t = Phase(f, 9), sway = std::cos(t * 2 * kPi);
        cairo_save(cr);
        cairo_translate(cr, 43, 18.5);
        cairo_scale(cr, 1, 0.35 + 0.65 * std::fabs(sway));
        // Seven overlapping glows make the streak, from x = -30 to 30 about the centre. Bell peaks
        // at k = 3, so the middle one has radius 12 and the end ones about 10, which stays inside
        // the 86 by 37 frame.
        for (int k = 0; k < 7; ++k) {
            const double x = -30 + k * 10;
            Glow(cr, x, 0, 9 + 3 * Bell((k + 1) / 8.0), Rgb(255, 250, 235), 0.5);
        }
        cairo_restore(cr);
    });
    // Water: one droplet, and three small waves that open and smooth out.
    list.Single(fx + "water_parts.png", 16, 16, [](cairo_t* cr) {
        Glow(cr, 8, 8, 7.5, Rgb(200, 235, 255), 0.9);
        Glow(cr, 6, 6, 2.5, kWhite, 0.9);
    });
    struct Wave {
        const char* name;
        int w, h;
    };
    const Wave waves[3] = {{"water_wave1.png", 28, 5}, {"water_wave2.png", 30, 6}, {"water_wave3.png", 31, 6}};
    for (const Wave& wv : waves) {
        list.Strip(fx + wv.name, wv.w, wv.h, 15, [wv](cairo_t* cr, int f) {
            const double t = Phase(f, 15);
            // The wave widens from 35% of its full half width; for the 28-pixel image that is
            // 4.55, growing to about 12.4 in the last frame. Meanwhile the crest sinks towards the
            // base line and the stroke fades from 0.85 to about 0.37.
            const double half = (wv.w / 2.0 - 1) * (0.35 + 0.65 * t);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, wv.w / 2.0 - half, wv.h * 0.7);
            cairo_curve_to(cr, wv.w / 2.0 - half * 0.4, wv.h * (0.7 - 0.5 * (1 - t)), wv.w / 2.0 + half * 0.4,
                           wv.h * (0.7 - 0.5 * (1 - t)), wv.w / 2.0 + half, wv.h * 0.7);
            cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.85 * (1 - 0.6 * t));
            cairo_stroke(cr);
        });
    }
    list.Single(fx + "lightrays.png", 256, 256, [](cairo_t* cr) {
        Rng rng(9);
        for (int i = 0; i < 14; ++i) {
            const double a = rng.Range(0, 2 * kPi), spread = rng.Range(0.04, 0.12);
            // Starting at the centre turns the arc into a wedge. The gradient reaches zero alpha
            // at the arc's radius, so rays have no hard outer edge, and they add up where they
            // overlap.
            cairo_move_to(cr, 128, 128);
            cairo_arc(cr, 128, 128, 128, a - spread, a + spread);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 0, 128, 128, 128);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.55);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.7, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        Glow(cr, 128, 128, 60, kWarm, 0.6);
    });
    list.Strip(fx + "falling_flake0.png", 32, 48, 18, [](cairo_t* cr, int f) {
        // Eighteen frames of pi/27 turn the flake by 120 degrees, a multiple of its 60-degree
        // symmetry, so the loop closes although it is not a full turn. The radius also returns
        // after one cycle, ranging between 6.6 and 11.
        Flake(cr, 16, 24, 11 * (0.8 + 0.2 * std::cos(f * 2 * kPi / 18)), f * kPi / 27, 0.95);
    });
    const Col leaves[5] = {Rgb(120, 180, 70), Rgb(210, 170, 60), Rgb(200, 100, 40), Rgb(90, 150, 80),
                           Rgb(170, 190, 90)};
    for (int i = 0; i < 5; ++i) {
        const Col c = leaves[i];
        list.Strip(fx + "falling_leaf" + std::to_string(i) + ".png", 64, 64, 32, [c](cairo_t* cr, int f) {
            Tumbling(cr, 64, f, 32, c, Mix(c, Rgb(30, 40, 10), 0.55), true);
        });
    }
    list.Strip(fx + "gem_explode.png", 40, 40, 40, [](cairo_t* cr, int f) {
        // White so the game can tint it by the gem's colour.
        const double t = Phase(f, 40);
        Ring(cr, 20, 20, 4 + 15 * t, 4 + 15 * t, 0.5, kWhite, 0.9 * (1 - t));
        Glow(cr, 20, 20, 14 * (1 - t) + 2, kWhite, 1 - t);
        // The fixed seed gives the eight sparks the same angles in each frame. The square root
        // makes them leave fast and slow down: at t = 0.25 they are already half way, 11.5 pixels
        // from the centre.
        Rng rng(3);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + rng.Range(-0.2, 0.2), d = 4 + 15 * std::sqrt(t);
            Glow(cr, 20 + d * std::cos(a), 20 + d * std::sin(a), 3, kWhite, (1 - t));
        }
    });
    list.Strip(fx + "fx_dust.png", 40, 40, 32,
               [](cairo_t* cr, int f) { Puff(cr, 20, 20, 19, Phase(f, 32), 21, Rgb(235, 225, 205)); });
    list.Single(fx + "fx_preview_joy.png", 64, 16, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 16);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.85, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.8, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
    list.Strip(fx + "fx_pest_can.png", 44, 63, 49, [](cairo_t* cr, int f) { Can(cr, f, 49, 44, 63, false); });
    list.Strip(fx + "fx_watering_can.png", 64, 69, 44, [](cairo_t* cr, int f) { Can(cr, f, 44, 64, 69, true); });
    list.Single(fx + "halo_cancursor.png", 64, 64, [](cairo_t* cr) {
        Ring(cr, 32, 32, 28, 28, 0.35, kWhite, 0.9);
        Glow(cr, 58, 32, 6, kWhite, 0.9);
    });
    list.Single(fx + "fx_drop.png", 16, 24, [](cairo_t* cr) {
        cairo_move_to(cr, 8, 2);
        cairo_curve_to(cr, 10, 8, 14, 12, 14, 16);
        cairo_curve_to(cr, 14, 20, 11, 22, 8, 22);
        cairo_curve_to(cr, 5, 22, 2, 20, 2, 16);
        cairo_curve_to(cr, 2, 12, 6, 8, 8, 2);
        cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.85);
        cairo_fill(cr);
        Glow(cr, 6, 15, 3, kWhite, 0.9);
    });
    list.Single(fx + "planthalo.png", 64, 64, [](cairo_t* cr) { Glow(cr, 32, 32, 31, Rgb(220, 255, 200), 0.8); });
    list.Strip(fx + "fx_pest.png", 64, 27, 61, Pest);
    list.Single(fx + "map_bdp.png", 32, 32, MapPuff, Format::PngRgb);
    // Phase is scaled to stop near 0.58, so the puff grows to about 77% and keeps about two thirds
    // of its opacity instead of vanishing. The seed cycles through four blob layouts, which makes
    // it churn.
    list.Strip(fx + "puffball.png", 16, 16, 32,
               [](cairo_t* cr, int f) { Puff(cr, 8, 8, 7.5, Phase(f, 32) * 0.6, 7 + f % 4, kWhite); });
    list.Strip(fx + "fx_squarehighlight.png", 48, 48, 32, [](cairo_t* cr, int f) {
        // A glint that runs round the cell's rim: a hint that tiles remain.
        const double t = Phase(f, 32);
        RoundRect(cr, 3, 3, 42, 42, 6);
        cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.25 + 0.2 * Bell(t));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The whole part of p selects the side and the fraction gives the position along it, eight
        // frames per side. Frame 12 gives p = 1.5, so side 1 at u = 0.5, which is (45, 24) on the
        // right edge. A side's end is the next one's start, so the glint does not jump at corners.
        const double p = t * 4;
        const int side = static_cast<int>(p);
        const double u = p - side;
        const Pt pts[4] = {{3 + 42 * u, 3}, {45, 3 + 42 * u}, {45 - 42 * u, 45}, {3, 45 - 42 * u}};
        Sparkle(cr, pts[side % 4].x, pts[side % 4].y, 8, kWhite, 4, 0, 1);
    });
    list.Strip(fx + "combo_effect2.png", 64, 64, 32, [](cairo_t* cr, int f) {
        const double t = Phase(f, 32);
        Ring(cr, 32, 32, 6 + 25 * t, 6 + 25 * t, 0.4, kWarm, 1 - t);
        Sparkle(cr, 32, 32, 30 * (1 - t) + 4, kWhite, 8, t * 90, 1 - t * 0.7);
    });
    list.Strip(fx + "fx_flashes.png", 200, 50, 4, Bolt);
    // A round bead that twinkles four times a strip: drawn every few pixels
    // round a rectangle with the frames in turn it is a chain of lights with
    // a pulse running along it; as a caption spark it stays a point however
    // the spark turns.
    list.Strip(fx + "spark_frame.png", 32, 16, 32, [](cairo_t* cr, int f) {
        // Each group of eight frames runs Bell from 0 up to 1 at its fifth frame and back, so the
        // strip loops. At the peak the glow has radius 7 and the sparkle 7.5, just inside the 8
        // pixels above and below the centre.
        const double p = Bell(std::fmod(f, 8.0) / 8.0);
        Glow(cr, 16, 8, 4 + 3 * p, kWhite, 0.55 + 0.45 * p);
        Sparkle(cr, 16, 8, 3 + 4.5 * p, kWhite, 4, 45 * p, 0.4 + 0.6 * p);
    });
    list.Strip(fx + "ring_hammer.png", 64, 64, 40, [](cairo_t* cr, int f) {
        const double t = Phase(f, 40);
        Ring(cr, 32, 32, 6 + 24 * t, 6 + 24 * t, 0.3, kWarm, 1 - t);
    });
    list.Strip(fx + "ring_freeze_back.png", 50, 20, 32, [](cairo_t* cr, int f) {
        const double t = Phase(f, 32);
        Ring(cr, 25, 10, 23, 8, 0.35, Rgb(190, 225, 255), 0.75);
        const double a = t * 2 * kPi;
        Glow(cr, 25 + 23 * std::cos(a), 10 + 8 * std::sin(a), 4, kWhite, 0.9);
    });
    list.Strip(fx + "ring_stars_front.png", 100, 40, 32, [](cairo_t* cr, int f) {
        const double t = Phase(f, 32);
        for (int i = 0; i < 5; ++i) {
            const double a = t * 2 * kPi + i * 2 * kPi / 5;
            // Since y grows downwards, a negative sine is the upper, far side of the ellipse, and
            // stars there are skipped.
            if (std::sin(a) < 0) continue;  // the front half only
            Sparkle(cr, 50 + 46 * std::cos(a), 20 + 16 * std::sin(a), 7, Rgb(220, 240, 255), 4, t * 180, 1);
        }
    });
    list.Single(fx + "map_fireball.png", 64, 24, [](cairo_t* cr) { MapFireball(cr, 31); }, Format::PngRgb);
    list.Single(fx + "map_fireball2.png", 64, 24, [](cairo_t* cr) { MapFireball(cr, 32); }, Format::PngRgb);
    // Single sparks, each with its own shape.
    struct SparkLook {
        const char* name;
        int size;
        // Zero is a special value: the loop below then draws a plain round glow and ignores rot.
        int rays;
        Col colour;
        double rot;
    };
    const SparkLook singles[] = {
        {"spark1.png", 16, 4, kWhite, 0},         {"spark2.png", 16, 6, kWarm, 0},
        {"spark3.png", 24, 4, kWhite, 45},        {"spark4.png", 32, 8, kWhite, 0},
        {"spark5.png", 16, 0, kWarm, 0},          {"spark7.png", 32, 4, Rgb(255, 220, 150), 0},
        {"spark10.png", 32, 4, kWhite, 0},        {"spark11.png", 24, 6, Rgb(200, 220, 255), 0},
        {"spark12.png", 32, 8, kWarm, 22.5},      {"spark13.png", 32, 4, Rgb(255, 200, 140), 45},
        {"spark16.png", 24, 4, Rgb(230, 240, 255), 0}, {"spark17.png", 16, 0, Rgb(255, 190, 110), 0},
        {"spark19.png", 32, 6, kWhite, 30},
    };
    for (const SparkLook& s : singles) {
        // s is a reference to an array element, but capturing it by value copies the whole look
        // into the drawing, which then does not depend on the array.
        list.Single(fx + s.name, s.size, s.size, [s](cairo_t* cr) {
            if (s.rays == 0)
                Glow(cr, s.size / 2.0, s.size / 2.0, s.size / 2.0, s.colour, 1);
            else
                Sparkle(cr, s.size / 2.0, s.size / 2.0, s.size / 2.0, s.colour, s.rays, s.rot, 1);
        });
    }
    list.Single(fx + "map_hourglass2.png", 28, 68, MapHourglass, Format::PngRgb);
    list.Strip(fx + "spark18.png", 24, 24, 24, [](cairo_t* cr, int f) {
        const double t = Phase(f, 24);
        // A quarter turn over the strip matches the symmetry of four rays, so the last frame runs
        // into the first without a jerk. Changing the ray count means changing the angle to 360
        // divided by it.
        Sparkle(cr, 12, 12, 4 + 8 * Bell(t), kWhite, 4, t * 90, 0.4 + 0.6 * Bell(t));
    });
    list.Single(fx + "shine1.png", 128, 128, [](cairo_t* cr) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(cr, 64, 64);
            // Odd rays are cut at radius 50, yet share the gradient that fades out at 64, so they
            // end at an alpha of about 0.17 and look blunter than the long ones.
            cairo_arc(cr, 64, 64, i % 2 ? 50 : 64, a - 0.06, a + 0.06);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_radial(64, 64, 0, 64, 64, 64);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.8);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        Glow(cr, 64, 64, 30, kWhite, 0.7);
    });
    for (int w = 2; w <= 3; ++w) {
        list.Single(fx + "whirl" + std::to_string(w) + ".png", 128, 128, [w](cairo_t* cr) {
            // Spiral arms of light.
            const int arms = w == 2 ? 3 : 5;
            for (int arm = 0; arm < arms; ++arm) {
                for (int i = 0; i < 40; ++i) {
                    const double u = i / 40.0;
                    // Arms start evenly spaced and sweep 3.5 radians, about 200 degrees, as u goes
                    // outwards. Forty glows per arm overlap into a band that widens from radius 3
                    // to nearly 10 while its opacity falls.
                    const double a = arm * 2 * kPi / arms + u * 3.5;
                    Glow(cr, 64 + 58 * u * std::cos(a), 64 + 58 * u * std::sin(a), 3 + 7 * u,
                         w == 2 ? Rgb(200, 230, 255) : Rgb(255, 210, 160), 0.35 * (1 - u * 0.6));
                }
            }
        });
    }
    list.Strip(fx + "maillon_28x20_15.png", 28, 20, 15, [](cairo_t* cr, int f) {
        // A chain link turning as it flies off.
        const double t = Phase(f, 15);
        cairo_save(cr);
        cairo_translate(cr, 14, 10);
        cairo_rotate(cr, t * 2 * kPi);
        cairo_scale(cr, 1, std::max(0.25, std::fabs(std::cos(t * 2 * kPi))));
        RoundRect(cr, -10, -6, 20, 12, 6);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 0.2, 0.17, 0.15, 1);
        // One path is stroked three times, from wide and dark to thin and pale, which reads as a
        // rounded metal bar with an outline and a highlight. The first two strokes must preserve
        // the path for the next.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.6);
        Source(cr, Rgb(176, 150, 110));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.9);
        Source(cr, Rgb(240, 225, 190));
        cairo_stroke(cr);
        cairo_restore(cr);
    });
    list.Single(fx + "halo1.png", 128, 128, [](cairo_t* cr) { Glow(cr, 64, 64, 63, kWhite, 1); });
    list.Strip(fx + "spark6.png", 20, 20, 32, [](cairo_t* cr, int f) {
        const double t = Phase(f, 32);
        Sparkle(cr, 10, 10, 3 + 7 * Bell(t), kWhite, 4, 45 * t, 0.3 + 0.7 * Bell(t));
    });
    list.Strip(fx + "spark8.png", 8, 8, 32, [](cairo_t* cr, int f) {
        Glow(cr, 4, 4, 4, kWhite, 0.4 + 0.6 * Bell(Phase(f, 32)));
    });
    list.Strip(fx + "spark9.png", 16, 16, 32, [](cairo_t* cr, int f) {
        const double t = Phase(f, 32);
        // Six rays repeat every 60 degrees, so this turn also closes the loop.
        Sparkle(cr, 8, 8, 3 + 5 * Bell(t), kWarm, 6, t * 60, 0.4 + 0.6 * Bell(t));
    });
    for (int i = 1; i <= 3; ++i) {
        list.Single(fx + "snow_flake" + std::to_string(i) + ".png", 16 + 8 * i, 16 + 8 * i, [i](cairo_t* cr) {
            // Must match the size given to the list call: 24, 32 and 40 pixels for i = 1 to 3. The
            // radius of 0.45 leaves a margin of 5% on each side for the stroke's rounded ends.
            const double s = 16 + 8 * i;
            Flake(cr, s / 2, s / 2, s * 0.45, i * 0.3, 1);
        });
    }
}

}  // namespace assetgen
