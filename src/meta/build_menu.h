// The build menu: one button per unbuilt part of the current castle level,
// its price in colour resources, greyed when the resources fall short; a
// bought part fades from its button and the castle moves to its next level
// once the level's parts all stand.
#pragma once
#include <vector>

#include "platform/image.h"
#include "ui/gui_btn.h"

extern std::vector<GUIBtnRef> GB_PartButtons;
extern GUIBtnRef GB_BackButton;
extern int GB_PartFading;
extern plat::ImageRef GB_BuildImg[3];  // default, hovered, pressed
extern plat::ImageRef GB_ResFrameImg;

void GB_Create();
void GB_Open();  // the build menu as the garden's modal dialog
void GB_OnEnter();
void GB_OnUpdate();
void GB_OnDraw();
void GB_PartButtons_Create();
void GB_PartBtn_Click(GUIBtn* button);
void GB_PartBtn_DrawPrice(GUIBtn* button);
void GB_Btn_Back_Pushed(GUIBtn* button);
void GB_SlideFrame();

// After a won level the way on leads through the plant menu while one of
// the city's flowers is affordable.
bool GB_BackLeadsToPlantMenu();
