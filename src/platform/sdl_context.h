// What the platform's own files share about the SDL window and renderer.
// Only files in this folder include it; nothing here leaves the platform.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/image.h"

namespace plat::detail {

constexpr int kLogicalW = 800;
constexpr int kLogicalH = 600;
// The window's own format: a render target in any other format is several
// times slower to present on the software renderer.
constexpr std::uint32_t kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Null while the display is closed. Drawing goes into the screen target
// (OpenGL), or into the screen's own pixels (software: no target texture).
SDL_Renderer* Renderer();
SDL_Texture* ScreenTarget();
SDL_Window* Window();
// Grows every time a renderer is made or destroyed; a texture made under an
// older generation belongs to a dead renderer and must not be touched.
std::uint32_t RendererGeneration();

// True while drawing is switched off (Display_DiscardDraws).
bool DrawsDiscarded();

// Re-applies the draw state's clip rectangle (after the target was rebound).
void Draw_ApplyViewport();

// Copies a rectangle of the logical screen (clipped to it) as BGRA32 pixels;
// an empty buffer when the display is closed.
PixelBuffer ReadScreen(int x, int y, int w, int h);
// The same into a BGRA32 buffer of the rectangle's size that is already
// there (a fresh one costs its pages' first touch); false, the buffer left
// alone, when the display is closed.
bool ReadScreenInto(int x, int y, PixelBuffer& out);

// Draws the part (sx, sy, sw, sh) of a frame about the handle (hx, hy),
// with the global draw state (the font draws its glyphs through this).
void Draw_Region(Image* img, int frame, int sx, int sy, int sw, int sh, float x, float y, float hx, float hy);

// Keyboard events that are not plain key presses: SDL's auto-repeat.
void Input_KeyRepeatEvent(int vk);

}  // namespace plat::detail
