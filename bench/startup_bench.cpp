// Start-up as a player pays for it: CPU time of the whole process (every
// thread, from program entry) until the main loop has presented its first
// frame, and the peak resident size at that moment. One run per process, so
// run the program a few times (taskset -c N for steady figures). The waits
// of the splash and the loading screen are sleeps and cost no CPU.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "game/main_loop.h"
#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/system.h"

namespace {

double ProcessCpuMs(const rusage& u) {
    return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        plat::Platform_Init();
        Game_WireSubsystems();
        StartupOptions o;
        o.have_seed = true;
        o.seed = 3;
        Game_Startup(o);
        MainLoop_Pass();  // the first pass always presents
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        state.counters["cpu_ms"] = ProcessCpuMs(u);
        state.counters["peak_rss_mib"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
