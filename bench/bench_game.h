// The real game started headless for a benchmark: dummy drivers, every
// subsystem wired, a fixed seed, and no frame pacing (waiting is not work).
#pragma once

#include <cstdlib>

#include "game/startup.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "platform/system.h"

inline void BenchGame_Start() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::Platform_Init();
    Game_WireSubsystems();
    StartupOptions o;
    o.have_seed = true;
    o.seed = 3;
    Game_Startup(o);
    plat::Display_SetPacing(false);
}
