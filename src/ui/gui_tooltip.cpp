// The tooltip owner is held by reference, so a box that drops its buttons
// while the frame runs never leaves the tooltip pointing at a freed button.
#include "ui/gui_tooltip.h"

GUIBtnRef TooltipOwner;

void GUITooltip::Set(const GUIBtnRef& button) { TooltipOwner = button; }

void GUITooltip::Reset() { Set(nullptr); }

void GUITooltip::Draw() {
    GUIBtnRef owner = TooltipOwner;
    if (owner && owner->On_Tooltip != Null) owner->On_Tooltip(owner.get());
}
