// The in-game menu: the pause menu of level play. A tablet drops in from the
// top with Restart, Main menu and Resume; a press stores its action and sends
// the tablet up again, and only the last stored action runs once it is out.
#pragma once
#include "ui/gui_btn.h"

constexpr int kIGMenuX = 272, kIGMenuY = 181;
constexpr float kIGMenuSpeed = 1000.0f;  // pixels per second
enum IGMenuBtnId : int { kIGMenuRestart = 0, kIGMenuMainMenu = 1, kIGMenuResume = 2 };

extern GUIBtnRef IGMenuBtns[3];

// Once at start-up: the frame and the three buttons.
void IGMenu_Init();
// Opens the menu on the dialog stack (the side panel's Menu button and Esc).
void IGMenu_Open();
void IGMenu_Setup();
void IGMenu_UI();
void IGMenu_Draw();
void IGMenu_Btn_Restart_LeftUp(GUIBtn*);
void IGMenu_Btn_MainMenu_LeftUp(GUIBtn*);
void IGMenu_Btn_Resume_LeftUp(GUIBtn*);
// The actions, run when the tablet is out.
void IGMenu_Restart();
void IGMenu_MainMenu();
void IGMenu_Resume();
// The tablet's hidden offset: high enough that none of it shows.
int IGMenu_HiddenY();
