// Idle as a player pays for it: the real main loop with its 60 Hz pacing on
// screens where nobody moves the mouse, CPU of the whole process (every
// thread, the mixer's included) as a share of one core over the seconds
// after the screen has settled, and how many frames a second reach the
// display. Run it pinned (taskset -c N); ORV_BENCH_SECONDS sets each
// screen's measured time (default 10; the figure is over 30).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "bench_game.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/menu_screens.h"
#include "platform/display.h"
#include "platform/input.h"
#include "ui/gui_dlg.h"

namespace {

const double kSeconds = std::getenv("ORV_BENCH_SECONDS") ? std::atof(std::getenv("ORV_BENCH_SECONDS")) : 10.0;
constexpr double kSettleSeconds = 2.0;

double ProcessCpuSec() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSec() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void RunFor(double seconds) {
    const double end = WallSec() + seconds;
    while (WallSec() < end) MainLoop_Pass();
}

void Tap(int vk) {
    plat::Input_KeyEvent(vk, true);
    MainLoop_Pass();
    plat::Input_KeyEvent(vk, false);
    MainLoop_Pass();
}

bool g_up = false;

void Start() {
    if (g_up) return;
    BenchGame_Start();  // a fresh user folder: the first run's welcome shows
    // The game as it runs: paced, and a still frame not presented again.
    plat::Display_SetPacing(true);
    plat::Display_SkipStillFrames(true);
    if (GameState == kStateIntro) Tap(plat::vk::kEscape);
    g_up = true;
}

// The screen each run idles on, reached from the main menu.
struct Screen {
    const char* name;
    void (*open)();
};

const Screen kScreens[] = {
    {"main_menu_welcome", [] {}},  // the first run's name box over the menu
    {"main_menu", [] { Dlg_CloseAll(); }},
    {"help", [] { Help_Open(); }},
};

void Idle(benchmark::State& state) {
    Start();
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    for (auto _ : state) {
        screen.open();
        RunFor(kSettleSeconds);
        const std::int64_t presents0 = plat::Display_Presents();
        const double cpu0 = ProcessCpuSec(), wall0 = WallSec();
        RunFor(kSeconds);
        const double wall = WallSec() - wall0;
        state.counters["core_pct"] = 100.0 * (ProcessCpuSec() - cpu0) / wall;
        state.counters["presents_per_s"] = static_cast<double>(plat::Display_Presents() - presents0) / wall;
    }
}
BENCHMARK(Idle)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
