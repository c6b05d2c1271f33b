// The interface's button click.
#include "game/ui_wiring.h"

#include "core/player_volumes.h"
#include "core/sound.h"
#include "ui/ui_hooks.h"

void Ui_WireIntoLoop() {
    // The hover and the press of a button: panned by the pointer, rate 2.0.
    UiLinks.play_click_at = [](int x, int y) {
        SND_PlayObjAtX(SndClick, FxVolume[PlayerCrt], 2.0f, static_cast<float>(x), static_cast<float>(y));
    };
}
