// The plant menu: a panel slides down with one button per flower kind of
// the current city, the watering and pesticide tools with their charges and
// a buy button for each, the money and the enjoyment bar; Back (or Continue
// after a won level) rises at the bottom. A taken flower follows the mouse
// until it is planted, a right click or the cancel button drops it.
#pragma once
#include <array>

#include "core/point.h"
#include "platform/image.h"
#include "ui/gui_btn.h"

enum GPButton : int {
    kGPDone = 0, kGPWater = 1, kGPPesticide = 2, kGPCancel = 3, kGPBuyWater = 4, kGPBuyPesticide = 5,
    kGPFirstFlower = 6,
};
constexpr int kGPButtonCount = 22;
constexpr int kGPFlowerButtons = kGPButtonCount - kGPFirstFlower;  // 16

extern std::array<GUIBtnRef, kGPButtonCount> GP_Buttons;
extern std::array<Point, kGPFlowerButtons> GP_Slots;
extern plat::ImageRef GP_FrameImg, GP_TooltipImg;
extern int GP_TooltipW, GP_TooltipH;

void GP_Create();
void GP_Open();  // the plant menu as the garden's modal dialog
void GP_OnEnter();
void GP_OnUpdate();
void GP_OnDraw();
void GP_PlantButtons_Create();
void GP_SlideFrame();
int GP_OnSlideDone();
void GP_Btn_Done(GUIBtn* = nullptr);
void GP_Cancel(GUIBtn* = nullptr);
void GP_PlantBtn_Action(GUIBtn* button);
void GP_PlantBtn_Tooltip(GUIBtn* button);

// Whether the plant menu is anywhere on the dialog stack.
bool GP_IsOpen();

// Leaves the plant menu for the garden menu (what Back does once it may).
void GP_SlideOut();
// The flower buttons in list order, gaps skipped; null past the last.
GUIBtn* GP_FlowerButton(int index);
// The centre of the button of a flower kind; false when the menu shows none.
bool GP_KindButtonCentre(int kind, int& x, int& y);
// The first flower button takes presses again.
void GP_EnableFirstFlower();
