// Per-frame mouse edges from the platform's polled button states.
#include <cstdlib>

#include "core/mouse_state.h"
#include "platform/clock.h"
#include "platform/input.h"

int MouseX = 0, MouseY = 0, MousePrevX = 0, MousePrevY = 0, MouseDX = 0, MouseDY = 0, MouseMoved = 0;
int MouseDown1 = 0, MouseDown2 = 0, MouseDown3 = 0;
int MouseDownPrev1 = 0, MouseDownPrev2 = 0, MouseDownPrev3 = 0;
int MouseHit1 = 0, MouseHit2 = 0, MouseHit3 = 0;
int MouseUp1 = 0, MouseUp2 = 0, MouseUp3 = 0;
int MouseDoubleClick = 0;
int MouseLastUpTime = 0;

namespace {

constexpr int kDoubleClickMs = 300;
// A second release this far from the first is a new click, not a double click.
constexpr int kDoubleClickSlop = 6;

int g_last_up_x = 0;
int g_last_up_y = 0;
// Without this flag, the zero time and position would pass for an earlier release near the
// top-left corner.
bool g_have_last_up = false;

struct ButtonState {
    int* down;
    int* prev;
    int* hit;
    int* up;
};

const ButtonState kButtons[3] = {
    {&MouseDown1, &MouseDownPrev1, &MouseHit1, &MouseUp1},
    {&MouseDown2, &MouseDownPrev2, &MouseHit2, &MouseUp2},
    {&MouseDown3, &MouseDownPrev3, &MouseHit3, &MouseUp3},
};

}  // namespace

void Input_Update() {
    MousePrevX = MouseX;
    MousePrevY = MouseY;
    MouseX = plat::MouseXPos();
    MouseY = plat::MouseYPos();
    MouseMoved = (MouseX != MousePrevX || MouseY != MousePrevY) ? 1 : 0;
    MouseDX = MouseX - MousePrevX;
    MouseDY = MouseY - MousePrevY;

    for (int b = 0; b < 3; ++b) {
        // The old down value must move to prev before the new one is polled, as both edges compare
        // the two. Held then released gives prev 1 and down 0, so up is 1 for one pass.
        const ButtonState& s = kButtons[b];
        *s.prev = *s.down;
        *s.down = plat::MouseHeld(b + 1) ? 1 : 0;
        *s.hit = (*s.down && !*s.prev) ? 1 : 0;
        *s.up = (!*s.down && *s.prev) ? 1 : 0;
    }

    // Only a release of button 1 updates MouseDoubleClick here, so a 1 stays set on later passes
    // until the next release, a reset or a reader that clears it.
    if (MouseUp1) {
        int now = plat::Millisecs();
        bool near = g_have_last_up && std::abs(MouseX - g_last_up_x) <= kDoubleClickSlop &&
                    std::abs(MouseY - g_last_up_y) <= kDoubleClickSlop;
        // Releases at 1000 and 1250 ms, 4 pixels apart, make a double click; exactly 300 ms apart
        // they do not.
        MouseDoubleClick = (g_have_last_up && now - MouseLastUpTime < kDoubleClickMs && near) ? 1 : 0;
        MouseLastUpTime = now;
        g_last_up_x = MouseX;
        g_last_up_y = MouseY;
        g_have_last_up = true;
    }
}

// The position is kept. A button held through the reset has prev 0 at the next Input_Update and so
// reads as a new hit.
void Input_Reset() {
    MouseMoved = 0;
    for (const ButtonState& s : kButtons) *s.down = *s.prev = *s.hit = *s.up = 0;
    MouseDoubleClick = 0;
    MouseLastUpTime = 0;
    g_have_last_up = false;
}
