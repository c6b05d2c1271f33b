// Boxes of the players list: invalid name, last player, deleted, delete confirmation.
#include "core/font_table.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

namespace {
// The one-button boxes' text runs between the frame's ornaments, down to the OK button.
BoxBody OneButtonBody(int font) { return {60, 75, Box_FrameWidth(DlgFrame1Btn) - 120, kBoxToButtons, font}; }
BoxBody ConfirmUserDeleteBody() { return {60, 100, Box_FrameWidth(DlgFrame2Btn) - 120, kBoxToButtons, 31}; }
}  // namespace

// Invalid name: the typed name is taken.
void MsgBox_UserInvalidName_Open() {
    Dlg_Open(MsgBox_UserInvalidName_Setup, MsgBox_UserInvalidName_UI, MsgBox_UserInvalidName_Draw, 1, 1, 1);
}
void MsgBox_UserInvalidName_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_UserInvalidName_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[1], OneButtonBody(31));
}
void MsgBox_UserInvalidName_UI() {
    if (Box_CharTyped()) return MsgBox_UserInvalidName_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_UserInvalidName_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    // This box draws its button under the text.
    Box_DrawEnd();
    plat::SetColor(69, 54, 39);
    Box_DrawBody(MbTxtTexts[1], OneButtonBody(31), MsgBoxTextFont);
    plat::SetColor(255, 255, 255);
}
void MsgBox_UserInvalidName_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(reopen_name_box);
}

// Last player: the only player cannot be deleted.
void MsgBox_UserLastDelete_Open() {
    Dlg_Open(MsgBox_UserLastDelete_Setup, MsgBox_UserLastDelete_UI, MsgBox_UserLastDelete_Draw, 1, 1, 1);
}
void MsgBox_UserLastDelete_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_UserLastDelete_Btn_Ok_LeftUp);
}
void MsgBox_UserLastDelete_UI() {
    if (Box_CharTyped()) return MsgBox_UserLastDelete_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_UserLastDelete_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    // Fitted from the size its sibling boxes write in: from the 12-pixel entry the short text
    // stood tiny in the empty box.
    BoxBody body = OneButtonBody(31);
    body.h = 76;
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[13], body);
    Box_DrawBody(MbTxtTexts[13], body, MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_UserLastDelete_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(open_players_list);
}

// A player was deleted.
void MsgBox_UserDeleted_Open() {
    Dlg_Open(MsgBox_UserDeleted_Setup, MsgBox_UserDeleted_UI, MsgBox_UserDeleted_Draw, 1, 1, 1);
}
void MsgBox_UserDeleted_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_UserDeleted_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[2], OneButtonBody(31));
}
void MsgBox_UserDeleted_UI() {
    if (Box_CharTyped()) return MsgBox_UserDeleted_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_UserDeleted_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    Box_DrawBody(MbTxtTexts[2], OneButtonBody(31), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_UserDeleted_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(open_players_list);
}

// Delete the current player?
void MsgBox_ConfirmUserDelete_Open() {
    Dlg_Open(MsgBox_ConfirmUserDelete_Setup, MsgBox_ConfirmUserDelete_UI, MsgBox_ConfirmUserDelete_Draw, 1, 1, 1);
}
void MsgBox_ConfirmUserDelete_Setup() {
    Box_Begin(kBoxTwoButtons);
    Box_YesNoButtons(MsgBox_ConfirmUserDelete_Btn_Yes_LeftUp, MsgBox_ConfirmUserDelete_Btn_No_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[6], ConfirmUserDeleteBody());
}
void MsgBox_ConfirmUserDelete_UI() {
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_ConfirmUserDelete_Btn_No_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_ConfirmUserDelete_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[6], ConfirmUserDeleteBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_ConfirmUserDelete_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(delete_current_player);
}
void MsgBox_ConfirmUserDelete_Btn_No_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(open_players_list);
}
