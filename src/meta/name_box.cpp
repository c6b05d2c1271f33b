// The player-name box in its three modes: the first player's welcome, which
// starts the game at once, renaming the current player and adding one.
#include "core/config.h"
#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/player_profiles.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/main_menu.h"
#include "meta/menu_screens.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"

// Asks for a player name and acts on it by NameBoxMode, which has to be set before the box opens.
// Setup lays out the buttons and the field for the mode, the UI step feeds keys to the field each
// frame, and Enter runs the same handler as the OK button. The welcome box stores the name in the
// current slot and starts the first level; the other two modes refuse a name another player has,
// then store it, select the player and return to the players list.
int NameBoxMode = kNameBoxWelcome;
NameEdit NameField;
NameEntryTimers NameFieldTimers;

namespace {

constexpr int kKeyContinue = 4;
// The title's block ends where the name field begins (field y - 20), in both layouts.
constexpr int kTitleRoom = 86;
plat::FontRef g_title_font;

const NameKeySource kPlatformKeys{plat::KeyDown, plat::GetChar, plat::FlushKeys};

bool Welcome() { return NameBoxMode == kNameBoxWelcome; }

void StoreInSlot(int slot) { Player_StoreName(slot, NameField.text); }

}  // namespace

void MsgBox_Username_Open() {
    Dlg_Open(MsgBox_Username_Setup, MsgBox_Username_UI, MsgBox_Username_Draw, 1, 1, 1);
}

void MsgBox_Username_Setup() {
    MsgBox_ClearButtons();
    // A mode outside the title table takes the title for adding a player.
    const int mode = NameBoxMode >= 0 && NameBoxMode < kNameBoxTitleTextsSize ? NameBoxMode : kNameBoxAdd;
    if (Welcome()) {
        MsgBoxX = 237;
        MsgBoxY = 190;
        // The welcome box has no Cancel button and no Esc handler, so the first player has to give
        // a name.
        MsgBox_AddButton(GUIBtn::Dlg_1Btn_Create(kKeyContinue, MsgBox_Username_FirstPlayer_Ok, 28));
        g_title_font = Box_FitFont(NameBoxTitleTexts[mode], 61, 280, kTitleRoom);
    } else {
        MsgBoxX = 187;
        MsgBoxY = 118;
        // OK goes in before Cancel, because MsgBox_Username_UI disables the first button of the
        // list while the name is blank.
        MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnOk, 0, MsgBox_Username_Btn_Ok_LeftUp, 26));
        MsgBox_AddButton(GUIBtn::Dlg_2Btn_Create(kMbBtnCancel, 1, MsgBox_Username_Btn_Cancel_LeftUp, 26));
        g_title_font = Box_FitFont(NameBoxTitleTexts[mode], 61, 320, kTitleRoom);
    }
    const int p = PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0;
    NameField.text = NameBoxMode == kNameBoxRename ? PlayerNames[p] : std::string();
    if (NameField.text.size() > static_cast<std::size_t>(kNameMaxChars)) NameField.text.resize(kNameMaxChars);
    NameField.x = Welcome() ? MsgBoxX + 162 : MsgBoxX + 212;
    // With the titles drawn at 85 and 95 below the box's top, both layouts leave the same room:
    // 191 - 20 - 85 = 86 and 201 - 20 - 95 = 86. Moving the field or a title means changing
    // kTitleRoom too.
    NameField.y = Welcome() ? MsgBoxY + 191 : MsgBoxY + 201;
    NameField.caret = 0;
    NameFieldTimers = NameEntryTimers{};
}

void MsgBox_Username_UIText(NameEdit& field, NameEntryAction on_enter, NameEntryAction on_esc,
                            NameEntryAction on_frame, NameEntryTimers& timers) {
    // This comes before the field reads its keys, which the modal dialog would otherwise swallow.
    if (GUIDlgRef top = Dlg_Top()) top->ModalFlushesKb = 0;
    if (on_frame) on_frame();
    NameField_Frame(field, timers, kPlatformKeys, static_cast<int>(FrameMs), on_enter, on_esc);
}

void MsgBox_Username_UI() {
    MsgBox_Username_UIText(NameField, MsgBox_Username_OnEnter, nullptr, nullptr, NameFieldTimers);
    // After Enter another dialog may be on top and MsgBoxBtns may hold its buttons, so they are
    // left alone.
    if (!Dlg_IsTop(MsgBox_Username_UI) || MsgBoxBtns.empty()) return;  // Enter moved on
    GUIBtnRef first = MsgBoxBtns.front();
    if (NameField_IsBlank(NameField.text)) first->states |= kBtnDisabled;
    else first->states &= ~kBtnDisabled;
    MsgBox_UpdateButtons();
}

void MsgBox_Username_OnEnter() {
    if (Welcome()) MsgBox_Username_FirstPlayer_Ok(nullptr);
    else MsgBox_Username_Btn_Ok_LeftUp(nullptr);
}

void MsgBox_Username_Draw() {
    const int mode = NameBoxMode >= 0 && NameBoxMode < kNameBoxTitleTextsSize ? NameBoxMode : kNameBoxAdd;
    Box_DrawFrame(Welcome() ? DlgFrame1Btn : DlgFrame2Btn);
    plat::SetColor(69, 54, 39);
    if (g_title_font) plat::SetFont(g_title_font);
    if (Welcome()) DrawTextWrapped(NameBoxTitleTexts[mode], MsgBoxX + 20, MsgBoxY + 85, 280, 0, 1);
    else DrawTextWrapped(NameBoxTitleTexts[mode], MsgBoxX + 55, MsgBoxY + 95, 320, 0, 1);
    plat::SetColor(255, 255, 255);
    MsgBox_DrawButtons();
    plat::DrawImage(UsernameEditImg, static_cast<float>(NameField.x - 114), static_cast<float>(NameField.y - 20));
    plat::SetFont(Font_Get(50));
    plat::SetColor(69, 53, 27);
    DrawTextCentered(NameField.text, NameField.x, NameField.y);
    plat::SetColor(255, 255, 255);
    // The width is measured in the font the name was drawn with. A name 100 pixels wide centred on
    // x 399 starts at 349.
    const int x0 = NameField.x - plat::TextWidth(NameField.text) / 2, y0 = NameField.y - plat::TextHeight() / 2;
    MsgBox_Username_DrawText(NameField.text, x0, y0, NameField.caret, NameFieldTimers.caret_visible);
}

void MsgBox_Username_DrawText(const std::string& text, int x0, int y0, int caret, int caret_visible) {
    if (!caret_visible) return;
    // The caret stands after the text before it: a value of 3 measures the first three characters,
    // and a negative one counts as 0.
    const std::string before = text.substr(0, static_cast<std::size_t>(std::max(0, caret)));
    plat::SetColor(250, 250, 150);
    plat::DrawRect(static_cast<float>(x0 + plat::TextWidth(before)), static_cast<float>(y0 + 4), 12,
                   static_cast<float>(plat::TextHeight() - 8));
    plat::SetColor(255, 255, 255);
}

void MsgBox_Username_FirstPlayer_Ok(GUIBtn*) {
    // Enter gets here without the button, so its disabled state does not stop a blank name; this
    // check does.
    if (NameField_IsBlank(NameField.text)) return;
    StoreInSlot(PlayerCrt);
    PlayerUsed[PlayerCrt] = 1;
    // The name and the used mark are set before the block is written, and the box is closed before
    // play starts.
    CFGBIN_WriteBlock(17);
    Dlg_Close(nullptr);
    MM_SetUserCaption();
    MM_PlayFirstLevel();
}

void MsgBox_Username_Btn_Ok_LeftUp(GUIBtn*) {
    if (NameField_IsBlank(NameField.text)) return;
    int slot = PlayerCrt;
    if (NameBoxMode == kNameBoxAdd) {
        slot = Player_FirstFree();
        // With no free slot the box stays open and no player is changed.
        if (slot < 0) {
            Log("MsgBox_Username_Btn_Ok_LeftUp: error finding slot for new player");
            return;
        }
        const int same = Player_FindByName(NameField.text);
        if (same >= 0) {
            Log("add failed same name as " + std::to_string(same));
            return MsgBox_UserInvalidName_Open();
        }
        // Both checks lie behind, so a refused name has deleted and reset nothing.
        if (PlayerProfileLinks.delete_match_files) PlayerProfileLinks.delete_match_files(slot);
        // A freed slot still holds its last player's progress; the newcomer starts afresh.
        Player_ResetProfile(slot);
    } else {
        const int same = Player_FindByName(NameField.text);
        // Players may keep their own name: renaming slot 2 and finding slot 2 passes, while
        // finding slot 0 is refused.
        if (same >= 0 && same != slot) {
            Log("rename failed same name as " + std::to_string(same));
            return MsgBox_UserInvalidName_Open();
        }
    }
    // In add mode this follows the reset, so the new name is written over whatever the reset left.
    StoreInSlot(slot);
    Player_Select(slot);
    Dlg_Close(nullptr);
    MM_Players_Open();
}

void MsgBox_Username_Btn_Cancel_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    MM_Players_Open();
}
