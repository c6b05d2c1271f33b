// GUITooltip: the one button whose tooltip is drawn this frame. Buttons
// register while hovered; the main loop resets the owner before the dialog
// input walk and draws its tooltip after the dialog draw pass.
#pragma once
#include "ui/gui_btn.h"

extern GUIBtnRef TooltipOwner;

struct GUITooltip {
    static void Set(const GUIBtnRef& button);
    static void Reset();
    static void Draw();
};
