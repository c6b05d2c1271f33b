// Rectangles filled with a see-through colour, written straight into the
// screen the platform owns. SDL's software renderer fills them a pixel at a
// time with a division for every channel; the main menu darkens the whole
// screen so every frame. Platform files only.
#pragma once
#include <cstdint>

#include "platform/sdl_context.h"

namespace plat::detail {

// The rectangle (x, y, w, h) cut to whole pixels as the renderer cuts it,
// inside `clip`, blended as SDL's alpha-blended fill blends (the colour
// weighted by alpha, the screen by its complement, each rounded down).
// False when the screen is not ours or the rectangle is out of reach: the
// caller draws through SDL.
bool Fill_BlendedRect(float x, float y, float w, float h, SDL_Color colour, const SDL_Rect& clip);

// One row of n pixels, as above (tests hold it to SDL's fill).
void Fill_BlendedRow(std::uint32_t* row, int n, SDL_Color colour);

// Both terms as SDL's fill takes them: the screen's weight, and the colour
// weighted once, up front.
struct FillWeights {
    unsigned keep, b, g, r, a;
    explicit FillWeights(SDL_Color c)
        : keep(255u - c.a), b(c.b * c.a / 255u), g(c.g * c.a / 255u), r(c.r * c.a / 255u), a(c.a) {}
};

// The row's first pixels, eight at a time with AVX2 (fill_blended_avx2.cpp):
// how many it blended. Only where the machine has AVX2.
int Fill_BlendedEightsAvx2(std::uint32_t* row, int n, const FillWeights& w);

}  // namespace plat::detail
