// Progress ticks of the loading screen.
#include "core/loading_progress.h"

#include "core/config_bin.h"  // LoadingTotal lives in the settings (block 21)

int LoadingProgress = 0;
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
