// Boxes of level play: the time alarm, a lost life, a lost game, the level start.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/board.h"
#include "core/font_table.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"
#include "ui/ui_text.h"

namespace {

// Runs five modal boxes of level play, which share one pattern: Setup builds the buttons and
// pauses the game, UI handles keys and buttons, and Draw paints. Where Setup fits the body text,
// it leaves the font in MsgBoxTextFont and Draw uses it with the same BoxBody, so the two must
// agree on the geometry. A button handler closes its box first, then either lifts the pause or
// hands over to a level start, the game-over step or the main menu.
BoxBody AlarmBody() { return {50, 100, Box_FrameWidth(DlgFrame2Btn) - 100, 90, 60, false}; }
constexpr BoxBody kLoseGame0Body{20, 85, 280, 140, 31};
// The line under a title is centred on its place and wraps within the frame's border.
BoxBody UnderTitleBody(const plat::ImageRef& frame, int y, int font) {
    // Starting at 20 and taking 40 off the frame's width leaves equal margins of 20 on both sides.
    return {20, y, Box_FrameWidth(frame) - 40, 60, font, true, true};
}
}  // namespace

// The level clock reached the alarm: trade a life for time, or risk it.
void MsgBox_Alarm_Open() { Dlg_Open(MsgBox_Alarm_Setup, MsgBox_Alarm_UI, MsgBox_Alarm_Draw, 1, 1, 1); }
void MsgBox_Alarm_Setup() {
    // This path leaves before GamePaused is set, so there is no pause to lift, and AlarmTriggered
    // keeps its value.
    if (Lives <= 0) {
        // Nothing to trade: the box goes at once and the clock runs on.
        MsgBox_ClearButtons();
        Dlg_Close(nullptr);
        return;
    }
    Box_Begin(kBoxTwoButtons);
    const int trade_font = FitFont(MbBtnTexts[kMbBtnTrade], 28, 60, 30);
    const int risk_font = FitFont(MbBtnTexts[kMbBtnRisk], 28, 60, 30);
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnTrade, 0, MsgBox_Alarm_Btn_Trade_LeftUp, trade_font));
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnRisk, 1, MsgBox_Alarm_Btn_Risk_LeftUp, risk_font));
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[5], AlarmBody());
    GamePaused = 1;
}
void MsgBox_Alarm_UI() {
    // The handler closes the box, so the return keeps the buttons from being updated in the same
    // frame. Escape costs nothing, while Return spends a life.
    if (Box_KeyHit(plat::vk::kEscape)) return MsgBox_Alarm_Btn_Risk_LeftUp(nullptr);
    if (Box_KeyHit(plat::vk::kReturn)) return MsgBox_Alarm_Btn_Trade_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_Alarm_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    Box_DrawBody(MbTxtTexts[5], AlarmBody(), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_Alarm_Btn_Trade_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    GamePaused = 0;
    AlarmTrade_Apply();
}

std::int64_t AlarmTrade_Apply() {
    // Relies on MsgBox_Alarm_Setup having turned away a player without lives. The life is spent
    // even when the cut below leaves no time to add.
    Lives -= 1;
    std::int64_t amount = AlarmTradeTime;
    const std::int64_t total = GameBoard.level.TimeTotal;
    // With 60 s left of 200 s the full 120 s is added, giving 180. With 50 s left of 100 s only 50
    // s is added.
    if (GameBoard.TimeLeft + amount > total) amount = total - GameBoard.TimeLeft;
    // A clock already over its allowance is not wound back.
    amount = std::max<std::int64_t>(amount, 0);
    GameBoard.TimeLeft += amount;
    // Summed in 64 bits and capped because TimeBought holds 32: full trades of 120,000,000 would
    // pass its maximum of 2,147,483,647 at the eighteenth.
    const std::int64_t bought = static_cast<std::int64_t>(TimeBought) + amount;
    TimeBought = static_cast<std::int32_t>(std::min<std::int64_t>(bought, std::numeric_limits<std::int32_t>::max()));
    AlarmTriggered = 0;
    return amount;
}
// Neither Lives, the clock nor AlarmTriggered changes here; only a trade clears that flag.
void MsgBox_Alarm_Btn_Risk_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    GamePaused = 0;
}

// A life was lost: retry the level.
void MsgBox_LoseLife_Open() { Dlg_Open(MsgBox_LoseLife_Setup, MsgBox_LoseLife_UI, MsgBox_LoseLife_Draw, 1, 1, 1); }
void MsgBox_LoseLife_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_LoseLife_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[9], UnderTitleBody(DlgFrame1Btn, 155, 27));
    GamePaused = 1;
}
void MsgBox_LoseLife_UI() {
    if (Box_CharTyped()) return MsgBox_LoseLife_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_LoseLife_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    const int cx = MsgBoxX + Box_FrameWidth(DlgFrame1Btn) / 2;
    Box_DrawTitle(MbTitleTexts[9], Font_Get(31), cx, MsgBoxY + 110);
    Box_DrawBody(MbTxtTexts[9], UnderTitleBody(DlgFrame1Btn, 155, 27), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_LoseLife_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // The 1 makes Level_InitFlow restore the counters of the level's start. The same
    // initialisation clears GamePaused, which this handler leaves set.
    Level_Play(1);
}

// The last life is gone.
void MsgBox_LoseGame0_Open() {
    Dlg_Open(MsgBox_LoseGame0_Setup, MsgBox_LoseGame0_UI, MsgBox_LoseGame0_Draw, 1, 1, 1);
}
void MsgBox_LoseGame0_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_LoseGame0_Btn_Ok_LeftUp);
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[18], kLoseGame0Body);
    GamePaused = 1;
}
void MsgBox_LoseGame0_UI() {
    if (Box_CharTyped()) return MsgBox_LoseGame0_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_LoseGame0_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    Box_DrawBody(MbTxtTexts[18], kLoseGame0Body, MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_LoseGame0_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // The pause set by this box stays on while Match_OnGameOver takes over.
    Match_OnGameOver();
}

// Game over: retry from the start or back to the menu. No keys: only the buttons leave it.
void MsgBox_LoseGame_Open() { Dlg_Open(MsgBox_LoseGame_Setup, MsgBox_LoseGame_UI, MsgBox_LoseGame_Draw, 1, 1, 1); }
void MsgBox_LoseGame_Setup() {
    Box_Begin(kBoxTwoButtons);
    const int retry_font = FitFont(MbBtnTexts[kMbBtnRetry], 29, 70, 20);
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnRetry, 0, MsgBox_LoseGame_Btn_Retry_LeftUp, retry_font));
    MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnMenu, 1, MsgBox_LoseGame_Btn_Menu_LeftUp, 26));
    MsgBoxTextFont = Box_FitBody(MbTxtTexts[10], UnderTitleBody(DlgFrame2Btn, 155, 27));
    GamePaused = 1;
}
void MsgBox_LoseGame_UI() { MsgBox_UpdateButtons(); }
void MsgBox_LoseGame_Draw() {
    Box_DrawFrame(DlgFrame2Btn);
    const int cx = MsgBoxX + Box_FrameWidth(DlgFrame2Btn) / 2;
    Box_DrawTitle(MbTitleTexts[10], Font_Get(31), cx, MsgBoxY + 110);
    Box_DrawBody(MbTxtTexts[10], UnderTitleBody(DlgFrame2Btn, 155, 27), MsgBoxTextFont);
    Box_DrawEnd();
}
void MsgBox_LoseGame_Btn_Retry_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // Comes before Level_Play(0), because with 0 the level's initialisation calls
    // Counters_TakeLevelStart instead of restoring earlier counters, so the match has to be reset
    // by then.
    BOX_ACTION(match_restart);
    Level_Play(0);
}
void MsgBox_LoseGame_Btn_Menu_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    BOX_ACTION(match_restart);
    SetGameState(kStateMainMenu);
}

// A level begins: its number and, in a timed game, the time allowed.
void MsgBox_LevelStart_Open() {
    Dlg_Open(MsgBox_LevelStart_Setup, MsgBox_LevelStart_UI, MsgBox_LevelStart_Draw, 1, 1, 1);
}
void MsgBox_LevelStart_Setup() {
    Box_Begin(kBoxOneButton);
    Box_OkButton(MsgBox_LevelStart_Btn_Ok_LeftUp);
    // No body font is fitted here: the time line is put together in Draw, which fits it there.
    GamePaused = 1;
}
void MsgBox_LevelStart_UI() {
    if (Box_CharTyped()) return MsgBox_LevelStart_Btn_Ok_LeftUp(nullptr);
    MsgBox_UpdateButtons();
}
void MsgBox_LevelStart_Draw() {
    Box_DrawFrame(DlgFrame1Btn);
    const int cx = MsgBoxX + Box_FrameWidth(DlgFrame1Btn) / 2;
    const std::string title = MbTitleTexts[12] + std::to_string(GameBoard.LevelCrt);
    // A relaxed game has no time line, so the title sits lower, at 129 instead of 103.
    if (RelaxedMode != 0) {
        Box_DrawTitle(title, Font_Get(31), cx, MsgBoxY + 129);
    } else {
        // TimeLeft is in microseconds and the division drops the fraction, so 90,500,000 shows as
        // 90 seconds.
        const int seconds = static_cast<int>(GameBoard.TimeLeft / 1000000);
        Box_DrawTitle(title, Font_Get(31), cx, MsgBoxY + 103);
        const std::string line = MbTxtTexts[12] + FormatTime(seconds);
        BoxBody body = UnderTitleBody(DlgFrame1Btn, 153, 29);
        // Ten more than the usual height of 60. Fitting and drawing both take this changed body,
        // which keeps the chosen font right for the space.
        body.h = 70;
        Box_DrawBody(line, body, Box_FitBody(line, body));
    }
    Box_DrawEnd();
}
void MsgBox_LevelStart_Btn_Ok_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    // The pause is lifted before the tutorial hook runs, so a pause set by that hook would not be
    // undone here.
    GamePaused = 0;
    BOX_ACTION(tut_on_level_entry);
}
