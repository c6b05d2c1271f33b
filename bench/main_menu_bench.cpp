// The main-menu frame on the software renderer (target: under 3 ms): the
// menu's own frame with its buttons, frame, logo, shine rays and particles,
// then the dialog stack and the present, median and 99th percentile CPU
// milliseconds over 600 frames in a window at the logical size. Beside it the
// loading screen: start-up with and without its redraws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "core/config.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/loading_progress.h"
#include "core/loading_screen.h"
#include "game/main_loop.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "meta/main_menu.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/system.h"
#include "ui/gui_dlg.h"

namespace {

const int kFrames = std::getenv("ORV_BENCH_FRAMES") ? std::atoi(std::getenv("ORV_BENCH_FRAMES")) : 600;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool g_up = false;
double g_startup_ms = 0;

void Start() {
    if (g_up) return;
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::Platform_Init();
    Game_WireSubsystems();
    StartupOptions o;
    o.have_seed = true;
    o.seed = 3;
    const double t0 = CpuMs();
    Game_Startup(o);
    g_startup_ms = CpuMs() - t0;
    plat::Display_SetPacing(false);
    plat::DisplayMode m = plat::Display_Mode();
    m.windowed = true;
    plat::Display_Open(m);
    plat::Display_SetPacing(false);
    g_up = true;
}

void MainMenuFrame(benchmark::State& state) {
    Start();
    Dlg_CloseAll();
    FirstRun = 0;
    SetGameState(kStateMainMenu);
    FrameUs = 16667;
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const double t0 = CpuMs();
            MM_Frame();
            Dlg_Draw();
            plat::Display_Flip();
            ms.push_back(CpuMs() - t0);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(MainMenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The loading screen's share of start-up: CPU time of the loading screen's
// redraws, counted over one start (the throttle allows one every 50 ms).
void LoadingRedraws(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        // Draw as often as the throttle would over the measured start-up, at the same progress steps.
        const int redraws = std::max(1, static_cast<int>(g_startup_ms / 50));
        LoadingProgress = 0;
        const double t0 = CpuMs();
        for (int i = 0; i < redraws; ++i) {
            LoadingProgress = LoadingTotal * i / redraws;
            Loading_Draw();
        }
        const double spent = CpuMs() - t0;
        state.counters["startup_cpu_ms"] = g_startup_ms;
        state.counters["redraws"] = redraws;
        state.counters["redraw_ms"] = spent / redraws;
        state.counters["share_pct"] = 100.0 * spent / g_startup_ms;
    }
}
BENCHMARK(LoadingRedraws)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
