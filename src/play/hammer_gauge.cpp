// The gauge's angle rule and its cached partial ring.
#include "play/hammer_gauge.h"

#include <cmath>

// Turns hammer points into a lit arc of the gauge picture. HammerGauge_End maps the points to an
// end angle that starts again at 110 at each lower threshold, and Lit tests a pixel's angle
// against that end. HammerGauge_Partial works out the angles on every call. HammerGaugeCache takes
// them once in SetSource, which has to run before ForPoints has a picture to cut.
int HammerGauge_End(int points) {
    static const int kSpans[4] = {0, 50, 120, 260};
    if (points >= 260) return kGaugeFull;
    int i = 0;
    while (i < 2 && points >= kSpans[i + 1]) ++i;
    const int c = points - kSpans[i], s = kSpans[i + 1] - kSpans[i];
    if (c >= s) return kGaugeFull;
    // 85 points are 35 into a span of 70, so 35 * 340 / 70 = 170 and the end is 280. 49 points
    // give 333 + 110 = 443, which wraps to 83.
    int end = c * 340 / s + 110;
    if (end > 360) end %= 360;
    return end;
}

namespace {

double PixelAngle(int column, int row, int width, int height) {
    const double a = std::atan2(row - height / 2.0, column - width / 2.0) * 180.0 / 3.14159265358979323846;
    return a < 0 ? a + 360.0 : a;
}

// An end below 110 has wrapped past 360, so the lit part is two pieces: end 83 lights 200 and 40
// but not 95.
bool Lit(double a, int end) { return end >= 110 ? (a >= 110.0 && a <= end) : (a >= 110.0 || a <= end); }

}  // namespace

bool HammerGauge_AngleLit(int column, int row, int width, int height, int end) {
    return Lit(PixelAngle(column, row, width, height), end);
}

plat::PixelBuffer HammerGauge_Partial(const plat::PixelBuffer& gauge, int end) {
    plat::PixelBuffer out = plat::PixelBuffer::Make(gauge.width, gauge.height, plat::PixelFormat::BGRA32);
    for (int y = 0; y < gauge.height; ++y)
        for (int x = 0; x < gauge.width; ++x) {
            const std::uint32_t p = gauge.ReadPixel(x, y);
            if ((p >> 24) != 0 && (end == kGaugeFull || HammerGauge_AngleLit(x, y, gauge.width, gauge.height, end)))
                out.WritePixel(x, y, p);
        }
    return out;
}

void HammerGaugeCache::SetSource(const plat::ImageRef& gauge) {
    source_ = gauge;
    partial_.reset();
    end_ = 110;
    pixels_ = plat::PixelBuffer{};
    angles_.clear();
    if (!gauge) return;
    if (const plat::PixelBuffer* px = gauge->Lock(0)) pixels_ = px->Converted(plat::PixelFormat::BGRA32);
    gauge->Unlock(0);
    // The angles once, so a new fill only compares.
    for (int y = 0; y < pixels_.height; ++y)
        for (int x = 0; x < pixels_.width; ++x)
            angles_.push_back((pixels_.ReadPixel(x, y) >> 24) != 0 ? PixelAngle(x, y, pixels_.width, pixels_.height) : -1.0);
}

plat::Image* HammerGaugeCache::ForPoints(int points) {
    const int end = HammerGauge_End(points);
    if (end == kGaugeFull) return source_.get();
    if (end == 110 || pixels_.width == 0) return nullptr;
    if (end != end_ || !partial_) {
        end_ = end;
        plat::PixelBuffer part = plat::PixelBuffer::Make(pixels_.width, pixels_.height, plat::PixelFormat::BGRA32);
        // The index walks row by row, the order in which SetSource pushed the angles; another loop
        // order would pair pixels with wrong angles.
        std::size_t i = 0;
        for (int y = 0; y < pixels_.height; ++y)
            for (int x = 0; x < pixels_.width; ++x, ++i)
                if (angles_[i] >= 0 && Lit(angles_[i], end)) part.WritePixel(x, y, pixels_.ReadPixel(x, y));
        partial_ = plat::Image_FromPixels(part, 8);
    }
    return partial_.get();
}
