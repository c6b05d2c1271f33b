// The global draw state and the drawing primitives, over the SDL renderer
// into the logical screen. Unscaled sprites (and steadily scaled ones, from
// their copies) are blended by our own loops into the software renderer's
// screen, or by SDL's rectangle copy on OpenGL; rotated or mirrored whole
// frames are turned by our own texel walk, other rotated parts become quads.
// Every call goes through the frame recorder, which carries it out later
// with the state it saw.
#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/draw_direct.h"
#include "platform/draw_rotated.h"
#include "platform/fill_blended.h"
#include "platform/frame_record.h"
#include "platform/image_data.h"

namespace plat {
namespace {

using detail::DrawCommand;
using detail::DrawKind;
using detail::DrawState;
static_assert(kBlendSolid == DrawState{}.blend);

DrawState g_state;

constexpr float kPi = 3.14159265358979f;
// Scaled frames with no copy of their size are stretched for the one draw
// into a buffer kept for the next, rather than handed to the renderer,
// which makes and frees a surface of that size at every draw.
constexpr int kMaxStretchOnce = 1024 * 1024;

// A frame redrawn only where it changed carries its calls out inside one
// part of the screen at a time, by our own loops alone: they cut a draw to
// its clip pixel for pixel, where the renderer's own cut of a scaled copy
// picks other source pixels. A call only the renderer can draw stops it.
struct PartRedraw {
    bool active = false;
    SDL_Rect part{};
    bool needs_renderer = false;
} g_part;

// The clip our own loops cut a draw to.
SDL_Rect LoopClip() {
    if (!g_part.active) return g_state.viewport;
    SDL_Rect both;
    if (!SDL_IntersectRect(&g_state.viewport, &g_part.part, &both)) return SDL_Rect{0, 0, 0, 0};
    return both;
}

// Whether the renderer may carry out this call: not within a part.
bool RendererMayDraw() {
    if (!g_part.active) return true;
    g_part.needs_renderer = true;
    return false;
}

// std::lround of the alpha's 0..255 value (halves away from zero, NaN to 0),
// the same byte for every float, without the library call: a recorded draw
// asks for it several times.
Uint8 AlphaByte() {
    const float v = std::clamp(g_state.alpha, 0.0f, 1.0f) * 255;
    if (!(v > 0)) return 0;
    const int whole = static_cast<int>(v);
    return static_cast<Uint8>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
Uint8 Channel(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }

SDL_BlendMode SdlBlend(int mode) {
    switch (mode) {
        case kBlendSolid: return SDL_BLENDMODE_NONE;
        case kBlendLight: return SDL_BLENDMODE_ADD;
        case kBlendShade: return SDL_BLENDMODE_MUL;
        default: return SDL_BLENDMODE_BLEND;  // alpha, and mask on its tested copy
    }
}

void SetTextureBlend(SDL_Texture* t) {
    if (SDL_SetTextureBlendMode(t, SdlBlend(g_state.blend)) != 0 && g_state.blend == kBlendShade)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_MOD);
}

// The mask blend tests alpha at one half: a draw fainter than that shows nothing.
bool MaskHidesAll() { return g_state.blend == kBlendMask && g_state.alpha < 0.5f; }

SDL_Texture* TextureFor(Image* img, int frame) {
    if (MaskHidesAll()) return nullptr;
    return Image_FrameTexture(img, frame, g_state.blend == kBlendMask);
}

// A blended sprite with no alpha, or an additive one with no colour, leaves
// every pixel as it was.
bool ShowsNothing() {
    if (g_state.blend != kBlendAlpha && g_state.blend != kBlendLight) return false;
    if (AlphaByte() == 0) return true;
    return g_state.blend == kBlendLight && Channel(g_state.r) == 0 && Channel(g_state.g) == 0 && Channel(g_state.b) == 0;
}

// The colour and alpha of an additive draw, as a scaled copy bakes them in.
std::uint32_t AdditiveTint() {
    return (std::uint32_t{AlphaByte()} << 24) | (std::uint32_t{Channel(g_state.r)} << 16) |
           (std::uint32_t{Channel(g_state.g)} << 8) | Channel(g_state.b);
}

// Primitives take colour and alpha from the state; masked ones are all or nothing.
bool PreparePrimitive() {
    SDL_Renderer* r = detail::Renderer();
    if (!r || MaskHidesAll() || detail::DrawsDiscarded()) return false;
    const bool mask = g_state.blend == kBlendMask;
    SDL_SetRenderDrawColor(r, Channel(g_state.r), Channel(g_state.g), Channel(g_state.b), mask ? 255 : AlphaByte());
    if (SDL_SetRenderDrawBlendMode(r, mask ? SDL_BLENDMODE_NONE : SdlBlend(g_state.blend)) != 0)
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_MOD);
    return true;
}

// An unscaled copy by our own blend loops into the screen the platform owns
// (false on OpenGL, or for a blend they do not do: the caller goes to SDL).
bool DrawDirect(const PixelBuffer& px, int sx, int sy, int w, int h, float x, float y, bool tint_baked,
                FrameData* frame = nullptr) {
    detail::BlendOp op;
    switch (g_state.blend) {
        case kBlendSolid: op = detail::BlendOp::Copy; break;
        case kBlendAlpha:
        case kBlendMask: op = detail::BlendOp::Blend; break;  // the mask on its tested pixels
        case kBlendLight: op = tint_baked ? detail::BlendOp::AddOpaque : detail::BlendOp::Add; break;
        default: return false;
    }
    detail::Tint t;
    if (!tint_baked) {
        t = detail::Tint{Channel(g_state.r), Channel(g_state.g), Channel(g_state.b),
                         g_state.blend == kBlendMask ? Uint8{255} : AlphaByte()};
    }
    return detail::Draw_DirectCopy(px, sx, sy, w, h, x, y, op, t, LoopClip(), frame);
}

// The renderer stretches only the part of a scaled frame inside the clip,
// which picks other source pixels: the whole frame stretched matches it only
// when nothing is cut.
bool InsideClip(float x, float y, int w, int h) {
    const SDL_Rect c = detail::Draw_ClipToScreen(g_state.viewport);
    const int dx = static_cast<int>(x), dy = static_cast<int>(y);
    return std::fabs(x) < 1e6f && std::fabs(y) < 1e6f && dx >= c.x && dy >= c.y && dx + w <= c.x + c.w &&
           dy + h <= c.y + c.h;
}

SDL_Color StateColour() {
    return SDL_Color{Channel(g_state.r), Channel(g_state.g), Channel(g_state.b),
                     g_state.blend == kBlendMask ? Uint8{255} : AlphaByte()};
}

// Corner (lx, ly) of a shape in its own pixels, placed by the state's scale and rotation.
SDL_FPoint Place(float lx, float ly, float x, float y, float sx, float sy, float c, float s) {
    const float px = lx * sx, py = ly * sy;
    return SDL_FPoint{x + px * c - py * s, y + px * s + py * c};
}

void DrawQuad(SDL_Texture* tex, const SDL_FPoint pos[4], const SDL_FPoint uv[4], SDL_Color colour) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{pos[i], colour, uv[i]};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(detail::Renderer(), tex, v, 4, kIndices, 6);
}

// Whether (sx0, sy0, sw, sh) is the whole frame. The picture's fields are
// read here directly: every draw asks, and the getters are calls.
bool WholeFrame(Image* img, int sx0, int sy0, int sw, int sh) {
    const ImageData& d = img->Data();
    return sx0 == 0 && sy0 == 0 && sw == d.width && sh == d.height;
}

bool Unturned() { return g_state.rotation == 0 && g_state.scale_x > 0 && g_state.scale_y > 0; }

// Where an unturned draw of a (sw x sh) part lands, before the cut to whole pixels.
SDL_FRect UnturnedRect(int sw, int sh, float x, float y, float hx, float hy) {
    const float dx = x + g_state.origin_x, dy = y + g_state.origin_y;
    const float scx = g_state.scale_x, scy = g_state.scale_y;
    return SDL_FRect{dx - hx * scx, dy - hy * scy, sw * scx, sh * scy};
}

// Scaled blits are the software renderer's slowest path: a scaled whole
// frame is drawn from a copy made at a size this frame keeps being drawn at
// (additive ones with their tint baked in, which halves the blend's work).
// `ask` counts this draw toward making one; a recorded draw asks when it is
// recorded, so carrying it out later only finds what that ask gave.
ScaledCopy* ScaledCopyFor(Image* img, int frame, int sx0, int sy0, int sw, int sh, int w, int h, bool ask) {
    const bool whole = WholeFrame(img, sx0, sy0, sw, sh);
    if (!whole || (w == sw && h == sh) || g_state.blend == kBlendMask) return nullptr;
    const std::uint32_t tint = g_state.blend == kBlendLight ? AdditiveTint() : kUntinted;
    return ask ? Image_FrameScaled(img, frame, w, h, tint) : Image_FindScaled(img, frame, w, h, tint);
}

// Draws the part (sx0, sy0, sw, sh) of a frame about the handle (hx, hy).
void ExecRegion(Image* img, int frame, int sx0, int sy0, int sw, int sh, float x, float y, float hx, float hy,
                bool asked = false) {
    if (ShowsNothing() || detail::DrawsDiscarded() || MaskHidesAll() || !detail::Renderer()) return;
    const float dx = x + g_state.origin_x, dy = y + g_state.origin_y;
    const float scx = g_state.scale_x, scy = g_state.scale_y;
    if (Unturned()) {
        const SDL_FRect dst = UnturnedRect(sw, sh, x, y, hx, hy);
        const bool whole = WholeFrame(img, sx0, sy0, sw, sh);
        // The renderer cuts the rectangle's size to whole pixels, as below.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const std::uint32_t tint = g_state.blend == kBlendLight ? AdditiveTint() : kUntinted;
        ScaledCopy* pre = ScaledCopyFor(img, frame, sx0, sy0, sw, sh, w, h, !asked);
        if (pre && DrawDirect(pre->pixels, 0, 0, w, h, dst.x, dst.y, tint != kUntinted)) return;
        if (!pre && whole && (w != sw || h != sh) && g_state.blend != kBlendMask &&
            static_cast<std::int64_t>(w) * h <= kMaxStretchOnce &&
            detail::Draw_DirectAvailable() && InsideClip(dst.x, dst.y, w, h)) {
            // A size of its own this frame (sparkles that shrink as they
            // fade), or too large to keep a copy of: stretched here as the
            // renderer would, then blended by our loops with the draw's
            // tint, as the renderer blends its stretched surface.
            static PixelBuffer once;
            if (Image_FrameStretchInto(img, frame, w, h, once) && DrawDirect(once, 0, 0, w, h, dst.x, dst.y, false)) return;
        }
        if (!pre && w == sw && h == sh && detail::Draw_DirectAvailable()) {
            const PixelBuffer* px = Image_FramePixels(img, frame, g_state.blend == kBlendMask);
            // Its own pixels, not the mask's copy: a mostly clear frame blends only where it shows.
            FrameData* own = px && g_state.blend != kBlendMask ? &img->Data().frames[static_cast<std::size_t>(frame)] : nullptr;
            if (px && DrawDirect(*px, sx0, sy0, sw, sh, dst.x, dst.y, false, own)) return;
        }
        // Our loops cannot take it: SDL draws from the frame's texture.
        if (!RendererMayDraw()) return;
        SDL_Texture* tex = TextureFor(img, frame);
        if (!tex) return;
        SetTextureBlend(tex);
        SDL_Texture* use = pre ? Image_ScaledTexture(img, pre) : tex;
        if (!use) return;
        if (pre) SetTextureBlend(use);
        if (pre && tint != kUntinted) {
            SDL_SetTextureColorMod(use, 255, 255, 255);
            SDL_SetTextureAlphaMod(use, 255);
        } else {
            SDL_SetTextureColorMod(use, Channel(g_state.r), Channel(g_state.g), Channel(g_state.b));
            SDL_SetTextureAlphaMod(use, g_state.blend == kBlendMask ? 255 : AlphaByte());
        }
        if (pre) {
            const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(detail::Renderer(), use, nullptr, &at);
            return;
        }
        const SDL_Rect src{sx0, sy0, sw, sh};
        SDL_RenderCopyF(detail::Renderer(), tex, &src, &dst);
        return;
    }
    const bool whole = WholeFrame(img, sx0, sy0, sw, sh);
    if (whole && (g_state.blend == kBlendAlpha || g_state.blend == kBlendLight)) {
        detail::RotatedDraw turn;
        turn.img = img;
        turn.frame = frame;
        turn.x = dx;
        turn.y = dy;
        turn.hx = hx;
        turn.hy = hy;
        turn.scale_x = scx;
        turn.scale_y = scy;
        turn.degrees = g_state.rotation;
        turn.blend = SdlBlend(g_state.blend);
        turn.colour = StateColour();
        turn.clip = LoopClip();
        turn.in_part = g_part.active;
        if (detail::Draw_Rotated(turn)) return;
    }
    if (!RendererMayDraw()) return;
    SDL_Texture* tex = TextureFor(img, frame);
    if (!tex) return;
    SetTextureBlend(tex);
    // Quads take their colour from the vertices alone.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const float rad = g_state.rotation * kPi / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const SDL_FPoint pos[4] = {Place(-hx, -hy, dx, dy, scx, scy, c, s), Place(sw - hx, -hy, dx, dy, scx, scy, c, s),
                               Place(sw - hx, sh - hy, dx, dy, scx, scy, c, s),
                               Place(-hx, sh - hy, dx, dy, scx, scy, c, s)};
    const float fw = static_cast<float>(img->Width()), fh = static_cast<float>(img->Height());
    const float u0 = sx0 / fw, v0 = sy0 / fh, u1 = (sx0 + sw) / fw, v1 = (sy0 + sh) / fh;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    DrawQuad(tex, pos, uv, StateColour());
}


void ExecCls() {
    SDL_Renderer* r = detail::Renderer();
    if (!r || !RendererMayDraw()) return;
    SDL_SetRenderDrawColor(r, Channel(g_state.cls_r), Channel(g_state.cls_g), Channel(g_state.cls_b), 255);
    SDL_RenderClear(r);
}

void ExecStretched(Image* img, float x, float y, float w, float h, int frame) {
    if (!RendererMayDraw()) return;
    SDL_Texture* tex = TextureFor(img, frame);
    if (!tex) return;
    SetTextureBlend(tex);
    SDL_SetTextureColorMod(tex, Channel(g_state.r), Channel(g_state.g), Channel(g_state.b));
    SDL_SetTextureAlphaMod(tex, g_state.blend == kBlendMask ? 255 : AlphaByte());
    const SDL_FRect dst{x + g_state.origin_x, y + g_state.origin_y, w, h};
    SDL_RenderCopyF(detail::Renderer(), tex, nullptr, &dst);
}

void ExecTriangles(Image* img, int frame, const Vertex* vertices, int count) {
    SDL_Renderer* r = detail::Renderer();
    if (!r || MaskHidesAll() || !RendererMayDraw()) return;
    SDL_Texture* tex = nullptr;
    if (img) {
        tex = TextureFor(img, frame);
        if (!tex) return;
        SetTextureBlend(tex);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else if (!PreparePrimitive()) {
        return;
    }
    std::vector<SDL_Vertex> v(static_cast<std::size_t>(count - count % 3));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Vertex& in = vertices[i];
        v[i] = SDL_Vertex{{in.x + g_state.origin_x, in.y + g_state.origin_y}, {in.r, in.g, in.b, in.a}, {in.u, in.v}};
    }
    // Untextured triangles blend like primitives.
    SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void ExecRect(float x, float y, float w, float h, bool filled) {
    if (!PreparePrimitive()) return;
    SDL_Renderer* r = detail::Renderer();
    const float dx = x + g_state.origin_x, dy = y + g_state.origin_y;
    const float sw = w * g_state.scale_x, sh = h * g_state.scale_y;
    if (g_state.rotation == 0) {
        SDL_FRect rect{dx, dy, sw, sh};
        if (rect.w < 0) rect.x += rect.w, rect.w = -rect.w;
        if (rect.h < 0) rect.y += rect.h, rect.h = -rect.h;
        if (filled && g_state.blend == kBlendAlpha &&
            detail::Fill_BlendedRect(rect.x, rect.y, rect.w, rect.h, StateColour(), LoopClip()))
            return;
        if (!RendererMayDraw()) return;
        if (filled)
            SDL_RenderFillRectF(r, &rect);
        else
            SDL_RenderDrawRectF(r, &rect);
        return;
    }
    const float rad = g_state.rotation * kPi / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const SDL_FPoint pos[4] = {Place(0, 0, dx, dy, 1, 1, c, s), Place(sw, 0, dx, dy, 1, 1, c, s),
                               Place(sw, sh, dx, dy, 1, 1, c, s), Place(0, sh, dx, dy, 1, 1, c, s)};
    if (!RendererMayDraw()) return;
    if (filled) {
        const SDL_FPoint uv[4] = {};
        DrawQuad(nullptr, pos, uv, StateColour());
    } else {
        const SDL_FPoint loop[5] = {pos[0], pos[1], pos[2], pos[3], pos[0]};
        SDL_RenderDrawLinesF(r, loop, 5);
    }
}

void ExecLine(float x1, float y1, float x2, float y2) {
    if (!RendererMayDraw() || !PreparePrimitive()) return;
    SDL_RenderDrawLineF(detail::Renderer(), x1 + g_state.origin_x, y1 + g_state.origin_y, x2 + g_state.origin_x,
                        y2 + g_state.origin_y);
}

void ExecPlot(float x, float y) {
    if (!RendererMayDraw() || !PreparePrimitive()) return;
    SDL_RenderDrawPointF(detail::Renderer(), x + g_state.origin_x, y + g_state.origin_y);
}

void ExecOval(float x, float y, float w, float h, bool filled) {
    if (!RendererMayDraw() || !PreparePrimitive()) return;
    const float rx = std::fabs(w * g_state.scale_x) * 0.5f, ry = std::fabs(h * g_state.scale_y) * 0.5f;
    if (rx <= 0 || ry <= 0) return;
    const float cx = x + g_state.origin_x + rx, cy = y + g_state.origin_y + ry;
    const int segments = std::clamp(static_cast<int>(rx + ry), 12, 96);
    std::vector<SDL_FPoint> rim(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * i / segments;
        rim[i] = SDL_FPoint{cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    SDL_Renderer* r = detail::Renderer();
    if (!filled) {
        SDL_RenderDrawLinesF(r, rim.data(), segments + 1);
        return;
    }
    const SDL_Color colour = StateColour();
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<std::size_t>(segments) * 3);
    for (int i = 0; i < segments; ++i) {
        v.push_back(SDL_Vertex{{cx, cy}, colour, {0, 0}});
        v.push_back(SDL_Vertex{rim[i], colour, {0, 0}});
        v.push_back(SDL_Vertex{rim[i + 1], colour, {0, 0}});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Execute(const DrawCommand& c, const Vertex* vertices) {
    const float* f = c.f;
    const std::int32_t* i = c.i;
    switch (c.kind) {
        case DrawKind::Region:
            ExecRegion(c.img, c.frame, i[0], i[1], i[2], i[3], f[0], f[1], f[2], f[3], c.asked != 0);
            break;
        case DrawKind::Stretched: ExecStretched(c.img, f[0], f[1], f[2], f[3], c.frame); break;
        case DrawKind::Triangles: ExecTriangles(c.img, c.frame, vertices + c.vertex_at, static_cast<int>(c.vertex_count)); break;
        case DrawKind::Rect: ExecRect(f[0], f[1], f[2], f[3], i[0] != 0); break;
        case DrawKind::Line: ExecLine(f[0], f[1], f[2], f[3]); break;
        case DrawKind::Plot: ExecPlot(f[0], f[1]); break;
        case DrawKind::Oval: ExecOval(f[0], f[1], f[2], f[3], i[0] != 0); break;
        case DrawKind::Cls: ExecCls(); break;
    }
}

bool ViewportIsScreen() {
    const SDL_Rect& v = g_state.viewport;
    return v.x <= 0 && v.y <= 0 && v.x + v.w >= detail::kLogicalW && v.y + v.h >= detail::kLogicalH;
}

// Every pixel of the frame's part opaque (remembered until the pixels change).
bool PartOpaque(Image* img, int frame, int sx0, int sy0, int sw, int sh) {
    ImageData& d = img->Data();
    if (frame < 0 || frame >= static_cast<int>(d.frames.size())) return false;
    Image_EnsurePixels(d);
    FrameData& f = d.frames[static_cast<std::size_t>(frame)];
    if (f.locked || f.pixels.format != PixelFormat::BGRA32) return false;
    if (f.opaque < 0) {
        f.opaque = 1;
        const auto* px = reinterpret_cast<const std::uint32_t*>(f.pixels.data.data());
        const std::size_t n = f.pixels.data.size() / 4;
        for (std::size_t k = 0; k < n && f.opaque; ++k)
            if ((px[k] >> 24) != 255) f.opaque = 0;
    }
    return f.opaque == 1 && sx0 >= 0 && sy0 >= 0 && sw <= d.width && sh <= d.height;
}

// An unscaled, unturned part over the whole screen that replaces what lay
// under it: a solid copy, or an untinted-alpha blend of opaque pixels.
bool RegionCovers(Image* img, int frame, int sx0, int sy0, int sw, int sh, float x, float y, float hx, float hy) {
    if (g_state.rotation != 0 || g_state.scale_x != 1 || g_state.scale_y != 1 || !ViewportIsScreen()) return false;
    if (frame < 0 || frame >= static_cast<int>(img->Data().frames.size())) return false;  // draws nothing
    const float dx = x + g_state.origin_x - hx, dy = y + g_state.origin_y - hy;
    if (dx != std::floor(dx) || dy != std::floor(dy) || dx > 0 || dy > 0) return false;
    if (dx + sw < detail::kLogicalW || dy + sh < detail::kLogicalH) return false;
    if (g_state.blend == kBlendSolid) return true;
    return g_state.blend == kBlendAlpha && AlphaByte() == 255 && PartOpaque(img, frame, sx0, sy0, sw, sh);
}

// The colour and alpha as the blend loops and the renderer take them.
std::int32_t ColourBytes() {
    const SDL_Color k = StateColour();
    return static_cast<std::int32_t>(std::uint32_t{k.a} << 24 | std::uint32_t{k.r} << 16 | std::uint32_t{k.g} << 8 | k.b);
}

bool Cuttable(float v) { return std::fabs(v) < 1e6f; }

// On our own screen a sprite's pixels hang on its position only through the
// whole pixels it is cut to: an unturned part by its rectangle, a turned
// whole frame by its corners. The kept scaled copy is asked for here, and
// whether there was one is part of the key: a draw that moves to the copy
// draws other pixels.
void KeyRegion(DrawCommand& c, Image* img, int frame, int sx0, int sy0, int sw, int sh, float x, float y, float hx,
               float hy) {
    if (!detail::Draw_DirectAvailable()) {
        if (Unturned()) {
            const SDL_FRect dst = UnturnedRect(sw, sh, x, y, hx, hy);
            ScaledCopyFor(img, frame, sx0, sy0, sw, sh, static_cast<int>(dst.w), static_cast<int>(dst.h), true);
            c.asked = 1;
        }
        return;
    }
    c.key[0] = ColourBytes();
    if (Unturned()) {
        const SDL_FRect dst = UnturnedRect(sw, sh, x, y, hx, hy);
        if (!Cuttable(dst.w) || !Cuttable(dst.h)) return;
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        c.asked = 1;
        const bool pre = ScaledCopyFor(img, frame, sx0, sy0, sw, sh, w, h, true) != nullptr;
        if (g_state.blend == kBlendShade || !Cuttable(dst.x) || !Cuttable(dst.y)) return;
        c.keyed = 1;
        c.key[1] = static_cast<int>(dst.x), c.key[2] = static_cast<int>(dst.y);
        c.key[3] = w, c.key[4] = h, c.key[5] = pre;
        return;
    }
    const bool whole = WholeFrame(img, sx0, sy0, sw, sh);
    if (!whole || (g_state.blend != kBlendAlpha && g_state.blend != kBlendLight)) return;
    detail::RotatedDraw turn;
    turn.x = x + g_state.origin_x;
    turn.y = y + g_state.origin_y;
    turn.hx = hx;
    turn.hy = hy;
    turn.scale_x = g_state.scale_x;
    turn.scale_y = g_state.scale_y;
    turn.degrees = g_state.rotation;
    detail::Pt corner[4];
    if (!detail::Rotated_Corners(turn, sw, sh, corner)) return;
    c.keyed = 2;
    for (int k = 0; k < 4; ++k) c.key[1 + 2 * k] = corner[k].x, c.key[2 + 2 * k] = corner[k].y;
    c.key[9] = std::fabs(turn.scale_x * turn.scale_y) >= 2.0f;
}

DrawCommand Command(DrawKind kind, Image* img = nullptr, int frame = 0) {
    DrawCommand c;
    c.kind = kind;
    c.img = img;
    c.frame = frame;
    c.img_version = img ? img->Data().version : 0;
    c.state = g_state;
    return c;
}

void DrawRegion(Image* img, int frame, int sx0, int sy0, int sw, int sh, float x, float y, float hx, float hy) {
    if (!detail::Record_Active()) {
        ExecRegion(img, frame, sx0, sy0, sw, sh, x, y, hx, hy);
        return;
    }
    if (detail::Record_Hiding()) return detail::Record_Hide(img);
    if (ShowsNothing() || MaskHidesAll()) return;
    DrawCommand c = Command(DrawKind::Region, img, frame);
    c.i[0] = sx0, c.i[1] = sy0, c.i[2] = sw, c.i[3] = sh;
    c.f[0] = x, c.f[1] = y, c.f[2] = hx, c.f[3] = hy;
    KeyRegion(c, img, frame, sx0, sy0, sw, sh, x, y, hx, hy);
    detail::Record_Push(c, RegionCovers(img, frame, sx0, sy0, sw, sh, x, y, hx, hy));
}

// A primitive or plain call: carried out now, or recorded with four numbers.
template <typename Exec>
void Shape(DrawKind kind, float a, float b, float w, float h, bool filled, Exec exec) {
    if (!detail::Record_Active()) {
        exec();
        return;
    }
    if (detail::Record_Hiding()) return detail::Record_Hide(nullptr);
    if (MaskHidesAll() && kind != DrawKind::Cls) return;
    DrawCommand c = Command(kind);
    c.f[0] = a, c.f[1] = b, c.f[2] = w, c.f[3] = h;
    c.i[0] = filled;
    detail::Record_Push(c, kind == DrawKind::Cls);
}

}  // namespace

namespace detail {
void Draw_Region(Image* img, int frame, int sx, int sy, int sw, int sh, float x, float y, float hx, float hy) {
    if (img && sw > 0 && sh > 0) DrawRegion(img, frame, sx, sy, sw, sh, x, y, hx, hy);
}

void Draw_ApplyViewport() {
    SDL_Renderer* r = Renderer();
    if (!r) return;
    const SDL_Rect& v = g_state.viewport;
    if (v.x <= 0 && v.y <= 0 && v.x + v.w >= kLogicalW && v.y + v.h >= kLogicalH)
        SDL_RenderSetClipRect(r, nullptr);
    else
        SDL_RenderSetClipRect(r, &v);
}

void Draw_Replay(const DrawCommand* cmds, std::size_t n, const Vertex* vertices) {
    const DrawState live = g_state;
    SDL_Rect applied{-1, -1, -1, -1};
    for (std::size_t k = 0; k < n; ++k) {
        g_state = cmds[k].state;
        const SDL_Rect& v = g_state.viewport;
        if (v.x != applied.x || v.y != applied.y || v.w != applied.w || v.h != applied.h) {
            Draw_ApplyViewport();
            applied = v;
        }
        Execute(cmds[k], vertices);
    }
    g_state = live;
    Draw_ApplyViewport();
}

bool Draw_ReplayInside(const DrawCommand* cmds, const SDL_Rect* boxes, std::size_t n, const Vertex* vertices,
                       const SDL_Rect& part) {
    const DrawState live = g_state;
    g_part = PartRedraw{true, part, false};
    for (std::size_t k = 0; k < n && !g_part.needs_renderer; ++k) {
        if (!SDL_HasIntersection(&boxes[k], &part)) continue;
        g_state = cmds[k].state;
        Execute(cmds[k], vertices);
    }
    const bool drawn = !g_part.needs_renderer;
    g_part = PartRedraw{};
    g_state = live;
    return drawn;
}
}  // namespace detail

void SetColor(int r, int g, int b) {
    g_state.r = r;
    g_state.g = g;
    g_state.b = b;
}
void GetColor(int& r, int& g, int& b) {
    r = g_state.r;
    g = g_state.g;
    b = g_state.b;
}
void SetAlpha(float a) { g_state.alpha = a; }
float GetAlpha() { return g_state.alpha; }
void SetBlend(int mode) { g_state.blend = (mode >= kBlendMask && mode <= kBlendShade) ? mode : kBlendSolid; }
int GetBlend() { return g_state.blend; }
void SetScale(float sx, float sy) {
    g_state.scale_x = sx;
    g_state.scale_y = sy;
}
void GetScale(float& sx, float& sy) {
    sx = g_state.scale_x;
    sy = g_state.scale_y;
}
void SetRotation(float degrees) { g_state.rotation = degrees; }
float GetRotation() { return g_state.rotation; }
void SetOrigin(float x, float y) {
    g_state.origin_x = x;
    g_state.origin_y = y;
}

void SetViewport(int x, int y, int w, int h) {
    g_state.viewport = SDL_Rect{x, y, std::max(0, w), std::max(0, h)};
    // Recorded calls take their clip with them.
    if (!detail::Record_Active()) detail::Draw_ApplyViewport();
}

void ResetViewport() { SetViewport(0, 0, detail::kLogicalW, detail::kLogicalH); }

void SetClsColor(int r, int g, int b) {
    g_state.cls_r = r;
    g_state.cls_g = g;
    g_state.cls_b = b;
}

void Cls() {
    if (!detail::Renderer() || detail::DrawsDiscarded()) return;
    Shape(DrawKind::Cls, 0, 0, 0, 0, false, [] { ExecCls(); });
}

void ResetDrawState() {
    const int cr = g_state.cls_r, cg = g_state.cls_g, cb = g_state.cls_b;
    g_state = DrawState{};
    SetClsColor(cr, cg, cb);
    if (!detail::Record_Active()) detail::Draw_ApplyViewport();
}

void DrawImage(Image* img, float x, float y, int frame) {
    if (!img) return;
    const ImageData& d = img->Data();
    DrawRegion(img, frame, 0, 0, d.width, d.height, x, y, d.handle_x, d.handle_y);
}

void DrawImageRect(Image* img, float x, float y, int sx, int sy, int sw, int sh, int frame) {
    if (!img) return;
    const ImageData& d = img->Data();
    const int x0 = std::clamp(sx, 0, d.width), y0 = std::clamp(sy, 0, d.height);
    const int x1 = std::clamp(sx + sw, 0, d.width), y1 = std::clamp(sy + sh, 0, d.height);
    if (x1 <= x0 || y1 <= y0) return;
    DrawRegion(img, frame, x0, y0, x1 - x0, y1 - y0, x, y, d.handle_x, d.handle_y);
}

void DrawImageStretched(Image* img, float x, float y, float w, float h, int frame) {
    if (!img || w <= 0 || h <= 0 || detail::DrawsDiscarded()) return;
    if (!detail::Record_Active()) {
        ExecStretched(img, x, y, w, h, frame);
        return;
    }
    if (detail::Record_Hiding()) return detail::Record_Hide(img);
    if (MaskHidesAll()) return;
    DrawCommand c = Command(DrawKind::Stretched, img, frame);
    c.f[0] = x, c.f[1] = y, c.f[2] = w, c.f[3] = h;
    detail::Record_Push(c, false);
}

void DrawTriangles(Image* img, int frame, const Vertex* vertices, int count) {
    if (!detail::Renderer() || !vertices || count < 3 || MaskHidesAll() || detail::DrawsDiscarded()) return;
    if (!detail::Record_Active()) {
        ExecTriangles(img, frame, vertices, count);
        return;
    }
    if (detail::Record_Hiding()) return detail::Record_Hide(img);
    DrawCommand c = Command(DrawKind::Triangles, img, frame);
    detail::Record_Push(c, false, vertices, count - count % 3);
}

void DrawRect(float x, float y, float w, float h, bool filled) {
    Shape(DrawKind::Rect, x, y, w, h, filled, [&] { ExecRect(x, y, w, h, filled); });
}

void DrawLine(float x1, float y1, float x2, float y2) {
    Shape(DrawKind::Line, x1, y1, x2, y2, false, [&] { ExecLine(x1, y1, x2, y2); });
}

void Plot(float x, float y) {
    Shape(DrawKind::Plot, x, y, 0, 0, false, [&] { ExecPlot(x, y); });
}

void DrawOval(float x, float y, float w, float h, bool filled) {
    Shape(DrawKind::Oval, x, y, w, h, filled, [&] { ExecOval(x, y, w, h, filled); });
}

void GrabBackBuffer(Image* img, int x, int y) {
    if (!img || img->Frames() == 0 || !detail::Renderer()) return;
    detail::Record_FlushIfDrawn(img);
    Image_KeepPixels(img->Data());
    FrameData& f = img->Data().frames[0];
    // Into the picture's own pixels when they are the screen's kind: a grab
    // each level start would otherwise touch a fresh screenful of pages.
    const bool in_place = !f.locked && f.pixels.format == PixelFormat::BGRA32 && f.pixels.width == img->Width() &&
                          f.pixels.height == img->Height() && f.pixels.pitch == img->Width() * 4;
    PixelBuffer shot;
    if (in_place) {
        if (!detail::ReadScreenInto(x, y, f.pixels)) return;
    } else {
        shot = detail::ReadScreen(x, y, img->Width(), img->Height());
        if (shot.data.empty()) return;
    }
    PixelBuffer& grabbed = in_place ? f.pixels : shot;
    for (std::size_t i = 3; i < grabbed.data.size(); i += 4) grabbed.data[i] = 255;
    if (!in_place) f.pixels = std::move(shot);
    f.PixelsChanged();
    img->Data().version = NextImageVersion();
}

}  // namespace plat
