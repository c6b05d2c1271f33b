// The one writer of 24-bit Windows bitmaps, shared by the game (wallpapers,
// PNG-less captures) and the asset generator: plain C++ with no library, so
// a tool can build it alone. Rows go bottom-up, each width x 3 bytes of
// blue, green, red padded with zeros to a multiple of 4.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace plat {

struct Bmp24Layout {
    std::uint64_t row_pitch = 0;   // bytes of one stored row
    std::uint64_t image_bytes = 0; // height x row pitch
    std::uint64_t file_bytes = 0;  // 54 + image bytes
};

constexpr std::size_t kBmp24HeaderBytes = 54;

// The sizes of a width x height file; none for an empty picture or one whose
// sizes do not fit the headers' 32-bit fields.
std::optional<Bmp24Layout> Bmp24_Layout(std::int64_t width, std::int64_t height);

// The file and information headers of a picture with that layout.
std::array<std::uint8_t, kBmp24HeaderBytes> Bmp24_Header(int width, int height, const Bmp24Layout& layout);

// Fills `bgr` with width x 3 bytes of picture row y (0 the top row).
using Bmp24RowFn = std::function<void(int y, std::uint8_t* bgr)>;
// Takes the next bytes of the file; false stops the writing.
using Bmp24SinkFn = std::function<bool(const std::uint8_t* bytes, std::size_t n)>;

// Writes the whole file: the headers, then the rows from the bottom one up.
// False when the picture cannot be written as a bitmap or the sink refused.
bool Bmp24_Write(int width, int height, const Bmp24RowFn& row, const Bmp24SinkFn& sink);

}  // namespace plat
