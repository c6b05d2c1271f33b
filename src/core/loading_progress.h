// The loading screen's progress counter: loaders add ticks after each
// successful load while the screen is active. The screen itself (its drawing
// and the redraw throttle) registers its redraw through Loading_SetRedraw.
#pragma once

extern int LoadingProgress;  // ticks since the loading screen was activated
extern int LoadingTotal;     // expected ticks; raised whenever the progress reaches it
extern int LoadingActive;    // 1 while the loading screen counts and redraws

// Adds ticks while the loading screen is active; nothing otherwise.
void Loading_AddProgress(int ticks);

// The loading screen's "redraw if due" step, run after every counted tick.
using LoadingRedrawFn = void (*)();
void Loading_SetRedraw(LoadingRedrawFn fn);
