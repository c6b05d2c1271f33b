/*
 * Measures the time between successive FrameTimer_Update calls and derives frame rates, a cosine
 * wave and a slow-machine mode from it. The first update only sets the starting point.
 */
#include "core/frame_timer.h"

#include <cmath>

#include "platform/clock.h"

std::int64_t PerfFrequency = 1000000;
std::int64_t PerfLast = 0;
double FrameUs = 0.0;
float FrameMs = 16.0f;
float FrameSec = 0.016f;
int FpsInst = 60;
int FpsWindow = 0;
int FpsWindowFrames = 0;
int FpsWindowMs = 0;
int FpsWindowCount = 0;
int LowFpsMode = 0;
float WavePhase = 0.0f;
float WaveCos = 1.0f;
int FrameTimerFirst = 1;

namespace {
constexpr int kWindowFrames = 39;
constexpr float kMinFrameMs = 5.0f;
constexpr float kMaxFrameMs = 200.0f;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void FrameTimer_Init() {
    // The platform clock counts microseconds.
    PerfFrequency = 1000000;
    FrameTimerFirst = 1;
}

void FrameTimer_Reset() {
    PerfLast = plat::Clock_Micros();
    FrameMs = 16.0f;
    FrameSec = 0.016f;
    FpsWindowFrames = 0;
    FpsWindowMs = 0;
}

void FrameTimer_Update() {
    if (FrameTimerFirst == 1) {
        FrameTimer_Reset();
        FrameTimerFirst = 0;
        return;
    }
    std::int64_t now = plat::Clock_Micros();
    FrameUs = static_cast<double>(now - PerfLast) * 1000000.0 / static_cast<double>(PerfFrequency);
    PerfLast = now;

    FrameMs = static_cast<float>(FrameUs / 1000.0);
    FrameSec = FrameMs / 1000.0f;
    // Two calls within one microsecond give zero, which would divide by zero below.
    if (FrameMs == 0.0f) return;

    FpsInst = static_cast<int>(1000.0f / FrameMs);
    // A quarter degree per millisecond makes one full wave in 1440 ms.
    WavePhase += FrameMs * 0.25f;
    WaveCos = static_cast<float>(std::cos(WavePhase * kPi / 180.0));

    // The fraction is dropped every frame: 39 frames of 16.667 ms add up to 624, giving a rate of
    // 60.
    FpsWindowMs = static_cast<int>(static_cast<float>(FpsWindowMs) + FrameMs);
    FpsWindowFrames += 1;
    if (FpsWindowFrames > kWindowFrames - 1) {
        // 38000, not 39000: the window's frame rate is deliberately taken over 38 frames.
        if (FpsWindowMs != 0) FpsWindow = 38000 / FpsWindowMs;
        FpsWindowFrames = 0;
        FpsWindowMs = 0;
        FpsWindowCount += 1;
    }
    // The mode is settled only between the end of the first window and the end of the second, then
    // stays.
    if (FpsWindowCount == 1) {
        if (FpsWindow > 40) LowFpsMode = 0;
        else LowFpsMode = FpsInst <= 30 ? 2 : 1;
    }

    // Clamping comes last, so the rates and wave above use the true duration.
    if (FrameMs > kMaxFrameMs) FrameMs = kMaxFrameMs;
    else if (FrameMs < kMinFrameMs) FrameMs = kMinFrameMs;
}

float AnimCounter_Advance(float value, int limit, int speed, int unit) {
    value += static_cast<float>(speed) * (unit == 1 ? FrameSec : FrameMs);
    // Wrapping keeps the fraction: 8.06 with limit 8 becomes 0.06. A limit of zero or less never
    // wraps.
    if (limit > 0) {
        while (static_cast<int>(value) >= limit) value -= static_cast<float>(limit);
    }
    return value;
}
