// The water's texture mapping (see water_render.h).
#include "meta/water_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Works for any finite offset: with size 256, -10 becomes 246 and 600 becomes 88.
float Water_WrapOffset(float v, float size) {
    // Written as a negated test so that a NaN size also ends here.
    if (!(size > 0) || !std::isfinite(v)) return 0;
    v = std::fmod(v, size);
    if (v < 0) v += size;
    // A tiny negative remainder plus size can round to size itself, which is outside the range, so
    // it becomes 0.
    return v >= size ? 0.0f : v;
}

// Offsets must not be negative, because the weights rely on the cast rounding down;
// Water_WrapOffset gives such values.
void Water_Render(const plat::PixelBuffer& mask, const plat::PixelBuffer& texture, float tx, float ty,
                  plat::PixelBuffer& out) {
    const int tw = texture.width, th = texture.height;
    if (tw <= 0 || th <= 0 || mask.format != plat::PixelFormat::BGRA32 || texture.format != plat::PixelFormat::BGRA32 ||
        out.format != plat::PixelFormat::BGRA32)
        return;
    const int w = std::min(mask.width, out.width), h = std::min(mask.height, out.height);
    const int ix = static_cast<int>(tx), iy = static_cast<int>(ty);
    // The texture moves by whole pixels across the mask, so four weights serve the whole body.
    const float fx0 = 1 - std::fabs(static_cast<float>(ix) - tx), fx1 = 1 - std::fabs(static_cast<float>(ix + 1) - tx);
    const float fy0 = 1 - std::fabs(static_cast<float>(iy) - ty), fy1 = 1 - std::fabs(static_cast<float>(iy + 1) - ty);
    // Weights are in 1/256ths. For tx 3.25 and ty 5.5, w00 and w01 are 96, w10 and w11 are 32, 256
    // together. Truncation can only lower the sum, so a blended channel stays within a byte.
    const std::uint32_t w00 = static_cast<std::uint32_t>(fx0 * fy0 * 256), w01 = static_cast<std::uint32_t>(fx0 * fy1 * 256);
    const std::uint32_t w10 = static_cast<std::uint32_t>(fx1 * fy0 * 256), w11 = static_cast<std::uint32_t>(fx1 * fy1 * 256);
    const int u0 = ((ix % tw) + tw) % tw, v0 = ((iy % th) + th) % th;
    for (int r = 0; r < h; ++r) {
        const std::uint8_t* m = mask.data.data() + static_cast<std::size_t>(r) * mask.pitch;
        std::uint8_t* o = out.data.data() + static_cast<std::size_t>(r) * out.pitch;
        // The row after the last is row 0, so the texture tiles without a seam.
        const int v = (v0 + r) % th, v1 = (v + 1) % th;
        const std::uint8_t* row0 = texture.data.data() + static_cast<std::size_t>(v) * texture.pitch;
        const std::uint8_t* row1 = texture.data.data() + static_cast<std::size_t>(v1) * texture.pitch;
        int u = u0 % tw;
        for (int c = 0; c < w; ++c, u = u + 1 == tw ? 0 : u + 1) {
            const std::uint32_t a = m[c * 4 + 3];
            // The loop header still steps u, so later pixels keep their texture column.
            if (a == 0) continue;
            const int u1 = u + 1 == tw ? 0 : u + 1;
            const std::uint8_t* p = row0 + u * 4;
            const std::uint8_t* q = row0 + u1 * 4;
            const std::uint8_t* rr = row1 + u * 4;
            const std::uint8_t* s = row1 + u1 * 4;
            std::uint8_t* d = o + c * 4;
            for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<std::uint8_t>((w00 * p[ch] + w10 * q[ch] + w01 * rr[ch] + w11 * s[ch]) >> 8);
            // Only alpha is scaled by the mask; colour stays unmultiplied. The product stays below
            // 2^24, and 255 over an opaque texel gives at most 254.
            d[3] = static_cast<std::uint8_t>((a * (w00 * p[3] + w10 * q[3] + w01 * rr[3] + w11 * s[3])) >> 16);
        }
    }
}

// Listed row by row; empty when no pixel has alpha 255.
std::vector<std::pair<int, int>> Water_WaveStarts(const plat::PixelBuffer& wave_mask) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < wave_mask.height; ++y)
        for (int x = 0; x < wave_mask.width; ++x)
            if ((wave_mask.ReadPixel(x, y) >> 24) == 255) out.emplace_back(x, y);
    return out;
}
