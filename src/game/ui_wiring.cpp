// The interface's part of the main loop, and its button click.
#include "game/ui_wiring.h"

#include "core/player_volumes.h"
#include "core/sound.h"
#include "game/main_loop.h"
#include "ui/gui_dlg.h"
#include "ui/ui_hooks.h"

void Ui_WireIntoLoop() {
    Loop.dialogs_any_open = +[]() { return Dlg_AnyOpen() == 1; };
    // The hover and the press of a button: panned by the pointer, rate 2.0.
    UiLinks.play_click_at = [](int x, int y) {
        SND_PlayObjAtX(SndClick, FxVolume[PlayerCrt], 2.0f, static_cast<float>(x), static_cast<float>(y));
    };
}
