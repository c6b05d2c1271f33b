// Our own reader and writer of Windows bitmaps. The reader takes uncompressed
// 24-bit and 32-bit files, bottom-up or top-down; every size in the headers is
// checked against the bytes actually there, since the files come from outside.
#include <cstring>
#include <string>

#include "platform/bmp_write.h"
#include "platform/image_data.h"

namespace plat {

namespace {

// Both limits matter: 16384 x 4096 is exactly the 67,108,864 pixels allowed, while 16384 x 16384
// passes the side check and fails the pixel one.
constexpr int kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 64ull << 20;
constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;

// Bytes are stored lowest first. The top byte is made unsigned before its shift, since 128 or more
// shifted by 24 would not fit a signed int.
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// One colour channel of a bit-field pixel, widened to 8 bits.
struct Channel {
    // A mask of 0x00FF0000 gives shift 16 and bits 8; a zero mask leaves both at 0 and marks the
    // channel as absent.
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        // Without this return the search for the lowest set bit would never find one and would
        // shift past the width of the mask.
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        while (bits + shift < 32 && ((m >> (shift + bits)) & 1)) ++bits;
    }
    // Scales the channel's full range to 0..255, rounding to nearest: a 5-bit 16 becomes (16 * 255
    // + 15) / 31 = 132. The product is taken in 64 bits because a wide mask can overflow 32. A
    // channel without a mask yields `absent`.
    std::uint32_t Get(std::uint32_t px, std::uint32_t absent) const {
        if (!mask) return absent;
        const std::uint32_t v = (px & mask) >> shift;
        const std::uint32_t max = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
        return max ? static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max) : absent;
    }
};

// Records the reason and hands back the empty result, so each check in the decoder is a single
// return.
std::optional<PixelBuffer> Fail(const char* why) {
    DecodeImage_SetError(std::string("bmp: ") + why);
    return std::nullopt;
}

}  // namespace

std::optional<PixelBuffer> DecodeBmp(Bytes bytes) {
    const std::uint8_t* d = bytes.data;
    const std::size_t size = bytes.size;
    // At least 54 bytes must be there before anything is read, which covers every fixed header
    // field below and keeps the subtraction in the next size check from wrapping.
    if (!d || size < kFileHeader + 40 || d[0] != 'B' || d[1] != 'M') return Fail("not a bitmap");
    const std::uint32_t pixel_offset = U32(d + 10);
    const std::uint32_t info_size = U32(d + 14);
    if (info_size < 40 || info_size > size - kFileHeader) return Fail("bad information header");
    const std::int32_t width = static_cast<std::int32_t>(U32(d + 18));
    const std::int32_t raw_height = static_cast<std::int32_t>(U32(d + 22));
    const int bits = U16(d + 28);
    const std::uint32_t compression = U32(d + 30);
    // The height is bounded before it is negated, so the lowest 32-bit value, which has no
    // positive counterpart, never reaches the negation.
    if (width <= 0 || width > kMaxSide || raw_height == 0 || raw_height < -kMaxSide || raw_height > kMaxSide)
        return Fail("bad size");
    const bool top_down = raw_height < 0;
    const int height = top_down ? -raw_height : raw_height;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels)
        return Fail("picture too large");
    if (bits != 24 && bits != 32) return Fail("only 24-bit and 32-bit bitmaps are read");
    if (!(compression == kRgb || (bits == 32 && (compression == kBitfields || compression == kAlphaBitfields))))
        return Fail("compressed bitmap");

    // Channel masks: in the larger headers, or just after the 40-byte one.
    std::uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};
    if (compression != kRgb) {
        const std::size_t mask_at = kFileHeader + 40;
        // With three masks the alpha mask stays 0, and Get then reports 255 for every pixel.
        const int count = compression == kAlphaBitfields || info_size >= 56 ? 4 : 3;
        if (mask_at + 4u * count > size) return Fail("truncated channel masks");
        for (int i = 0; i < count; ++i) masks[i] = U32(d + mask_at + 4 * i);
    }

    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t needed = stride * static_cast<std::size_t>(height);
    // The offset is compared with the size first, so the subtraction after it cannot wrap; past
    // this check every row lies inside the input.
    if (pixel_offset < kFileHeader + info_size || pixel_offset > size || size - pixel_offset < needed)
        return Fail("truncated pixel data");

    const std::uint8_t* pixels = d + pixel_offset;
    // Maps picture row y, 0 at the top, to its stored row; in a bottom-up file row 0 is the last
    // one stored.
    auto row_at = [&](int y) { return pixels + stride * static_cast<std::size_t>(top_down ? y : height - 1 - y); };

    // The stored byte order is already that of BGR24, so rows are copied whole, one at a time
    // because the file's stride and the buffer's pitch may differ.
    if (bits == 24) {
        PixelBuffer out = PixelBuffer::Make(width, height, PixelFormat::BGR24);
        for (int y = 0; y < height; ++y)
            std::memcpy(out.data.data() + static_cast<std::size_t>(y) * out.pitch, row_at(y),
                        static_cast<std::size_t>(width) * 3);
        return out;
    }

    const Channel r(masks[0]), g(masks[1]), b(masks[2]), a(masks[3]);
    PixelBuffer out = PixelBuffer::Make(width, height, PixelFormat::BGRA32);
    bool any_alpha = false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = row_at(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t px = U32(src + 4 * x);
            // Plain 32-bit files keep their fourth byte as alpha when any is set.
            const std::uint32_t alpha = compression == kRgb ? (px >> 24) : a.Get(px, 255);
            // Stays false only if every pixel's alpha came out zero, in bit-field files too.
            any_alpha |= alpha != 0;
            out.WritePixel(x, y, (alpha << 24) | (r.Get(px, 0) << 16) | (g.Get(px, 0) << 8) | b.Get(px, 0));
        }
    }
    // Most writers leave the spare byte at zero: such a picture is opaque.
    if (!any_alpha)
        for (std::size_t i = 3; i < out.data.size(); i += 4) out.data[i] = 255;
    return out;
}

// Returns an empty vector when the picture has no valid layout; the sink here accepts everything,
// so nothing else can stop the writing.
std::vector<std::uint8_t> EncodeBmp24(const PixelBuffer& pixels) {
    const PixelBuffer bgr = pixels.Converted(PixelFormat::BGR24);
    std::vector<std::uint8_t> out;
    const auto row = [&](int y, std::uint8_t* line) {
        std::memcpy(line, bgr.data.data() + static_cast<std::size_t>(y) * bgr.pitch, static_cast<std::size_t>(bgr.width) * 3);
    };
    const auto sink = [&](const std::uint8_t* bytes, std::size_t n) {
        out.insert(out.end(), bytes, bytes + n);
        return true;
    };
    if (!Bmp24_Write(bgr.width, bgr.height, row, sink)) out.clear();
    return out;
}

}  // namespace plat
