// The frame timer and the per-frame mouse state, refreshed once per pass of
// the main loop. Every subsystem reads these values instead of asking the
// platform's clock or mouse for per-frame logic.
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

// Mouse state (button 1 left, 2 right, 3 middle). A widget that acts on an
// edge sets it back to 0 so nothing below acts on the same click.
extern int MouseX, MouseY, MousePrevX, MousePrevY, MouseDX, MouseDY, MouseMoved;
extern int MouseDown1, MouseDown2, MouseDown3;
extern int MouseDownPrev1, MouseDownPrev2, MouseDownPrev3;
extern int MouseHit1, MouseHit2, MouseHit3;
extern int MouseUp1, MouseUp2, MouseUp3;
extern int MouseDoubleClick;
extern int MouseLastUpTime;

void Input_Update();
void Input_Reset();
