/*
 * Chooses the video driver, opens the display and switches between windowed and full screen,
 * passing the choices through shared globals. Graphics_Init reads UseOpenGL and WindowedMode when
 * it runs, so the arguments must be read before it for their driver to count. Switching modes goes
 * through the same opening code again, which sets the screen size, centre and viewport afresh.
 */
#include "display_setup.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/screen.h"
#include "settings_link.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/store.h"

std::string EditionTitle = "Orvelanda";

// The last argument naming a driver wins: "video=DX" followed by "video=OGL" leaves UseOpenGL at
// 1. With neither name found it keeps its earlier value.
void VideoDriver_FromArgs(const std::vector<std::string>& args) {
    static const std::string kKey = "video=";
    for (const std::string& arg : args) {
        auto at = arg.find(kKey);
        if (at == std::string::npos) continue;
        std::string driver = arg.substr(at + kKey.size());
        // DX is tested first: "DXOGL" picks the default driver.
        if (driver.find("DX") != std::string::npos) {
            Log("DX driver set");
            UseOpenGL = 0;
        } else if (driver.find("OGL") != std::string::npos) {
            Log("OpenGL driver set");
            UseOpenGL = 1;
        }
    }
}

namespace {

// The generator draws the icon at several sizes; the window takes the one a
// title bar and a task switcher show best.
void Window_SetIcon() {
    // The icon is optional: a missing or undecodable picture is only logged.
    auto bytes = plat::Store_Find(kWindowIconName);
    auto pixels = bytes ? plat::DecodeImage(*bytes) : std::nullopt;
    if (!pixels) {
        Log("Graphics_Init: no window icon");
        return;
    }
    plat::Display_SetIcon(*pixels);
}

}  // namespace

void Desktop_GetSize() { plat::Desktop_GetSize(DesktopW, DesktopH); }

void Graphics_Init() {
    ScreenW = 800;
    ScreenH = 600;
    ScreenDepth = WindowedMode ? 0 : 32;
    ScreenHertz = 60;

    plat::DisplayMode mode;
    mode.width = ScreenW;
    mode.height = ScreenH;
    mode.windowed = WindowedMode != 0;
    mode.opengl = UseOpenGL != 0;
    mode.title = EditionTitle;
    // A failed opening is logged, not thrown, and the steps below still run.
    if (!plat::Display_Open(mode)) Log("Graphics_Init: could not open the display");
    else Window_SetIcon();

    ScreenCX = static_cast<int>(ScreenW * 0.5);
    ScreenCY = static_cast<int>(ScreenH * 0.5);
    plat::SetClsColor(0, 0, 0);
    ScreenViewPort = activeViewPort{0, 0, ScreenW, ScreenH};
    plat::Window_Restore();
}

int ToggleWindowed() {
    // Flipped first, because both the stored setting and the reopened display take the new value.
    WindowedMode = WindowedMode ? 0 : 1;
    Settings_StoreWindowedMode(WindowedMode);
    Graphics_Init();
    return 0;
}
