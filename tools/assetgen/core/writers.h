// Encoders for the generated pictures: PNG (libpng), JPEG (libjpeg) and our
// own 24-bit BMP. Input is straight (not premultiplied) RGBA, 4 bytes a pixel.
// Every encoder writes no time stamps or other run-dependent data, so the
// same pixels always give the same bytes.
#pragma once
#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> px;  // R,G,B,A rows top to bottom
};

std::vector<std::uint8_t> EncodePngRgba(const Rgba& img);
std::vector<std::uint8_t> EncodePngRgb(const Rgba& img);  // alpha dropped
std::vector<std::uint8_t> EncodeJpeg(const Rgba& img, int quality);
std::vector<std::uint8_t> EncodeBmp24(const Rgba& img);

}  // namespace assetgen
