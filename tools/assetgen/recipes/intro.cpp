// The intro's pictures: five painted scenes of the king's gardens (dawn, the
// goddess's blessing, the lush and the withered panorama, ruins at dusk), the
// foreground palm, the glazed column, the lapis frame with its caption
// plaque, the goddess in three moods, the fog and the falling rock.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <functional>

#include "art.h"
#include "recipe.h"

using namespace art;

namespace assetgen {
const char* const kGroupName = "intro";

namespace {

// The light of one scene.
struct Light {
    Col sky_top, sky_mid, horizon;
    Col sun;
    double sun_x, sun_y, sun_r;
    Col land_far, land_near;
    Col water;
    double withered;  // 0 lush .. 1 dry
};

void Sky(cairo_t* cr, double w, double h, const Light& l, double horizon_y, std::uint32_t seed) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon_y);
    cairo_pattern_add_color_stop_rgb(p, 0, l.sky_top.r, l.sky_top.g, l.sky_top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, l.sky_mid.r, l.sky_mid.g, l.sky_mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, l.horizon.r, l.horizon.g, l.horizon.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Glow(cr, l.sun_x, l.sun_y, l.sun_r * 6, WithAlpha(l.sun, 1), 0.45);
    Glow(cr, l.sun_x, l.sun_y, l.sun_r * 1.6, l.sun, 1);
    cairo_arc(cr, l.sun_x, l.sun_y, l.sun_r, 0, 2 * kPi);
    Source(cr, Mix(l.sun, Rgb(255, 255, 250), 0.6));
    cairo_fill(cr);
    // Long thin clouds, lit from below on their sun side.
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        const double cy = rng.Range(0.12, 0.75) * horizon_y, cx = rng.Range(0, w), len = rng.Range(w * 0.08, w * 0.25);
        for (int k = 0; k < 7; ++k) {
            const double x = cx + (k - 3) * len / 7, y = cy + rng.Range(-3, 3);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1, 0.25);
            Glow(cr, 0, 0, len * 0.22, Mix(l.sky_mid, l.sun, 0.55), 0.35);
            cairo_restore(cr);
        }
    }
}

// A stepped temple tower of sun-dried brick.
void Ziggurat(cairo_t* cr, double cx, double base, double width, double height, const Light& l, double ruin) {
    const int tiers = 4;
    Rng rng(static_cast<std::uint64_t>(cx * 7 + width));
    for (int t = 0; t < tiers; ++t) {
        const double tw = width * (1 - t * 0.2), th = height / tiers;
        const double y = base - (t + 1) * th, x = cx - tw / 2;
        std::vector<Pt> pts = {{x, y + th}, {x + tw * 0.04, y}, {x + tw * 0.96, y}, {x + tw, y + th}};
        if (ruin > 0 && t >= 2) {
            pts[1].y += th * ruin * rng.Range(0.3, 0.9);
            pts[2].x -= tw * ruin * 0.3;
        }
        PolyPath(cr, pts);
        Source(cr, Mix(Mix(pal::kSandstone, l.land_far, 0.45), l.sky_mid, 0.25 - t * 0.04));
        cairo_fill(cr);
        // The lit face and the shadowed face.
        const bool sun_right = l.sun_x > cx;
        cairo_rectangle(cr, sun_right ? cx : x, y, tw / 2, th);
        Source(cr, sun_right ? WithAlpha(l.sun, 0.18) : WithAlpha(Rgb(20, 10, 30), 0.22));
        cairo_fill(cr);
        for (int b = 1; b < 4; ++b) {
            cairo_move_to(cr, x + 2, y + th * b / 4.0);
            cairo_line_to(cr, x + tw - 2, y + th * b / 4.0);
        }
        cairo_set_line_width(cr, 0.6);
        Source(cr, WithAlpha(Rgb(60, 40, 30), 0.25));
        cairo_stroke(cr);
    }
    // The stair up the front.
    cairo_rectangle(cr, cx - width * 0.05, base - height * (ruin > 0 ? 0.6 : 0.95), width * 0.1, height * (ruin > 0 ? 0.6 : 0.95));
    Source(cr, WithAlpha(Mix(pal::kSandDark, l.land_far, 0.4), 0.8));
    cairo_fill(cr);
    if (ruin <= 0) {
        cairo_rectangle(cr, cx - width * 0.07, base - height - height * 0.12, width * 0.14, height * 0.12);
        Source(cr, Mix(pal::kTurquoise, l.land_far, 0.35));
        cairo_fill(cr);
    }
}

// A date palm: a curved trunk and a crown of fronds; `dry` browns and droops them.
void Palm(cairo_t* cr, double x, double base, double height, double lean, double dry, std::uint32_t seed,
          double shade) {
    Rng rng(seed);
    const double tx = x + lean * height, ty = base - height;
    cairo_move_to(cr, x - height * 0.025, base);
    cairo_curve_to(cr, x, base - height * 0.5, tx - height * 0.02, ty + height * 0.2, tx - height * 0.012, ty);
    cairo_line_to(cr, tx + height * 0.012, ty);
    cairo_curve_to(cr, tx + height * 0.02, ty + height * 0.2, x + height * 0.03, base - height * 0.5, x + height * 0.025, base);
    cairo_close_path(cr);
    Source(cr, Mix(Mix(Rgb(120, 86, 52), Rgb(60, 40, 26), shade), Rgb(20, 14, 20), shade * 0.5));
    cairo_fill(cr);
    const Col green = Mix(Mix(pal::kPalm, Rgb(40, 90, 40), rng.Real()), Rgb(150, 120, 60), dry);
    const int fronds = 9;
    for (int i = 0; i < fronds; ++i) {
        const double a = -kPi / 2 + (i - (fronds - 1) / 2.0) * (kPi / (fronds - 1)) * 1.9 + rng.Range(-0.1, 0.1);
        const double len = height * rng.Range(0.32, 0.42) * (1 - 0.25 * dry);
        const double droop = 0.55 + 0.5 * dry;
        const double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.55 + len * droop * 0.5;
        const double mx = tx + std::cos(a) * len * 0.55, my = ty + std::sin(a) * len * 0.5 - len * 0.08;
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - len * 0.06, mx, my, ex, ey);
        cairo_curve_to(cr, mx, my + len * 0.1, mx, my + len * 0.08, tx, ty + 2);
        Source(cr, Mix(Mix(green, Rgb(10, 20, 10), shade), Rgb(20, 14, 24), shade * 0.4));
        cairo_fill(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my - len * 0.04, mx, my, ex, ey);
        cairo_set_line_width(cr, 0.8);
        Source(cr, WithAlpha(Mix(green, Rgb(230, 240, 170), 0.4), 0.6 * (1 - shade)));
        cairo_stroke(cr);
    }
    if (dry < 0.5) {
        for (int d = 0; d < 5; ++d) {
            cairo_arc(cr, tx + rng.Range(-4, 4) * height / 100, ty + height * 0.04 + rng.Range(0, 4) * height / 100,
                      height * 0.015, 0, 2 * kPi);
            Source(cr, Mix(Rgb(200, 120, 40), Rgb(30, 20, 20), shade));
            cairo_fill(cr);
        }
    }
}

// Beds of flowers: soft dots of colour over the greenery.
void Flowers(cairo_t* cr, double x, double y, double w, double h, double dry, std::uint32_t seed, double amount) {
    Rng rng(seed);
    const Col colours[5] = {Rgb(250, 120, 150), Rgb(255, 220, 90), Rgb(240, 90, 70), Rgb(200, 150, 250), Rgb(255, 250, 240)};
    const int n = static_cast<int>(w * h * 0.02 * amount * (1 - dry));
    for (int i = 0; i < n; ++i) {
        const double px = x + rng.Range(0, w), py = y + rng.Range(0, h);
        const double r = 0.8 + (py - y) / h * 2.2;
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        Source(cr, WithAlpha(colours[rng.Int(0, 4)], 0.85));
        cairo_fill(cr);
    }
}

// Ground from the horizon down: fields, hedges and a canal toward the viewer.
void Garden(cairo_t* cr, double w, double h, double horizon, const Light& l, std::uint32_t seed, double canal_x,
            const std::function<void()>& beds = {}) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, l.land_far.r, l.land_far.g, l.land_far.b);
    cairo_pattern_add_color_stop_rgb(p, 1, l.land_near.r, l.land_near.g, l.land_near.b);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Painterly mottling of the ground.
    Rng rng(seed);
    for (int i = 0; i < static_cast<int>(w * (h - horizon) / 60); ++i) {
        const double px = rng.Range(0, w), py = rng.Range(horizon, h);
        const double depth = (py - horizon) / (h - horizon);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 1, 0.4);
        const Col c = Mix(Mix(l.land_far, l.land_near, depth), rng.Real() < 0.5 ? Rgb(20, 40, 10) : Rgb(230, 220, 150), 0.25);
        cairo_arc(cr, 0, 0, 2 + 10 * depth * rng.Real(), 0, 2 * kPi);
        Source(cr, WithAlpha(c, 0.35));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (beds) beds();
    // The canal: narrow at the horizon, wide at the front, reflecting the sky.
    cairo_move_to(cr, canal_x - 4, horizon + 1);
    cairo_line_to(cr, canal_x + 4, horizon + 1);
    cairo_line_to(cr, canal_x + w * 0.16, h);
    cairo_line_to(cr, canal_x - w * 0.16, h);
    cairo_close_path(cr);
    const Col water = Mix(l.water, Rgb(120, 90, 60), l.withered);
    cairo_pattern_t* wp = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(wp, 0, Mix(water, l.horizon, 0.6).r, Mix(water, l.horizon, 0.6).g, Mix(water, l.horizon, 0.6).b);
    cairo_pattern_add_color_stop_rgb(wp, 1, water.r, water.g, water.b);
    cairo_set_source(cr, wp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wp);
    cairo_set_line_width(cr, 2);
    Source(cr, Mix(pal::kSandstone, l.land_far, 0.3));
    cairo_stroke(cr);
    // Glints (or cracks, once dry).
    for (int i = 0; i < 60; ++i) {
        const double t = rng.Real(), y = horizon + t * t * (h - horizon);
        const double half = 4 + (w * 0.16) * t * t;
        const double x = canal_x + rng.Range(-half, half) * 0.8;
        cairo_move_to(cr, x - 3 - 8 * t, y);
        cairo_line_to(cr, x + 3 + 8 * t, y + (l.withered > 0.5 ? rng.Range(-3, 3) : 0));
        cairo_set_line_width(cr, 0.5 + t);
        Source(cr, l.withered > 0.5 ? WithAlpha(Rgb(60, 40, 20), 0.6) : WithAlpha(Mix(l.sun, Rgb(255, 255, 255), 0.5), 0.45));
        cairo_stroke(cr);
    }
}

const Light kDawn = {Rgb(70, 80, 150), Rgb(220, 140, 150), Rgb(255, 200, 140), Rgb(255, 210, 150), 330, 118, 16,
                     Rgb(120, 130, 90), Rgb(40, 90, 40), Rgb(90, 120, 170), 0};
const Light kNoon = {Rgb(60, 120, 200), Rgb(140, 190, 235), Rgb(230, 230, 210), Rgb(255, 250, 220), 1300, 70, 22,
                     Rgb(110, 150, 90), Rgb(40, 110, 50), Rgb(60, 130, 180), 0};
const Light kDry = {Rgb(120, 110, 100), Rgb(190, 160, 120), Rgb(220, 190, 140), Rgb(255, 230, 180), 1300, 70, 22,
                    Rgb(170, 140, 90), Rgb(120, 90, 50), Rgb(90, 90, 80), 1};
const Light kBlessed = {Rgb(90, 60, 150), Rgb(240, 170, 120), Rgb(255, 230, 170), Rgb(255, 240, 190), 666, 300, 40,
                        Rgb(140, 150, 90), Rgb(60, 120, 50), Rgb(100, 160, 200), 0};
const Light kDusk = {Rgb(30, 20, 60), Rgb(150, 60, 90), Rgb(240, 130, 70), Rgb(255, 150, 80), 560, 300, 26,
                     Rgb(70, 50, 60), Rgb(30, 24, 30), Rgb(70, 60, 90), 0.3};

void Dawn(cairo_t* cr) {
    const double w = 440, h = 330, horizon = 150;
    Sky(cr, w, h, kDawn, horizon, 3);
    Ziggurat(cr, 300, horizon + 4, 120, 70, kDawn, 0);
    Garden(cr, w, h, horizon, kDawn, 5, 210, [&] {
        Flowers(cr, 0, horizon + 20, 220, h - horizon - 20, 0, 7, 1);
        Flowers(cr, 220, horizon + 20, 220, h - horizon - 20, 0, 8, 1);
    });
    for (int i = 0; i < 7; ++i) Palm(cr, 20 + i * 26, horizon + 6, 40 + i * 3, 0.05 * ((i % 3) - 1), 0, 10 + i, 0.45);
    for (int i = 0; i < 5; ++i) Palm(cr, 300 + i * 30, horizon + 8, 44, -0.04, 0, 30 + i, 0.45);
    Palm(cr, 40, h + 10, 180, 0.08, 0, 50, 0.15);
    Palm(cr, 410, h + 10, 200, -0.1, 0, 51, 0.15);
}

void Panorama(cairo_t* cr, const Light& l) {
    const double w = 1800, h = 460, horizon = 200;
    Sky(cr, w, h, l, horizon, 11);
    Ziggurat(cr, 1250, horizon + 6, 260, 150, l, l.withered > 0.5 ? 0.4 : 0);
    Ziggurat(cr, 380, horizon + 4, 120, 60, l, l.withered > 0.5 ? 0.6 : 0);
    Garden(cr, w, h, horizon, l, 13, 900, [&] { Flowers(cr, 0, horizon + 30, w, h - horizon - 30, l.withered, 19, 0.7); });
    Rng rng(17);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, w), s = rng.Range(50, 80);
        if (std::fabs(x - 900) < 40) continue;
        Palm(cr, x, horizon + 8, s, rng.Range(-0.08, 0.08), l.withered, 100 + i, 0.45);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 205 + rng.Range(-30, 30);
        if (std::fabs(x - 900) < 150) continue;
        Palm(cr, x, h + 20, rng.Range(200, 260), rng.Range(-0.1, 0.1), l.withered, 200 + i, 0.12);
    }
}

void Blessed(cairo_t* cr) {
    const double w = 1333, h = 1000, horizon = 560;
    Sky(cr, w, h, kBlessed, horizon, 21);
    Ziggurat(cr, 666, horizon + 10, 520, 330, kBlessed, 0);
    Garden(cr, w, h, horizon, kBlessed, 23, 666,
           [&] { Flowers(cr, 0, horizon + 40, w, h - horizon - 40, 0, 31, 1.3); });
    Rng rng(29);
    for (int i = 0; i < 14; ++i) {
        const double x = i < 7 ? 30 + i * 70 : 830 + (i - 7) * 70;
        Palm(cr, x, horizon + 20, rng.Range(120, 170), rng.Range(-0.06, 0.06), 0, 300 + i, 0.4);
    }
    Palm(cr, 90, h + 30, 560, 0.1, 0, 340, 0.12);
    Palm(cr, 1250, h + 30, 600, -0.12, 0, 341, 0.12);
    // A warm bloom of blessing over the tower.
    Glow(cr, 666, 300, 420, Rgb(255, 230, 160), 0.4);
}

void Ruins(cairo_t* cr) {
    const double w = 800, h = 600, horizon = 330;
    Sky(cr, w, h, kDusk, horizon, 41);
    Ziggurat(cr, 560, horizon + 6, 300, 170, kDusk, 1);
    Garden(cr, w, h, horizon, kDusk, 43, 300);
    // Broken columns and fallen drums in silhouette.
    Rng rng(47);
    for (int i = 0; i < 6; ++i) {
        const double x = 60 + i * 130 + rng.Range(-20, 20), top = horizon + rng.Range(-150, -40) + i * 18;
        const double base = horizon + 40 + i * 20;
        cairo_move_to(cr, x - 14, base);
        cairo_line_to(cr, x - 12, top + 8);
        cairo_line_to(cr, x - 4, top);
        cairo_line_to(cr, x + 6, top + 10);
        cairo_line_to(cr, x + 12, top + 4);
        cairo_line_to(cr, x + 14, base);
        cairo_close_path(cr);
        Source(cr, Mix(Rgb(40, 28, 36), Rgb(150, 80, 70), 0.25));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 4, top, 8, base - top);
        Source(cr, WithAlpha(Rgb(250, 150, 80), 0.12));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, x + 40, base + 4);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, Rgb(44, 30, 38));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) Palm(cr, 30 + i * 180, horizon + 40, rng.Range(90, 130), rng.Range(-0.2, 0.2), 0.9, 400 + i, 0.8);
    Palm(cr, 740, h + 20, 380, -0.12, 1, 450, 0.85);
}

void Fore(cairo_t* cr) {
    // A flowering urn under a young palm; its base sits at (125, 277).
    Palm(cr, 125, 250, 240, 0.06, 0, 600, 0.1);
    std::vector<Pt> urn = {{92, 277}, {86, 238}, {76, 214}, {174, 214}, {164, 238}, {158, 277}};
    PolyPath(cr, urn);
    StoneFill(cr, 70, 210, 110, 70, pal::kTurquoise, pal::kTurquoiseDeep, 12, 4, 0.2);
    PolyPath(cr, urn);
    cairo_set_line_width(cr, 2);
    Source(cr, pal::kGoldDark);
    cairo_stroke(cr);
    cairo_rectangle(cr, 72, 208, 106, 8);
    Source(cr, pal::kGold);
    cairo_fill(cr);
    Rng rng(61);
    const Col colours[3] = {Rgb(250, 120, 150), Rgb(255, 220, 90), Rgb(255, 250, 240)};
    for (int i = 0; i < 70; ++i) {
        const double a = rng.Range(kPi, 2 * kPi), r = rng.Range(5, 50);
        const double x = 125 + std::cos(a) * r * 1.2, y = 210 + std::sin(a) * r * 0.7;
        cairo_arc(cr, x, y, rng.Range(2, 4.5), 0, 2 * kPi);
        Source(cr, i % 3 == 0 ? Rgb(50, 110, 40) : colours[rng.Int(0, 2)]);
        cairo_fill(cr);
    }
}

void Column(cairo_t* cr) {
    const double w = 64, h = 330;
    cairo_rectangle(cr, 10, 24, w - 20, h - 48);
    StoneFill(cr, 10, 24, w - 20, h - 48, pal::kLapis, pal::kLapisDeep, 10, 6, 0.25);
    for (int y = 40; y < h - 30; y += 24) {
        cairo_rectangle(cr, 10, y, w - 20, 3);
        Source(cr, WithAlpha(pal::kGold, 0.8));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, w, 26);
    StoneFill(cr, 0, 0, w, 26, pal::kSandstone, pal::kSandDark, 8, 7, 0.3);
    cairo_rectangle(cr, 0, h - 26, w, 26);
    StoneFill(cr, 0, h - 26, w, 26, pal::kSandstone, pal::kSandDark, 8, 8, 0.3);
    Bevel(cr, 10, 24, w - 20, h - 48, 4, 0.5);
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, 32, k == 0 ? 13 : h - 13, 7, 0, 2 * kPi);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    }
}

// The frame: lapis brick with gold rosettes, an open window above and a
// sandstone plaque below for the captions.
constexpr double kWinX = 36, kWinY = 40, kWinW = 728, kWinH = 428;
constexpr double kPlaqueX = 126, kPlaqueY = 474, kPlaqueW = 568, kPlaqueH = 84;

void Rosette(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, r * 0.5, 0, 2 * kPi);
        cairo_restore(cr);
        Source(cr, pal::kGold);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * kPi);
    Source(cr, pal::kGoldLight);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
    Source(cr, pal::kTerracotta);
    cairo_fill(cr);
}

void Frame(cairo_t* cr) {
    const double w = 800, h = 600;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    StoneFill(cr, 0, 0, w, h, pal::kLapis, pal::kLapisDeep, 14, 9, 0.3);
    // Brick courses.
    for (double y = 0; y < h; y += 14) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        const double off = static_cast<int>(y / 14) % 2 ? 0 : 14;
        for (double x = off; x < w; x += 28) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 14);
        }
    }
    cairo_set_line_width(cr, 1);
    Source(cr, WithAlpha(pal::kNight, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Gold trim round the window.
    cairo_rectangle(cr, kWinX - 5, kWinY - 5, kWinW + 10, kWinH + 10);
    GoldStroke(cr, 6);
    cairo_rectangle(cr, kWinX - 12, kWinY - 12, kWinW + 24, kWinH + 24);
    GoldStroke(cr, 2);
    for (int i = 0; i < 12; ++i) Rosette(cr, 40 + i * 65.5, 18, 9);
    for (int i = 0; i < 7; ++i) {
        Rosette(cr, 16, 64 + i * 64, 8);
        Rosette(cr, w - 16, 64 + i * 64, 8);
    }
    // The caption plaque.
    RoundRect(cr, kPlaqueX, kPlaqueY, kPlaqueW, kPlaqueH, 10);
    StoneFill(cr, kPlaqueX, kPlaqueY, kPlaqueW, kPlaqueH, Rgb(238, 216, 172), Rgb(206, 178, 130), 20, 10, 0.2);
    RoundRect(cr, kPlaqueX, kPlaqueY, kPlaqueW, kPlaqueH, 10);
    GoldStroke(cr, 4);
    Bevel(cr, kPlaqueX + 3, kPlaqueY + 3, kPlaqueW - 6, kPlaqueH - 6, 3, 0.35);
    Rosette(cr, kPlaqueX - 40, kPlaqueY + kPlaqueH / 2, 16);
    Rosette(cr, kPlaqueX + kPlaqueW + 40, kPlaqueY + kPlaqueH / 2, 16);
}

// The goddess: a robed figure with a horned crown and a halo by her mood.
enum class Mood { Happy, Angry, Unhappy };

// A gradient across the current path: dark at its sides, lit a little left
// of the middle, so a robe or an arm reads as round.
void RoundShade(cairo_t* cr, double x0, double x1, Col c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Col dark = Mix(c, Rgb(10, 6, 12), 0.45), lit = Mix(c, Rgb(255, 246, 230), 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.38, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The goddess as the old statues show her: a flounced robe of tufted tiers
// belled to the feet, a gold belt and collar, long dark hair, a horned crown,
// and her mood in her face and her arms.
void Goddess(cairo_t* cr, Mood mood, double feet_x) {
    const Col halo = mood == Mood::Happy ? Rgb(255, 220, 120) : mood == Mood::Angry ? Rgb(255, 80, 50) : Rgb(140, 160, 220);
    const Col robe = mood == Mood::Happy ? Rgb(46, 96, 196) : mood == Mood::Angry ? Rgb(160, 32, 44) : Rgb(78, 88, 128);
    const Col skin = Rgb(204, 150, 108), hair = Rgb(28, 18, 24);
    const double cx = feet_x, foot = 279, shoulder = 102, waist = 142;
    Glow(cr, cx, 80, 58, halo, 0.85);
    // Hair falling behind the shoulders.
    cairo_move_to(cr, cx - 15, 66);
    cairo_curve_to(cr, cx - 24, 92, cx - 24, 118, cx - 18, 134);
    cairo_line_to(cr, cx + 18, 134);
    cairo_curve_to(cr, cx + 24, 118, cx + 24, 92, cx + 15, 66);
    cairo_close_path(cr);
    RoundShade(cr, cx - 24, cx + 24, hair);
    // The robe: a bell from the shoulders to the hem.
    const auto half = [&](double y) {  // the robe's half width at y
        if (y < waist) return 17 + (y - shoulder) * 0.05;
        const double t = (y - waist) / (foot - 4 - waist);
        return 19 + 23 * t + 8 * t * t;
    };
    cairo_move_to(cr, cx - half(shoulder), shoulder);
    for (double y = shoulder; y <= foot - 4; y += 4) cairo_line_to(cr, cx - half(y), y);
    for (double y = foot - 4; y >= shoulder; y -= 4) cairo_line_to(cr, cx + half(y), y);
    cairo_close_path(cr);
    RoundShade(cr, cx - 50, cx + 50, robe);
    // Tufted flounces, tier under tier, each tuft lit on top and shaded under.
    Rng rng(static_cast<std::uint64_t>(robe.r * 1000 + 7));
    for (double y = waist + 12; y < foot - 6; y += 22) {
        const double w = half(y + 8);
        for (double x = cx - w + 3; x < cx + w - 2; x += 6) {
            const double across = (x - cx) / w;  // -1 .. 1
            const double lit = std::max(0.0, -0.3 - across), shade = std::max(0.0, across + 0.1);
            const Col tuft = Mix(Mix(robe, Rgb(255, 246, 230), 0.1 + 0.3 * lit), Rgb(10, 6, 12), 0.08 + 0.4 * shade);
            cairo_move_to(cr, x - 3, y);
            cairo_curve_to(cr, x - 3.5, y + 8, x - 2, y + 14 + rng.Range(-1, 1), x, y + 15);
            cairo_curve_to(cr, x + 2, y + 14, x + 3.5, y + 8, x + 3, y);
            cairo_close_path(cr);
            Source(cr, tuft);
            cairo_fill(cr);
            cairo_move_to(cr, x, y + 2);
            cairo_line_to(cr, x, y + 12);
            cairo_set_line_width(cr, 0.8);
            Source(cr, WithAlpha(Rgb(255, 250, 235), 0.25));
            cairo_stroke(cr);
        }
        // The tier's hem: a thin gold line with the shadow of the next tier under it.
        cairo_move_to(cr, cx - w + 1, y + 16);
        cairo_line_to(cr, cx + w - 1, y + 16);
        cairo_set_line_width(cr, 1.2);
        Source(cr, WithAlpha(pal::kGold, 0.8));
        cairo_stroke(cr);
        cairo_move_to(cr, cx - w + 1, y + 18);
        cairo_line_to(cr, cx + w - 1, y + 18);
        cairo_set_line_width(cr, 2);
        Source(cr, WithAlpha(Rgb(10, 6, 12), 0.25));
        cairo_stroke(cr);
    }
    // Gold belt and the bronze plinth under her feet.
    cairo_rectangle(cr, cx - half(waist) - 1, waist - 3, 2 * half(waist) + 2, 6);
    Source(cr, pal::kGold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    Source(cr, pal::kGoldDark);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 30, foot - 4, 60, 5);
    Source(cr, pal::kBronze);
    cairo_fill(cr);
    // Arms: raised in blessing, thrown out in anger, or hanging low in sorrow.
    const double arm_y = shoulder + 4;
    auto arm = [&](double side) {
        double ex, ey;
        if (mood == Mood::Happy) { ex = cx + side * 44; ey = arm_y - 42; }
        else if (mood == Mood::Angry) { ex = cx + side * 50; ey = arm_y - 12; }
        else { ex = cx + side * 25; ey = arm_y + 54; }
        const double sx = cx + side * 15, mx = (sx + ex) / 2, my = (arm_y + ey) / 2;
        for (int pass = 0; pass < 2; ++pass) {  // the outline, then the arm
            cairo_move_to(cr, sx, arm_y);
            cairo_line_to(cr, ex, ey);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, pass == 0 ? 9 : 7);
            Source(cr, pass == 0 ? Mix(skin, Rgb(60, 30, 20), 0.5) : skin);
            cairo_stroke(cr);
        }
        // A sleeve to the elbow and a gold bracelet at the wrist.
        cairo_move_to(cr, sx, arm_y);
        cairo_line_to(cr, mx, my);
        cairo_set_line_width(cr, 11);
        Source(cr, Mix(robe, Rgb(255, 246, 230), 0.1));
        cairo_stroke(cr);
        const double bx = ex + (sx - ex) * 0.15, by = ey + (arm_y - ey) * 0.15;
        cairo_arc(cr, bx, by, 4.2, 0, 2 * kPi);
        cairo_set_line_width(cr, 2);
        Source(cr, pal::kGold);
        cairo_stroke(cr);
    };
    arm(-1);
    arm(1);
    // Neck, collar, face.
    cairo_rectangle(cr, cx - 5, 84, 10, 18);
    Source(cr, Mix(skin, Rgb(60, 30, 20), 0.2));
    cairo_fill(cr);
    cairo_move_to(cr, cx - 17, shoulder);
    cairo_curve_to(cr, cx - 10, shoulder + 9, cx + 10, shoulder + 9, cx + 17, shoulder);
    cairo_set_line_width(cr, 3.5);
    Source(cr, pal::kGold);
    cairo_stroke(cr);
    for (int k = -3; k <= 3; ++k) {
        cairo_arc(cr, cx + k * 4.5, shoulder + 5.5 - std::abs(k) * 0.9, 1.4, 0, 2 * kPi);
        Source(cr, k % 2 ? pal::kTurquoise : pal::kLapis);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, 74);
    cairo_scale(cr, 12.5, 15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    RoundShade(cr, cx - 13, cx + 13, skin);
    // Hair over the brow, parted in the middle.
    cairo_move_to(cr, cx - 14, 76);
    cairo_curve_to(cr, cx - 15, 60, cx - 6, 57, cx, 62);
    cairo_curve_to(cr, cx + 6, 57, cx + 15, 60, cx + 14, 76);
    cairo_curve_to(cr, cx + 11, 66, cx + 5, 64, cx, 65);
    cairo_curve_to(cr, cx - 5, 64, cx - 11, 66, cx - 14, 76);
    cairo_close_path(cr);
    Source(cr, hair);
    cairo_fill(cr);
    // Eyes lined dark, brows set by her mood, the mouth.
    const double brow = mood == Mood::Angry ? 2.6 : mood == Mood::Unhappy ? -2.2 : -0.6;
    for (int s = -1; s <= 1; s += 2) {
        const double ex = cx + s * 5;
        cairo_move_to(cr, ex - 3, 74);
        cairo_curve_to(cr, ex - 1, 71.8, ex + 1, 71.8, ex + 3, 74);
        cairo_curve_to(cr, ex + 1, 75.6, ex - 1, 75.6, ex - 3, 74);
        cairo_close_path(cr);
        Source(cr, Rgb(250, 244, 232));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.9);
        Source(cr, Rgb(24, 14, 18));
        cairo_stroke(cr);
        cairo_arc(cr, ex, 73.9, 1.3, 0, 2 * kPi);
        Source(cr, Rgb(40, 24, 30));
        cairo_fill(cr);
        // The inner end of the brow drops in anger and rises in sorrow.
        cairo_move_to(cr, cx + s * 9, 69.5 - (mood == Mood::Angry ? 0.8 : 0));
        cairo_line_to(cr, cx + s * 2.2, 69.5 + brow);
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Source(cr, Rgb(30, 18, 20));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, 76);
    cairo_line_to(cr, cx - 1.2, 80.5);
    cairo_line_to(cr, cx + 0.6, 81);
    cairo_set_line_width(cr, 0.8);
    Source(cr, Mix(skin, Rgb(60, 30, 20), 0.45));
    cairo_stroke(cr);
    const double smile = mood == Mood::Happy ? 2.6 : mood == Mood::Angry ? -1.2 : -2.2;
    cairo_move_to(cr, cx - 4.2, 84.5);
    cairo_curve_to(cr, cx - 1.6, 84.5 + smile, cx + 1.6, 84.5 + smile, cx + 4.2, 84.5);
    cairo_set_line_width(cr, 1.5);
    Source(cr, Rgb(150, 50, 52));
    cairo_stroke(cr);
    // The horned crown: a tall gold cap ringed with pairs of horns.
    std::vector<Pt> cap = {{cx - 13, 62}, {cx - 11, 40}, {cx - 5, 34}, {cx + 5, 34}, {cx + 11, 40}, {cx + 13, 62}};
    PolyPath(cr, cap);
    RoundShade(cr, cx - 13, cx + 13, pal::kGold);
    for (int ring = 0; ring < 3; ++ring) {
        const double y = 58 - ring * 8, w = 13 - ring * 1.4;
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx, y);
            cairo_curve_to(cr, cx + s * w * 0.8, y + 1, cx + s * (w + 3), y - 1, cx + s * (w + 4), y - 6);
            cairo_set_line_width(cr, 1.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            Source(cr, pal::kGoldDark);
            cairo_stroke(cr);
        }
    }
    cairo_rectangle(cr, cx - 14, 60, 28, 4);
    Source(cr, pal::kLapis);
    cairo_fill(cr);
    Sparkle(cr, cx, 34, 9, Rgb(255, 255, 230), 4, 0, 0.9);
    // A star of her own in the hand of blessing, a glare of anger.
    if (mood == Mood::Happy) Sparkle(cr, cx + 44, arm_y - 46, 12, Rgb(255, 240, 180), 8, 0, 1);
    if (mood == Mood::Angry) Glow(cr, cx + 50, arm_y - 13, 10, Rgb(255, 120, 60), 1);
}

void Fog(cairo_t* cr) {
    Rng rng(12);
    for (int i = 0; i < 26; ++i) {
        const double a = rng.Range(0, 2 * kPi), d = rng.Range(0, 70);
        Glow(cr, 128 + d * std::cos(a) * 1.2, 128 + d * std::sin(a) * 0.6, rng.Range(40, 70), Rgb(235, 235, 240),
             0.28);
    }
}

// A great weathered boulder torn from the hills, painted pixel by pixel: a
// lumpy rounded mass whose dark stone is lit from the upper left and falls
// into deep shade at the lower right, with broad chipped planes, meandering
// cracks, pits and rust-brown weathering. Drawn three times its size in the
// intro, so the detail is broad enough to survive the scaling. Its handle is
// the middle and it waits at minus its height, so the stone keeps clear of the
// picture's lower rows: three times over they would hang into the window.
void Rock(cairo_t* cr) {
    constexpr int kSize = 160;
    const double cx = 80, cy = 74, rx = 64, ry = 56;
    // How far out the stone reaches at an angle, 1 being the ellipse.
    const auto reach = [](double a) {
        return 1 + 0.3 * (Fbm(std::cos(a) * 1.1 + 3, std::sin(a) * 1.1 + 3, 81, 3) - 0.5);
    };
    const std::pair<double, double> kBreaks[] = {{-2.2, 0.86}, {0.35, 0.9}, {2.0, 0.88}};
    // Height of the surface, 0 outside the stone.
    std::vector<double> height(kSize * kSize, 0.0), inside(kSize * kSize, 0.0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            double r = std::sqrt(dx * dx + dy * dy) / reach(std::atan2(dy, dx));
            // Flat faces where the boulder broke from the hill.
            for (const auto& [angle, at] : kBreaks) r = std::max(r, (dx * std::cos(angle) + dy * std::sin(angle)) / at);
            const int i = y * kSize + x;
            // An edge soft over two pixels: drawn three times its size
            // without smoothing, a hard edge would show as stairs.
            inside[i] = std::clamp((1 - r) * rx / 2 + 0.25, 0.0, 1.0);
            if (r >= 1) continue;
            const double dome = std::sqrt(1 - r * r);
            // Broad chipped planes: a coarse noise flattened into soft terraces.
            const double steps = Fbm(x / 34.0, y / 34.0, 91, 2) * 4;
            const double ramp = std::clamp((steps - std::floor(steps) - 0.35) / 0.3, 0.0, 1.0);
            const double terraced = (std::floor(steps) + ramp * ramp * (3 - 2 * ramp)) / 4;
            const double lumps = Fbm(x / 14.0, y / 14.0, 93, 3);
            // A few cracks, only where a second noise lets them run.
            const double crack = std::abs(Fbm(x / 40.0, y / 40.0, 97, 3) - 0.5);
            const double runs = std::clamp((Fbm(x / 60.0, y / 60.0, 99, 2) - 0.5) * 8, 0.0, 1.0);
            const double seam = std::pow(std::clamp(1 - crack / 0.03, 0.0, 1.0), 2) * runs;
            height[i] = 66 * dome + 7 * terraced + 4 * lumps - 5 * seam * dome;
        }
    }
    const auto h_at = [&](int x, int y) {
        x = std::clamp(x, 0, kSize - 1);
        y = std::clamp(y, 0, kSize - 1);
        return height[y * kSize + x];
    };
    // Light from the upper left and a little in front; a warm bounce from the ground below.
    const double lx = -0.56, ly = -0.62, lz = 0.55;
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_surface_flush(tex);
    unsigned char* data = cairo_image_surface_get_data(tex);
    const int stride = cairo_image_surface_get_stride(tex);
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < kSize; ++x) {
            const int i = y * kSize + x;
            const double a = inside[i];
            if (a <= 0) {
                row[x] = 0;
                continue;
            }
            double nx = -(h_at(x + 1, y) - h_at(x - 1, y)) / 2, ny = -(h_at(x, y + 1) - h_at(x, y - 1)) / 2, nz = 1;
            const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= len;
            ny /= len;
            nz /= len;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double bounce = std::max(0.0, ny * 0.7 + nx * 0.3) * 0.16;
            // Crevices hold the dark: lower than their surroundings means less light.
            const double around = (h_at(x - 3, y) + h_at(x + 3, y) + h_at(x, y - 3) + h_at(x, y + 3)) / 4;
            const double occlusion = std::clamp(1 - (around - height[i]) * 0.09, 0.35, 1.0);
            // Dark weathered stone, mottled with rust and a finer grain.
            const double mottle = Fbm(x / 11.0, y / 11.0, 101, 3);
            const double rust = std::clamp((Fbm(x / 22.0, y / 22.0, 103, 2) - 0.55) * 4, 0.0, 1.0);
            const double grain = Noise(x / 2.2, y / 2.2, 107) - 0.5;
            Col stone = Mix(Rgb(78, 70, 64), Rgb(132, 118, 102), mottle);
            stone = Mix(stone, Rgb(118, 80, 52), rust * 0.5);
            const double light = (0.05 + 1.55 * std::pow(diffuse, 1.6) + bounce) * occlusion * (1 + grain * 0.22);
            const double shine = std::pow(std::max(0.0, nz * 0.4 + diffuse * 0.6), 12) * 0.12;
            const auto ch = [&](double v) {
                return static_cast<std::uint32_t>(std::clamp(v * light + shine, 0.0, 1.0) * a * 255 + 0.5);
            };
            const std::uint32_t alpha = static_cast<std::uint32_t>(a * 255 + 0.5);
            row[x] = (alpha << 24) | (ch(stone.r * 0.98) << 16) | (ch(stone.g * 0.95) << 8) | ch(stone.b * 0.9);
        }
    }
    cairo_surface_mark_dirty(tex);
    cairo_set_source_surface(cr, tex, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(tex);
}

// The authored timeline, shipped with CR LF line ends whatever the checkout did to them.
std::string Timeline() {
    const std::string path = std::string(ORV_ASSETGEN_DATA) + "/animdatas.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string crlf;
    for (char c : text.str()) {
        if (c == '\r') continue;
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

}  // namespace

void DefineRecipes(RecipeList& list) {
    const std::string dir = ".\\images\\intro\\";
    list.Text(dir + "animdatas.txt", Timeline());
    list.Single(dir + "intro_fog.png", 256, 256, Fog);
    list.Single(dir + "intro_rock.png", 160, 160, Rock);
    list.Single(dir + "bckg01.jpg", 440, 330, Dawn, Format::Jpeg);
    list.Single(dir + "bckg02.jpg", 1800, 460, [](cairo_t* cr) { Panorama(cr, kNoon); }, Format::Jpeg);
    list.Single(dir + "bckg03.jpg", 1800, 460, [](cairo_t* cr) { Panorama(cr, kDry); }, Format::Jpeg);
    list.Single(dir + "bckg04.jpg", 1333, 1000, Blessed, Format::Jpeg);
    list.Single(dir + "bckg05.jpg", 800, 600, Ruins, Format::Jpeg);
    list.Single(dir + "fore01.png", 250, 300, Fore);
    list.Single(dir + "column01.png", 64, 330, Column);
    list.Single(dir + "intro_frame.png", 800, 600, Frame);
    list.Single(dir + "intro_ishtar_happy.png", 120, 300, [](cairo_t* cr) { Goddess(cr, Mood::Happy, 58); });
    list.Single(dir + "intro_ishtar_angry.png", 120, 300, [](cairo_t* cr) { Goddess(cr, Mood::Angry, 59); });
    list.Single(dir + "intro_ishtar_unhappy.png", 120, 300, [](cairo_t* cr) { Goddess(cr, Mood::Unhappy, 59); });
}

}  // namespace assetgen
