// Bringing the platform up and down. Everything else in platform/ may be
// used only between Platform_Init and Platform_Shutdown, except the parts that
// need no window (files, streams, store, images decoding, clock, random).
#pragma once

namespace plat {

// Starts video, audio and events. Honours SDL_VIDEODRIVER / SDL_AUDIODRIVER,
// so tests run on the dummy drivers.
bool Platform_Init();
void Platform_Shutdown();
// True on the dummy video driver: no real window, notices go to standard error.
bool Platform_IsHeadless();

}  // namespace plat
