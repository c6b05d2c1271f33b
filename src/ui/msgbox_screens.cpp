// Boxes over other screens: the shop's gamble, the wallpaper and high-score confirmations.
#include "core/font_table.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

namespace {
// The confirmations' question, between the frame's ornaments, down to the buttons.
BoxBody ConfirmBody() { return {60, 100, Box_FrameWidth(DlgFrame2Btn) - 120, 140, 31}; }
}  // namespace

// The gamble's outcome, rolled when the box opens.
void MsgBox_ShopInfo_Open() { Dlg_Open(MsgBox_ShopInfo_Setup, MsgBox_ShopInfo_UI, MsgBox_ShopInfo_Draw, 1, 1, 1); }
// The roll belongs in setup because drawing repeats while the box is up and has to keep showing
// one outcome. Setup itself fits no font, unlike the two confirmations below.
void MsgBox_ShopInfo_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_ShopInfo_Btn_Ok_LeftUp);
    BOX_ACTION(gamble_roll);
}
void MsgBox_ShopInfo_UI() {
    // A typed character counts as OK. The return skips the button pass, so the handler cannot run
    // twice in one frame.
    if (Box_CharTyped()) return MsgBox_ShopInfo_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_ShopInfo_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    // Drawn between frame and buttons, while the text colour set by Box_DrawFrame is in force;
    // Box_DrawEnd switches back to white.
    BOX_ACTION(gamble_draw_result);
    Box_DrawEnd();
}
void MsgBox_ShopInfo_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(shop_enable_back);
}

// Set this picture as the desktop wallpaper?
void MsgBox_WallConfirm_Open() {
    Dlg_Open(MsgBox_WallConfirm_Setup, MsgBox_WallConfirm_UI, MsgBox_WallConfirm_Draw, 1, 1, 1);
}
void MsgBox_WallConfirm_Setup() {
    Box_Begin(kBoxTwoButtons);
    Box_YesNoButtons(MsgBox_WallConfirm_Btn_Yes_LeftUp, MsgBox_WallConfirm_Btn_No_LeftUp);
    // ConfirmBody asks for 140, but 221 - 4 - 100 leaves 117 above the buttons, so the font is
    // fitted to 117.
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[16], ConfirmBody());
}
void MsgBox_WallConfirm_UI() {
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_WallConfirm_Btn_No_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_WallConfirm_Draw() {
    // The backdrop goes first; drawn any later it would paint over the frame or its text.
    BOX_ACTION(wall_confirm_backdrop);
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[16], ConfirmBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_WallConfirm_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // Yes differs from No only by this export, which runs before the wallpaper screen is asked for
    // again.
    BOX_ACTION(wall_export);
    BOX_ACTION(reopen_wallpaper_screen);
}
void MsgBox_WallConfirm_Btn_No_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(reopen_wallpaper_screen);
}

// Erase the high scores?
void MsgBox_HSConfirm_Open() { Dlg_Open(MsgBox_HSConfirm_Setup, MsgBox_HSConfirm_UI, MsgBox_HSConfirm_Draw, 1, 1, 1); }
void MsgBox_HSConfirm_Setup() {
    Box_Begin(kBoxTwoButtons);
    Box_YesNoButtons(MsgBox_HSConfirm_Btn_Yes_LeftUp, MsgBox_HSConfirm_Btn_No_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[17], ConfirmBody());
}
void MsgBox_HSConfirm_UI() {
    // Escape goes through the No handler, so the scores stay and the high-score screen is
    // reopened.
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_HSConfirm_Btn_No_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_HSConfirm_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[17], ConfirmBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_HSConfirm_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // Resetting happens only on this path; unlike No, this handler does not itself call the hook
    // that reopens the high-score screen.
    BOX_ACTION(hs_reset_scores);
}
void MsgBox_HSConfirm_Btn_No_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(reopen_highscore_screen);
}
