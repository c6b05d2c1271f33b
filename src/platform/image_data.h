// Inside an Image: each frame keeps its pixels (so loading works before the
// display opens and textures survive a renderer change) and its textures,
// made on first draw. Platform files only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/sdl_context.h"

namespace plat {

struct ScaledCopy {
    PixelBuffer pixels;  // BGRA32, what the texture holds (our own blend loops read these)
    SDL_Texture* texture = nullptr;  // made on first need (Image_ScaledTexture)
    std::uint32_t gen = 0;           // the texture's renderer
    std::uint32_t made_gen = 0;      // the renderer the copy was made for
    int w = 0, h = 0;
    std::uint32_t tint = 0;  // kUntinted, or the additive tint baked in
    std::uint32_t last_used = 0;
};
struct ScaledAsk {
    int w = 0, h = 0, count = 0;
    std::uint32_t tint = 0;
};
constexpr int kScaledCopies = 6;
constexpr int kScaledAsks = 6;

// Pieces at the cell size, halos at the sizes of their pulse: the software
// renderer blits these copies unscaled.
struct ScaledSet {
    ScaledCopy copies[kScaledCopies];
    // Sizes asked for but not yet copied, with how often they were asked.
    ScaledAsk asked[kScaledAsks];
    // The renderer every copy holding pixels was last checked against.
    std::uint32_t checked_gen = 0;
};

// A number no other picture content ever had: draws of a picture are told
// apart from draws of the same picture after it changed.
inline std::uint64_t NextImageVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

struct FrameData {
    PixelBuffer pixels;          // always BGRA32, what the texture holds
    PixelBuffer locked24;        // RGB24 view handed out by Lock for 24-bit images
    bool locked = false;
    bool dirty = true;           // pixels changed since the texture was filled
    SDL_Texture* texture = nullptr;
    std::uint32_t texture_gen = 0;
    // Alpha-tested copy for the mask blend: alpha is 0 or 255.
    SDL_Texture* mask_texture = nullptr;
    std::uint32_t mask_gen = 0;
    bool mask_dirty = true;
    PixelBuffer mask_pixels;  // the same copy for our own blend loops
    bool mask_pixels_stale = true;
    // Copies pre-scaled to the few sizes the frame keeps being drawn at;
    // made when the frame is first drawn scaled (most frames never are, and
    // thousands of frames are loaded before the first is drawn).
    std::unique_ptr<ScaledSet> scaled;
    std::uint32_t scaled_clock = 0;  // draw count, for dropping the least used copy
    bool scaled_stale = false;       // pixels changed since the copies were made
    signed char opaque = -1;         // every pixel's alpha 255: 1 yes, 0 no, -1 not looked at yet
    // Where each row's see-through margins end: the first texel with any
    // alpha and one past the last (equal when the row is all clear), two
    // numbers a row; made when a draw first needs them.
    std::vector<std::int32_t> row_reach;
    bool row_reach_stale = true;
    // The runs of pixels that are not clear, row by row (showing_runs.h):
    // -1 not looked at yet, 0 not worth keeping, 1 kept.
    signed char showing = -1;
    std::vector<std::int32_t> showing_at, showing_runs;

    // New pixels: every texture and copy made from the old ones is stale.
    void PixelsChanged() {
        dirty = true;
        mask_dirty = true;
        mask_pixels_stale = true;
        scaled_stale = true;
        opaque = -1;
        row_reach_stale = true;
        showing = -1;
    }
};

struct ImageData {
    int width = 0;
    int height = 0;
    int flags = 0;
    bool source24 = false;  // made from pixels without alpha (JPEG, 24-bit BMP/PNG)
    float handle_x = 0;
    float handle_y = 0;
    std::vector<FrameData> frames;
    std::uint64_t version = NextImageVersion();  // new whenever any frame's pixels may change
    // A picture from the executable's own store is decoded when first
    // needed; until then its frames have no pixels and this says how to make
    // them, exactly as loading at once would have.
    struct Pending {
        Bytes bytes;
        std::vector<std::uint8_t> read;  // a file's bytes, which `bytes` shows
        std::string path;
        bool strip = false;
        bool whole_frames = false;  // the picture must be whole frames across and down
        int frame_w = 0, frame_h = 0, first = 0, count = 0;
    };
    std::unique_ptr<Pending> pending;
    // Once decoded, how to decode the same pixels again, kept while they
    // are still exactly what the bytes give (nothing locked or grabbed into
    // them): pixels not drawn for a while are then let go and decoded again
    // when next needed.
    std::unique_ptr<Pending> source;
    std::uint32_t last_use = 0;  // the frame (counted by Image_FrameDone) the pixels were last needed in
    std::size_t resident_at = 0;  // place in the list of pictures that can let go
    bool ahead = false;           // waiting to be decoded ahead (image_ahead.h)
    // Decoded ahead for the screen to come and not drawn since: the idle
    // rule keeps its pixels until that screen, or another, comes.
    bool kept_ahead = false;

    ~ImageData();
};

// Decodes a picture still waiting for its pixels (a no-op otherwise). Every
// reader of a frame's pixels calls it first. A file whose header was sound
// but whose data is damaged ends the program here, naming it.
void Image_EnsurePixels(ImageData& d);

// The pixels are about to become the game's own (locked, grabbed into): they
// are decoded if still waiting and are never let go and decoded again.
void Image_KeepPixels(ImageData& d);

// The picture is drawn this frame (its pixels may be needed at the present).
void Image_MarkUsed(ImageData& d);

// Called once a frame, at the present: lets go of the pixels of pictures
// not needed for a while that can be decoded again from their bytes. True
// when it let go of any.
bool Image_FrameDone();

// Lets go of idle pixels as the sweep of Image_FrameDone would, until `bytes`
// more fit in the budget; whether they fit. `let_go` is set when any went.
bool Image_MakeRoom(std::size_t bytes, bool& let_go);

// Called once a frame, after the present: decodes the next pictures waiting
// to be decoded ahead, within a frame's share, making room for them as the
// idle rule would. True when it let go of any pixels.
bool Image_DecodeAheadStep();
// The picture is going: it no longer waits, nor is kept.
void Image_DecodeAheadForget(ImageData& d);
// A picture is decoded at its first use. One that was not asked for ahead
// means another screen came first: what was kept for the one to come is
// left to the idle rule.
void Image_DecodeAheadSeesFirstUse(const ImageData& d);

// A PNG's or JPEG's size from its header alone; nothing for other formats
// or a damaged header.
struct PictureSize {
    int w = 0, h = 0;
};
std::optional<PictureSize> DecodeImage_Size(Bytes bytes);

// DecodeImage for a picture: PNGs and JPEGs come as BGRA whether they have
// alpha or not (`opaque` says they had none), the same pixels as DecodeImage
// gives converted, without the conversion; other formats as DecodeImage.
std::optional<PixelBuffer> DecodeImage_Bgra(Bytes bytes, bool* opaque);

// Why the last decode or load failed (DecodeImage_LastError).
void DecodeImage_SetError(std::string text);

// The texture of a frame for drawing (made or refreshed as needed); null
// when the display is closed or the frame does not exist.
SDL_Texture* Image_FrameTexture(Image* img, int frame, bool mask);

// The pixels a draw of the frame blends, for our own blend loops: the frame's
// own, or its alpha-tested copy for the mask blend. Null when the frame does
// not exist or is locked (a draw then shows what the texture still holds).
const PixelBuffer* Image_FramePixels(Image* img, int frame, bool mask);

// The whole frame pre-scaled to w x h once that size has been asked for a few
// times; null until then, and for dynamic images whose pixels change. The
// copy is stretched the way the renderer stretches (SDL's own linear or
// nearest stretch), so drawing it unscaled gives the same pixels.
// With a tint (0xAARRGGBB: the colour and alpha of an additive draw) the copy
// holds what the additive blend would add, opaque: drawn additively with no
// colour or alpha of its own it adds the same, on the renderer's cheapest
// additive loop.
constexpr std::uint32_t kUntinted = 0;
SDL_Texture* Image_FrameTextureScaled(Image* img, int frame, int w, int h, std::uint32_t tint = kUntinted);
// The same copy with its pixels, for our own blend loops (null as well for
// copies too large to be worth keeping).
ScaledCopy* Image_FrameScaled(Image* img, int frame, int w, int h, std::uint32_t tint = kUntinted);
// The copy Image_FrameScaled last answered for that size, without counting
// an ask: a recorded draw asks when recorded and finds when carried out.
ScaledCopy* Image_FindScaled(Image* img, int frame, int w, int h, std::uint32_t tint = kUntinted);
// A copy's texture, made when first asked for.
SDL_Texture* Image_ScaledTexture(Image* img, ScaledCopy* copy);
// The frame stretched to w x h as the renderer stretches it, untinted, into
// `out` (its storage reused), for a size drawn once and not worth a copy;
// false when there is no such frame.
bool Image_FrameStretchInto(Image* img, int frame, int w, int h, PixelBuffer& out);

// Texel (0xAARRGGBB) as an additive draw with that tint adds it, in the
// renderer's own integer steps, made opaque.
inline std::uint32_t AdditiveTexel(std::uint32_t texel, std::uint32_t tint) {
    std::uint32_t a = texel >> 24, r = (texel >> 16) & 255, g = (texel >> 8) & 255, b = texel & 255;
    r = r * ((tint >> 16) & 255) / 255;
    g = g * ((tint >> 8) & 255) / 255;
    b = b * (tint & 255) / 255;
    a = a * (tint >> 24) / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace plat
