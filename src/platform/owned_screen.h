// The 800 x 600 screen the platform owns on the software renderer: pixels we
// allocate, SDL's software renderer drawing into them for what SDL still
// draws, our own blend loops writing straight into them for the hot draws,
// and the frame put on the window letter-boxed. Platform files only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl_context.h"

namespace plat::detail {

// Makes the pixels and the renderer over them; null on failure.
SDL_Renderer* OwnedScreen_Create();
void OwnedScreen_Destroy();  // the renderer too
bool OwnedScreen_Active();

// The pixels for our own writes, SDL's pending draws done first so the
// order of draws holds; null when the screen is not ours (OpenGL mode).
struct ScreenPixels {
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;  // in pixels
};
ScreenPixels OwnedScreen_Pixels();

// Copies the part (already inside the screen) as BGRA32 rows.
void OwnedScreen_Read(const SDL_Rect& part, std::uint8_t* out, int pitch);

// Puts the frame on the window: 1:1 when the window is the logical size,
// stretched (linear, as the renderer presented it) into the letterbox
// otherwise. `changed`, when given, holds every pixel that may differ from
// the frame presented last: the stretch looks for changes only there.
void OwnedScreen_Present(SDL_Window* window, const std::vector<SDL_Rect>* changed = nullptr);

// The window may no longer hold the last frame (exposed, resized): the
// next present puts the whole frame in it.
void OwnedScreen_Forget();

// The window surface as it stands (the last presented frame).
PixelBuffer OwnedScreen_ReadWindow(SDL_Window* window);

}  // namespace plat::detail
