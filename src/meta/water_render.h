// The water's software texture mapping: a scrolling texture sampled
// bilinearly through an alpha mask into a work image, and where on a wave
// mask a wave may start.
#pragma once
#include <utility>
#include <vector>

#include "platform/image.h"

// Renders `texture` at offset (tx, ty) through `mask` into `out` (all BGRA32,
// `out` of the mask's size); pixels under a transparent mask are left alone.
void Water_Render(const plat::PixelBuffer& mask, const plat::PixelBuffer& texture, float tx, float ty,
                  plat::PixelBuffer& out);

// Brings a texture offset into [0, size) however far it went.
float Water_WrapOffset(float v, float size);

// The fully opaque pixels of a wave mask, where waves may start.
std::vector<std::pair<int, int>> Water_WaveStarts(const plat::PixelBuffer& wave_mask);
