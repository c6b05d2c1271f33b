// The players list: the profiles in use, choosing one, and the Add, Rename
// and Delete buttons that lead to the name box and the delete boxes.
#include "core/config.h"
#include "core/config_text.h"
#include "core/font_table.h"
#include "core/game_state.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/player_profiles.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "meta/menu_screens.h"
#include "platform/draw.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

// Runs the players dialog over the profile slots. Init builds the buttons and the listbox once,
// and Open hands Setup, UI and Draw to the dialog system. Setup refills the rows from the used
// slots, and a click on a row stores that profile as the current one at once. The buttons then act
// on PlayerCrt, not on the list's own selection.
std::vector<GUIBtnRef> PlayersBtns;
GUIListboxRef PlayersListbox;
int PlayerDeleteNext = 0;

namespace {

// Top left corner of the panel; everything else is placed relative to it. The buttons stand 43
// pixels apart, from Add at y 221 down to OK at y 393.
constexpr int kPX = 201, kPY = 120;
plat::ImageRef g_panel, g_row_hovered, g_row_selected;

// Each value is both the button's id and its index into MbBtnTexts, so changing one changes the
// caption too.
enum PlayersKey : int { kKeyOk = 9, kKeyCancel = 19, kKeyDelete = 20, kKeyAdd = 21, kKeyRename = 22 };

void MM_Players_BtnsCreate(int id, int x, int y, BtnFn handler) {
    PlayersBtns.push_back(GUIBtn::Set_Create(id, x, y, 4, handler, MbBtnTexts[id], Font_Get(55), 255, 255, 255, 0, true));
}

// Uses the slot number carried by the row, not the row's position: with slots 0 and 2 in use, the
// second row is player 2.
void ChooseRow(GUIListboxSlot* row) {
    PlayerCrt = row->data1;
    CFG_WriteKey("PLAYER_CRT", std::to_string(PlayerCrt));
}

}  // namespace

void MM_Players_Init() {
    const std::string dir = ".\\images\\gui\\dlgs\\";
    g_panel = Img_Load(dir + "players_bg.png", -1, 0, 0);
    g_row_hovered = Img_Load(dir + "players_lb_hovered.png", -1, 0, 0);
    g_row_selected = Img_Load(dir + "players_lb_selected.png", -1, 0, 0);
    PlayersBtns.clear();
    MM_Players_BtnsCreate(kKeyOk, kPX + 43, kPY + 273, MM_Players_Btn_Ok_LeftUp);
    MM_Players_BtnsCreate(kKeyCancel, kPX + 43, kPY + 230, MM_Players_Btn_Cancel_LeftUp);
    MM_Players_BtnsCreate(kKeyDelete, kPX + 43, kPY + 187, MM_Players_Btn_Delete_LeftUp);
    MM_Players_BtnsCreate(kKeyAdd, kPX + 43, kPY + 101, MM_Players_Btn_Add_LeftUp);
    MM_Players_BtnsCreate(kKeyRename, kPX + 43, kPY + 144, MM_Players_Btn_Rename_LeftUp);
    PlayersListbox = GUIListbox::Create(kPX + 226, kPY + 107, kPlayerSlots, 118);
    PlayersListbox->SetImgInfo(g_row_hovered, g_row_selected);
}

void MM_Players_Open() { Dlg_Open(MM_Players_Setup, MM_Players_UI, MM_Players_Draw, 1, 1, 1); }

void MM_Players_Setup() {
    for (int p = 0; p < kPlayerSlots; ++p) PlayerNames[p] = Player_ListName(p);
    PlayersListbox->Clear();
    for (int p = 0; p < kPlayerSlots; ++p) {
        if (PlayerUsed[p] != 1) continue;
        GUIListboxSlot* row = PlayersListbox->SlotAppend(PlayerNames[p], Font_Get(25), 51, 39, 23, p, 1);
        if (!row) continue;
        row->SetUIHandlers(MM_Players_Slot_LeftUp, MM_Players_Slot_DoubleClick);
        // The row just appended is the last one, so its index is the count less one: with slots 0,
        // 2 and 3 used and player 3 current, row 2 is selected.
        if (p == PlayerCrt) PlayersListbox->slot_selected = PlayersListbox->slot_count - 1;
    }
}

void MM_Players_UI() {
    for (std::size_t i = 0; i < PlayersBtns.size(); ++i) {
        // Going by index with a copied reference holds up even if a handler refills PlayersBtns.
        // The early return below keeps the remaining buttons and the listbox from handling input
        // meant for this dialog after it has lost the top.
        GUIBtnRef b = PlayersBtns[i];
        b->Update();
        if (!Dlg_IsTop(MM_Players_UI)) return;  // a button opened the next screen
    }
    PlayersListbox->HandleUI();
}

void MM_Players_Draw() {
    plat::SetColor(255, 255, 255);
    plat::DrawImage(g_panel, kPX, kPY);
    plat::SetColor(115, 102, 86);
    plat::SetFont(Font_Get(60));
    DrawTextCentered(USERS_TITLE, kPX + 117, kPY + 66);
    plat::SetColor(255, 255, 255);
    for (const GUIBtnRef& b : PlayersBtns) b->Draw();
    PlayersListbox->Draw();
}

void MM_Players_Slot_LeftUp(GUIListboxSlot* row) { ChooseRow(row); }
void MM_Players_Slot_DoubleClick(GUIListboxSlot* row) { ChooseRow(row); }

void MM_Players_Btn_Ok_LeftUp(GUIBtn*) {
    CFG_WriteKey("PLAYER_CRT", std::to_string(PlayerCrt));
    Dlg_Close(nullptr);
    SetGameState(kStateMainMenu);
}

void MM_Players_Btn_Cancel_LeftUp(GUIBtn*) {
    Dlg_Close(nullptr);
    SetGameState(kStateMainMenu);
}

void MM_Players_Btn_Add_LeftUp(GUIBtn*) {
    if (Player_FirstFree() < 0) {
        Log("MM_Players_Btn_Add_LeftUp: error finding slot for new player");
        return;
    }
    // Add and Rename share one name box, so the mode has to be set before it opens.
    NameBoxMode = kNameBoxAdd;
    MsgBox_Username_Open();
}

void MM_Players_Btn_Rename_LeftUp(GUIBtn*) {
    NameBoxMode = kNameBoxRename;
    MsgBox_Username_Open();
}

void MM_Players_Btn_Delete_LeftUp(GUIBtn*) {
    const int other = Player_FirstOtherUsed(PlayerCrt);
    // No other used profile means this is the last one: a different box opens and PlayerDeleteNext
    // is left alone.
    if (other < 0) return MsgBox_UserLastDelete_Open();
    PlayerDeleteNext = other;
    MsgBox_ConfirmUserDelete_Open();
}

// The profile to select next must be a used one other than the deleted one, as the Delete button
// looks up beforehand.
void MM_Players_DeleteSelected(int deleted, int next) {
    Player_Delete(deleted);
    MsgBox_UserDeleted_Open();
    Player_Select(next);
}
