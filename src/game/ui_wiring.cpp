// The interface's part of the main loop and start-up.
#include "game/ui_wiring.h"

#include "core/font_table.h"
#include "game/main_loop.h"
#include "game/startup_steps.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"

void Ui_WireIntoLoop() {
    Loop.tooltip_reset = GUITooltip::Reset;
    Loop.dialogs_input = Dlg_UI;
    Loop.dialogs_draw = Dlg_Draw;
    Loop.dialogs_any_open = +[]() { return Dlg_AnyOpen() == 1; };
    Loop.tooltip_draw = GUITooltip::Draw;
    Startup.load_fonts = Fonts_Load;
}
