// The wallpaper screen: one castle's wallpaper at a time, the castles in
// chain order. A locked one shows its veiled preview and how to unlock it; an
// unlocked one shows the painting letterboxed and can be set as the desktop
// wallpaper after a confirmation. Opened from the main menu, at a match's end
// and when a castle is completed (then Back leads into the next garden).
#pragma once
#include <array>

#include "core/config_bin.h"
#include "ui/gui_btn.h"

enum WallCtrlId : int { kWallBack = 0, kWallNext = 1, kWallPrev = 2, kWallHelp = 3, kWallSet = 4, kWallHelpBack = 5 };

extern int WallCrt;       // the castle whose wallpaper is shown; kept between openings
extern int WallFromGame;  // 1 when a completed castle opened the screen
extern int WallHelpMode;  // 1 while the help picture is shown
extern GUIBtnRef WallCtrls[6];

// The castle chain: the first castle and each castle's successor (-1 the end).
struct WallChain {
    int first = 0;
    std::array<int, kCastleCount> next{};
};
WallChain Wall_ChainNow();
// The successor in the chain, or the first after the last (and after a castle off the chain).
int Wall_ChainNext(const WallChain& chain, int castle);
// The castle before it; the last of the chain before the first and before a castle off the chain.
int Wall_ChainPrev(const WallChain& chain, int castle);
// The first castle in chain order whose wallpaper is unlocked; -1 none.
int Wall_FirstUnlocked(const WallChain& chain, const std::array<bool, kCastleCount>& unlocked);
bool Wall_IsUnlocked(int castle);

// Where a picture of w x h goes on a screen of sw x sh, keeping its proportions.
struct WallRect {
    int x, y, w, h;
};
WallRect Wall_Letterbox(int w, int h, int sw, int sh);

void Wall_Init();
void Wall_Open(int from_game, int castle);
void Wall_Setup();
void Wall_Select();
void Wall_UI();
void Wall_Draw();
void Wall_Export();
void Wall_Btn_Back_LeftUp(GUIBtn*);
void Wall_Btn_Next_LeftUp(GUIBtn*);
void Wall_Btn_Prev_LeftUp(GUIBtn*);
void Wall_Btn_Help_LeftUp(GUIBtn*);
void Wall_Btn_Set_LeftUp(GUIBtn*);
// The confirmation box's backdrop: the shown picture over the whole screen.
void Wall_DrawConfirmBackdrop();
