// One frame of a busy screen: 30 captioned buttons under a modal box with two
// buttons, input walk and draw pass on the software renderer (dummy video),
// drawn at each call, alone and with the present that ends the frame.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/mouse_state.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/system.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"

// Stand-ins until the text table and text helpers are linked; the real ones take over.
#define WEAK __attribute__((weak))
WEAK std::string MbBtnTexts[26], MbTxtTexts[21], MbTitleTexts[13], CastleNameTexts[7];
WEAK std::string MB_CASTLE_COMPLETED_TXT1, MB_CASTLE_COMPLETED_TXT2, MB_CASTLES_COMPLETED_TXT1,
    MB_CASTLES_COMPLETED_TXT2, ResourcesDir, LocalDir;
WEAK std::string FormatTime(int s) { return std::to_string(s); }
WEAK void DrawTextCentered(std::string_view text, int x, int y) {
    plat::DrawText(text, static_cast<float>(x), static_cast<float>(y), true, true);
}
// Ignores the wrapping arguments: the text goes out as a single line, and the height returned is
// that of one line.
WEAK int DrawTextWrapped(std::string_view text, int x, int y, int, int, int) {
    plat::DrawText(text, static_cast<float>(x), static_cast<float>(y));
    return plat::TextHeight();
}
WEAK int FitFont(std::string_view, int font, int, int) { return font; }

namespace {

// The 30 buttons under the box. They are not on the dialog stack, so ScreenFrame has to update and
// draw them itself.
std::vector<GUIBtnRef> g_screen;

plat::ImageRef Solid(int w, int h, std::uint32_t argb) {
    plat::PixelBuffer px = plat::PixelBuffer::Make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.WritePixel(x, y, argb);
    return plat::Image_FromPixels(px, plat::kImgDefault);
}

void ScreenFrame() {
    for (const GUIBtnRef& b : g_screen) b->Update();
    for (const GUIBtnRef& b : g_screen) b->Draw();
}

void BM_FullStackFrame(benchmark::State& state) {
    // The last argument 0 keeps a driver already set in the environment. Both must be set before
    // Platform_Init to have an effect.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!plat::Platform_Init() || !plat::Display_Open(plat::DisplayMode{})) {
        state.SkipWithError("no display");
        return;
    }
    // With pacing on, a present could wait for its frame time, and the wait would be measured
    // instead of the work.
    plat::Display_SetPacing(false);
    BenchGame_DrawAtOnce();
    plat::SetFont(plat::Font_Default());
    // Button sets are numbered from 1, hence the inclusive bound; the screen's own buttons below
    // use set 8.
    for (int n = 1; n <= kDlgBtnSets; ++n)
        DlgBtnImgs[n] = {Solid(100, 30, 0xff806040), Solid(100, 30, 0xffa08050), Solid(100, 30, 0xff604020)};
    DlgFrame2Btn = Solid(426, 300, 0xffd0c0a0);
    for (int i = 0; i < 30; ++i) {
        // Six buttons to a row: button 13 is in column 1, row 2, at x = 20 + 130 = 150 and y = 40
        // + 200 = 240.
        g_screen.push_back(GUIBtn::Std1_Create(i, 20 + (i % 6) * 130, 40 + (i / 6) * 100, Null, DlgBtnImgs[8].img_default,
                                               DlgBtnImgs[8].img_hovered, DlgBtnImgs[8].img_pressed,
                                               "Button " + std::to_string(i), 0));
        g_screen.back()->caption_font = plat::Font_Default();
    }
    MbBtnTexts[0] = "Yes";
    MbBtnTexts[1] = "No";
    MsgBox_ConfirmNewGame_Open();
    int frame = 0;
    BenchGame_Frames(state, [&frame] {
        // The pointer sweeps x from 100 to 699 and y from 100 to 499, so the hovered button keeps
        // changing: frame 100 puts it at 200, 400.
        MouseX = 100 + (frame * 7) % 600;
        MouseY = 100 + (frame * 3) % 400;
        MouseMoved = 1;
        // The box takes input before the screen's buttons do, and is drawn after them so that it
        // lies on top.
        Dlg_UI();
        ScreenFrame();
        Dlg_Draw();
        ++frame;
    });
    // The function runs again for other arguments, and buttons left here would add to the next
    // run's 30.
    g_screen.clear();
    Dlg_CloseAll();
    plat::Display_Close();
}
BENCHMARK(BM_FullStackFrame)->Apply(BenchGame_PresentArgs);

}  // namespace
