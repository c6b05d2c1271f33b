// The charge gauge: which ring pixels light at a fill, against a plain
// per-pixel reading of the angle rule.
#include <gtest/gtest.h>

#include <cmath>

#include "play/hammer_gauge.h"

namespace {

// A ring like the game's gauge picture: opaque between two radii.
plat::PixelBuffer Ring(int w, int h) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double r = std::hypot(x - w / 2.0, y - h / 2.0);
            if (r > 40 && r < 52) p.WritePixel(x, y, 0xC0FF8020u);
        }
    return p;
}

// The rule as it reads: every pixel with alpha whose angle (0..360 from +x
// towards +y) lies from 110 to the end, or past 110 or up to the end once the end wrapped.
bool Reference(const plat::PixelBuffer& g, int x, int y, int end) {
    if ((g.ReadPixel(x, y) >> 24) == 0) return false;
    double a = std::atan2(y - g.height / 2.0, x - g.width / 2.0) * 180.0 / M_PI;
    if (a < 0) a += 360;
    return end < 110 ? (a >= 110 || a <= end) : (a >= 110 && a <= end);
}

TEST(HammerGauge, EndAngleBySpan) {
    struct Case {
        int points, end;
    } cases[] = {{0, 110}, {25, 280}, {49, 443 % 360}, {50, 110}, {85, 280}, {120, 110}, {190, 280}, {259, 447 % 360},
                 {260, kGaugeFull}, {900, kGaugeFull}};
    for (const Case& c : cases) EXPECT_EQ(HammerGauge_End(c.points), c.end) << c.points;
}

TEST(HammerGauge, PartialRingMatchesThePerPixelRule) {
    const plat::PixelBuffer g = Ring(110, 124);
    for (int points : {1, 12, 25, 40, 49, 60, 100, 119, 200, 259}) {
        const int end = HammerGauge_End(points);
        const plat::PixelBuffer part = HammerGauge_Partial(g, end);
        int lit = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const bool on = (part.ReadPixel(x, y) >> 24) != 0;
                ASSERT_EQ(on, Reference(g, x, y, end)) << points << " at " << x << "," << y;
                if (on) {
                    ASSERT_EQ(part.ReadPixel(x, y), g.ReadPixel(x, y));
                    ++lit;
                }
            }
        EXPECT_GT(lit, 0) << points;
    }
}

TEST(HammerGauge, TheRingGrowsWithThePoints) {
    const plat::PixelBuffer g = Ring(110, 124);
    auto lit = [&](int points) {
        const plat::PixelBuffer part = HammerGauge_Partial(g, HammerGauge_End(points));
        int n = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) n += (part.ReadPixel(x, y) >> 24) != 0;
        return n;
    };
    EXPECT_LT(lit(10), lit(25));
    EXPECT_LT(lit(25), lit(45));
    EXPECT_EQ(lit(260), lit(999));
}

TEST(HammerGauge, TheCachedRingIsThePartialOne) {
    const plat::PixelBuffer g = Ring(110, 124);
    HammerGaugeCache cache;
    cache.SetSource(plat::Image_FromPixels(g, -1));
    EXPECT_EQ(cache.ForPoints(0), nullptr) << "nothing lit at the start of a span";
    for (int points : {7, 33, 49, 77, 150, 259}) {
        plat::Image* img = cache.ForPoints(points);
        ASSERT_NE(img, nullptr) << points;
        const plat::PixelBuffer* px = img->Lock(0);
        ASSERT_NE(px, nullptr);
        const plat::PixelBuffer want = HammerGauge_Partial(g, HammerGauge_End(points));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) ASSERT_EQ(px->ReadPixel(x, y) >> 24 != 0, want.ReadPixel(x, y) >> 24 != 0) << points;
        img->Unlock(0);
    }
}

}  // namespace
