// Drawable images: pictures cut into frames, their load flags, handles and
// lockable pixels. Textures are made lazily on the first draw, so images can
// be loaded before the display opens and outlive a change of renderer.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/draw_direct.h"
#include "platform/frame_record.h"
#include "platform/image_ahead.h"
#include "platform/image_data.h"
#include "platform/store.h"
#include "platform/stream.h"

namespace plat {
namespace {

constexpr int kMaxSide = 16384;

int ResolveFlags(int flags) { return flags == kImgDefault ? (kImgMasked | kImgFiltered) : flags; }

bool TextureAlive(SDL_Texture* t, std::uint32_t gen) {
    return t && gen == detail::RendererGeneration() && detail::Renderer();
}

void DropTexture(SDL_Texture*& t, std::uint32_t& gen) {
    if (TextureAlive(t, gen)) SDL_DestroyTexture(t);
    t = nullptr;
    gen = 0;
}

bool IsOpaqueFormat(PixelFormat f) {
    return f == PixelFormat::Grey8 || f == PixelFormat::BGR24 || f == PixelFormat::RGB24;
}

// A masked picture without an alpha channel treats pure black as see-through.
void ApplyColourKey(PixelBuffer& bgra) {
    for (std::size_t i = 0; i + 3 < bgra.data.size(); i += 4)
        if (bgra.data[i] == 0 && bgra.data[i + 1] == 0 && bgra.data[i + 2] == 0) bgra.data[i + 3] = 0;
}

// Rows appended rather than copied over zeros: strips are most of what
// start-up loads.
PixelBuffer CutFrame(const PixelBuffer& src, int x0, int y0, int w, int h) {
    PixelBuffer out;
    out.format = PixelFormat::BGRA32;
    out.width = w;
    out.height = h;
    out.pitch = w * 4;
    out.data.reserve(static_cast<std::size_t>(out.pitch) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = src.data.data() + static_cast<std::size_t>(y0 + y) * src.pitch + static_cast<std::size_t>(x0) * 4;
        out.data.insert(out.data.end(), row, row + static_cast<std::size_t>(w) * 4);
    }
    return out;
}

SDL_Texture* MakeTexture(SDL_Renderer* r, const ImageData& d, const PixelBuffer& px) {
    const int access = (d.flags & kImgDynamic) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(r, detail::kTextureFormat, access, px.width, px.height);
    if (!t) return nullptr;
    // SDL has no mipmaps; a mipmapped picture is at least smoothed when scaled.
    const bool smooth = (d.flags & (kImgFiltered | kImgMipmapped)) != 0;
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(t, nullptr, px.data.data(), px.pitch);
    return t;
}

ImageRef MakeImage(std::vector<PixelBuffer> frames, int w, int h, int flags, bool source24) {
    auto data = std::make_unique<ImageData>();
    data->width = w;
    data->height = h;
    data->flags = ResolveFlags(flags);
    data->source24 = source24;
    for (auto& px : frames) {
        if (source24 && (data->flags & kImgMasked)) ApplyColourKey(px);
        FrameData f;
        f.pixels = std::move(px);
        data->frames.push_back(std::move(f));
    }
    return std::make_shared<Image>(std::move(data));
}

// A file's whole contents, or nothing with the reason set.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& path) {
    auto stream = OpenStream(path, FileMode::Read);
    if (!stream) {
        DecodeImage_SetError("cannot open " + path);
        return std::nullopt;
    }
    const std::int64_t size = stream->Size();
    if (size <= 0) {
        DecodeImage_SetError("empty file " + path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!stream->ReadBytes(bytes.data(), bytes.size())) {
        DecodeImage_SetError("cannot read " + path);
        return std::nullopt;
    }
    return bytes;
}

// A picture's pixels as images keep them (BGRA), and whether it had alpha.
struct Decoded {
    PixelBuffer pixels;
    bool opaque = false;
};

std::optional<Decoded> DecodeForImage(Bytes bytes) {
    Decoded d;
    std::optional<PixelBuffer> pixels = DecodeImage_Bgra(bytes, &d.opaque);
    if (!pixels) return std::nullopt;
    if (pixels->format == PixelFormat::BGRA32) {
        d.pixels = std::move(*pixels);
    } else {
        d.opaque = IsOpaqueFormat(pixels->format);
        d.pixels = pixels->Converted(PixelFormat::BGRA32);
    }
    return d;
}

std::optional<Decoded> LoadPixels(const std::string& path) {
    const auto bytes = ReadWhole(path);
    if (!bytes) return std::nullopt;
    return DecodeForImage(Bytes{bytes->data(), bytes->size()});
}

// Decoded pictures that can let go of their pixels, each knowing its place
// (resident_at, one past it; 0 when not listed). Never destroyed: pictures
// held by other statics leave it as the program ends.
std::vector<ImageData*>& g_resident = *new std::vector<ImageData*>;
std::uint32_t g_use_clock = 1;
std::uint64_t g_decodes = 0;
// Decoded pixels are let go only while they add up to more than the budget,
// the longest undrawn first, and never those drawn in the last two seconds
// (the screen on show, an effect between two bursts) or under 64 KB.
ImageIdleRule g_idle{120, 64 * 1024, 28u << 20};
constexpr std::uint32_t kSweepEvery = 30;

void List(ImageData& d) {
    if (d.resident_at) return;
    g_resident.push_back(&d);
    d.resident_at = g_resident.size();
}

void Unlist(ImageData& d) {
    if (!d.resident_at) return;
    ImageData* last = g_resident.back();
    g_resident[d.resident_at - 1] = last;
    last->resident_at = d.resident_at;
    g_resident.pop_back();
    d.resident_at = 0;
}

void DropFrameTextures(FrameData& f) {
    DropTexture(f.texture, f.texture_gen);
    DropTexture(f.mask_texture, f.mask_gen);
    if (f.scaled)
        for (ScaledCopy& c : f.scaled->copies) DropTexture(c.texture, c.gen);
}

std::size_t PixelBytes(const ImageData& d) {
    std::size_t n = 0;
    for (const FrameData& f : d.frames) n += f.pixels.data.size();
    return n;
}

bool AnyLocked(const ImageData& d) {
    for (const FrameData& f : d.frames)
        if (f.locked) return true;
    return false;
}

// Back to waiting for first use: every frame's pixels and everything made
// from them go; the picture's version stays, as its content is unchanged.
void LetGo(ImageData& d) {
    for (FrameData& f : d.frames) {
        DropFrameTextures(f);
        f.scaled.reset();
        f.pixels = PixelBuffer{};
        f.mask_pixels = PixelBuffer{};
        std::vector<std::int32_t>().swap(f.row_reach);
        std::vector<std::int32_t>().swap(f.showing_at);
        std::vector<std::int32_t>().swap(f.showing_runs);
        f.PixelsChanged();
    }
    Unlist(d);
    d.pending = std::move(d.source);
}

}  // namespace

ImageData::~ImageData() {
    Unlist(*this);
    Image_DecodeAheadForget(*this);
    for (auto& f : frames) DropFrameTextures(f);
}

std::uint64_t Image_Decodes() { return g_decodes; }

void Image_MarkUsed(ImageData& d) {
    d.last_use = g_use_clock;
    d.kept_ahead = false;
}

ImageIdleRule Image_SetIdleRule(ImageIdleRule rule) {
    const ImageIdleRule was = g_idle;
    g_idle = rule;
    return was;
}

ImageResidence Image_Residence() {
    ImageResidence r;
    for (const ImageData* d : g_resident) {
        ++r.pictures;
        r.bytes += PixelBytes(*d);
    }
    return r;
}

namespace {

// Lets go of idle pixels, the longest undrawn first, until `room` more bytes
// fit in the budget. Whether they fit; `let_go` is set when any went.
bool LetGoIdle(std::size_t room, bool& let_go) {
    std::size_t total = 0;
    for (const ImageData* d : g_resident) total += PixelBytes(*d);
    if (total + room <= g_idle.budget_bytes) return true;
    struct Candidate {
        ImageData* d;
        std::uint32_t idle;
        std::size_t bytes;
    };
    std::vector<Candidate> idle;
    for (ImageData* d : g_resident) {
        const std::uint32_t undrawn = g_use_clock - d->last_use;
        const std::size_t bytes = PixelBytes(*d);
        if (undrawn > g_idle.frames && bytes >= g_idle.min_bytes && !AnyLocked(*d) && !d->kept_ahead)
            idle.push_back({d, undrawn, bytes});
    }
    std::sort(idle.begin(), idle.end(), [](const Candidate& a, const Candidate& b) { return a.idle > b.idle; });
    for (const Candidate& c : idle) {
        if (total + room <= g_idle.budget_bytes) break;
        LetGo(*c.d);
        total -= c.bytes;
        let_go = true;
    }
    return total + room <= g_idle.budget_bytes;
}

}  // namespace

bool Image_FrameDone() {
    ++g_use_clock;
    if (g_use_clock % kSweepEvery != 0) return false;
    bool let_go = false;
    LetGoIdle(0, let_go);
    return let_go;
}

bool Image_MakeRoom(std::size_t bytes, bool& let_go) { return LetGoIdle(bytes, let_go); }

void Image_KeepPixels(ImageData& d) {
    Image_EnsurePixels(d);
    d.source.reset();
    Unlist(d);
}

Image::Image(std::unique_ptr<ImageData> data) : data_(std::move(data)) {}
// Draws still pending must see the picture as it was when they were made.
Image::~Image() { detail::Record_FlushIfDrawn(this); }

int Image::Width() const { return data_->width; }
int Image::Height() const { return data_->height; }
int Image::Frames() const { return static_cast<int>(data_->frames.size()); }
int Image::Flags() const { return data_->flags; }

void Image::SetHandle(float x, float y) {
    data_->handle_x = x;
    data_->handle_y = y;
}
void Image::MidHandle() { SetHandle(data_->width * 0.5f, data_->height * 0.5f); }
float Image::HandleX() const { return data_->handle_x; }
float Image::HandleY() const { return data_->handle_y; }

PixelBuffer* Image::Lock(int frame) {
    if (frame < 0 || frame >= Frames()) return nullptr;
    detail::Record_FlushIfDrawn(this);
    Image_KeepPixels(*data_);
    FrameData& f = data_->frames[frame];
    f.locked = true;
    if (!data_->source24) return &f.pixels;
    f.locked24 = f.pixels.Converted(PixelFormat::RGB24);
    return &f.locked24;
}

bool Image::Decoded() const { return !data_->pending; }

PixelBuffer Image::Copy(int frame) {
    if (frame < 0 || frame >= Frames()) return PixelBuffer{};
    Image_EnsurePixels(*data_);
    const FrameData& f = data_->frames[frame];
    if (f.locked) return data_->source24 ? f.locked24 : f.pixels;
    return data_->source24 ? f.pixels.Converted(PixelFormat::RGB24) : f.pixels;
}

PixelBuffer Image::ScaledCopy(int w, int h, int frame) {
    if (frame < 0 || frame >= Frames()) return PixelBuffer{}.Scaled(w, h);
    Image_EnsurePixels(*data_);
    const FrameData& f = data_->frames[frame];
    // While locked, what the game writes is what a copy shows.
    if (f.locked) return Copy(frame).Scaled(w, h);
    // Each channel is scaled alone, so a 24-bit picture scaled with its
    // alpha (a colour key's) and then dropping it gives its copy scaled.
    PixelBuffer scaled = f.pixels.Scaled(w, h);
    return data_->source24 ? scaled.Converted(PixelFormat::RGB24) : scaled;
}

bool Image::LetGoOfPixels() {
    if (!data_->resident_at || AnyLocked(*data_) || detail::Record_Draws(this)) return false;
    LetGo(*data_);
    return true;
}

void Image::Unlock(int frame) {
    if (frame < 0 || frame >= Frames()) return;
    FrameData& f = data_->frames[frame];
    if (!f.locked) return;
    detail::Record_FlushIfDrawn(this);
    f.locked = false;
    data_->version = NextImageVersion();
    if (data_->source24) {
        // The pixels may have been converted or replaced while locked.
        f.pixels = f.locked24.Converted(PixelFormat::BGRA32);
        f.locked24 = PixelBuffer{};
        if (data_->flags & kImgMasked) ApplyColourKey(f.pixels);
    } else if (f.pixels.format != PixelFormat::BGRA32) {
        f.pixels = f.pixels.Converted(PixelFormat::BGRA32);
    }
    if (f.pixels.width != data_->width || f.pixels.height != data_->height) {
        PixelBuffer fixed = PixelBuffer::Make(data_->width, data_->height, PixelFormat::BGRA32);
        for (int y = 0; y < std::min(fixed.height, f.pixels.height); ++y)
            for (int x = 0; x < std::min(fixed.width, f.pixels.width); ++x) fixed.WritePixel(x, y, f.pixels.ReadPixel(x, y));
        f.pixels = std::move(fixed);
    }
    f.PixelsChanged();
}

SDL_Texture* Image_FrameTexture(Image* img, int frame, bool mask) {
    SDL_Renderer* r = detail::Renderer();
    if (!img || !r) return nullptr;
    ImageData& d = img->Data();
    if (frame < 0 || frame >= static_cast<int>(d.frames.size())) return nullptr;
    Image_EnsurePixels(d);
    FrameData& f = d.frames[frame];
    const std::uint32_t gen = detail::RendererGeneration();
    if (f.texture_gen != gen) {
        f.texture = nullptr;  // died with its renderer
        f.mask_texture = nullptr;
        f.mask_gen = 0;
    }
    if (!f.texture) {
        f.texture = MakeTexture(r, d, f.pixels);
        f.texture_gen = gen;
        f.dirty = false;
        f.mask_dirty = true;
    } else if (f.dirty) {
        SDL_UpdateTexture(f.texture, nullptr, f.pixels.data.data(), f.pixels.pitch);
        f.dirty = false;
    }
    if (!mask) return f.texture;
    if (f.mask_texture && f.mask_dirty) DropTexture(f.mask_texture, f.mask_gen);
    if (!f.mask_texture) {
        PixelBuffer tested = f.pixels;
        for (std::size_t i = 3; i < tested.data.size(); i += 4) tested.data[i] = tested.data[i] >= 128 ? 255 : 0;
        f.mask_texture = MakeTexture(r, d, tested);
        f.mask_gen = gen;
        f.mask_dirty = false;
    }
    return f.mask_texture;
}

const PixelBuffer* Image_FramePixels(Image* img, int frame, bool mask) {
    if (!img) return nullptr;
    ImageData& d = img->Data();
    if (frame < 0 || frame >= static_cast<int>(d.frames.size())) return nullptr;
    Image_EnsurePixels(d);
    FrameData& f = d.frames[frame];
    if (f.locked || f.pixels.format != PixelFormat::BGRA32) return nullptr;
    if (!mask) return &f.pixels;
    if (f.mask_pixels_stale) {
        f.mask_pixels = f.pixels;
        std::vector<std::uint8_t>& px = f.mask_pixels.data;
        for (std::size_t i = 3; i < px.size(); i += 4) px[i] = px[i] >= 128 ? 255 : 0;
        f.mask_pixels_stale = false;
    }
    return &f.mask_pixels;
}

namespace {

// The frame stretched to w x h by the renderer's own stretch for the image's
// filter, so the copy holds what a scaled draw would have blended.
bool StretchInto(const ImageData& d, const FrameData& f, int w, int h, PixelBuffer& out) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(f.pixels.data.data()), f.pixels.width,
                                                          f.pixels.height, 32, f.pixels.pitch, detail::kTextureFormat);
    SDL_Surface* dst =
        SDL_CreateRGBSurfaceWithFormatFrom(out.data.data(), w, h, 32, out.pitch, detail::kTextureFormat);
    int rc = -1;
    if (src && dst) {
        const bool smooth = (d.flags & (kImgFiltered | kImgMipmapped)) != 0;
        rc = smooth ? SDL_SoftStretchLinear(src, nullptr, dst, nullptr) : SDL_SoftStretch(src, nullptr, dst, nullptr);
    }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return rc == 0;
}

PixelBuffer ScaledPixels(const ImageData& d, const FrameData& f, int w, int h, std::uint32_t tint) {
    PixelBuffer out = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
    if (!StretchInto(d, f, w, h, out)) return PixelBuffer{};
    if (tint != kUntinted) {
        for (std::size_t i = 0; i + 3 < out.data.size(); i += 4) {
            std::uint32_t t;
            std::memcpy(&t, &out.data[i], 4);
            t = AdditiveTexel(t, tint);
            std::memcpy(&out.data[i], &t, 4);
        }
    }
    return out;
}

}  // namespace

bool Image_FrameStretchInto(Image* img, int frame, int w, int h, PixelBuffer& out) {
    if (!img || w <= 0 || h <= 0) return false;
    ImageData& d = img->Data();
    if (frame < 0 || frame >= static_cast<int>(d.frames.size())) return false;
    Image_EnsurePixels(d);
    const FrameData& f = d.frames[static_cast<std::size_t>(frame)];
    if (f.locked || f.pixels.format != PixelFormat::BGRA32 || f.pixels.data.empty()) return false;
    if (out.width != w || out.height != h || out.format != PixelFormat::BGRA32) out = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
    return StretchInto(d, f, w, h, out);
}

SDL_Texture* Image_FrameTextureScaled(Image* img, int frame, int w, int h, std::uint32_t tint) {
    return Image_ScaledTexture(img, Image_FrameScaled(img, frame, w, h, tint));
}

SDL_Texture* Image_ScaledTexture(Image* img, ScaledCopy* copy) {
    SDL_Renderer* r = detail::Renderer();
    if (!img || !copy || !r || copy->pixels.data.empty()) return nullptr;
    if (!TextureAlive(copy->texture, copy->gen)) {
        copy->texture = MakeTexture(r, img->Data(), copy->pixels);
        copy->gen = detail::RendererGeneration();
    }
    return copy->texture;
}

ScaledCopy* Image_FrameScaled(Image* img, int frame, int w, int h, std::uint32_t tint) {
    // A size asked for this many times is worth a copy; effects that grow
    // or shrink every frame seldom ask one size that often.
    constexpr int kAsksBeforeCopy = 4;
    // Up to a garden's large flowers, which stand at one size for good; the
    // intro's slowly zooming paintings are larger and would keep a new copy
    // of megabytes every few frames and save little: they take the plain
    // scaled draw.
    constexpr std::int64_t kMaxCopyPixels = 640 * 480;
    if (!img || !detail::Renderer() || w <= 0 || h <= 0) return nullptr;
    if (static_cast<std::int64_t>(w) * h > kMaxCopyPixels) return nullptr;
    ImageData& d = img->Data();
    if ((d.flags & kImgDynamic) || frame < 0 || frame >= static_cast<int>(d.frames.size())) return nullptr;
    Image_EnsurePixels(d);
    FrameData& f = d.frames[frame];
    if (!f.scaled) f.scaled = std::make_unique<ScaledSet>();
    const std::uint32_t gen = detail::RendererGeneration();
    // Copies checked for this renderer stay good until the pixels change:
    // not walked again at every draw.
    if (f.scaled_stale || f.scaled->checked_gen != gen) {
        for (ScaledCopy& c : f.scaled->copies) {
            // Stale with the frame's old pixels, or made for a renderer now gone.
            if (f.scaled_stale || c.made_gen != gen) {
                DropTexture(c.texture, c.gen);
                c = ScaledCopy{};
            }
        }
        f.scaled_stale = false;
        f.scaled->checked_gen = gen;
    }
    ++f.scaled_clock;
    for (ScaledCopy& c : f.scaled->copies) {
        if (!c.pixels.data.empty() && c.w == w && c.h == h && c.tint == tint) {
            c.last_used = f.scaled_clock;
            return &c;
        }
    }
    ScaledAsk* ask = nullptr;
    for (ScaledAsk& a : f.scaled->asked)
        if (a.count > 0 && a.w == w && a.h == h && a.tint == tint) ask = &a;
    if (!ask) {
        // A new size takes the place of the least asked one.
        ask = &f.scaled->asked[0];
        for (ScaledAsk& a : f.scaled->asked)
            if (a.count < ask->count) ask = &a;
        *ask = ScaledAsk{w, h, 0, tint};
    }
    if (++ask->count < kAsksBeforeCopy) return nullptr;
    *ask = ScaledAsk{};
    ScaledCopy* slot = &f.scaled->copies[0];
    for (ScaledCopy& c : f.scaled->copies) {
        if (c.pixels.data.empty()) {
            slot = &c;
            break;
        }
        if (c.last_used < slot->last_used) slot = &c;
    }
    DropTexture(slot->texture, slot->gen);
    *slot = ScaledCopy{};
    slot->pixels = ScaledPixels(d, f, w, h, tint);
    if (slot->pixels.data.empty()) return nullptr;
    // On our own screen the blend loops read the pixels; the texture is made
    // only when the renderer has to draw the copy.
    if (!detail::Draw_DirectAvailable() && !Image_ScaledTexture(img, slot)) {
        *slot = ScaledCopy{};
        return nullptr;
    }
    slot->made_gen = gen;
    slot->w = w;
    slot->h = h;
    slot->tint = tint;
    slot->last_used = f.scaled_clock;
    return slot;
}

ScaledCopy* Image_FindScaled(Image* img, int frame, int w, int h, std::uint32_t tint) {
    if (!img || !detail::Renderer()) return nullptr;
    ImageData& d = img->Data();
    if (frame < 0 || frame >= static_cast<int>(d.frames.size())) return nullptr;
    FrameData& f = d.frames[static_cast<std::size_t>(frame)];
    if (f.scaled_stale || !f.scaled) return nullptr;
    const std::uint32_t gen = detail::RendererGeneration();
    for (ScaledCopy& c : f.scaled->copies)
        if (!c.pixels.data.empty() && c.made_gen == gen && c.w == w && c.h == h && c.tint == tint) return &c;
    return nullptr;
}

ImageRef Image_FromPixels(const PixelBuffer& pixels, int flags) {
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    std::vector<PixelBuffer> frames;
    frames.push_back(pixels.Converted(PixelFormat::BGRA32));
    return MakeImage(std::move(frames), pixels.width, pixels.height, flags, IsOpaqueFormat(pixels.format));
}

ImageRef Image_FromPixels(PixelBuffer&& pixels, int flags) {
    if (pixels.format != PixelFormat::BGRA32 || pixels.width <= 0 || pixels.height <= 0)
        return Image_FromPixels(static_cast<const PixelBuffer&>(pixels), flags);
    const int w = pixels.width, h = pixels.height;
    const bool opaque = IsOpaqueFormat(pixels.format);
    std::vector<PixelBuffer> frames;
    frames.push_back(std::move(pixels));
    return MakeImage(std::move(frames), w, h, flags, opaque);
}

namespace {
// A decoded picture taken over whole: its pixels move in.
ImageRef FromDecoded(Decoded d, int flags) {
    const int w = d.pixels.width, h = d.pixels.height;
    if (w <= 0 || h <= 0) return nullptr;
    std::vector<PixelBuffer> frames;
    frames.push_back(std::move(d.pixels));
    return MakeImage(std::move(frames), w, h, flags, d.opaque);
}

// Frames cut from BGRA pixels, left to right and down.
ImageRef CutStrip(const PixelBuffer& bgra, bool opaque, int frame_w, int frame_h, int first, int count, int flags) {
    if (frame_w <= 0 || frame_h <= 0 || first < 0 || count <= 0) return nullptr;
    const int cols = bgra.width / frame_w;
    const int rows = bgra.height / frame_h;
    if (static_cast<std::int64_t>(cols) * rows < static_cast<std::int64_t>(first) + count) return nullptr;
    std::vector<PixelBuffer> frames;
    frames.reserve(count);
    for (int i = first; i < first + count; ++i)
        frames.push_back(CutFrame(bgra, (i % cols) * frame_w, (i / cols) * frame_h, frame_w, frame_h));
    return MakeImage(std::move(frames), frame_w, frame_h, flags, opaque);
}
}  // namespace

ImageRef Image_FromPixelsAnim(const PixelBuffer& pixels, int frame_w, int frame_h, int first, int count, int flags) {
    if (frame_w <= 0 || frame_h <= 0 || first < 0 || count <= 0) return nullptr;
    // Cut from the pixels themselves when they need no conversion.
    PixelBuffer converted;
    if (pixels.format != PixelFormat::BGRA32) converted = pixels.Converted(PixelFormat::BGRA32);
    const PixelBuffer& bgra = pixels.format == PixelFormat::BGRA32 ? pixels : converted;
    return CutStrip(bgra, IsOpaqueFormat(pixels.format), frame_w, frame_h, first, count, flags);
}

namespace {

bool InStore(const std::string& path) {
    constexpr std::string_view kIncbin = "incbin::";
    return path.size() >= kIncbin.size() && std::string_view(path).substr(0, kIncbin.size()) == kIncbin;
}

// A picture whose pixels are left for first use: start-up reads only the
// headers, and a screen never shown never pays for its pictures. The bytes
// are the executable's own (its store), or a file's, read and checked now
// (a damaged or cut-off file fails at load) and kept, so a file changed
// later makes no difference. Null where the picture must be loaded at once (store
// entries that do not last, other formats, a file or header that does not
// read, a strip that does not fit), so the loader's own checks and errors
// apply.
ImageRef LoadLater(const std::string& path, int flags, const ImageData::Pending& how) {
    std::optional<Bytes> bytes;
    std::vector<std::uint8_t> read;
    if (InStore(path)) {
        bytes = Store_FindLasting(path);
    } else if (auto whole = ReadWhole(path); whole && DecodeImage_LooksWhole({whole->data(), whole->size()})) {
        read = std::move(*whole);
        bytes = Bytes{read.data(), read.size()};
    }
    if (!bytes) return nullptr;
    const std::optional<PictureSize> size = DecodeImage_Size(*bytes);
    if (!size) return nullptr;
    int w = size->w, h = size->h, frames = 1;
    if (how.strip) {
        if (how.frame_w <= 0 || how.frame_h <= 0 || how.first < 0 || how.count <= 0) return nullptr;
        const std::int64_t fit = static_cast<std::int64_t>(w / how.frame_w) * (h / how.frame_h);
        if (fit < static_cast<std::int64_t>(how.first) + how.count) return nullptr;
        if (how.whole_frames && (w % how.frame_w != 0 || h % how.frame_h != 0)) return nullptr;
        w = how.frame_w, h = how.frame_h, frames = how.count;
    }
    auto data = std::make_unique<ImageData>();
    data->width = w;
    data->height = h;
    data->flags = ResolveFlags(flags);
    data->frames.resize(static_cast<std::size_t>(frames));
    data->pending = std::make_unique<ImageData::Pending>(how);
    data->pending->bytes = *bytes;  // a vector's storage stays put as it moves
    data->pending->read = std::move(read);
    data->pending->path = path;
    return std::make_shared<Image>(std::move(data));
}

}  // namespace

void Image_EnsurePixels(ImageData& d) {
    d.last_use = g_use_clock;
    if (!d.pending) return;
    Image_DecodeAheadSeesFirstUse(d);
    std::unique_ptr<ImageData::Pending> how = std::move(d.pending);
    std::optional<Decoded> pixels = DecodeForImage(how->bytes);
    ImageRef whole;
    if (pixels) {
        whole = how->strip ? CutStrip(pixels->pixels, pixels->opaque, how->frame_w, how->frame_h, how->first, how->count, d.flags)
                           : FromDecoded(std::move(*pixels), d.flags);
    }
    if (!whole || whole->Width() != d.width || whole->Height() != d.height ||
        whole->Frames() != static_cast<int>(d.frames.size()))
        throw std::runtime_error("Image: failed decoding " + how->path + ": " + DecodeImage_LastError());
    ImageData& made = whole->Data();
    d.source24 = made.source24;
    for (std::size_t i = 0; i < d.frames.size(); ++i) {
        d.frames[i].pixels = std::move(made.frames[i].pixels);
        d.frames[i].PixelsChanged();
    }
    d.source = std::move(how);  // a vector's storage, which `bytes` may show, stays put as it moves
    List(d);
    ++g_decodes;
}

ImageRef Image_Load(const std::string& path, int flags) {
    if (ImageRef later = LoadLater(path, flags, ImageData::Pending{})) return later;
    auto pixels = LoadPixels(path);
    return pixels ? FromDecoded(std::move(*pixels), flags) : nullptr;
}

namespace {

ImageRef LoadStripAs(const std::string& path, const ImageData::Pending& strip, int flags) {
    if (ImageRef later = LoadLater(path, flags, strip)) return later;
    auto pixels = LoadPixels(path);
    if (!pixels) return nullptr;
    const PixelBuffer& whole = pixels->pixels;
    if (strip.whole_frames && (strip.frame_w <= 0 || strip.frame_h <= 0 || whole.width % strip.frame_w != 0 ||
                               whole.height % strip.frame_h != 0)) {
        DecodeImage_SetError(path + ": picture not whole frames across and down");
        return nullptr;
    }
    ImageRef img = CutStrip(whole, pixels->opaque, strip.frame_w, strip.frame_h, strip.first, strip.count, flags);
    if (!img) DecodeImage_SetError(path + ": picture too small for the frames asked for");
    return img;
}

ImageData::Pending StripOf(int frame_w, int frame_h, int first, int count, bool whole_frames) {
    ImageData::Pending strip;
    strip.strip = true;
    strip.whole_frames = whole_frames;
    strip.frame_w = frame_w, strip.frame_h = frame_h, strip.first = first, strip.count = count;
    return strip;
}

}  // namespace

ImageRef Image_LoadAnim(const std::string& path, int frame_w, int frame_h, int first, int count, int flags) {
    return LoadStripAs(path, StripOf(frame_w, frame_h, first, count, false), flags);
}

ImageRef Image_LoadStrip(const std::string& path, int frame_w, int frame_h, int first, int count, int flags) {
    return LoadStripAs(path, StripOf(frame_w, frame_h, first, count, true), flags);
}

ImageRef Image_Create(int w, int h, int frames, int flags) {
    if (w <= 0 || h <= 0 || frames <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    std::vector<PixelBuffer> list;
    for (int i = 0; i < frames; ++i) list.push_back(PixelBuffer::Make(w, h, PixelFormat::BGRA32));
    return MakeImage(std::move(list), w, h, flags, false);
}

}  // namespace plat
