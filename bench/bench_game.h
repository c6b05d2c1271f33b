// The real game started headless for a benchmark: dummy drivers, every
// subsystem wired, a fixed seed, no frame pacing (waiting is not work), a
// scratch user folder, and draws carried out at each call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/system.h"

// The game records a frame's draws and carries them out at the present (so a
// frame that repeats the one on the window is skipped). A benchmark timing a
// draw without presenting would time only the recording, and one presenting
// the same frame again would time nothing: here every call draws at once and
// every present presents.
inline void BenchGame_DrawAtOnce() { plat::Display_SkipStillFrames(false); }

// Ends a frame as the main loop does: the screen goes to the window
// (at once, pacing being off).
inline void BenchGame_Present() { plat::Display_Flip(); }

// Times frames of one screen: cleared, drawn by `draw`, and presented too
// when the benchmark's argument is 1 (register with BenchGame_PresentArgs).
template <typename Draw>
void BenchGame_Frames(benchmark::State& state, Draw&& draw) {
    const bool present = state.range(0) != 0;
    for (auto _ : state) {
        plat::Cls();
        draw();
        if (present) BenchGame_Present();
    }
}
inline void BenchGame_PresentArgs(benchmark::internal::Benchmark* b) {
    b->ArgName("present")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}

// A user folder of the benchmark's own, removed at exit: a benchmark never
// reads or writes the player's real files. Must come before the start-up.
inline const std::string& BenchGame_UserFolder() {
    // Never destroyed, so the removal at exit still has its name.
    static const std::string* dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();  // never fall back on the real folder
        ::setenv("ORV_USER_DIR", pattern.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(BenchGame_UserFolder(), ignored);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

inline void BenchGame_Start() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    BenchGame_UserFolder();
    plat::Platform_Init();
    Game_WireSubsystems();
    StartupOptions o;
    o.have_seed = true;
    o.seed = 3;
    Game_Startup(o);
    plat::Display_SetPacing(false);
    BenchGame_DrawAtOnce();
}
