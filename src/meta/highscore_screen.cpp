// The high-score screen's set-up, rows and ways out.
#include "meta/highscore_screen.h"

#include <string>

#include "core/font_table.h"
#include "core/game_state.h"
#include "core/texts.h"
#include "meta/highscores.h"
#include "meta/menu_screens.h"
#include "meta/saved_game.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/level_boxes.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"

// Shows the high-score table as a dialog and routes the player onward when it closes. HSDlg_Open
// stores the highlighted row and the origin, then hands the set-up, update and draw functions to
// the dialog system. The origin picks the Back caption, the backdrop and the destination after
// Back, so it has to survive a reset or a reopen. HSDlg_Init must have made both buttons before
// the dialog is opened, since set-up, update and draw all dereference them.
int HSDlgRow = -1;
int HSDlgFrom = kHSFromOptions;
GUIBtnRef HSDlgBtns[2];

namespace {

constexpr int kHX = kHSDlgX, kHY = kHSDlgY;
constexpr int kRowsTop = 175;
constexpr int kBtnInk[3] = {231, 231, 253};

// Centres the caption on the default image's middle; without an image the centre falls back to 0,
// 0.
void SetBackCaption(const std::string& text, int font) {
    GUIBtn& b = *HSDlgBtns[0];
    const int w = b.img_default.img ? b.img_default.img->Width() : 0;
    const int h = b.img_default.img ? b.img_default.img->Height() : 0;
    b.SetInfo_Caption(text, Font_Get(font), kBtnInk[0], kBtnInk[1], kBtnInk[2], kBtnCaptionCentred, w / 2, h / 2);
}

}  // namespace

std::vector<HSRowPlace> HSDlg_RowPlaces(int line_height) {
    std::vector<HSRowPlace> places;
    int y = kRowsTop;
    for (int i = 0; i < kHsRows; ++i) {
        // The place keeps the table index beside the y, so names and highlight still match after a
        // skip. With a line height of 20 and row 1 empty, row 0 sits at 175 and row 2 at 195. Rows
        // cleared by a reset have user id 0 and are still shown.
        if (HsSlots[i].user_id == -1) continue;  // an empty row leaves no gap
        places.push_back({i, y});
        y += line_height;
    }
    return places;
}

void HSDlg_Init() {
    const DlgBtnImageSet& back = DlgBtnImgs[2];
    const DlgBtnImageSet& reset = DlgBtnImgs[1];
    HSDlgBtns[0] = GUIBtn::Std1_Create(0, kHX + 97, kHY + 498, HSDlg_Btn_Back_LeftUp, back.img_default,
                                       back.img_hovered, back.img_pressed, MbBtnTexts[11], 28);
    HSDlgBtns[1] = GUIBtn::Std1_Create(1, kHX + 81, kHY + 452, HSDlg_Btn_Reset_LeftUp, reset.img_default,
                                       reset.img_hovered, reset.img_pressed, MbBtnTexts[14], 28);
}

void HSDlg_Open(int row, int from) {
    // Both values are stored before Dlg_Open because HSDlg_Setup chooses the caption from
    // HSDlgFrom.
    HSDlgRow = row;
    HSDlgFrom = from;
    Dlg_Open(HSDlg_Setup, HSDlg_UI, HSDlg_Draw, 1, 1, 1);
}

void HSDlg_Setup() {
    if (HSDlgFrom == kHSFromLostGame) {
        SetBackCaption(MbBtnTexts[4], 27);  // Continue
        GamePaused = 1;
    } else {
        SetBackCaption(MbBtnTexts[11], 29);  // Back
    }
}

void HSDlg_UI() {
    for (const GUIBtnRef& b : HSDlgBtns) {
        GUIBtnRef keep = b;
        keep->Update();
        // A button's handler may close this dialog or open another. Stopping here keeps the other
        // button and the keys from acting on a screen that is no longer on top, such as a second
        // Back in one frame.
        if (!Dlg_IsTop(HSDlg_UI)) return;
    }
    if (plat::KeyHit(plat::vk::kEscape) > 0 || plat::KeyHit(plat::vk::kReturn) > 0) HSDlg_Btn_Back_LeftUp(nullptr);
}

void HSDlg_Draw() {
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    if (HSDlgFrom == kHSFromMatchEnd) plat::DrawImage(WinGameBg, 0, 0);
    plat::DrawImage(Opt_FrameImage(), kHX, kHY);
    for (const GUIBtnRef& b : HSDlgBtns) b->Draw();
    // The title sits on the tablet's plaque, where the options write theirs.
    plat::SetColor(40, 30, 20);
    plat::SetFont(Font_Get(31));
    DrawTextCentered(HS_TITLE_NAME, kHX + 167, kHY + 119);
    plat::SetFont(Font_Get(28));
    // Measured after font 28 is selected, because the row spacing and the wash's height both
    // follow from it.
    const int line = plat::TextHeight();
    for (const HSRowPlace& p : HSDlg_RowPlaces(line)) {
        if (p.row == HSDlgRow) {
            // A gold wash under the new score, so its lighter ink reads as chosen, not faded.
            plat::SetColor(255, 214, 120);
            plat::SetAlpha(0.45f);
            plat::DrawRect(static_cast<float>(kHX + 44), static_cast<float>(kHY + p.y - 1), 250.0f,
                           static_cast<float>(line + 2));
            plat::SetAlpha(1.0f);
        }
        if (p.row == HSDlgRow) plat::SetColor(120, 90, 60);
        else plat::SetColor(40, 30, 20);
        const float y = static_cast<float>(kHY + p.y);
        plat::DrawText(HsNames[p.row], static_cast<float>(kHX + 56), y);
        plat::DrawText(std::to_string(HsSlots[p.row].score), static_cast<float>(kHX + 186), y);
    }
    plat::SetColor(255, 255, 255);
}

void HSDlg_Btn_Back_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    if (HSDlgFrom == kHSFromLostGame) MsgBox_LoseGame_Open();
    else if (HSDlgFrom == kHSFromMatchEnd) Match_End();
    else Opt_Open();
}

// Clears nothing itself: the table changes in HSDlg_ResetScores, once the reset is confirmed.
void HSDlg_Btn_Reset_LeftUp(GUIBtn*) { MsgBox_HSConfirm_Open(); }

void HSDlg_ResetScores() {
    // Mode 1 also saves. The screen then reopens with row -1, as the score that was highlighted is
    // gone.
    HS_ResetTable(1);
    if (Dlg_IsTop(HSDlg_UI)) Dlg_Close(nullptr);
    // The screen keeps where it came from: after a lost game or at a match's
    // end its Back must still lead on to the lose box or the match's end.
    HSDlg_Open(-1, HSDlgFrom);
}

void HSDlg_Reopen() { HSDlg_Open(HSDlgRow, HSDlgFrom); }
