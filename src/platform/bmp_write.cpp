// Writing 24-bit bitmaps.
#include "platform/bmp_write.h"

#include <vector>

namespace plat {

namespace {
// Stores the low 32 bits, lowest byte first, and drops the rest; sizes passed in must already have
// been checked by Bmp24_Layout.
void PutU32(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutU16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
}  // namespace

std::optional<Bmp24Layout> Bmp24_Layout(std::int64_t width, std::int64_t height) {
    // Width and height are signed 32-bit fields, the sizes unsigned ones.
    constexpr std::uint64_t kMaxField = 0xFFFFFFFFull;
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
    Bmp24Layout l;
    // Rounds up to a multiple of 4: width 5 needs 15 bytes and takes 16, so two rows make 32 image
    // bytes and an 86-byte file.
    l.row_pitch = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    // Dividing the limit tests the product before it is formed.
    if (l.row_pitch > kMaxField / static_cast<std::uint64_t>(height)) return std::nullopt;
    l.image_bytes = l.row_pitch * static_cast<std::uint64_t>(height);
    l.file_bytes = kBmp24HeaderBytes + l.image_bytes;
    // Checked again because the 54 header bytes can push an image that just fits over the limit.
    if (l.file_bytes > kMaxField) return std::nullopt;
    return l;
}

std::array<std::uint8_t, kBmp24HeaderBytes> Bmp24_Header(int width, int height, const Bmp24Layout& layout) {
    // Fields not set below stay zero, among them the compression field, where zero means
    // uncompressed.
    std::array<std::uint8_t, kBmp24HeaderBytes> h{};
    h[0] = 'B';
    h[1] = 'M';
    PutU32(&h[2], layout.file_bytes);
    PutU32(&h[10], kBmp24HeaderBytes);
    PutU32(&h[14], 40);
    PutU32(&h[18], static_cast<std::uint32_t>(width));
    PutU32(&h[22], static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
    PutU16(&h[26], 1);
    PutU16(&h[28], 24);
    PutU32(&h[34], layout.image_bytes);
    PutU32(&h[38], 2835);  // 72 dots an inch
    PutU32(&h[42], 2835);
    return h;
}

// The sink gets nothing when the layout fails, but a refusal midway leaves it with the bytes
// already taken.
bool Bmp24_Write(int width, int height, const Bmp24RowFn& row, const Bmp24SinkFn& sink) {
    const std::optional<Bmp24Layout> layout = Bmp24_Layout(width, height);
    if (!layout) return false;
    const auto header = Bmp24_Header(width, height, *layout);
    if (!sink(header.data(), header.size())) return false;
    // One line serves every row. Its padding stays zero as long as the callback writes only width
    // x 3 bytes.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(layout->row_pitch), 0);
    for (int y = height - 1; y >= 0; --y) {
        row(y, line.data());
        if (!sink(line.data(), line.size())) return false;
    }
    return true;
}

}  // namespace plat
