// The charge gauge round the hammer icon fills clockwise from 110 degrees
// over 340 degrees as the points cross the span to the next threshold.
#pragma once
#include <vector>

#include "platform/image.h"

constexpr int kGaugeFull = -1;
// The end angle of the ring for these points (110: nothing lit), or kGaugeFull.
int HammerGauge_End(int points);
// Whether a gauge pixel lies inside the lit part of a ring ending at `end`.
bool HammerGauge_AngleLit(int column, int row, int width, int height, int end);
// The gauge picture with every pixel outside the lit part made transparent.
plat::PixelBuffer HammerGauge_Partial(const plat::PixelBuffer& gauge, int end);

// The lit ring as an image, rebuilt only when its end angle changes.
class HammerGaugeCache {
public:
    void SetSource(const plat::ImageRef& gauge);
    // Null when nothing is lit.
    plat::Image* ForPoints(int points);

private:
    plat::ImageRef source_;
    plat::PixelBuffer pixels_;
    std::vector<double> angles_;  // per pixel, -1 where the ring is clear
    plat::ImageRef partial_;
    int end_ = 110;
};
