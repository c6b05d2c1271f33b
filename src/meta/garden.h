// The garden screen (state 4): the current castle with its garden, water and
// scenery, the caption after a won level, the frame-rate guard of the water
// and the hand-over between the garden's menus, which run as dialogs on top.
#pragma once
#include "platform/image.h"

// Folder of the garden menus' pictures.
inline constexpr const char* GardenGuiPath = ".\\images\\gui\\garden\\";

enum GardenEntry : int {
    kGardenAfterLevel = 0,
    kGardenFromShop = 1,
    kGardenNextCastle = 3,
    kGardenFromSave = 4,
};

extern int GardenEntryMode;
extern int NextLevelAtOnce;   // the next garden frame starts the next level
extern int GardenAfterLevel;  // the menus opened after a won level are being worked through
extern int GardenFadeState;   // caption: 1 fading in, 2 fading out, 0 done
extern float GardenFadeAlpha;

extern plat::ImageRef GardenDarkenImg;   // band under the garden menu's bottom row
extern plat::ImageRef GardenTooltipImg;  // backdrop of the menus' tooltips

// The frame rate below which the water animations stop for good.
constexpr int kGardenMinFps = 40;

void Garden_LoadImages();
void Garden_Register();

void Garden_OnEnter();
void Garden_OnExit();
void Garden_Update();
void Garden_Draw();
void Garden_CheckFps();
// A completed castle: the menu on top slides out of its way, then the
// castle hears Castle_OnCompletedSlideDone.
void Garden_CompletionSlideStart();

// What lies behind every garden panel: the castle, its water, plants and
// scenery from the display lists, then the effects among them. The shop
// draws it behind its stall; the front effects go over whatever panel is on top.
void Garden_DrawScene();

// A castle level whose parts all stand but that never moved on (the last
// part's fade cut short by leaving the menu) moves on now, not past the last.
void Garden_HealCastleLevel();
