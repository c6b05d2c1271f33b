// Weak stand-ins so the interface tests link and run on their own.
#include "ui_fakes.h"

#include <deque>
#include <map>
#include <string_view>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/store.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"
#include "ui/menu_slide.h"
#include "ui/msgbox.h"
#include "ui/box_actions.h"
#include "ui/ui_text.h"

// Gives interface tests blank images, a mouse state they can set and logs they can read back. A
// test starts from ResetUi, places the pointer with MouseAt, runs the interface and then inspects
// TextLog, which the weak text helpers at the bottom fill. Both logs are function-local statics
// shared by the whole run, so entries stay until the next ResetUi.
#define WEAK __attribute__((weak))

namespace ui_fakes {

plat::ImageRef FakeImage(int w, int h) { return plat::Image_Create(w, h, 1, plat::kImgDefault); }

void ProvideImage(const std::string& name, int w, int h) {
    // The store keeps a pointer to the bytes: they live as long as the run.
    static std::deque<std::vector<std::uint8_t>> files;
    // A deque does not move its existing elements on push_back, so byte pointers registered by
    // earlier calls stay valid; a vector of files could relocate them.
    files.push_back(plat::EncodePng(plat::PixelBuffer::Make(w, h)));
    plat::Store_Register(name, files.back().data(), files.back().size());
}

std::vector<std::string>& FlowLog() {
    static std::vector<std::string> log;
    return log;
}

std::vector<DrawnText>& TextLog() {
    static std::vector<DrawnText> log;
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
    BoxActions = BoxActionsT();
    MenuSlideType = 0;
    MenuSlideOnFrame = Null;
    MenuSlideOnDone = Null;
    GamePaused = 0;
    QuitRequested = 0;
    TextLog().clear();
    FlowLog().clear();
    // Parks the pointer at negative coordinates, away from controls laid out from the origin, and
    // clears every button edge through MouseAt.
    MouseAt(-100, -100);
    FrameMs = 16.0f;
    FrameSec = 0.016f;
}

}  // namespace ui_fakes

// The text helpers, recorded instead of drawn so tests can read what a box shows.
WEAK void DrawTextCentered(std::string_view text, int x, int y) {
    ui_fakes::TextLog().push_back({std::string(text), x, y});
}
WEAK int DrawTextWrapped(std::string_view text, int x, int y, int, int measure_only, int) {
    // A measuring pass leaves no log entry, so text that is measured and then drawn is recorded
    // once.
    if (!measure_only) ui_fakes::TextLog().push_back({std::string(text), x, y});
    return 0;
}
WEAK int FitFont(std::string_view, int font, int, int) { return font; }
WEAK std::string FormatTime(int s) {
    std::string out;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // The hour part appears only from 3600 seconds up: 3725 gives "1:02:05", while 65 gives
    // "01:05".
    if (s / 3600 > 0) out = std::to_string(s / 3600) + ":", s %= 3600;
    out += two(s / 60) + ":" + two(s % 60);
    return out;
}
