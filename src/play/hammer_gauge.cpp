// The gauge's angle rule and its cached partial ring.
#include "play/hammer_gauge.h"

#include <cmath>

int HammerGauge_End(int points) {
    static const int kSpans[4] = {0, 50, 120, 260};
    if (points >= 260) return kGaugeFull;
    int i = 0;
    while (i < 2 && points >= kSpans[i + 1]) ++i;
    const int c = points - kSpans[i], s = kSpans[i + 1] - kSpans[i];
    if (c >= s) return kGaugeFull;
    int end = c * 340 / s + 110;
    if (end > 360) end %= 360;
    return end;
}

bool HammerGauge_AngleLit(int column, int row, int width, int height, int end) {
    const double dx = column - width / 2.0, dy = row - height / 2.0;
    double a = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
    if (a < 0) a += 360.0;
    if (end >= 110) return a >= 110.0 && a <= end;
    return a >= 110.0 || a <= end;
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
    if (gauge) {
        if (const plat::PixelBuffer* px = gauge->Lock(0)) pixels_ = px->Converted(plat::PixelFormat::BGRA32);
        gauge->Unlock(0);
    }
}

plat::Image* HammerGaugeCache::ForPoints(int points) {
    const int end = HammerGauge_End(points);
    if (end == kGaugeFull) return source_.get();
    if (end == 110 || pixels_.width == 0) return nullptr;
    if (end != end_ || !partial_) {
        end_ = end;
        partial_ = plat::Image_FromPixels(HammerGauge_Partial(pixels_, end), 8);
    }
    return partial_.get();
}
