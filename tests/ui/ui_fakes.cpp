// Weak stand-ins so the interface tests link and run on their own.
#include "ui_fakes.h"

#include <deque>
#include <map>
#include <string_view>

#include "app/frame_timer.h"
#include "app/game_state.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/store.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"
#include "ui/menu_slide.h"
#include "ui/msgbox.h"
#include "ui/ui_hooks.h"
#include "ui/ui_links.h"

#define WEAK __attribute__((weak))

namespace {
struct FakeSize {
    int w, h;
};
std::map<const plat::Image*, FakeSize>& Sizes() {
    static std::map<const plat::Image*, FakeSize> sizes;
    return sizes;
}

struct InputModel {
    std::map<int, int> key_hits;
    std::map<int, bool> key_held;
    std::deque<int> chars;
    int mouse_hits[4] = {};
    bool mouse_held[4] = {};
    int mx = 0, my = 0;
} g_input;
}  // namespace

namespace ui_fakes {

plat::ImageRef FakeImage(int w, int h) {
    // Aliasing pointer with no owner: a unique address that is never freed.
    static std::deque<char> cells;
    cells.emplace_back();
    auto* address = reinterpret_cast<plat::Image*>(&cells.back());
    Sizes()[address] = {w, h};
    return plat::ImageRef(std::shared_ptr<void>(), address);
}

std::map<std::string, plat::ImageRef>& Provided() {
    static std::map<std::string, plat::ImageRef> provided;
    return provided;
}

void ProvideImage(const std::string& name, int w, int h) { Provided()[plat::Store_NormaliseName(name)] = FakeImage(w, h); }

plat::ImageRef FindProvided(const std::string& name) {
    auto it = Provided().find(plat::Store_NormaliseName(name));
    return it == Provided().end() ? nullptr : it->second;
}

std::vector<std::string>& FlowLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<DrawnText>& TextLog() {
    static std::vector<DrawnText> log;
    return log;
}

std::vector<const plat::Image*>& ImageLog() {
    static std::vector<const plat::Image*> log;
    return log;
}

void MouseAt(int x, int y) {
    MouseX = x;
    MouseY = y;
    MouseDX = MouseDY = 0;
    MouseMoved = 0;
    MouseHit1 = MouseUp1 = MouseHit2 = MouseUp2 = MouseHit3 = MouseUp3 = 0;
    MouseDoubleClick = 0;
}

void ResetUi() {
    plat::FlushKeys();
    plat::FlushMouse();
    while (plat::GetChar() != 0) {}
    Dlg_CloseAll();
    MsgBox_ClearButtons();
    GUITooltip::Reset();
    UiLinks = UiHooks();
    MenuSlideType = 0;
    MenuSlideOnFrame = Null;
    MenuSlideOnDone = Null;
    GamePaused = 0;
    QuitRequested = 0;
    TextLog().clear();
    FlowLog().clear();
    ImageLog().clear();
    Provided().clear();
    MouseAt(-100, -100);
    FrameMs = 16.0f;
    FrameSec = 0.016f;
}

}  // namespace ui_fakes

// Application frame.
WEAK int GamePaused = 0;
WEAK int QuitRequested = 0;
WEAK int GameState = -1;
WEAK int SetGameState(int state) {
    ui_fakes::FlowLog().push_back("state " + std::to_string(state));
    GameState = state;
    return 0;
}
WEAK std::string MbBtnTexts[26];
WEAK std::string MbTxtTexts[21];
WEAK std::string MbTitleTexts[13];
WEAK std::string CastleNameTexts[7];
WEAK std::string MB_CASTLE_COMPLETED_TXT1, MB_CASTLE_COMPLETED_TXT2;
WEAK std::string MB_CASTLES_COMPLETED_TXT1, MB_CASTLES_COMPLETED_TXT2;
WEAK std::string ResourcesDir;
WEAK std::string LocalDir;

WEAK void DrawTextCentered(std::string_view text, int x, int y) {
    ui_fakes::TextLog().push_back({std::string(text), x, y});
}
WEAK int DrawTextWrapped(std::string_view text, int x, int y, int, int measure_only, int) {
    if (!measure_only) ui_fakes::TextLog().push_back({std::string(text), x, y});
    return 0;
}
WEAK int FitFont(std::string_view, int font, int, int) { return font; }
WEAK std::string FormatTime(int s) {
    std::string out;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (s / 3600 > 0) out = std::to_string(s / 3600) + ":", s %= 3600;
    out += two(s / 60) + ":" + two(s % 60);
    return out;
}

namespace plat {

// Input.
WEAK bool KeyDown(int vk) { return g_input.key_held[vk]; }
WEAK int KeyHit(int vk) {
    int n = g_input.key_hits[vk];
    g_input.key_hits[vk] = 0;
    return n;
}
WEAK int GetChar() {
    if (g_input.chars.empty()) return 0;
    int c = g_input.chars.front();
    g_input.chars.pop_front();
    return c;
}
WEAK void FlushKeys() {
    g_input.key_hits.clear();
    g_input.key_held.clear();
    g_input.chars.clear();
}
WEAK int MouseXPos() { return g_input.mx; }
WEAK int MouseYPos() { return g_input.my; }
WEAK bool MouseHeld(int b) { return b >= 1 && b <= 3 && g_input.mouse_held[b]; }
WEAK int MouseHitCount(int b) {
    if (b < 1 || b > 3) return 0;
    int n = g_input.mouse_hits[b];
    g_input.mouse_hits[b] = 0;
    return n;
}
WEAK int MouseWheel() { return 0; }
WEAK void FlushMouse() {
    for (int b = 0; b < 4; ++b) g_input.mouse_hits[b] = 0, g_input.mouse_held[b] = false;
}
WEAK void MoveMouse(int x, int y) { g_input.mx = x, g_input.my = y; }
WEAK void Input_KeyEvent(int vk, bool down) {
    if (down && !g_input.key_held[vk]) ++g_input.key_hits[vk];
    g_input.key_held[vk] = down;
}
WEAK void Input_CharEvent(int c) { g_input.chars.push_back(c); }
WEAK void Input_MouseMoveEvent(int x, int y) { MoveMouse(x, y); }
WEAK void Input_MouseButtonEvent(int b, bool down) {
    if (b < 1 || b > 3) return;
    if (down && !g_input.mouse_held[b]) ++g_input.mouse_hits[b];
    g_input.mouse_held[b] = down;
}

// Drawing: state is kept, nothing is rendered.
namespace {
int g_r = 255, g_g = 255, g_b = 255;
FontRef g_font;
}  // namespace
WEAK void SetColor(int r, int g, int b) { g_r = r, g_g = g, g_b = b; }
WEAK void GetColor(int& r, int& g, int& b) { r = g_r, g = g_g, b = g_b; }
WEAK void SetAlpha(float) {}
WEAK void SetBlend(int) {}
WEAK void SetScale(float, float) {}
WEAK void SetRotation(float) {}
WEAK void DrawImage(Image* img, float, float, int) { ui_fakes::ImageLog().push_back(img); }
WEAK void DrawRect(float, float, float, float, bool) {}
WEAK void DrawText(std::string_view text, float x, float y, bool, bool) {
    ui_fakes::TextLog().push_back({std::string(text), static_cast<int>(x), static_cast<int>(y)});
}
WEAK void SetFont(const FontRef& font) { g_font = font; }
WEAK const FontRef& GetFont() { return g_font; }
WEAK int TextHeight() { return 12; }
WEAK int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 6; }
WEAK FontRef Font_Load(Bytes, int, int) { return nullptr; }
WEAK int Font::PixelSize() const { return 0; }

// Images: only sizes, for FakeImage.
WEAK int Image::Width() const {
    auto it = Sizes().find(this);
    return it == Sizes().end() ? 0 : it->second.w;
}
WEAK int Image::Height() const {
    auto it = Sizes().find(this);
    return it == Sizes().end() ? 0 : it->second.h;
}
WEAK ImageRef Image_Load(const std::string& path, int) { return ui_fakes::FindProvided(path); }
WEAK ImageRef Image_LoadAnim(const std::string& path, int, int, int, int, int) { return ui_fakes::FindProvided(path); }

}  // namespace plat
