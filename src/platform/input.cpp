// Polled keyboard and mouse. Events (real ones from the display's pump, or
// scripted ones from tests) update held states, hit counters and the typed
// character queue; the game reads them whenever it likes.
#include <algorithm>
#include <array>
#include <deque>

#include "platform/input.h"
#include "platform/letterbox.h"
#include "platform/sdl_context.h"

namespace plat {
namespace {

constexpr int kKeys = 256;
std::array<bool, kKeys> g_held{};
// What the keyboard itself holds: a flush forgets the game's held states, not the keys under the fingers.
std::array<bool, kKeys> g_on_keyboard{};
std::array<int, kKeys> g_hits{};
std::deque<int> g_chars;
constexpr std::size_t kMaxQueuedChars = 64;

constexpr int kButtons = 4;  // 1 left, 2 right, 3 middle
std::array<bool, kButtons> g_button_held{};
std::array<int, kButtons> g_button_hits{};
// A press and its release between two reads (a quick tap on a touchpad)
// would never be seen held, and the game's click edges come from the held
// state: the release waits until the press has been read once.
std::array<bool, kButtons> g_press_unread{}, g_release_waits{};
int g_mouse_x = 0, g_mouse_y = 0, g_wheel = 0;

struct ScancodeKey {
    int scancode;
    int vk;
};

// Physical keys (USB usage codes, as SDL numbers them) to Windows
// virtual-key codes; the punctuation keys take the codes of a US layout.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 222}, {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_LCTRL, 162}, {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_RALT, 165}, {SDL_SCANCODE_RGUI, 92},
};

// Runs of keys whose codes rise together.
struct ScancodeRun {
    int first_scancode;
    int last_scancode;
    int first_vk;
};
constexpr ScancodeRun kScancodeRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F24, 124},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},
};

// Left/right keys and the generic code that is held while either side is.
struct SidedKey {
    int generic, left, right;
};
constexpr SidedKey kSidedKeys[] = {{vk::kShift, vk::kLShift, vk::kRShift},
                                   {vk::kControl, vk::kLControl, vk::kRControl},
                                   {vk::kMenu, vk::kLMenu, vk::kRMenu}};

const SidedKey* SidedOfGeneric(int code) {
    for (const auto& s : kSidedKeys)
        if (s.generic == code) return &s;
    return nullptr;
}
int GenericOfSide(int code) {
    for (const auto& s : kSidedKeys)
        if (s.left == code || s.right == code) return s.generic;
    return 0;
}

// Keys that type a control character, as a Windows character message does.
int ControlCharOf(int code) {
    switch (code) {
        case vk::kBack: return 8;
        case vk::kTab: return 9;
        case vk::kReturn: return 13;
        case vk::kEscape: return 27;
        default: return 0;
    }
}

void QueueChar(int c) {
    if (g_chars.size() < kMaxQueuedChars) g_chars.push_back(c);
}

bool ValidKey(int code) { return code > 0 && code < kKeys; }
bool ValidButton(int b) { return b >= 1 && b < kButtons; }

}  // namespace

int VirtualKeyFromScancode(int scancode) {
    for (const auto& k : kScancodeKeys)
        if (k.scancode == scancode) return k.vk;
    for (const auto& r : kScancodeRuns)
        if (scancode >= r.first_scancode && scancode <= r.last_scancode) return r.first_vk + scancode - r.first_scancode;
    return 0;
}

bool KeyDown(int code) {
    if (const SidedKey* s = SidedOfGeneric(code)) return g_held[s->left] || g_held[s->right];
    return ValidKey(code) && g_held[code];
}

bool KeyHeldOnKeyboard(int code) {
    if (const SidedKey* s = SidedOfGeneric(code)) return g_on_keyboard[s->left] || g_on_keyboard[s->right];
    return ValidKey(code) && g_on_keyboard[code];
}

int KeyHit(int code) {
    if (!ValidKey(code)) return 0;
    const int n = g_hits[code];
    g_hits[code] = 0;
    return n;
}

int GetChar() {
    if (g_chars.empty()) return 0;
    const int c = g_chars.front();
    g_chars.pop_front();
    return c;
}

void FlushKeys() {
    g_held.fill(false);
    g_hits.fill(0);
    g_chars.clear();
}

int MouseXPos() { return g_mouse_x; }
int MouseYPos() { return g_mouse_y; }
bool MouseHeld(int button) {
    if (!ValidButton(button)) return false;
    const bool held = g_button_held[button];
    g_press_unread[button] = false;
    if (g_release_waits[button]) g_button_held[button] = g_release_waits[button] = false;
    return held;
}

int MouseHitCount(int button) {
    if (!ValidButton(button)) return 0;
    const int n = g_button_hits[button];
    g_button_hits[button] = 0;
    return n;
}

int MouseWheel() {
    const int n = g_wheel;
    g_wheel = 0;
    return n;
}

void FlushMouse() {
    g_button_held.fill(false);
    g_button_hits.fill(0);
    g_press_unread.fill(false);
    g_release_waits.fill(false);
    g_wheel = 0;
}

void MoveMouse(int x, int y) {
    Input_MouseMoveEvent(x, y);
    SDL_Window* window = detail::Renderer() ? detail::Window() : nullptr;
    if (!window) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const ScreenRect box = Letterbox(ww, wh);
    if (box.w <= 0 || box.h <= 0) return;
    SDL_WarpMouseInWindow(window, box.x + x * box.w / detail::kLogicalW, box.y + y * box.h / detail::kLogicalH);
}

void Input_KeyEvent(int code, bool down) {
    // A generic modifier code stands for its left key.
    if (const SidedKey* s = SidedOfGeneric(code)) code = s->left;
    if (!ValidKey(code)) return;
    g_on_keyboard[code] = down;
    if (down) {
        if (g_held[code]) {  // already down: a repeat, not a new press
            detail::Input_KeyRepeatEvent(code);
            return;
        }
        g_held[code] = true;
        ++g_hits[code];
        if (const int generic = GenericOfSide(code)) ++g_hits[generic];
        if (const int c = ControlCharOf(code)) QueueChar(c);
    } else {
        g_held[code] = false;
    }
}

void Input_CharEvent(int latin1) {
    if (latin1 > 0 && latin1 <= 255) QueueChar(latin1);
}

void Input_MouseMoveEvent(int x, int y) {
    g_mouse_x = x;
    g_mouse_y = y;
}

void Input_MouseButtonEvent(int button, bool down) {
    if (!ValidButton(button)) return;
    if (down) {
        // A second down with no up between (a script's) is no new press.
        if (!g_button_held[button] || g_release_waits[button]) {
            ++g_button_hits[button];
            g_press_unread[button] = true;
        }
        g_button_held[button] = true;
        g_release_waits[button] = false;
    } else if (g_press_unread[button]) {
        g_release_waits[button] = true;
    } else {
        g_button_held[button] = false;
    }
}

void Input_WheelEvent(int steps) { g_wheel += steps; }

namespace detail {
void Input_KeyRepeatEvent(int code) {
    if (const int c = ControlCharOf(code)) QueueChar(c);
}
}  // namespace detail

}  // namespace plat
