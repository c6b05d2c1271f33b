// The game window over SDL: one window kept for the whole run, the 800 x 600
// logical screen (our own pixels on the software renderer, a render target
// on OpenGL) presented letter-boxed when it differs from what the window
// shows, 60 Hz pacing, and the window events the main loop asks about.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include "platform/changed_parts.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw_rotated_still.h"
#include "platform/files.h"
#include "platform/frame_record.h"
#include "platform/image_data.h"
#include "platform/input.h"
#include "platform/latin1.h"
#include "platform/letterbox.h"
#include "platform/owned_screen.h"
#include "platform/sdl_context.h"
#include "platform/store.h"
#include "platform/system.h"

namespace plat {

namespace {
// What the window showed may be gone: the next frame is presented whole.
void WindowLost() {
    detail::Record_MustPresent();
    detail::OwnedScreen_Forget();
}
}  // namespace
namespace {

SDL_Window* g_window = nullptr;
int g_icon_width = 0;
SDL_Renderer* g_renderer = nullptr;
// Null while the platform owns the screen's pixels. SDL_SetRenderTarget then selects the
// renderer's own surface, so Display_Open can pass it for either kind of renderer.
SDL_Texture* g_target = nullptr;
// Goes up when a renderer is made and when one is destroyed, so a texture kept with an older
// number is known to be dead.
std::uint32_t g_generation = 1;
bool g_renderer_opengl = false;
DisplayMode g_mode;

bool g_pacing = true;
bool g_discard_draws = false;
bool g_skip_still = true;
std::int64_t g_presents = 0;
double g_next_flip_us = 0;  // running deadline, so rounding never drifts
constexpr double kFramePeriodUs = 1e6 / 60.0;
// Further behind than this (a stall, a breakpoint) the deadline restarts
// instead of rushing frames out to catch up.
constexpr double kFarBehindUs = 4 * kFramePeriodUs;
// Wake-ups are late by the timer slack; a small one keeps the frame's start
// steady without spinning for it.
constexpr unsigned long kTimerSlackNs = 20000;

// Window state as the last events left it. Focus starts true, so Window_Suspended does not report
// a fresh window as suspended before its first focus event.
struct WindowFlags {
    bool focus = true;
    bool minimised = false;
    bool maximised = false;
    bool visible = false;
    bool close = false;
} g_flags;

// The answer of Desktop_GetSize whenever the real desktop is not or cannot be asked;
// Desktop_Override replaces it.
int g_desktop_w = 1920, g_desktop_h = 1080;

// Without a window the size is taken as the logical one, which makes the mapping the identity.
// Mouse positions are in window units, so the window's size is used here and not the renderer's
// output size.
void WindowToLogical(int wx, int wy, int& lx, int& ly) {
    int ww = detail::kLogicalW, wh = detail::kLogicalH;
    if (g_window) SDL_GetWindowSize(g_window, &ww, &wh);
    plat::WindowToLogical(wx, wy, ww, wh, lx, ly);
}

void DestroyRenderer() {
    detail::Record_Reset();  // the calls point at textures of this renderer
    if (g_target) SDL_DestroyTexture(g_target);
    // The renderer goes back to whoever made it: one from OwnedScreen_Create is ended by
    // OwnedScreen_Destroy, one from SDL by SDL itself. The target texture is destroyed before
    // either, while its renderer still exists.
    if (detail::OwnedScreen_Active())
        detail::OwnedScreen_Destroy();
    else if (g_renderer)
        SDL_DestroyRenderer(g_renderer);
    g_target = nullptr;
    g_renderer = nullptr;
    ++g_generation;  // every image texture died with the renderer
}

int RendererIndex(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Without OpenGL the platform owns the screen's pixels (SDL's software
// renderer draws into them, and so do our own blend loops).
bool CreateOwnedScreen() {
    g_renderer = detail::OwnedScreen_Create();
    if (!g_renderer) return false;
    ++g_generation;
    g_renderer_opengl = false;
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    return true;
}

bool CreateRenderer(bool opengl) {
    if (!opengl) return CreateOwnedScreen();
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    const int index = RendererIndex("opengl");
    if (index >= 0) g_renderer = SDL_CreateRenderer(g_window, index, flags);
    // Reached when no OpenGL driver is listed or it failed to start. With index -1 SDL picks a
    // driver that has the wanted flags; drawing into textures is needed for the target below.
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, flags);
    if (!g_renderer) return false;
    ++g_generation;
    g_renderer_opengl = opengl;
    g_target = SDL_CreateTexture(g_renderer, detail::kTextureFormat, SDL_TEXTUREACCESS_TARGET, detail::kLogicalW,
                                 detail::kLogicalH);
    if (!g_target) {
        // The renderer exists by now and has to be undone, or Display_IsOpen would answer true
        // with no screen to draw on.
        DestroyRenderer();
        return false;
    }
    // The screen's alpha means nothing once presented.
    SDL_SetTextureBlendMode(g_target, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(g_target, SDL_ScaleModeLinear);
    // Drawing goes into the target from here on; Display_Flip leaves it only to present and then
    // returns to it.
    SDL_SetRenderTarget(g_renderer, g_target);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    return true;
}

// Real events take the same way as simulated ones, so what an event means is decided in
// Window_Simulate alone. Exposed and resized windows change no flag; they only make the next frame
// be presented.
void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: Window_Simulate(WindowEvent::FocusLost); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Window_Simulate(WindowEvent::FocusGained); break;
        case SDL_WINDOWEVENT_MINIMIZED: Window_Simulate(WindowEvent::Minimised); break;
        case SDL_WINDOWEVENT_RESTORED: Window_Simulate(WindowEvent::Restored); break;
        case SDL_WINDOWEVENT_MAXIMIZED: Window_Simulate(WindowEvent::Maximised); break;
        case SDL_WINDOWEVENT_HIDDEN: Window_Simulate(WindowEvent::Hidden); break;
        case SDL_WINDOWEVENT_SHOWN: Window_Simulate(WindowEvent::Shown); break;
        case SDL_WINDOWEVENT_CLOSE: Window_Simulate(WindowEvent::CloseRequest); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Window_Simulate(WindowEvent::Exposed); break;
        default: break;
    }
}

// SDL's text events are UTF-8; the game types Latin-1.
void ForwardText(const char* utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    // The lead byte gives the top bits and the number of bytes to follow, each of which adds six
    // bits. The bytes C3 A9 give 3, then 3 * 64 + 41 = 233, which is the Latin-1 e with an acute
    // accent.
    while (*p) {
        std::uint32_t cp = 0;
        int extra = 0;
        if (*p < 0x80) {
            cp = *p;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else {
            cp = *p & 0x07;
            extra = 3;
        }
        ++p;
        // Stops at the first byte that does not continue the character, so a sequence cut short
        // never steps over the closing zero.
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
        // Control characters, delete and whatever lies above Latin-1 are dropped: the euro sign,
        // code point 8364, sends nothing.
        if (cp >= 32 && cp <= 255 && cp != 127) Input_CharEvent(static_cast<int>(cp));
    }
}

// SDL counts the middle button as 2 and the right one as 3; the game has them the other way round.
// Further buttons give 0, which the event pump drops.
int GameButton(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

void ForwardMousePosition(int wx, int wy) {
    int lx, ly;
    WindowToLogical(wx, wy, lx, ly);
    Input_MouseMoveEvent(lx, ly);
}

// Sleeps to the deadline itself. Lateness does not add up: the next
// deadline is counted from this one, not from the wake-up.
void WaitUntil(double deadline_us) {
    // The time left is measured anew after each sleep. Sleeping does not move the virtual clock,
    // so on that clock this loop would not end; Pace returns before calling it.
    for (;;) {
        const std::int64_t left = static_cast<std::int64_t>(deadline_us) - Clock_Micros();
        if (left <= 0) return;
        std::this_thread::sleep_for(std::chrono::microseconds(left));
    }
}

// With a deadline of 100000 and a period of about 16667: at 95000 it sleeps 5000 and the next
// deadline is 116667. At 110000 it does not sleep, but the next deadline is still 116667, so the
// following frame makes up the delay. At 170000 it is more than four periods (66667) behind, so it
// starts again with a full period's sleep, to 186667.
void Pace() {
    if (!g_pacing || Clock_IsVirtual()) {
        g_next_flip_us = 0;
        return;
    }
    const double now = static_cast<double>(Clock_Micros());
    if (g_next_flip_us == 0 || now - g_next_flip_us > kFarBehindUs) {
        g_next_flip_us = now + kFramePeriodUs;
        WaitUntil(g_next_flip_us);
    } else if (now < g_next_flip_us) {
        WaitUntil(g_next_flip_us);
    }
    g_next_flip_us += kFramePeriodUs;
}

}  // namespace

// The smaller of the two ratios makes the picture fit both ways. An output of 1920 x 1080 gives
// 2.4 and 1.8, so the picture is 1440 x 1080 at x = 240, with bars left and right. An output
// without area gives a default ScreenRect.
ScreenRect Letterbox(int out_w, int out_h) {
    ScreenRect r;
    if (out_w <= 0 || out_h <= 0) return r;
    const double scale = std::min(static_cast<double>(out_w) / detail::kLogicalW,
                                  static_cast<double>(out_h) / detail::kLogicalH);
    r.w = std::max(1, static_cast<int>(std::lround(detail::kLogicalW * scale)));
    r.h = std::max(1, static_cast<int>(std::lround(detail::kLogicalH * scale)));
    r.x = (out_w - r.w) / 2;
    r.y = (out_h - r.h) / 2;
    return r;
}

void WindowToLogical(int wx, int wy, int win_w, int win_h, int& lx, int& ly) {
    const ScreenRect r = Letterbox(win_w, win_h);
    if (r.w <= 0 || r.h <= 0) {
        lx = wx;
        ly = wy;
        return;
    }
    // Rounded down rather than towards zero, so a point just outside the picture does not land on
    // its edge pixel. In a 1920 x 1080 window x = 960 gives (960 - 240) * 800 / 1440 = 400, while
    // x = 239 gives -0.56 and so -1. Nothing is clamped: over the bars the result lies outside the
    // logical screen.
    lx = static_cast<int>(std::floor((wx - r.x) * static_cast<double>(detail::kLogicalW) / r.w));
    ly = static_cast<int>(std::floor((wy - r.y) * static_cast<double>(detail::kLogicalH) / r.h));
}

namespace detail {

SDL_Renderer* Renderer() { return g_renderer; }
SDL_Window* Window() { return g_window; }
SDL_Texture* ScreenTarget() { return g_target; }
std::uint32_t RendererGeneration() { return g_generation; }

bool ReadScreenInto(int x, int y, PixelBuffer& out) {
    // Recorded calls may still wait to be drawn, so they are flushed before any pixel is read.
    Record_FlushForRead();
    if (!g_renderer || out.data.empty() || out.format != PixelFormat::BGRA32) return false;
    SDL_Rect want{x, y, out.width, out.height};
    const SDL_Rect screen{0, 0, kLogicalW, kLogicalH};
    SDL_Rect part;
    // What lies off the screen reads as nothing.
    if (!SDL_IntersectRect(&want, &screen, &part) || part.w != out.width || part.h != out.height)
        std::fill(out.data.begin(), out.data.end(), std::uint8_t{0});
    // A box wholly off the screen is still a success: the zeros filled in above are its answer.
    if (SDL_RectEmpty(&part)) return true;
    // Where the visible part begins inside the buffer. Reading 100 x 100 at (-20, 10) leaves a
    // part 80 wide from x = 0, so it is written 20 pixels, or 80 bytes, into each row and the left
    // 20 columns stay zero.
    std::uint8_t* dst = out.data.data() + static_cast<std::size_t>(part.y - y) * out.pitch +
                        static_cast<std::size_t>(part.x - x) * 4;
    if (OwnedScreen_Active()) {
        OwnedScreen_Read(part, dst, out.pitch);
        return true;
    }
    SDL_RenderReadPixels(g_renderer, &part, kTextureFormat, dst, out.pitch);
    return true;
}

PixelBuffer ReadScreen(int x, int y, int w, int h) {
    PixelBuffer out = PixelBuffer::Make(w, h, PixelFormat::BGRA32);
    // An empty buffer, not a black one, says that the screen could not be read; Display_CapturePng
    // tests for it.
    if (!ReadScreenInto(x, y, out)) return PixelBuffer{};
    return out;
}

}  // namespace detail

bool Display_Open(const DisplayMode& mode) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // What was recorded so far is finished while its renderer still exists, since a change of mode
    // may replace that renderer below.
    detail::Record_Flush();
    WindowLost();
#if defined(__linux__)
    prctl(PR_SET_TIMERSLACK, kTimerSlackNs, 0, 0, 0);  // the game thread's own
#endif
    g_mode = mode;
    const std::string title = detail::Latin1ToUtf8(mode.title);
    if (!g_window) {
        // Created hidden, so that size, position and full screen are settled before SDL_ShowWindow
        // lets it be seen.
        g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width,
                                    mode.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (!g_window) return false;
        SDL_SetWindowMinimumSize(g_window, 320, 240);
        g_flags = WindowFlags{};
    } else {
        SDL_SetWindowTitle(g_window, title.c_str());
    }
    // A new size or a switch to full screen keeps the renderer and its textures; only a change of
    // `opengl`, or having no renderer, builds one.
    if (!g_renderer || g_renderer_opengl != mode.opengl) {
        DestroyRenderer();
        // On failure the window is kept but no renderer is, so Display_IsOpen answers false and a
        // later Display_Open tries again.
        if (!CreateRenderer(mode.opengl)) return false;
    }
    if (mode.windowed) {
        // A full-screen or maximised window keeps the size which that state gives it, so both
        // states are left before the windowed size is set.
        SDL_SetWindowFullscreen(g_window, 0);
        if (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(g_window);
        SDL_SetWindowSize(g_window, mode.width, mode.height);
        SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(g_window);
    SDL_RaiseWindow(g_window);
    // Set by hand, because SDL's own events for this are seen only at the next Display_PumpEvents,
    // and the dummy driver sends none.
    g_flags.visible = true;
    g_flags.minimised = false;
    g_flags.maximised = false;
    // The time spent opening must not count as lateness, so pacing begins afresh.
    g_next_flip_us = 0;
    SDL_SetRenderTarget(g_renderer, g_target);
    detail::Draw_ApplyViewport();
    return true;
}

void Display_Close() {
    // The renderer goes first because it was made for this window.
    DestroyRenderer();
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
    g_icon_width = 0;
    g_flags = WindowFlags{};
}

bool Display_IsOpen() { return g_renderer != nullptr; }
const DisplayMode& Display_Mode() { return g_mode; }

void Display_SetIcon(const PixelBuffer& pixels) {
    if (!g_window || pixels.width <= 0 || pixels.height <= 0) return;
    PixelBuffer bgra = pixels.Converted(PixelFormat::BGRA32);
    // The surface borrows the pixels of `bgra` without copying them, so `bgra` must outlive it.
    // SDL_SetWindowIcon keeps a copy of its own, so both may go when this returns.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bgra.data.data(), bgra.width, bgra.height, 32, bgra.pitch,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(g_window, s);
    SDL_FreeSurface(s);
    g_icon_width = bgra.width;
}

int Display_IconWidth() { return g_window ? g_icon_width : 0; }

std::string Display_RendererName() {
    SDL_RendererInfo info;
    if (!g_renderer || SDL_GetRendererInfo(g_renderer, &info) != 0) return "none";
    return info.name;
}

namespace {
// The freed heap and the embedded files' pages read go back to the system.
void ReleaseFreedMemory() {
    Store_ReleasePages();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Pictures not drawn for a while let go of their pixels; then what they held
// is released, as it is every minute for the pages that streamed music reads.
void KeepMemoryDown() {
    // Counted in flips: 60 a second for 60 seconds. A flip in which pictures let go releases
    // memory at once and is not counted, because the test below stops before the increment.
    constexpr std::uint32_t kEveryMinute = 3600;
    static std::uint32_t frames = 0;
    detail::StillTurns_FrameDone();
    const bool let_go = Image_FrameDone();
    if (!let_go && ++frames % kEveryMinute != 0) return;
    ReleaseFreedMemory();
}
}  // namespace

// Decides whether to present, presents, tidies memory, then waits. A frame that is not presented
// still goes through the last two steps, so the game keeps its pace on a still picture.
// Record_FinishFrame is asked only when there is a renderer, draws are not discarded and still
// frames are skipped; with skipping off every frame is presented.
void Display_Flip() {
    // A frame the window already shows is not presented again.
    const bool present = g_renderer && !g_discard_draws && (!g_skip_still || detail::Record_FinishFrame());
    if (present) ++g_presents;
    if (present && detail::OwnedScreen_Active()) {
        detail::OwnedScreen_Present(g_window, detail::Record_ChangedSincePresent());
    } else if (present) {
        // The window must be the target before its size is asked: with a texture as target SDL
        // reports the texture's size, here the logical screen's, and the picture would not be
        // fitted to the window.
        SDL_SetRenderTarget(g_renderer, nullptr);
        int out_w = 0, out_h = 0;
        SDL_GetRendererOutputSize(g_renderer, &out_w, &out_h);
        const ScreenRect box = Letterbox(out_w, out_h);
        const SDL_Rect dst{box.x, box.y, box.w, box.h};
        // Only bars need clearing. When the box fills the output the copy covers every pixel, so
        // what the back buffer held before does not matter.
        if (dst.w != out_w || dst.h != out_h) {
            SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
            SDL_RenderClear(g_renderer);
        }
        SDL_RenderCopy(g_renderer, g_target, nullptr, &dst);
        SDL_RenderPresent(g_renderer);
        // The next frame draws into the logical screen again. SDL resets the viewport when the
        // target changes, so the game's own has to be applied after it.
        SDL_SetRenderTarget(g_renderer, g_target);
        detail::Draw_ApplyViewport();
    }
    // Comes after presenting, since the owned screen's branch above still asks what changed since
    // the last presentation.
    if (present) detail::Record_Presented();
    KeepMemoryDown();
    // In the time left before the next frame is due; pointless while nothing is drawn.
    if (!g_discard_draws && Image_DecodeAheadStep()) ReleaseFreedMemory();
    // Last, so the sleep takes only what drawing, presenting and decoding left of the period.
    Pace();
}

// The order counts: calls recorded under the old setting are flushed before it changes, and the
// first frame after the change is presented whole, because frames flipped while draws are
// discarded do not reach the window.
void Display_DiscardDraws(bool on) {
    detail::Record_Flush();
    WindowLost();
    g_discard_draws = on;
}

void Display_SkipStillFrames(bool on) {
    detail::Record_Flush();
    WindowLost();
    g_skip_still = on;
}
bool Display_SkipsStillFrames() { return g_skip_still; }
std::int64_t Display_Presents() { return g_presents; }

void Display_KeepFrameStarts(bool on) {
    detail::Record_Flush();
    detail::Record_KeepStarts(on);
}
std::int64_t Display_CallsNotRedrawn() { return detail::Record_CallsNotRedrawn(); }

void Display_RedrawChangedParts(bool on) {
    detail::Record_Flush();
    detail::Record_RedrawChangedParts(on);
}
std::int64_t Display_FramesRedrawnInParts() { return detail::Redraw_FramesInParts(); }
std::int64_t Display_PartRedrawsRefused() { return detail::Redraw_PartsRefused(); }

void Display_BeginHidden() { detail::Record_BeginHidden(); }
void Display_EndHidden() { detail::Record_EndHidden(); }
std::int64_t Display_ScreenCovers() { return detail::Record_ScreenCovers(); }
std::int64_t Display_HiddenMisses() { return detail::Record_HiddenMisses(); }
std::int64_t Display_CallsHidden() { return detail::Record_CallsHidden(); }

PixelBuffer Display_ReadWindow() { return detail::OwnedScreen_ReadWindow(g_window); }

namespace detail {
bool DrawsDiscarded() { return g_discard_draws; }
}  // namespace detail

void Display_SetPacing(bool on) {
    g_pacing = on;
    // A deadline left from before the switch would be out of date; zero makes Pace set a new one.
    g_next_flip_us = 0;
}

void Display_PumpEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Window_Simulate(WindowEvent::CloseRequest); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int vk = VirtualKeyFromScancode(e.key.keysym.scancode);
                // Keys for which the table has no virtual key are dropped, both press and release.
                if (!vk) break;
                // SDL reports a held key as further key-down events marked as repeats; they go
                // their own way, so one long press is not taken for many.
                if (e.type == SDL_KEYDOWN && e.key.repeat)
                    detail::Input_KeyRepeatEvent(vk);
                else
                    Input_KeyEvent(vk, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT: ForwardText(e.text.text); break;
            case SDL_MOUSEMOTION: ForwardMousePosition(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = GameButton(e.button.button);
                if (!button) break;
                // The position is sent before the button, so the click counts where it happened
                // even if no motion event came first.
                ForwardMousePosition(e.button.x, e.button.y);
                Input_MouseButtonEvent(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int steps = e.wheel.y;
                // With reversed scrolling SDL marks the event as flipped; turning the sign gives
                // the game one direction for both settings. A purely sideways movement has y = 0
                // and sends nothing.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                if (steps) Input_WheelEvent(steps);
                break;
            }
            default: break;
        }
    }
}

bool Window_Suspended() { return !g_flags.focus || g_flags.minimised; }
bool Window_Minimised() { return g_flags.minimised; }
bool Window_Maximised() { return g_flags.maximised; }
bool Window_Visible() { return g_flags.visible; }
bool Window_CloseRequested() { return g_flags.close; }
void Window_ClearCloseRequest() { g_flags.close = false; }

// With a window manager the flag does not change here but when SDL's event arrives through
// Display_PumpEvents, so Window_Minimised may still answer false right after this call.
// Window_Restore works the same way.
void Window_Minimise() {
    if (g_window) SDL_MinimizeWindow(g_window);
    // The dummy driver has no window manager to answer.
    if (Platform_IsHeadless()) Window_Simulate(WindowEvent::Minimised);
}

void Window_Restore() {
    if (g_window) SDL_RestoreWindow(g_window);
    if (Platform_IsHeadless()) Window_Simulate(WindowEvent::Restored);
}

// Minimised and maximised exclude each other, and Restored clears both. The close request is only
// ever set here; Window_ClearCloseRequest or closing the display takes it back. Focus and close
// events leave the window's picture alone, so they do not force a frame to be presented.
void Window_Simulate(WindowEvent e) {
    switch (e) {
        case WindowEvent::FocusLost: g_flags.focus = false; break;
        case WindowEvent::FocusGained: g_flags.focus = true; break;
        case WindowEvent::Minimised:
            g_flags.minimised = true;
            g_flags.maximised = false;
            break;
        case WindowEvent::Restored:
            g_flags.minimised = false;
            g_flags.maximised = false;
            break;
        case WindowEvent::Maximised:
            g_flags.maximised = true;
            g_flags.minimised = false;
            break;
        case WindowEvent::Hidden: g_flags.visible = false; break;
        case WindowEvent::Shown: g_flags.visible = true; break;
        case WindowEvent::CloseRequest: g_flags.close = true; break;
        case WindowEvent::Exposed: break;
    }
    // Whatever the window showed may be gone.
    if (e != WindowEvent::FocusLost && e != WindowEvent::FocusGained && e != WindowEvent::CloseRequest)
        WindowLost();
}

void Desktop_GetSize(int& w, int& h) {
    // Filled in first, so each early return and a failed query below still leave a usable answer.
    w = g_desktop_w;
    h = g_desktop_h;
    if (Platform_IsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_DisplayMode dm;
    // SDL gives a negative index when it cannot tell the window's display; the first display is
    // used then, as it is without a window.
    const int index = g_window ? std::max(0, SDL_GetWindowDisplayIndex(g_window)) : 0;
    if (SDL_GetDesktopDisplayMode(index, &dm) == 0) {
        w = dm.w;
        h = dm.h;
    }
}

void Desktop_Override(int w, int h) {
    g_desktop_w = w;
    g_desktop_h = h;
}

bool Display_CapturePng(const std::string& path) {
    PixelBuffer shot = detail::ReadScreen(0, 0, detail::kLogicalW, detail::kLogicalH);
    if (shot.data.empty()) return false;
    // The screen's alpha carries no meaning, so the fourth byte of each BGRA pixel is made opaque;
    // otherwise the picture file could show as see-through.
    for (std::size_t i = 3; i < shot.data.size(); i += 4) shot.data[i] = 255;
    const std::vector<std::uint8_t> png = EncodePng(shot);
    return !png.empty() && File_WriteAtomic(path, png.data(), png.size());
}

}  // namespace plat
