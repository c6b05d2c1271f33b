// The hammer button and the panel's hammer and hourglass places.
#include "play/hammer_panel.h"

#include "board/board.h"
#include "play/hammer.h"
#include "play/level_flow.h"
#include "play/time_info.h"
#include "ui/gui_btn.h"

namespace {

GUIBtnRef HammerButton;

void PressHammer(GUIBtn*) { Panel_Btn_Hammer(); }

}  // namespace

void HammerPanel_Create() {
    HammerButton = GUIBtn::Create(1, Hammers[0].x, Hammers[0].y);
    HammerButton->SetInfo_Hit(0, 0, 66, 66);
    HammerButton->flags |= 0x200;  // silent: the hammer makes its own sounds
    HammerButton->On_MouseLeftUp = PressHammer;
}

void HammerPanel_Update() {
    if (HammerButton) HammerButton->Update();
}

void HammerPanel_Draw() {
    TimeInfo_Draw(GameBoard.level.TimeTotal, GameBoard.TimeLeft, 677, 400, false);
    Hammer_Draw();
}
