// The frame timer, refreshed once per pass of the main loop. Every subsystem
// reads these values instead of asking the platform's clock for per-frame logic.
#pragma once
#include <cstdint>

// Frame timer.
extern std::int64_t PerfFrequency;
extern std::int64_t PerfLast;
extern double FrameUs;    // raw microseconds of the last frame (level clock)
extern float FrameMs;     // milliseconds, clamped to 5..200 (countdown timers)
extern float FrameSec;    // seconds, unclamped (speeds and fades)
extern int FpsInst;
extern int FpsWindow;
extern int FpsWindowFrames;
extern int FpsWindowMs;
extern int FpsWindowCount;
extern int LowFpsMode;    // 0 normal, 1 low, 2 very low
extern float WavePhase;   // degrees, never wrapped
extern float WaveCos;
extern int FrameTimerFirst;

void FrameTimer_Init();
void FrameTimer_Reset();
void FrameTimer_Update();
// Advances an animation counter by speed per second (unit 1) or per millisecond, wrapping at limit.
float AnimCounter_Advance(float value, int limit, int speed, int unit);
