// The level-won dialog: a sandstone stele that counts up what the level
// yielded (colour resources, money, water, pesticide and the time bonus) with
// sparks and a counting sound; Continue leads into the garden, or to the
// final box once every level and every castle is done.
#pragma once
#include "play/level_won_count.h"
#include "ui/gui_btn.h"

constexpr int kWinLevelX = 232, kWinLevelY = 40;

extern WinLevelCount WinLevelState;
extern GUIBtnRef WinLevelContinueBtn;

// Once at start-up: the panel, its icons and the Continue button.
void WinLevel_Init();
// Opens the dialog (the end-of-level screen, after a won level).
void WinLevel_Open();
void WinLevel_Setup();
void WinLevel_UI();
void WinLevel_Draw();
void WinLevel_Btn_Continue_LeftUp(GUIBtn*);
// What the level yielded, read from the counters of the running game.
WinLevelGains WinLevel_GainsNow();
