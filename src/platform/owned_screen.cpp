// The software renderer's screen: our own surface under SDL's software
// renderer, presented through the window surface (no second renderer, no
// texture upload: a row copy at the logical size, our stretch otherwise).
#include "platform/owned_screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/letterbox.h"
#include "platform/screen_stretch.h"

namespace plat::detail {
namespace {

SDL_Surface* g_screen = nullptr;
SDL_Renderer* g_renderer = nullptr;

// The frame last stretched into the window and where, so the next present
// stretches again only the pixels that read what changed. Anything else
// put in the window (another size, a 1:1 copy, SDL's stretch) forgets it.
struct Stretched {
    std::vector<std::uint32_t> frame;  // kLogicalW x kLogicalH
    std::vector<RowChanges> changed;   // one a row
    std::vector<ColumnSpan> written;   // one a window row: what the last stretch wrote
    std::vector<SDL_Rect> bands;       // `written` as rectangles for the window server
    const void* window_pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    ScreenRect box{};
    bool valid = false;
} g_stretched;

bool SameTarget(const SDL_Surface* win, const ScreenRect& box) {
    const Stretched& s = g_stretched;
    return s.valid && s.window_pixels == win->pixels && s.w == win->w && s.h == win->h && s.pitch == win->pitch &&
           s.box.x == box.x && s.box.y == box.y && s.box.w == box.w && s.box.h == box.h;
}

// The columns [lo, hi) of row y that the parts reach (none: lo >= hi).
void RowReach(const std::vector<SDL_Rect>& parts, int y, int& lo, int& hi) {
    lo = kLogicalW, hi = 0;
    for (const SDL_Rect& r : parts) {
        if (y < r.y || y >= r.y + r.h) continue;
        lo = std::min(lo, std::max(r.x, 0));
        hi = std::max(hi, std::min(r.x + r.w, kLogicalW));
    }
}

// Each row's changed spans against the frame last stretched, which then
// takes the new pixels; only within `changed` when given.
void FindChanges(const std::vector<SDL_Rect>* changed) {
    Stretched& s = g_stretched;
    s.changed.resize(kLogicalH);
    for (int y = 0; y < kLogicalH; ++y) {
        const auto* now = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(g_screen->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * g_screen->pitch);
        std::uint32_t* was = s.frame.data() + static_cast<std::ptrdiff_t>(y) * kLogicalW;
        RowChanges& row = s.changed[static_cast<std::size_t>(y)];
        row = RowChanges{};
        int from = 0, to = kLogicalW;
        if (changed) RowReach(*changed, y, from, to);
        if (to <= from || std::memcmp(now + from, was + from, static_cast<std::size_t>(to - from) * 4) == 0) continue;
        row = FindRowChanges(now + from, was + from, to - from);
        for (int k = 0; k < row.count; ++k) row.spans[k].lo += from, row.spans[k].hi += from;
        const int lo = row.spans[0].lo, hi = row.spans[row.count - 1].hi;
        std::memcpy(was + lo, now + lo, static_cast<std::size_t>(hi - lo) * 4);
    }
}

// Bands of the window's rows the last stretch wrote, each as wide as its
// widest row; bands a few rows apart are sent as one.
const std::vector<SDL_Rect>& WrittenBands(const ScreenRect& box) {
    constexpr int kJoinRows = 16;
    constexpr std::size_t kMostBands = 32;
    Stretched& s = g_stretched;
    const auto wrote = [&s](int y) -> const ColumnSpan& { return s.written[static_cast<std::size_t>(y)]; };
    s.bands.clear();
    for (int y = 0; y < box.h;) {
        if (wrote(y).lo >= wrote(y).hi) {
            ++y;
            continue;
        }
        int lo = wrote(y).lo, hi = wrote(y).hi;
        const int top = y;
        for (++y; y < box.h && wrote(y).lo < wrote(y).hi; ++y) {
            lo = std::min(lo, wrote(y).lo);
            hi = std::max(hi, wrote(y).hi);
        }
        SDL_Rect band{box.x + lo, box.y + top, hi - lo, y - top};
        if (s.bands.empty() ||
            (band.y - (s.bands.back().y + s.bands.back().h) >= kJoinRows && s.bands.size() < kMostBands)) {
            s.bands.push_back(band);
            continue;
        }
        const SDL_Rect last = s.bands.back();
        SDL_UnionRect(&last, &band, &s.bands.back());
    }
    return s.bands;
}

// True when only the pixels that changed were stretched again, and
// WrittenBands says where they are.
bool StretchIntoWindow(SDL_Surface* win, const ScreenRect& box, const std::vector<SDL_Rect>* changed) {
    const PixelRows from{static_cast<std::uint32_t*>(g_screen->pixels), g_screen->pitch / 4, kLogicalW, kLogicalH};
    const std::ptrdiff_t stride = win->pitch / 4;
    const PixelRows to{static_cast<std::uint32_t*>(win->pixels) + box.y * stride + box.x, stride, box.w, box.h};
    Stretched& s = g_stretched;
    if (SameTarget(win, box)) {
        FindChanges(changed);
        s.written.resize(static_cast<std::size_t>(box.h));
        StretchLinearChanged(from, to, s.changed.data(), s.written.data());
        return true;
    }
    StretchLinear(from, to);
    s.frame.resize(static_cast<std::size_t>(kLogicalW) * kLogicalH);
    for (int y = 0; y < kLogicalH; ++y)
        std::memcpy(s.frame.data() + static_cast<std::ptrdiff_t>(y) * kLogicalW,
                    static_cast<const std::uint8_t*>(g_screen->pixels) + static_cast<std::ptrdiff_t>(y) * g_screen->pitch,
                    kLogicalW * 4);
    s.window_pixels = win->pixels;
    s.w = win->w, s.h = win->h, s.pitch = win->pitch;
    s.box = box;
    s.valid = true;
    return false;
}

// The window surface seen as our own format when only the unused top byte
// differs (X11 and the dummy driver give XRGB8888).
bool SameLayout(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
}

void FillBars(SDL_Surface* win, const SDL_Rect& box) {
    const Uint32 black = SDL_MapRGB(win->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, win->w, box.y},
                              {0, box.y + box.h, win->w, win->h - box.y - box.h},
                              {0, box.y, box.x, box.h},
                              {box.x + box.w, box.y, win->w - box.x - box.w, box.h}};
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_FillRect(win, &r, black);
}

}  // namespace

SDL_Renderer* OwnedScreen_Create() {
    OwnedScreen_Destroy();
    // The window's own pixels, not a hidden GPU renderer behind its surface:
    // that renderer would hold the window and the switch to OpenGL would fail.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    g_screen = SDL_CreateRGBSurfaceWithFormat(0, kLogicalW, kLogicalH, 32, kTextureFormat);
    if (!g_screen) return nullptr;
    // The screen's alpha means nothing once presented.
    SDL_SetSurfaceBlendMode(g_screen, SDL_BLENDMODE_NONE);
    g_renderer = SDL_CreateSoftwareRenderer(g_screen);
    if (!g_renderer) {
        OwnedScreen_Destroy();
        return nullptr;
    }
    return g_renderer;
}

void OwnedScreen_Destroy() {
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    if (g_screen) SDL_FreeSurface(g_screen);
    g_renderer = nullptr;
    g_screen = nullptr;
    g_stretched = Stretched{};
}

bool OwnedScreen_Active() { return g_screen != nullptr; }

void OwnedScreen_Forget() { g_stretched.valid = false; }

ScreenPixels OwnedScreen_Pixels() {
    if (!g_screen) return {};
    SDL_RenderFlush(g_renderer);
    return {static_cast<std::uint32_t*>(g_screen->pixels), g_screen->pitch / 4};
}

void OwnedScreen_Read(const SDL_Rect& part, std::uint8_t* out, int pitch) {
    const ScreenPixels s = OwnedScreen_Pixels();
    if (!s.pixels) return;
    for (int y = 0; y < part.h; ++y)
        std::memcpy(out + static_cast<std::ptrdiff_t>(y) * pitch, s.pixels + (part.y + y) * s.stride + part.x,
                    static_cast<std::size_t>(part.w) * 4);
}

void OwnedScreen_Present(SDL_Window* window, const std::vector<SDL_Rect>* changed) {
    if (!g_screen || !window) return;
    SDL_RenderFlush(g_renderer);
    SDL_Surface* win = SDL_GetWindowSurface(window);
    if (!win || SDL_LockSurface(win) != 0) return;
    const ScreenRect box = Letterbox(win->w, win->h);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    const bool same = SameLayout(win->format);
    const bool stretch = same && box.w >= 2 && box.h >= 2 && !(box.w == kLogicalW && box.h == kLogicalH);
    if (!stretch) g_stretched.valid = false;
    if (box.w == kLogicalW && box.h == kLogicalH && same) {
        for (int y = 0; y < kLogicalH; ++y)
            std::memcpy(static_cast<std::uint8_t*>(win->pixels) + static_cast<std::ptrdiff_t>(box.y + y) * win->pitch +
                            box.x * 4,
                        static_cast<const std::uint8_t*>(g_screen->pixels) + static_cast<std::ptrdiff_t>(y) * g_screen->pitch,
                        static_cast<std::size_t>(kLogicalW) * 4);
        SDL_UnlockSurface(win);
        FillBars(win, dst);
    } else if (same && box.w >= 2 && box.h >= 2) {
        const bool only_changes = StretchIntoWindow(win, box, changed);
        SDL_UnlockSurface(win);
        FillBars(win, dst);
        // The window server is sent only what changed: the rest of the
        // window already shows this frame (the bars never change).
        if (only_changes) {
            const std::vector<SDL_Rect>& bands = WrittenBands(box);
            if (!bands.empty()) SDL_UpdateWindowSurfaceRects(window, bands.data(), static_cast<int>(bands.size()));
            return;
        }
    } else {
        SDL_UnlockSurface(win);
        FillBars(win, dst);
        SDL_Rect to = dst;
        SDL_BlitScaled(g_screen, nullptr, win, &to);
    }
    SDL_UpdateWindowSurface(window);
}

PixelBuffer OwnedScreen_ReadWindow(SDL_Window* window) {
    SDL_Surface* win = (g_screen && window) ? SDL_GetWindowSurface(window) : nullptr;
    if (!win) return PixelBuffer{};
    PixelBuffer out = PixelBuffer::Make(win->w, win->h, PixelFormat::BGRA32);
    if (SDL_ConvertPixels(win->w, win->h, win->format->format, win->pixels, win->pitch, kTextureFormat,
                          out.data.data(), out.pitch) != 0)
        return PixelBuffer{};
    for (std::size_t i = 3; i < out.data.size(); i += 4) out.data[i] = 255;
    return out;
}

}  // namespace plat::detail
