// Boxes of castle completion: one castle, all castles (picture, then text),
// every castle and level done.
#include <string>

#include "meta/castle_boxes.h"
#include "board/board.h"
#include "core/font_table.h"
#include "meta/castle.h"
#include "meta/garden_menu.h"
#include "meta/saved_game.h"
#include "meta/tutorial.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

namespace {
// Shows the boxes that close a castle or the whole game, each built from the same four steps: Open
// registers the callbacks, Setup lays out the box, UI reacts to input and Draw paints it. Setup
// fits the text and leaves the font in the shared MsgBoxTextFont, which Draw then uses, so both
// must be given the same text and body. The picture leads either to the box with the remaining
// levels or, when everything is done, straight to Match_OnAllCompleted.
constexpr int kWinStatesAllDone = 3;
constexpr int kLastLevelPlusOne = 151;

std::string CastlesCompletedText() {
    // At level 120 the text says 151 - 120 = 31.
    const int level = GameBoard.LevelCrt;
    return MB_CASTLES_COMPLETED_TXT1 + std::to_string(kLastLevelPlusOne - level) + MB_CASTLES_COMPLETED_TXT2;
}

std::string CastleCompletedText() {
    const int id = CastleCompletedId;
    // CastleCompletedId is -1 before any completion, so the range check keeps the name table from
    // being read out of bounds; the name is then left blank.
    const std::string name = (id >= 0 && id < 7) ? CastleNameTexts[id] : std::string();
    return MB_CASTLE_COMPLETED_TXT1 + name + MB_CASTLE_COMPLETED_TXT2;
}

// TextHeight measures the font in use, so the font is switched for the measurement and then put
// back, leaving the caller's drawing state as it was. No font counts as height 0.
int FontHeight(const plat::FontRef& font) {
    if (!font) return 0;
    plat::FontRef previous = plat::GetFont();
    plat::SetFont(font);
    const int h = plat::TextHeight();
    plat::SetFont(previous);
    return h;
}

constexpr BoxBody kCastlesCompletedBody{20, 85, 280, 140, 50};
constexpr BoxBody kCastlesCompleted2Body{20, 85, 280, 140, 29};
// Under the title, as high as the title leaves.
BoxBody CastleCompletedBody() {
    // The bottom edge stays put whatever the title font: a title 30 high gives a top of 104 and a
    // height of 130, one 40 high gives 114 and 120, and both end at 234.
    const int title_h = FontHeight(Font_Get(30));
    return {20, 89 + title_h - 15, 280, 160 - title_h, 50};
}

void CloseCastlesPicture() {
    // The picture is closed before the next box opens, and the tutorial suspended in Setup is
    // released on both ways out.
    Dlg_Close(nullptr);
    Tut_SetSuspended(0);
    if (WinStates == kWinStatesAllDone) Match_OnAllCompleted();
    else MsgBox_CastlesCompleted_Open();
}
}  // namespace

// The full-screen picture of all castles; any key or click goes on.
void MsgBox_CastlesCompletedPic_Open() {
    Dlg_Open(MsgBox_CastlesCompletedPic_Setup, MsgBox_CastlesCompletedPic_UI, MsgBox_CastlesCompletedPic_Draw, 1, 1,
             1);
}
void MsgBox_CastlesCompletedPic_Setup() {
    Box_Begin(kBoxFullScreen);
    Tut_SetSuspended(1);
}
void MsgBox_CastlesCompletedPic_UI() {
    // Polled directly because this box has no button to click.
    if (Box_CharTyped() || plat::MouseHitCount(1) > 0 || plat::MouseHitCount(2) > 0 || plat::MouseHitCount(3) > 0)
        CloseCastlesPicture();
}
void MsgBox_CastlesCompletedPic_Draw() {
    plat::SetColor(255, 255, 255);
    if (WinGameBg) plat::DrawImage(WinGameBg, 0, 0, 0);
}

// Every castle stands: the levels left are told.
void MsgBox_CastlesCompleted_Open() {
    Dlg_Open(MsgBox_CastlesCompleted_Setup, MsgBox_CastlesCompleted_UI, MsgBox_CastlesCompleted_Draw, 1, 1, 1);
}
void MsgBox_CastlesCompleted_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_CastlesCompleted_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(CastlesCompletedText(), kCastlesCompletedBody);
}
void MsgBox_CastlesCompleted_UI() {
    // A typed key acts as the OK button; the handler ignores its argument, so null will do.
    // Returning here skips the button update, as the box is already closed.
    if (Box_CharTyped()) return MsgBox_CastlesCompleted_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_CastlesCompleted_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    // This box draws its button under the text.
    Box_DrawEnd();
    plat::SetColor(69, 54, 39);
    Box_DrawBody(CastlesCompletedText(), kCastlesCompletedBody, MsgBoxTextFont);
    // Back to white, so the brown text colour does not tint what is drawn next.
    plat::SetColor(255, 255, 255);
}
void MsgBox_CastlesCompleted_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    GM_Open();
}

// One castle is complete.
void MsgBox_CastleCompleted_Open() {
    Dlg_Open(MsgBox_CastleCompleted_Setup, MsgBox_CastleCompleted_UI, MsgBox_CastleCompleted_Draw, 1, 1, 1);
}
void MsgBox_CastleCompleted_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_CastleCompleted_Btn_Ok_LeftUp);
    // The body depends on the height of the title font, so it is worked out afresh here and in
    // Draw; both get the same result as long as font 30 does not change.
    MsgBoxTextFont = Box_FitBody(CastleCompletedText(), CastleCompletedBody());
}
void MsgBox_CastleCompleted_UI() {
    if (Box_CharTyped()) return MsgBox_CastleCompleted_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_CastleCompleted_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    Box_DrawTitle(MbTitleTexts[11], Font_Get(30), MsgBoxX + Box_FrameWidth(DlgFrame1Btn) / 2, MsgBoxY + 89);
    Box_DrawBody(CastleCompletedText(), CastleCompletedBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
// Closing is enough: Castle::CompletedAnim, waiting in state 2, sees that the box is no longer on
// top and carries on.
void MsgBox_CastleCompleted_Btn_Ok_LeftUp(GUIBtn*) { Dlg_Close(nullptr); }

// Every castle and every level is done.
void MsgBox_CastlesCompleted2_Open() {
    Dlg_Open(MsgBox_CastlesCompleted2_Setup, MsgBox_CastlesCompleted2_UI, MsgBox_CastlesCompleted2_Draw, 1, 1, 1);
}
void MsgBox_CastlesCompleted2_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_CastlesCompleted2_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[15], kCastlesCompleted2Body);
}
void MsgBox_CastlesCompleted2_UI() {
    if (Box_CharTyped()) return MsgBox_CastlesCompleted2_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_CastlesCompleted2_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    Box_DrawBody(MbTxtTexts[15], kCastlesCompleted2Body, MsgBoxTextFont);
    Box_DrawEnd();
}
// Ends the same way as the picture does when WinStates says all is done.
void MsgBox_CastlesCompleted2_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    Match_OnAllCompleted();
}
