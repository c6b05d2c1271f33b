// Panel slide motion; both axes cover their distance in the same time.
#include "ui/menu_slide.h"

#include <cmath>

#include "core/frame_timer.h"
#include "ui/gui_dlg.h"

float MenuSlideX = 0, MenuSlideY = 0;
int MenuSlideXEnd = 0, MenuSlideYEnd = 0;
float MenuSlideXSpeed = 0, MenuSlideYSpeed = 0;
int MenuSlideType = kSlideIdle;
DlgFn MenuSlideOnFrame = Null;
SlideDoneFn MenuSlideOnDone = Null;

namespace {
unsigned g_slide_starts = 0;
}  // namespace

void MenuSlide_Start(int x, int y, float speed, int type, DlgFn on_frame, SlideDoneFn on_done) {
    MenuSlideX = static_cast<float>(x);
    MenuSlideXEnd = x;
    MenuSlideY = static_cast<float>(y);
    MenuSlideYEnd = y;
    MenuSlideXSpeed = speed;
    // A slide along the second axis only has no first-axis distance to match.
    MenuSlideYSpeed = (x != 0) ? speed * std::fabs(static_cast<float>(y)) / std::fabs(static_cast<float>(x)) : speed;
    if (type == kSlideIn) {
        MenuSlideYSpeed = -MenuSlideYSpeed;
    } else if (type == kSlideOut) {
        MenuSlideXSpeed = -MenuSlideXSpeed;
        MenuSlideX = 0;
        MenuSlideY = 0;
    }
    MenuSlideType = type;
    ++g_slide_starts;
    MenuSlideOnFrame = on_frame;
    MenuSlideOnDone = on_done;
    Dlg_UI();
}

void MenuSlide_Update() {
    if (MenuSlideType == kSlideIdle) return;
    MenuSlideX += MenuSlideXSpeed * FrameSec;
    MenuSlideY += MenuSlideYSpeed * FrameSec;
    int arrived = 0;
    if (MenuSlideType == kSlideIn) {
        if (MenuSlideX >= 0) { MenuSlideX = 0; ++arrived; }
        if (MenuSlideY <= 0) { MenuSlideY = 0; ++arrived; }
    } else {
        if (MenuSlideX <= MenuSlideXEnd) { MenuSlideX = static_cast<float>(MenuSlideXEnd); ++arrived; }
        if (MenuSlideY >= MenuSlideYEnd) { MenuSlideY = static_cast<float>(MenuSlideYEnd); ++arrived; }
    }
    if (MenuSlideOnFrame != Null) MenuSlideOnFrame();
    if (arrived != 2) return;
    const int ended = MenuSlideType;
    const unsigned starts = g_slide_starts;
    MenuSlideType = (MenuSlideOnDone != Null) ? MenuSlideOnDone() : kSlideIdle;
    // Turned round without a new start: the panel sits at the new slide's
    // starting point but still carries the old direction, so reverse it.
    if (starts == g_slide_starts && MenuSlideType != kSlideIdle && MenuSlideType != ended) {
        MenuSlideXSpeed = -MenuSlideXSpeed;
        MenuSlideYSpeed = -MenuSlideYSpeed;
    }
}
