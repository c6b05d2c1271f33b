// Bringing SDL up and down for the game: video and events are required,
// audio is optional (the game runs silent without a sound device).
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/sdl_context.h"
#include "platform/system.h"

namespace plat {
namespace {
bool g_started = false;
}

bool Platform_Init() {
    if (g_started) return true;
    // The renderer batches draw calls even when a driver is picked by name.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The game paces itself; no vsync wait hidden inside the present.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Alt-tab away from full screen must not leave a black, grabbed screen.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    SDL_InitSubSystem(SDL_INIT_AUDIO);  // failure leaves the game silent
    g_started = true;
    return true;
}

void Platform_Shutdown() {
    if (!g_started) return;
    Display_Close();
    SDL_Quit();
    g_started = false;
}

bool Platform_IsHeadless() {
    const char* driver = g_started ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace plat
