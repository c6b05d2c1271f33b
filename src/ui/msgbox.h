// Message boxes: small modal dialogs that ask a question or announce an
// outcome. Each opens on the dialog stack modal, close-all and hiding, and its
// button handlers close it first, then act.
#pragma once
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/gui_btn.h"
#include "ui/box_actions.h"

// The box on show.
extern std::vector<GUIBtnRef> MsgBoxBtns;
extern int MsgBoxX, MsgBoxY;
extern plat::FontRef MsgBoxTextFont;

// Caption keys (slots of the MB_BTN_ group) the boxes use.
enum MbBtnKey : int {
    kMbBtnYes = 0, kMbBtnNo = 1, kMbBtnRetry = 2, kMbBtnMenu = 3, kMbBtnTrade = 6, kMbBtnRisk = 7,
    kMbBtnOk = 9, kMbBtnCancel = 19, kMbBtnTimed = 24, kMbBtnRelaxed = 25,
};

// Shared parts of every box.
void MsgBox_ClearButtons();
void MsgBox_AddButton(const GUIBtnRef& button);
// Updates the buttons in list order; stops when a handler replaced the list.
void MsgBox_UpdateButtons();
void MsgBox_DrawButtons();

#define ORV_MSGBOX(name) \
    void MsgBox_##name##_Open(); \
    void MsgBox_##name##_Setup(); \
    void MsgBox_##name##_UI(); \
    void MsgBox_##name##_Draw();

ORV_MSGBOX(UserInvalidName)
ORV_MSGBOX(UserLastDelete)
ORV_MSGBOX(UserDeleted)
ORV_MSGBOX(ConfirmUserDelete)
ORV_MSGBOX(ResumeMatch)
ORV_MSGBOX(ConfirmNewGame)
ORV_MSGBOX(GameType)
ORV_MSGBOX(Exit)
ORV_MSGBOX(ShopInfo)
ORV_MSGBOX(WallConfirm)
ORV_MSGBOX(HSConfirm)

// Button handlers.
void MsgBox_UserInvalidName_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_UserLastDelete_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_UserDeleted_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_ConfirmUserDelete_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_ConfirmUserDelete_Btn_No_LeftUp(GUIBtn*);
void MsgBox_ResumeMatch_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_ResumeMatch_Btn_No_LeftUp(GUIBtn*);
void MsgBox_ConfirmNewGame_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_ConfirmNewGame_Btn_No_LeftUp(GUIBtn*);
void MsgBox_GameType_Btn_Timed_LeftUp(GUIBtn*);
void MsgBox_GameType_Btn_Relaxed_LeftUp(GUIBtn*);
void MsgBox_Exit_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_Exit_Btn_Cancel_LeftUp(GUIBtn*);
void MsgBox_ShopInfo_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_WallConfirm_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_WallConfirm_Btn_No_LeftUp(GUIBtn*);
void MsgBox_HSConfirm_Btn_Yes_LeftUp(GUIBtn*);
void MsgBox_HSConfirm_Btn_No_LeftUp(GUIBtn*);
