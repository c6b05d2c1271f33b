// The garden menus' arithmetic (see garden_rules.h).
#include "meta/garden_rules.h"

#include <algorithm>
#include <cmath>

namespace {
// Pure arithmetic for the garden menus: button positions, bar widths and ring points come from the
// arguments alone, with no shared state. GCursor_RingPoints asks GCursor_AngleStep for its step on
// each ring; the rest stand alone.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

int GB_PartButtonX(int count, int index, int screen_cx) {
    // Three buttons about a centre of 400 land at 205, 335 and 465.
    return screen_cx - count * kPartButtonStep / 2 + index * kPartButtonStep;
}

EnjoyBarFill EnjoyBar_Fill(float joy, int target, float preview_fraction) {
    EnjoyBarFill f;
    if (target <= 0 || joy >= static_cast<float>(target)) {
        f.full = true;
        return f;
    }
    if (joy <= 0) return f;
    int t = static_cast<int>(joy);
    // The gain is split off the end of the fill: joy 40 of 100 with a preview of 0.25 gives t 30,
    // a width of 52 and a blink of 17.
    if (preview_fraction != 0) t = std::max(1, static_cast<int>(joy * (1 - preview_fraction)));
    f.width = t * kEnjoyBarScale / target;
    if (preview_fraction != 0)
        f.blink = static_cast<int>(joy * preview_fraction * kEnjoyBarScale / static_cast<float>(target));
    return f;
}

int EnjoyBar_PreviewWidth(float delta, int target) {
    if (target <= 0) return 0;
    return static_cast<int>(delta * kEnjoyBarScale / static_cast<float>(target));
}

int GCursor_AngleStep(int ring_radius) {
    // Past a radius of about 900 the arc step would truncate to 0 degrees.
    return std::max(1, static_cast<int>(2880.0 / (ring_radius * kPi)));
}

std::vector<Point> GCursor_RingPoints(int x, int y, int radius) {
    std::vector<Point> out;
    for (int r = 10; r <= radius; r += 10) {
        const int step = GCursor_AngleStep(r);
        // Radius 10 steps by 91 degrees, giving four points.
        for (int a = 0; a < 360; a += step) {
            const double rad = a * kPi / 180;
            out.emplace_back(static_cast<int>(x + std::cos(rad) * r), static_cast<int>(y + std::sin(rad) * r));
        }
    }
    return out;
}
