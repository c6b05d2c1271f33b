// Rotated whole frames drawn by walking the screen pixels they cover back to
// their texels: far cheaper on the software renderer than its triangles,
// which build and blend a temporary surface per triangle.
#include "platform/draw_rotated.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/blend_loops.h"
#include "platform/draw_direct.h"
#include "platform/draw_rotated_kept.h"
#include "platform/draw_rotated_still.h"
#include "platform/draw_rotated_walk.h"
#include "platform/owned_screen.h"

namespace plat::detail {
namespace {

// Larger turned frames (rare) take the renderer's path.
constexpr int kMaxScratchSide = 1024;

struct Scratch {
    SDL_Texture* texture = nullptr;
    std::uint32_t gen = 0;
    int w = 0, h = 0;
} g_scratch;

SDL_Texture* ScratchFor(SDL_Renderer* r, int w, int h) {
    const std::uint32_t gen = RendererGeneration();
    if (g_scratch.gen != gen) g_scratch = Scratch{};  // died with its renderer
    if (g_scratch.texture && g_scratch.w >= w && g_scratch.h >= h) return g_scratch.texture;
    if (g_scratch.texture) SDL_DestroyTexture(g_scratch.texture);
    const int side_w = std::max({w, g_scratch.w, 128}), side_h = std::max({h, g_scratch.h, 128});
    g_scratch.texture = SDL_CreateTexture(r, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, side_w, side_h);
    g_scratch.gen = gen;
    g_scratch.w = g_scratch.texture ? side_w : 0;
    g_scratch.h = g_scratch.texture ? side_h : 0;
    return g_scratch.texture;
}

// Left and right edge of the convex quad over the rows [ya, yb].
void SpanOver(const float q[4][2], float ya, float yb, float& lo, float& hi) {
    lo = 1e9f;
    hi = -1e9f;
    for (int k = 0; k < 4; ++k) {
        const float* a = q[k];
        const float* b = q[(k + 1) % 4];
        if (a[1] >= ya && a[1] <= yb) lo = std::min(lo, a[0]), hi = std::max(hi, a[0]);
        for (const float y : {ya, yb}) {
            if ((a[1] - y) * (b[1] - y) < 0) {
                const float x = a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
    }
}

// A scratch pixel that blends or adds nothing.
inline bool Blank(std::uint32_t p, bool additive) { return additive ? p == 0xFF000000u : (p >> 24) == 0; }

// Bands of rows, each blended over the part of the width that shows, so a
// turned frame costs about its visible area rather than its bounding box.
constexpr int kBands = 6;

// Rows of a turned frame gathered before they are blended: a large frame
// goes in bands of them, so the buffer stays small.
constexpr std::size_t kBandPixels = 64 * 256;

bool g_add_as_walked = true;

bool AddsAsWalked(BlendOp op) {
    static const bool avx2 = BlendPath_Available(BlendPath::Avx2);
    return avx2 && g_add_as_walked && (op == BlendOp::Add || op == BlendOp::AddOpaque);
}

// Our own screen: the box's rows of texels gathered a band at a time, each
// band blended straight in by the blend loops in one go (a see-through
// texel, or a black one when adding, changes nothing), inside the clip. An
// added frame goes on run by run as it is walked.
void DrawStraight(const RotatedDraw& d, FrameData& frame, TexelWalk& walk, int w, int h, const WalkBlend& blend) {
    const BoxCut cut = CutToClip(d, walk, w, h);
    if (cut.Empty()) return;
    const auto [lo, hi, first_row, end_row] = cut;
    static StraightColumns columns[2];
    const ScreenPixels screen = OwnedScreen_Pixels();
    RowMaker maker(frame, walk, columns, lo, hi, first_row);
    // Rows whose every texel lies in the frame's clear margins are not walked.
    int j0 = first_row, j1 = end_row;
    maker.RowsThatShow(j0, j1);
    if (j1 <= j0) return;
    if (j0 != first_row) maker.Restart(j0);
    // Adding needs nothing of the texels but themselves: each run goes
    // straight onto the screen as it is walked, with no rows between.
    if (AddsAsWalked(blend.op)) {
        std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(walk.y0 + j0) * screen.stride + walk.x0;
        maker.AddRows(out, screen.stride, j1 - j0, blend.op, blend.tint);
        return;
    }
    const auto width = static_cast<std::size_t>(w);
    const int band = static_cast<int>(std::max<std::size_t>(1, kBandPixels / width));
    static std::vector<std::uint32_t> texels;
    static std::vector<int> runs;
    texels.resize(std::max(texels.size(), width * static_cast<std::size_t>(std::min(band, j1 - j0))));
    runs.resize(std::max(runs.size(), static_cast<std::size_t>(band) * 2));
    for (int top = j0; top < j1; top += band) {
        const int rows = std::min(band, j1 - top);
        maker.NextRows(texels.data(), width, runs.data(), rows);
        std::uint32_t* out = screen.pixels + static_cast<std::ptrdiff_t>(walk.y0 + top) * screen.stride + walk.x0;
        BlendRuns(blend.op, blend.tint, texels.data(), w, out, screen.stride, runs.data(), lo, hi, rows);
    }
}

// An additive frame drawn magnified, or again with the same tint, adds the
// same tinted texels many times over: tinted once (the blend loops' own add
// onto nothing), each pixel is then a plain saturating add.
constexpr int kTintedFrames = 4;
constexpr int kMaxTintedArea = 256 * 256;

struct TintedFrame {
    const ImageData* data = nullptr;
    std::uint64_t version = 0;
    int frame = -1;
    std::uint8_t tint[4] = {};
    std::uint64_t used = 0;
    std::vector<std::uint32_t> texels;  // the frame's width a row
};

TintedFrame g_tinted[kTintedFrames];
std::uint64_t g_tinted_clock = 0;

// The frame's texels tinted for adding, or null when not worth it.
const TintedFrame* TintedForAdding(const ImageData& data, int frame, const PixelBuffer& px, Tint tint, bool magnified) {
    if (px.width * px.height > kMaxTintedArea) return nullptr;
    const std::uint8_t want[4] = {tint.r, tint.g, tint.b, tint.a};
    TintedFrame* oldest = &g_tinted[0];
    for (TintedFrame& t : g_tinted) {
        if (t.data == &data && t.version == data.version && t.frame == frame && std::equal(want, want + 4, t.tint)) {
            t.used = ++g_tinted_clock;
            return &t;
        }
        if (t.used < oldest->used) oldest = &t;
    }
    if (!magnified) return nullptr;
    TintedFrame& t = *oldest;
    t.data = &data, t.version = data.version, t.frame = frame;
    std::copy(want, want + 4, t.tint);
    t.used = ++g_tinted_clock;
    t.texels.assign(static_cast<std::size_t>(px.width) * px.height, 0u);
    BlendRows(BlendOp::Add, tint, reinterpret_cast<const std::uint32_t*>(px.data.data()), px.pitch / 4, t.texels.data(),
              px.width, px.width, px.height);
    return &t;
}

// SDL's renderer (OpenGL): the texels into a scratch texture, blended in
// bands by the renderer.
bool DrawThroughScratch(SDL_Renderer* r, const RotatedDraw& d, const TexelWalk& frame_walk, const float q[4][2], int w,
                        int h) {
    SDL_Texture* scratch = ScratchFor(r, w, h);
    if (!scratch) return false;
    const SDL_Rect area{0, 0, w, h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch, &area, &out, &pitch) != 0) return false;
    // Additive texels get their tint baked in: the renderer's additive loop
    // is twice as fast on opaque pixels with no colour of their own. The
    // frame is tinted once, not once for every pixel it covers.
    const bool additive = d.blend == SDL_BLENDMODE_ADD;
    TexelWalk walk = frame_walk;
    if (additive) {
        static std::vector<std::uint32_t> tinted;
        const int fw = walk.fw, fh = walk.fh;
        tinted.resize(static_cast<std::size_t>(fw) * fh);
        const std::uint32_t tint = (std::uint32_t{d.colour.a} << 24) | (std::uint32_t{d.colour.r} << 16) |
                                   (std::uint32_t{d.colour.g} << 8) | d.colour.b;
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                std::uint32_t t;
                std::memcpy(&t, walk.texels + static_cast<std::size_t>(y) * walk.texel_pitch + static_cast<std::size_t>(x) * 4, 4);
                tinted[static_cast<std::size_t>(y) * fw + x] = AdditiveTexel(t, tint);
            }
        walk.texels = reinterpret_cast<const std::uint8_t*>(tinted.data());
        walk.texel_pitch = static_cast<std::size_t>(fw) * 4;
    }
    const int x0 = walk.x0, y0 = walk.y0;
    SDL_Rect bands[kBands];
    int band_count = 0;
    const int band_h = (h + kBands - 1) / kBands;
    walk.StartRows(0, 0);
    for (int b0 = 0; b0 < h; b0 += band_h) {
        const int b1 = std::min(h, b0 + band_h);
        float lo, hi;
        SpanOver(q, y0 + b0 + 0.5f, y0 + b1 - 0.5f, lo, hi);
        // A pixel or two of slack: the span is only for skipping empty columns.
        const int i0 = std::max(0, static_cast<int>(std::floor(lo)) - 1 - x0);
        const int i1 = std::min(w, static_cast<int>(std::ceil(hi)) + 1 - x0);
        if (i1 <= i0) {
            for (int j = b0; j < b1; ++j) walk.NextRow();
            continue;
        }
        int used_lo = i1, used_hi = i0;  // columns that change the screen
        for (int j = b0; j < b1; ++j, walk.NextRow()) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out) +
                                                         static_cast<std::ptrdiff_t>(j) * pitch);
            std::fill(row + i0, row + i1, additive ? 0xFF000000u : 0u);  // adds or blends nothing
            for (int k = 0; k < 2; ++k) {
                int ia, ib;
                if (walk.Run(k, j, i0, i1, ia, ib)) walk.Texels(k, ia, ib, row);
            }
            // Clear texels leave the screen as it was: the band's blend can skip them.
            for (int i = i0; i < used_lo; ++i)
                if (!Blank(row[i], additive)) {
                    used_lo = i;
                    break;
                }
            for (int i = i1 - 1; i >= std::max(used_lo, used_hi); --i)
                if (!Blank(row[i], additive)) {
                    used_hi = i + 1;
                    break;
                }
        }
        if (used_hi > used_lo) bands[band_count++] = SDL_Rect{used_lo, b0, used_hi - used_lo, b1 - b0};
    }
    SDL_UnlockTexture(scratch);
    SDL_SetTextureBlendMode(scratch, d.blend);
    SDL_SetTextureColorMod(scratch, additive ? 255 : d.colour.r, additive ? 255 : d.colour.g, additive ? 255 : d.colour.b);
    SDL_SetTextureAlphaMod(scratch, additive ? 255 : d.colour.a);
    for (int k = 0; k < band_count; ++k) {
        const SDL_Rect dst{x0 + bands[k].x, y0 + bands[k].y, bands[k].w, bands[k].h};
        SDL_RenderCopy(r, scratch, &bands[k], &dst);
    }
    return true;
}

}  // namespace

void Rotated_AddAsWalked(bool on) { g_add_as_walked = on; }

bool Rotated_Corners(const RotatedDraw& d, int fw, int fh, Pt corner[4]) {
    const float rad = d.degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // The corners as the quad path places them.
    const float local[4][2] = {{-d.hx, -d.hy}, {fw - d.hx, -d.hy}, {fw - d.hx, fh - d.hy}, {-d.hx, fh - d.hy}};
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -(1 << 30), max_y = -(1 << 30);
    for (int k = 0; k < 4; ++k) {
        const float lx = local[k][0] * d.scale_x, ly = local[k][1] * d.scale_y;
        const float fx = d.x + lx * c - ly * s, fy = d.y + lx * s + ly * c;
        if (!(std::fabs(fx) < 1e6f && std::fabs(fy) < 1e6f)) return false;
        corner[k] = Pt{static_cast<int>(fx), static_cast<int>(fy)};
        min_x = std::min(min_x, corner[k].x), max_x = std::max(max_x, corner[k].x);
        min_y = std::min(min_y, corner[k].y), max_y = std::max(max_y, corner[k].y);
    }
    // Each triangle covers its corners' box, right and bottom edges left out.
    const int w = std::min(kLogicalW, max_x) - std::max(0, min_x), h = std::min(kLogicalH, max_y) - std::max(0, min_y);
    return w <= 0 || h <= 0 || (w <= kMaxScratchSide && h <= kMaxScratchSide);
}

bool Draw_Rotated(const RotatedDraw& d) {
    SDL_Renderer* r = Renderer();
    if (!r || !d.img || (d.blend != SDL_BLENDMODE_BLEND && d.blend != SDL_BLENDMODE_ADD)) return false;
    // An untinted opaque blend through the renderer would take its fast
    // blend loop, which rounds differently from its triangles: there keep
    // the triangles' look. Our own loops round either way.
    const SDL_Color& k = d.colour;
    if (d.blend == SDL_BLENDMODE_BLEND && k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255 && !OwnedScreen_Active())
        return false;
    ImageData& data = d.img->Data();
    if (d.frame < 0 || d.frame >= static_cast<int>(data.frames.size())) return true;
    Image_EnsurePixels(data);
    const PixelBuffer& px = data.frames[static_cast<std::size_t>(d.frame)].pixels;
    const int fw = px.width, fh = px.height;
    if (fw <= 0 || fh <= 0 || px.format != PixelFormat::BGRA32) return false;

    Pt corner[4];
    if (!Rotated_Corners(d, fw, fh, corner)) return false;
    const Pt tex[4] = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}};
    float q[4][2];
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -(1 << 30), max_y = -(1 << 30);
    for (int k = 0; k < 4; ++k) {
        q[k][0] = static_cast<float>(corner[k].x);
        q[k][1] = static_cast<float>(corner[k].y);
        min_x = std::min(min_x, corner[k].x), max_x = std::max(max_x, corner[k].x);
        min_y = std::min(min_y, corner[k].y), max_y = std::max(max_y, corner[k].y);
    }
    const int x0 = std::max(0, min_x), y0 = std::max(0, min_y);
    const int x1 = std::min(kLogicalW, max_x), y1 = std::min(kLogicalH, max_y);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;  // off the screen, or no area
    if (OwnedScreen_Active() && DrawKept(d, data, px, corner, tex, min_x, min_y, max_x, max_y)) return true;

    Triangle tri[2];
    int box[2][4];  // each triangle only draws inside its own box
    QuadTriangles(corner, tex, x0, y0, tri, box);
    if (!tri[0].ok && !tri[1].ok) return true;

    TexelWalk walk{tri, box, x0, y0, px.data.data(), static_cast<std::size_t>(px.pitch), fw, fh, {}};
    if (!OwnedScreen_Active()) return DrawThroughScratch(r, d, walk, q, w, h);
    KeptWalks_Age();
    FrameData& frame = data.frames[static_cast<std::size_t>(d.frame)];
    // The renderer's triangles blend by its general loop, tinted or not.
    WalkBlend blend{d.blend == SDL_BLENDMODE_ADD ? BlendOp::Add : BlendOp::BlendGeneral,
                    Tint{d.colour.r, d.colour.g, d.colour.b, d.colour.a}};
    if (blend.op == BlendOp::Add && !frame.locked) {
        const bool magnified = std::fabs(d.scale_x * d.scale_y) >= 2.0f;
        if (const TintedFrame* t = TintedForAdding(data, d.frame, px, blend.tint, magnified)) {
            walk.texels = reinterpret_cast<const std::uint8_t*>(t->texels.data());
            walk.texel_pitch = static_cast<std::size_t>(fw) * 4;
            blend = WalkBlend{BlendOp::AddOpaque, blend.tint, true};
        }
    }
    if ((d.in_part || !DrawThroughWindows(d, frame, walk, corner, w, h, blend)) &&
        !DrawStill(d, frame, walk, corner, w, h, blend))
        DrawStraight(d, frame, walk, w, h, blend);
    return true;
}

}  // namespace plat::detail
