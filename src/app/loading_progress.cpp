// Progress ticks of the loading screen.
#include "app/loading_progress.h"

int LoadingProgress = 0;
int LoadingTotal = 410;  // replaced from the settings at start-up
int LoadingActive = 0;

namespace {
LoadingRedrawFn g_redraw = nullptr;
}

void Loading_SetRedraw(LoadingRedrawFn fn) { g_redraw = fn; }

void Loading_AddProgress(int ticks) {
    if (LoadingActive == 0) return;
    LoadingProgress += ticks;
    if (LoadingProgress >= LoadingTotal) LoadingTotal = LoadingProgress;
    if (g_redraw) g_redraw();
}
