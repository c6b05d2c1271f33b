// Images: decoded pixel buffers (PNG, JPEG, BMP) and drawable images made from
// them, whole or cut into a strip of equal frames. Decoding needs no display,
// so tools and tests can read pictures without a window.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace plat {

// Load flags as the game passes them; combinable. -1 means masked and filtered.
// Masked: a picture without alpha (JPEG, 24-bit) shows pure black as see-through.
// Filtered (and mipmapped, which SDL cannot do otherwise): smooth scaling.
// Dynamic: the texture is made for frequent updates (Lock/Unlock, grabs).
enum ImageFlag : int {
    kImgMasked = 1,
    kImgFiltered = 2,
    kImgMipmapped = 4,
    kImgDynamic = 8,
    kImgDefault = -1,
};

// Pixel formats of a locked frame.
enum class PixelFormat : int {
    Grey8 = 1,
    Alpha8 = 2,
    BGR24 = 3,
    RGB24 = 4,
    BGRA32 = 5,  // bytes B,G,R,A: little-endian 0xAARRGGBB words, what textures use
    RGBA32 = 6,
};

int BytesPerPixel(PixelFormat f);

// Pixels in memory; pixels are read and written as 0xAARRGGBB whatever the format.
struct PixelBuffer {
    PixelFormat format = PixelFormat::BGRA32;
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes per row
    std::vector<std::uint8_t> data;

    static PixelBuffer Make(int w, int h, PixelFormat f = PixelFormat::BGRA32);
    std::uint32_t ReadPixel(int x, int y) const;      // 0 outside
    void WritePixel(int x, int y, std::uint32_t argb);  // ignored outside
    PixelBuffer Converted(PixelFormat f) const;
    PixelBuffer Scaled(int w, int h) const;  // bilinear
};

// Decodes PNG, JPEG or BMP by content. Null for anything else, for damaged or
// truncated data, and for pictures over 16384 pixels a side. Formats given:
// PNG with alpha BGRA32, PNG without alpha and JPEG RGB24, BMP BGR24 (24-bit)
// or BGRA32 (32-bit; a file whose spare bytes are all 0 is opaque).
std::optional<PixelBuffer> DecodeImage(Bytes bytes);
// Whether a PNG or JPEG decodes whole (DecodeImage would give it), found
// without keeping its pixels; false for other formats.
bool DecodeImage_Decodes(Bytes bytes);
// Whether a picture file looks whole without decoding it all: a PNG whose
// every chunk checks against its CRC, through to its end chunk (a damaged
// or cut-off copy fails; bytes written wrong in the first place are found
// only when decoded), or a JPEG that decodes whole.
bool DecodeImage_LooksWhole(Bytes bytes);
// Why the last DecodeImage failed, for log lines.
const std::string& DecodeImage_LastError();

// Our own BMP reader and writer (24-bit, bottom-up, and 32-bit on reading).
std::optional<PixelBuffer> DecodeBmp(Bytes bytes);
std::vector<std::uint8_t> EncodeBmp24(const PixelBuffer& pixels);
std::vector<std::uint8_t> EncodePng(const PixelBuffer& pixels);

struct ImageData;  // the platform's textures and pixels

// Images keep their pixels and make their textures on first draw, so they can
// be made before the display opens and survive it being reopened.

class Image {
public:
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const;   // of one frame
    int Height() const;  // of one frame
    int Frames() const;
    int Flags() const;

    void SetHandle(float x, float y);
    void MidHandle();
    float HandleX() const;
    float HandleY() const;

    // Locks a frame's pixels for reading and writing: RGB24 when the image was
    // made from 24-bit pixels (JPEG, 24-bit BMP), BGRA32 otherwise.
    PixelBuffer* Lock(int frame = 0);
    // Uploads the changes made since Lock.
    void Unlock(int frame = 0);
    // Whether the pixels are in memory, not waiting to be decoded.
    bool Decoded() const;
    // What Lock would show, copied, for reading only: the picture is left as
    // it was (and may still let go of its pixels when not drawn for a while).
    PixelBuffer Copy(int frame = 0);
    // Copy(frame).Scaled(w, h), without a full-size copy on the way: a large
    // painting shown small costs only its decoded pixels and the result.
    PixelBuffer ScaledCopy(int w, int h, int frame = 0);
    // Lets go of the decoded pixels now, as the idle rule does with pictures
    // not drawn for a while: the next use decodes them again. Refused (false)
    // for pixels that cannot be decoded again (locked, grabbed into, made
    // from pixels) and for a picture this frame still draws.
    bool LetGoOfPixels();

    ImageData& Data() { return *data_; }
    explicit Image(std::unique_ptr<ImageData> data);

private:
    std::unique_ptr<ImageData> data_;
};

using ImageRef = std::shared_ptr<Image>;

// Whole picture as one frame.
ImageRef Image_FromPixels(const PixelBuffer& pixels, int flags);
// The same, BGRA32 pixels moved in rather than copied.
ImageRef Image_FromPixels(PixelBuffer&& pixels, int flags);
// Strip cut left to right, top to bottom, from frame `first`. Null when the
// picture is too small for the frames asked for.
ImageRef Image_FromPixelsAnim(const PixelBuffer& pixels, int frame_w, int frame_h, int first, int count, int flags);
// Opens a file or "incbin::" asset and decodes it. Null on failure.
ImageRef Image_Load(const std::string& path, int flags);
ImageRef Image_LoadAnim(const std::string& path, int frame_w, int frame_h, int first, int count, int flags);
// The same for a strip that must be a whole number of frames across and
// down: any other picture was made for another frame size, and cutting it
// would give garbage frames (null).
ImageRef Image_LoadStrip(const std::string& path, int frame_w, int frame_h, int first, int count, int flags);
// A blank (transparent) image, frames laid out side by side.
ImageRef Image_Create(int w, int h, int frames, int flags);

// Pictures decoded from bytes that last (the executable's own) let go of
// their pixels when not drawn for a while, and decode them again when next
// needed. This rule says when: while all such pixels add up to more than
// `budget_bytes`, the longest undrawn first, of pictures undrawn for more
// than `frames` presents and holding at least `min_bytes`. Returns the rule
// it replaces (for tests).
struct ImageIdleRule {
    std::uint32_t frames = 0;
    std::size_t min_bytes = 0;
    std::size_t budget_bytes = 0;
};
ImageIdleRule Image_SetIdleRule(ImageIdleRule rule);
// Decoded pictures that could let go of their pixels, and their bytes.
struct ImageResidence {
    std::size_t pictures = 0, bytes = 0;
};
ImageResidence Image_Residence();

}  // namespace plat
