// The garden menu: the hub between levels. A top row (menu, shop, play and
// the enjoyment bar) slides in from above, a bottom row (build, relax, plant
// and the money and resource counters) from below; relax mode hides both.
#pragma once
#include <array>

#include "meta/plant.h"
#include "platform/image.h"
#include "ui/gui_btn.h"

enum GMButton : int { kGMPlant = 0, kGMRelax = 1, kGMBuild = 2, kGMMenu = 3, kGMShop = 4, kGMPlay = 5 };
constexpr int kGMButtonCount = 6;

extern std::array<GUIBtnRef, kGMButtonCount> GM_Buttons;
extern plat::ImageRef GM_BtnImg0[3], GM_BtnImg1[3];  // default, hovered, pressed
extern plat::ImageRef GM_ResFrameImg;
constexpr int kGMCountersY = 511;  // the top of the money and resource counters' frame

// The hover preview's state (the planting gain that blinks on the bar,
// JoyPreviewFraction and JoyPreviewTimer, comes with the plants).
extern float JoyPreviewScroll;
extern int JoyPreviewLastType;
constexpr int kJoyPreviewNoneOnEntry = -999;
constexpr int kJoyPreviewNone = -9999;

// Relax mode: 0 menu shown, 1 sliding out, 2 hidden, 3 sliding back.
extern int RelaxState;
extern float RelaxTextAlpha;
extern std::array<int, kGMButtonCount> RelaxSavedStates;
extern int JoyFellFlag;  // the garden's enjoyment fell since it was last left

void GM_Create();
void GM_Open();  // the garden menu as the garden's modal dialog
void GM_OnEnter();
void GM_OnUpdate();
void GM_OnDraw();
void GM_SlideFrame();

// The bar with its top-left at (x, y + MenuSlideX).
void GM_EnjoyBar_Draw(int x, int y);

// Play, menu, shop, plant and build off, or on again as the level allows.
void GM_EnableButtons(int on);

void GM_Btn_Play_Action(GUIBtn* = nullptr);
void GM_Play_SlideOut();
int GM_Play_Start();
