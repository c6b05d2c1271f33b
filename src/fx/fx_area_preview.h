// The spell-area preview (four turning, breathing light layers drawn through
// each cell's viewport) and the crawling border strip around a rectangle.
// Neither takes a pool slot.
#pragma once
#include "platform/image.h"

struct GfxAreaPreviewLayer {
    plat::ImageRef image;
    float angle = 0;
    float angle_speed = 0;  // degrees per second
    float scale = 0;
    float scale_amplitude = 0;
    float alpha = 0;
    float alpha_amplitude = 0;
};

constexpr int kGfxAreaPreviewLayers = 4;
extern GfxAreaPreviewLayer GfxAreaPreview[kGfxAreaPreviewLayers];

void Gfx_InitAreaPreview();
void Gfx_UpdateAreaPreview(float base);
void Gfx_DrawAreaPreview(int x, int y, int w, int h, int cx, int cy, float alpha);
// Puts the images a spell's preview shows into the four layers.
void Gfx_SetAreaPreviewImages(const plat::ImageRef& l0, const plat::ImageRef& l1, const plat::ImageRef& l2,
                              const plat::ImageRef& l3);

void Gfx_DrawRectBorder(int x, int y, int w, int h, const plat::ImageRef& image, int frame, int frames, int step,
                        float alpha);
