// A frame of one of our pictures as a plain SDL texture, for the benchmarks
// that set our drawing beside the same pictures drawn by SDL alone.
#pragma once
#include <SDL.h>

#include "platform/image.h"

// Scaled once to w x h when asked, else at its own size.
inline SDL_Texture* PlainTexture(SDL_Renderer* r, plat::Image* img, int frame, int w = 0, int h = 0) {
    plat::PixelBuffer* px = img->Lock(frame);
    const plat::PixelBuffer pixels = w > 0 ? px->Scaled(w, h) : px->Converted(plat::PixelFormat::BGRA32);
    img->Unlock(frame);
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_UpdateTexture(t, nullptr, pixels.data.data(), pixels.pitch);
    return t;
}
