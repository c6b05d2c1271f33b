// Boxes of the main menu: resume or start a game, game type, exit.
#include "core/ambient.h"
#include "core/font_table.h"
#include "core/game_state.h"
#include "core/music.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

namespace {
// Runs the main menu's boxes, each made of an open call that hands setup, update and draw
// functions to Dlg_Open, plus button handlers that close the box before they act. No in the resume
// box leads to the overwrite question, Yes there leads to the game type choice, and both answers
// to that start a game through StartNewGame. Setup fills the shared button list and
// MsgBoxTextFont, which update and draw then read, so it has to run first. Outside the resume box,
// Escape calls a button handler directly with a null button, which works because the handlers
// ignore their argument.
void StartNewGame(int relaxed) {
    Dlg_Close(nullptr);
    BOX_ACTION(set_relaxed_mode, relaxed);
    BOX_ACTION(match_new_game);
    BOX_ACTION(gobj_remove_all);
    BOX_ACTION(castle_show_current);
    BOX_ACTION(level_start_at, 1);
    // The level start has entered play already; entering it again would count
    // the level's start twice.
    if (GameState != kStatePlay) SetGameState(kStatePlay);
}
}  // namespace

// Resume the saved match?
void MsgBox_ResumeMatch_Open() {
    Dlg_Open(MsgBox_ResumeMatch_Setup, MsgBox_ResumeMatch_UI, MsgBox_ResumeMatch_Draw, 1, 1, 1);
}
namespace {
// Computed on each call because the width depends on the frame image. A frame 400 wide leaves 280
// for the text; a null frame gives -120, which the fitting and drawing code raises to 1.
BoxBody ResumeMatchBody() { return {60, 100, Box_FrameWidth(DlgFrame2Btn) - 120, 90, 52}; }
}  // namespace
void MsgBox_ResumeMatch_Setup() {
    Box_Begin(kBoxTwoButtons);
    Box_YesNoButtons(MsgBox_ResumeMatch_Btn_Yes_LeftUp, MsgBox_ResumeMatch_Btn_No_LeftUp);
    // Fitted after Box_Begin, which sets the button top that limits the block: 221 - 4 - 100
    // leaves 117, so the 90 asked for stands.
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[4], ResumeMatchBody());
}
void MsgBox_ResumeMatch_UI() {
    // Esc leaves the saved match untouched: back to the main menu.
    if (Box_KeyHit(plat::vk::kEscape)) return Dlg_Close(nullptr);
    MsgBox_UpdateButtons();
}
// The frame call leaves the text colour set for the body and the end call resets it for the
// buttons, so the three keep this order.
void MsgBox_ResumeMatch_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[4], ResumeMatchBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_ResumeMatch_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    MusicChangePending = 1;  // the resumed level cross-fades to another track
    AmbientLevelEnded = 0;   // and picks its ambient layers anew
    BOX_ACTION(level_on_resume);
    BOX_ACTION(level_load_by_number);
    BOX_ACTION(set_level_restart, 2);
    SetGameState(kStatePlay);
    BOX_ACTION(match_continue);
}
void MsgBox_ResumeMatch_Btn_No_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    MsgBox_ConfirmNewGame_Open();
}

// Start a new game over the saved one?
constexpr BoxBody kConfirmNewGameBody{55, 95, 320, 125, 31};
void MsgBox_ConfirmNewGame_Open() {
    Dlg_Open(MsgBox_ConfirmNewGame_Setup, MsgBox_ConfirmNewGame_UI, MsgBox_ConfirmNewGame_Draw, 1, 1, 1);
}
void MsgBox_ConfirmNewGame_Setup() {
    Box_Begin(kBoxTwoButtons);
    Box_YesNoButtons(MsgBox_ConfirmNewGame_Btn_Yes_LeftUp, MsgBox_ConfirmNewGame_Btn_No_LeftUp);
    // The block is cut here: 221 - 4 - 95 leaves 122, less than the 125 the body asks for.
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[20], kConfirmNewGameBody);
}
void MsgBox_ConfirmNewGame_UI() {
    // Escape gives the same result as No. Returning at once skips the button pass, so a click in
    // the same frame cannot act as well.
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_ConfirmNewGame_Btn_No_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_ConfirmNewGame_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[20], kConfirmNewGameBody, MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_ConfirmNewGame_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    MsgBox_GameType_Open();
}
void MsgBox_ConfirmNewGame_Btn_No_LeftUp(GUIBtn*) { Dlg_Close(nullptr); }

// Timed or relaxed?
constexpr BoxBody kGameTypeBody{40, 110, 315, 85, 31};
void MsgBox_GameType_Open() {
    Dlg_Open(MsgBox_GameType_Setup, MsgBox_GameType_UI, MsgBox_GameType_Draw, 1, 1, 1);
}
void MsgBox_GameType_Setup() {
    Box_Begin(kBoxBigButtons);
    MsgBox_AddButton(GUIBtn::Dlg_2BtnBig_Create(kMbBtnTimed, 0, MsgBox_GameType_Btn_Timed_LeftUp, 28));
    MsgBox_AddButton(GUIBtn::Dlg_2BtnBig_Create(kMbBtnRelaxed, 1, MsgBox_GameType_Btn_Relaxed_LeftUp, 28));
    // Big buttons start higher, at 202, which leaves 198 - 110 = 88; the body's 85 still fits
    // uncut.
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[19], kGameTypeBody);
}
void MsgBox_GameType_UI() {
    // Escape does not back out of this box: it starts a timed game, as the first button does.
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_GameType_Btn_Timed_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_GameType_Draw() {
    Box_DrawFrame(DlgFrame2BtnBig);
    Box_DrawBody(MbTxtTexts[19], kGameTypeBody, MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_GameType_Btn_Timed_LeftUp(GUIBtn*) { StartNewGame(0); }
void MsgBox_GameType_Btn_Relaxed_LeftUp(GUIBtn*) { StartNewGame(1); }

// Leave the game?
namespace {
// kBoxToButtons is 65536, more than the layout has room for, so the height becomes what is left
// above the buttons: 221 - 4 - 100 = 117.
BoxBody ExitBody() { return {60, 100, Box_FrameWidth(DlgFrame2Btn) - 120, kBoxToButtons, 32}; }
}  // namespace
void MsgBox_Exit_Open() { Dlg_Open(MsgBox_Exit_Setup, MsgBox_Exit_UI, MsgBox_Exit_Draw, 1, 1, 1); }
void MsgBox_Exit_Setup() {
    Box_Begin(kBoxTwoButtons);
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnYes, 0, MsgBox_Exit_Btn_Yes_LeftUp, 26));
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnCancel, 1, MsgBox_Exit_Btn_Cancel_LeftUp, 26));
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[3], ExitBody());
}
void MsgBox_Exit_UI() {
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_Exit_Btn_Cancel_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_Exit_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[3], ExitBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_Exit_Btn_Yes_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // Only raises a flag; nothing is torn down here, and the handler returns normally to the
    // button pass that called it.
    QuitRequested = 1;
}
void MsgBox_Exit_Btn_Cancel_LeftUp(GUIBtn*) { Dlg_Close(nullptr); }
