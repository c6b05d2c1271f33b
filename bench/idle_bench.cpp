// Idle as a player pays for it: the real main loop with its 60 Hz pacing on
// screens where nobody moves the mouse, CPU of the whole process (every
// thread, the mixer's included) as a share of one core over the seconds
// after the screen has settled, the game thread's own part of it, and how
// many frames a second reach the display, with the frame period the pacing
// keeps (passes a second, and how far each period strays from 1/60 s: its
// spread and its 99th percentile).
// Run it pinned (taskset -c N); ORV_BENCH_SECONDS sets each screen's
// measured time (default 10; the figure is over 30).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "bench_game.h"
#include "core/game_state.h"
#include "game/main_loop.h"
#include "meta/main_menu.h"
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

// The game thread's own share, without the mixer's.
double ThreadCpuSec() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double WallSec() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The wall time at the end of each pass, when the pacing has woken for the next.
std::vector<double> RunFor(double seconds) {
    std::vector<double> ends;
    ends.reserve(static_cast<std::size_t>(seconds * 70) + 16);
    const double end = WallSec() + seconds;
    while (WallSec() < end) {
        MainLoop_Pass();
        ends.push_back(WallSec());
    }
    return ends;
}

// How the periods between passes stray from 1/60 s, in microseconds.
struct Jitter {
    double sd_us = 0, p99_us = 0, worst_us = 0;
};

Jitter PeriodJitter(const std::vector<double>& ends) {
    Jitter j;
    std::vector<double> off;
    for (std::size_t k = 1; k < ends.size(); ++k) off.push_back(std::fabs((ends[k] - ends[k - 1]) * 1e6 - 1e6 / 60.0));
    if (off.empty()) return j;
    double sq = 0;
    for (double o : off) sq += o * o;
    j.sd_us = std::sqrt(sq / static_cast<double>(off.size()));
    std::sort(off.begin(), off.end());
    j.p99_us = off[std::min(off.size() - 1, off.size() * 99 / 100)];
    j.worst_us = off.back();
    return j;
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
    // ORV_BENCH_DRAW_ALL=1: every call of a changed frame drawn, none started from a kept screen
    // and none redrawn only where it changed.
    if (std::getenv("ORV_BENCH_DRAW_ALL")) {
        plat::Display_KeepFrameStarts(false);
        plat::Display_RedrawChangedParts(false);
    }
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
    // The first level as a new player opens it: its rules box over the
    // board, nobody moving the mouse. (The board itself is never still: its
    // pieces glint, and the level's box and clock wait on it.)
    {"play_level_1", [] {
         Dlg_CloseAll();
         MM_PlayFirstLevel();
     }},
    // The same board with its box closed, as a player looks for a move: the
    // pieces glint, the clock waits for the first one.
    {"play_level_1_board", [] {
         Dlg_CloseAll();
         if (GameState != kStatePlay) MM_PlayFirstLevel();
         RunFor(1.0);
         Dlg_CloseAll();
     }},
};

void Idle(benchmark::State& state) {
    Start();
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    for (auto _ : state) {
        screen.open();
        RunFor(kSettleSeconds);
        const std::int64_t presents0 = plat::Display_Presents();
        const std::int64_t parts0 = plat::Display_FramesRedrawnInParts();
        const double cpu0 = ProcessCpuSec(), thread0 = ThreadCpuSec(), wall0 = WallSec();
        const std::vector<double> ends = RunFor(kSeconds);
        const double wall = WallSec() - wall0;
        state.counters["core_pct"] = 100.0 * (ProcessCpuSec() - cpu0) / wall;
        state.counters["game_thread_pct"] = 100.0 * (ThreadCpuSec() - thread0) / wall;
        state.counters["presents_per_s"] = static_cast<double>(plat::Display_Presents() - presents0) / wall;
        // Of those, the frames drawn again only where they changed.
        state.counters["in_parts_per_s"] = static_cast<double>(plat::Display_FramesRedrawnInParts() - parts0) / wall;
        state.counters["frames_per_s"] =
            ends.size() > 1 ? static_cast<double>(ends.size() - 1) / (ends.back() - ends.front()) : 0.0;
        const Jitter j = PeriodJitter(ends);
        state.counters["period_sd_us"] = j.sd_us;
        state.counters["period_p99_us"] = j.p99_us;
        state.counters["period_worst_us"] = j.worst_us;
    }
}
BENCHMARK(Idle)->DenseRange(0, static_cast<int>(std::size(kScreens)) - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
