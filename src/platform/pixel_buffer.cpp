// Pixel buffers in the six formats the game names, read and written one
// pixel at a time as 0xAARRGGBB, with conversion and bilinear scaling.
#include <algorithm>
#include <cmath>

#include "platform/image.h"

namespace plat {
namespace {

// Rows are padded to four bytes, as Windows bitmaps are, so a 24-bit buffer
// can be written to a BMP file row by row.
int RowPitch(int w, PixelFormat f) { return (w * BytesPerPixel(f) + 3) & ~3; }

// Each channel must already be 0..255: nothing is masked, so a larger value would spill into the
// channel above it. Pack(255, 1, 2, 3) gives 0xFF010203.
std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

int BytesPerPixel(PixelFormat f) {
    switch (f) {
        case PixelFormat::Grey8:
        case PixelFormat::Alpha8: return 1;
        case PixelFormat::BGR24:
        case PixelFormat::RGB24: return 3;
        case PixelFormat::BGRA32:
        case PixelFormat::RGBA32: return 4;
    }
    return 4;
}

// A refused size still returns a buffer with its format set but no pixel data, which Converted and
// Scaled detect through data.empty(). An accepted one starts with every byte zero. A 5 x 2 BGR24
// buffer has 15 bytes of pixels a row, a pitch of 16 and 32 bytes in all.
PixelBuffer PixelBuffer::Make(int w, int h, PixelFormat f) {
    PixelBuffer p;
    p.format = f;
    // Past this the row pitch would overflow; no picture of the game comes near.
    constexpr int kMaxSide = 65536;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return p;
    p.width = w;
    p.height = h;
    p.pitch = RowPitch(w, f);
    // Both factors are widened first: 65536 x 65536 pixels of four bytes need 2^34 bytes, more
    // than an int holds.
    p.data.assign(static_cast<std::size_t>(p.pitch) * static_cast<std::size_t>(h), 0);
    return p;
}

// Outside the buffer the result is 0, the same value a fully transparent black pixel gives.
// Formats without alpha read as opaque, and Alpha8 reads as white carrying the stored alpha.
std::uint32_t PixelBuffer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = data.data() + static_cast<std::size_t>(y) * pitch +
                            static_cast<std::size_t>(x) * BytesPerPixel(format);
    switch (format) {
        case PixelFormat::Grey8: return Pack(255, p[0], p[0], p[0]);
        case PixelFormat::Alpha8: return Pack(p[0], 255, 255, 255);
        case PixelFormat::BGR24: return Pack(255, p[2], p[1], p[0]);
        case PixelFormat::RGB24: return Pack(255, p[0], p[1], p[2]);
        case PixelFormat::BGRA32: return Pack(p[3], p[2], p[1], p[0]);
        case PixelFormat::RGBA32: return Pack(p[3], p[0], p[1], p[2]);
    }
    return 0;
}

// The inverse of ReadPixel; a position outside the buffer is ignored. Channels the format cannot
// store are dropped.
void PixelBuffer::WritePixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = data.data() + static_cast<std::size_t>(y) * pitch +
                      static_cast<std::size_t>(x) * BytesPerPixel(format);
    // Narrowing to a byte keeps just the low eight bits, so the shifted values need no mask.
    const std::uint8_t a = argb >> 24, r = argb >> 16, g = argb >> 8, b = argb;
    switch (format) {
        // The weights add up to 1000 and the 500 rounds to nearest, so equal channels come back
        // unchanged. Pure red gives (76245 + 500) / 1000 = 76.
        case PixelFormat::Grey8: p[0] = static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114 + 500) / 1000); break;
        case PixelFormat::Alpha8: p[0] = a; break;
        case PixelFormat::BGR24: p[0] = b; p[1] = g; p[2] = r; break;
        case PixelFormat::RGB24: p[0] = r; p[1] = g; p[2] = b; break;
        case PixelFormat::BGRA32: p[0] = b; p[1] = g; p[2] = r; p[3] = a; break;
        case PixelFormat::RGBA32: p[0] = r; p[1] = g; p[2] = b; p[3] = a; break;
    }
}

// The general path goes through 0xAARRGGBB, so what the target lacks is lost for good: BGRA32 to
// RGB24 and back returns alpha 255 everywhere.
PixelBuffer PixelBuffer::Converted(PixelFormat f) const {
    if (f == format) return *this;
    PixelBuffer out = Make(width, height, f);
    // Every opaque picture takes this one at load: row loops, not pixel calls.
    if (f == PixelFormat::BGRA32 && (format == PixelFormat::RGB24 || format == PixelFormat::BGR24) && !out.data.empty()) {
        // Byte offsets of red and blue within a source pixel: 0 and 2 for RGB24, 2 and 0 for
        // BGR24. Green is the middle byte in both.
        const int r = format == PixelFormat::RGB24 ? 0 : 2, b = 2 - r;
        for (int y = 0; y < height; ++y) {
            // Each row starts from its own pitch because 24-bit rows may end in padding that the
            // pixel steps do not cover.
            const std::uint8_t* in = data.data() + static_cast<std::size_t>(y) * pitch;
            std::uint8_t* to = out.data.data() + static_cast<std::size_t>(y) * out.pitch;
            for (int x = 0; x < width; ++x, in += 3, to += 4) {
                to[0] = in[b];
                to[1] = in[1];
                to[2] = in[r];
                to[3] = 255;
            }
        }
        return out;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.WritePixel(x, y, ReadPixel(x, y));
    return out;
}

// Bilinear scaling in the buffer's own format. Grey8 survives the trip through three equal colour
// channels because WritePixel's weights return the same grey.
PixelBuffer PixelBuffer::Scaled(int w, int h) const {
    PixelBuffer out = Make(w, h, format);
    if (out.data.empty() || width <= 0 || height <= 0) return out;
    const float fx = static_cast<float>(width) / w;
    const float fy = static_cast<float>(height) / h;
    for (int y = 0; y < h; ++y) {
        // Pixel centres are matched, hence the two halves, and the clamp holds edge samples inside
        // the picture. From height 2 to 4, y = 0 gives -0.25, clamped to 0; y = 1 gives 0.25, a
        // quarter of the way from row 0 to row 1.
        const float sy = std::clamp((y + 0.5f) * fy - 0.5f, 0.0f, static_cast<float>(height - 1));
        const int y0 = static_cast<int>(sy);
        // On the last row both samples are the same row; stepping past it would make ReadPixel
        // return 0 and darken the edge.
        const int y1 = std::min(y0 + 1, height - 1);
        const float ty = sy - y0;
        for (int x = 0; x < w; ++x) {
            const float sx = std::clamp((x + 0.5f) * fx - 0.5f, 0.0f, static_cast<float>(width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, width - 1);
            const float tx = sx - x0;
            const std::uint32_t c00 = ReadPixel(x0, y0), c10 = ReadPixel(x1, y0);
            const std::uint32_t c01 = ReadPixel(x0, y1), c11 = ReadPixel(x1, y1);
            std::uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const float top = ((c00 >> shift) & 255) * (1 - tx) + ((c10 >> shift) & 255) * tx;
                const float bottom = ((c01 >> shift) & 255) * (1 - tx) + ((c11 >> shift) & 255) * tx;
                const auto v = static_cast<std::uint32_t>(std::lround(top * (1 - ty) + bottom * ty));
                result |= std::min<std::uint32_t>(v, 255) << shift;
            }
            out.WritePixel(x, y, result);
        }
    }
    return out;
}

}  // namespace plat
