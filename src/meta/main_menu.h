// The main menu (screen state 0): the menu scenery dimmed behind a carved
// frame, the button tablet, the logo with its shine rays and the optional
// publisher logos. Play, Players, Wallpapers, Options and Exit start here.
#pragma once
#include <vector>

#include "platform/image.h"
#include "ui/gui_btn.h"

extern std::vector<GUIBtnRef> MmBtns;  // Play, User, Wallpaper, Options, Exit
extern GUIBtnRef MmUserBtn;
extern plat::ImageRef MmPanelImg, MmFrameImg, MmLogoImg, MmPubLogo1, MmPubLogo2;

void MM_Init();
void MM_Enter();
void MM_Leave();
void MM_Frame();
void MM_BtnsCreate();
// The User button's caption: the players caption and the current name.
void MM_SetUserCaption();

// State 0.
void MainMenu_Register();
// The first player's game: a new match at level 1 in the mode already set,
// straight into play (what the garden menu's play button does).
void MM_PlayFirstLevel();

void MM_Btn_Play_LeftUp(GUIBtn*);
void MM_Btn_User_LeftUp(GUIBtn*);
void MM_Btn_Wallpaper_LeftUp(GUIBtn*);
void MM_Btn_Options_LeftUp(GUIBtn*);
void MM_Btn_Exit_LeftUp(GUIBtn*);
