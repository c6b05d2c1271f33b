// The high-score screen: the eight best scores on the options tablet, one row
// highlighted. Reached from the options, after a lost game with a new high
// score and at the end of a match; Back leads on to where each came from.
#pragma once
#include <vector>

#include "ui/gui_btn.h"

constexpr int kHSDlgX = 259, kHSDlgY = 40;
enum HSDlgFromKind : int { kHSFromOptions = 0, kHSFromLostGame = 1, kHSFromMatchEnd = 2 };

extern int HSDlgRow;   // the row drawn highlighted, -1 none
extern int HSDlgFrom;  // HSDlgFromKind
extern GUIBtnRef HSDlgBtns[2];  // Back, Reset

// Where each shown row goes: the table's row and its y under the tablet's top.
struct HSRowPlace {
    int row;
    int y;
};
std::vector<HSRowPlace> HSDlg_RowPlaces(int line_height);

void HSDlg_Init();
void HSDlg_Open(int row, int from);
void HSDlg_Setup();
void HSDlg_UI();
void HSDlg_Draw();
void HSDlg_Btn_Back_LeftUp(GUIBtn*);
void HSDlg_Btn_Reset_LeftUp(GUIBtn*);
// The confirmed reset: a cleared table, saved, and the screen again.
void HSDlg_ResetScores();
// The confirmation's No: the screen as it was.
void HSDlg_Reopen();
