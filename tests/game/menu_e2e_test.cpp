// The main menu and its screens in the running game: the first run's name
// box, the players list's flows, the options' knobs and full-screen box, the
// help's pages and tutorial box, and the ways back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/config_text.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/player_profiles.h"
#include "core/screen.h"
#include "meta/main_menu.h"
#include "meta/menu_screens.h"
#include "meta/saved_game.h"
#include "platform/input.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::GameHarness;

bool OnTop(DlgFn ui) { return Dlg_IsTop(ui) == 1; }

// Clicks the middle of the button's hit box. The pointer gets there a frame before the press, so
// the button has had a frame to see the hover, and the three frames afterwards let the click's
// handler and a dialog it opens take effect before the caller checks.
void ClickButton(GameHarness& h, const GUIBtn& b) {
    const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
    const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
    h.MoveMouse(x, y);
    h.RunFrames(1);
    h.Click(x, y);
    h.RunFrames(3);
}

// Matches a whole line, not a part of one, and finds only what was logged since SetUp turned the
// capture on.
bool Logged(const std::string& line) {
    for (const std::string& l : Log_Captured())
        if (l == line) return true;
    return false;
}

// One game for the whole suite: starting it takes seconds of virtual loading.
class Menu : public ::testing::Test {
protected:
    // Because the game is shared, dialogs, players and settings carry over from one test to the
    // next; tests that need a known start call MenuWithPlayers first.
    static void SetUpTestSuite() {
        h_ = new GameHarness();
        ASSERT_TRUE(h_->Start());
    }
    static void TearDownTestSuite() {
        delete h_;
        h_ = nullptr;
    }
    void SetUp() override { Log_Capture(true); }
    void TearDown() override { Log_Capture(false); }

    // The main menu with no box open and the given players (slot: name).
    void MenuWithPlayers(const std::vector<std::pair<int, std::string>>& players, int current) {
        // Brings the shared game back to a known menu. Clearing FirstRun keeps the welcome box
        // from opening over it. Only the used flags of the slots are reset, not their progress or
        // volumes, so a test that depends on those sets them itself.
        Dlg_CloseAll();
        FirstRun = 0;
        for (int p = 0; p < kPlayerSlots; ++p) PlayerUsed[p] = 0;
        for (const auto& [slot, name] : players) {
            PlayerUsed[slot] = 1;
            Player_StoreName(slot, name);
        }
        CFGBIN_SaveAll();
        Player_Select(current);
        SetGameState(kStateMainMenu);
        // Parks the pointer, so the hover left by the last click of an earlier test does not
        // linger.
        h_->MoveMouse(760, 20);
        h_->RunFrames(2);
    }
    // A failed ASSERT here returns from this helper only, not from the test that called it. The
    // same goes for TypeAndOk.
    void OpenPlayers() {
        ClickButton(*h_, *MmUserBtn);
        ASSERT_TRUE(OnTop(MM_Players_UI));
    }
    // Players list buttons: OK, Cancel, Delete, Add, Rename.
    void ClickPlayers(int index) { ClickButton(*h_, *PlayersBtns[static_cast<std::size_t>(index)]); }
    // Types into whatever the field already holds. The add box opens empty, but the rename box
    // opens with the current name, so those tests delete it first.
    void TypeAndOk(const std::string& name) {
        ASSERT_TRUE(OnTop(MsgBox_Username_UI));
        h_->Type(name);
        h_->RunFrames(2);
        ClickButton(*h_, *MsgBoxBtns.front());
    }

    static GameHarness* h_;
};
GameHarness* Menu::h_ = nullptr;

// The values index PlayersBtns through ClickPlayers, so their order must stay that of the buttons.
enum { kOk, kCancel, kDelete, kAdd, kRename };

// Has to come first in its suite: it needs the intro still running and FirstRun still 1, and
// MenuWithPlayers sets that to 0 for good.
TEST_F(Menu, FirstRunAsksForANameAndPlaysLevelOne) {
    // Start-up ends in the intro, which Esc skips to the menu; config.bin was new.
    ASSERT_EQ(FirstRun, 1);
    h_->SkipIntro();
    ASSERT_EQ(GameState, kStateMainMenu);
    h_->RunFrames(1);
    ASSERT_TRUE(OnTop(MsgBox_Username_UI)) << "the welcome box opens in the menu's first frame";
    EXPECT_EQ(NameBoxMode, kNameBoxWelcome);
    EXPECT_EQ(MmBtns[0]->states & kBtnHovered, 0) << "no panel while the box is open";
    // A name of blanks is refused by the button and by Enter.
    h_->Type("   ");
    h_->RunFrames(2);
    EXPECT_NE(MsgBoxBtns.front()->states & kBtnDisabled, 0);
    h_->TapKey(plat::vk::kReturn);
    h_->RunFrames(2);
    EXPECT_TRUE(OnTop(MsgBox_Username_UI));
    // Three blanks, three presses of Backspace. The frame after each release separates it from the
    // next press, and the check below makes sure that the name typed next is exactly "Ada".
    for (int i = 0; i < 3; ++i) {
        h_->PressKey(plat::vk::kBack);
        h_->RunFrames(13);
        h_->ReleaseKey(plat::vk::kBack);
        h_->RunFrames(1);
    }
    ASSERT_EQ(NameField.text, "");
    h_->Type("Ada");
    h_->RunFrames(1);
    h_->TapKey(plat::vk::kReturn);
    h_->RunFrames(3);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(GameBoard.LevelCrt, 1);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(PlayerUsed[PlayerCrt], 1);
    EXPECT_EQ(CFG_ReadKey("PLAYER" + std::to_string(PlayerCrt)), "Ada");
}

TEST_F(Menu, PanelAndButtonsHideUnderAnyDialogAndPlayOpensTheGameTypeBox) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    // With a saved match Play would not lead to the game type box, so the files of slot 0 go
    // first.
    Match_DeleteFiles(0);
    const GUIBtn& play = *MmBtns[0];
    h_->MoveMouse(static_cast<int>(play.hit_x_left) + 5, static_cast<int>(play.hit_y_top) + 5);
    h_->RunFrames(2);
    EXPECT_NE(play.states & kBtnHovered, 0);
    ClickButton(*h_, *MmBtns[3]);  // Options
    ASSERT_TRUE(OnTop(Opt_UI));
    // Wipes the hover bit by hand. If the menu still updated its buttons under the dialog, the
    // pointer placed on Play would set it again within the two frames.
    MmBtns[0]->states = 0;
    h_->MoveMouse(static_cast<int>(play.hit_x_left) + 5, static_cast<int>(play.hit_y_top) + 5);
    h_->RunFrames(2);
    EXPECT_EQ(play.states & kBtnHovered, 0) << "buttons are neither updated nor drawn under a dialog";
    h_->TapKey(plat::vk::kEscape);
    h_->RunFrames(2);
    EXPECT_EQ(Dlg_AnyOpen(), 0) << "Esc in the options returns to the menu";
    ClickButton(*h_, *MmBtns[0]);
    EXPECT_TRUE(OnTop(MsgBox_GameType_UI)) << "no saved match: the game type box";
    Dlg_CloseAll();
}

// A suite of its own to GoogleTest, so it inherits the set-up and starts a second game after
// Menu's has been deleted. By default the tests of one suite run together: the Menu tests further
// down run before these.
class PlayersFlows : public Menu {};

TEST_F(PlayersFlows, AnEleventhAddLogsAndOpensNothing) {
    std::vector<std::pair<int, std::string>> ten;
    // Fills every slot, so the add finds none free and must stop before it opens the name box.
    for (int p = 0; p < kPlayerSlots; ++p) ten.emplace_back(p, "P" + std::to_string(p));
    MenuWithPlayers(ten, 0);
    OpenPlayers();
    ClickPlayers(kAdd);
    EXPECT_TRUE(OnTop(MM_Players_UI));
    EXPECT_TRUE(Logged("MM_Players_Btn_Add_LeftUp: error finding slot for new player"));
    ClickPlayers(kCancel);
}

TEST_F(PlayersFlows, ADuplicateIsRefusedAndLetterCaseCounts) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    OpenPlayers();
    ClickPlayers(kAdd);
    TypeAndOk("Ada");
    EXPECT_TRUE(OnTop(MsgBox_UserInvalidName_UI));
    EXPECT_TRUE(Logged("add failed same name as 0"));
    ClickButton(*h_, *MsgBoxBtns.front());
    ASSERT_TRUE(OnTop(MsgBox_Username_UI)) << "OK reopens the add box";
    EXPECT_EQ(NameBoxMode, kNameBoxAdd);
    EXPECT_EQ(NameField.text, "");
    TypeAndOk("ada");
    EXPECT_TRUE(OnTop(MM_Players_UI));
    // Slot 0 is taken, so the new player lands in slot 1, the first free one.
    EXPECT_EQ(Player_FindByName("ada"), 1);
    EXPECT_EQ(PlayerCrt, 1) << "the new player becomes current";
    ClickPlayers(kOk);
    EXPECT_NE(MmUserBtn->caption.find("ada"), std::string::npos);
}

TEST_F(PlayersFlows, RenamingToOnesOwnNameOrAnothersName) {
    MenuWithPlayers({{0, "Ada"}, {1, "Bo"}}, 0);
    OpenPlayers();
    ClickPlayers(kRename);
    ASSERT_TRUE(OnTop(MsgBox_Username_UI));
    EXPECT_EQ(NameField.text, "Ada");
    // The field still holds "Ada", the name slot 0 already has: the search for duplicates must
    // leave out the slot being renamed, or OK without a change would be refused.
    ClickButton(*h_, *MsgBoxBtns.front());
    EXPECT_TRUE(OnTop(MM_Players_UI)) << "keeping one's own name is allowed";
    ClickPlayers(kRename);
    // End puts the caret behind the last letter, so that three Backspaces remove all of "Ada" and
    // the typed name is "Bo" alone.
    h_->PressKey(plat::vk::kEnd);
    h_->RunFrames(1);
    h_->ReleaseKey(plat::vk::kEnd);
    for (int i = 0; i < 3; ++i) {
        h_->PressKey(plat::vk::kBack);
        h_->RunFrames(13);
        h_->ReleaseKey(plat::vk::kBack);
        h_->RunFrames(1);
    }
    TypeAndOk("Bo");
    EXPECT_TRUE(OnTop(MsgBox_UserInvalidName_UI));
    EXPECT_TRUE(Logged("rename failed same name as 1"));
    ClickButton(*h_, *MsgBoxBtns.front());
    ASSERT_TRUE(OnTop(MsgBox_Username_UI));
    EXPECT_EQ(NameField.text, "Ada") << "OK reopens the box with the current name";
    Dlg_CloseAll();
}

TEST_F(PlayersFlows, DeletingTheLastPlayerIsRefused) {
    // Slot 3 rather than 0, so the refusal is seen to depend on the number of players and not on
    // the slot.
    MenuWithPlayers({{3, "Solo"}}, 3);
    OpenPlayers();
    ClickPlayers(kDelete);
    ASSERT_TRUE(OnTop(MsgBox_UserLastDelete_UI));
    ClickButton(*h_, *MsgBoxBtns.front());
    EXPECT_TRUE(OnTop(MM_Players_UI));
    EXPECT_EQ(PlayerUsed[3], 1);
    Dlg_CloseAll();
}

TEST_F(PlayersFlows, DeletingWithOthersMakesTheNextUsedSlotCurrent) {
    MenuWithPlayers({{0, "Ada"}, {2, "Cy"}, {5, "Di"}}, 5);
    // A mark in the progress of the slot about to be deleted, to show below that deleting does not
    // clear it.
    LevelStatus[5][7] = 1;
    OpenPlayers();
    ClickPlayers(kDelete);
    ASSERT_TRUE(OnTop(MsgBox_ConfirmUserDelete_UI));
    ClickButton(*h_, *MsgBoxBtns.front());  // Yes
    EXPECT_TRUE(OnTop(MsgBox_UserDeleted_UI));
    EXPECT_EQ(PlayerCrt, 0) << "the first other used slot";
    EXPECT_EQ(PlayerUsed[5], 0);
    // The freed slot gets a default name numbered from one: slot 5 becomes "New Player6".
    EXPECT_EQ(CFG_ReadKey("PLAYER5"), "New Player6");
    EXPECT_EQ(LevelStatus[5][7], 1) << "a deleted slot keeps its progress";
    EXPECT_NE(MmUserBtn->caption.find("Ada"), std::string::npos);
    ClickButton(*h_, *MsgBoxBtns.front());
    EXPECT_TRUE(OnTop(MM_Players_UI));
    // The list holds used slots only, here 0 and 2. Its selection is a row in that list, not a
    // slot number; slot 0 is also row 0.
    ASSERT_EQ(PlayersListbox->slot_count, 2);
    EXPECT_EQ(PlayersListbox->slot_selected, 0);
    Dlg_CloseAll();
}

TEST_F(PlayersFlows, AddIntoAFreedSlotStartsAFreshProfile) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    // Slot 1 was someone's: progress, failures, tutorial, gamble, castles and quiet volumes.
    LevelStatus[1][1] = 1;
    LevelStatus[1][9] = 1;
    LevelFails[1][3] = 4;
    PlayerLastLevel[1] = 9;
    // The tutorial and castle tables are flat, one run of entries per player: player p's step s is
    // at p * kTutSteps + s, and castles follow the same pattern with kCastleCount.
    TutStates[1 * kTutSteps + 0] = 2;
    GambleFirst[1] = 0;
    CastleCompleted[1 * kCastleCount + 2] = 1;
    FxVolume[1] = MusicVolume[1] = AmbientVolume[1] = 0.1f;
    // Puts the old values on disk too. If the add reset them in memory only, the load at the end
    // would bring them back.
    CFGBIN_SaveAll();
    OpenPlayers();
    ClickPlayers(kAdd);
    TypeAndOk("Ed");
    ASSERT_TRUE(OnTop(MM_Players_UI));
    ASSERT_EQ(PlayerCrt, 1);
    // A fresh profile is not all zeros: level 1 starts at -1, level 9 at 0.
    EXPECT_EQ(LevelStatus[1][1], -1);
    EXPECT_EQ(LevelStatus[1][9], 0);
    EXPECT_EQ(LevelFails[1][3], 0);
    EXPECT_EQ(PlayerLastLevel[1], 0);
    EXPECT_EQ(TutStates[1 * kTutSteps + 0], 0) << "the tutorial is on for a newcomer";
    EXPECT_EQ(GambleFirst[1], 1);
    EXPECT_EQ(CastleCompleted[1 * kCastleCount + 2], 0);
    EXPECT_FLOAT_EQ(FxVolume[1], 0.8f);
    EXPECT_FLOAT_EQ(MusicVolume[1], 0.8f);
    EXPECT_FLOAT_EQ(AmbientVolume[1], 0.5f);
    // And so it is on disk.
    std::memset(LevelStatus, 0, sizeof LevelStatus);
    // Memory was just zeroed, so the -1 of level 1 can only come from the file; the 0 of level 9
    // would not prove that by itself.
    ASSERT_TRUE(CFGBIN_LoadAll());
    EXPECT_EQ(LevelStatus[1][1], -1);
    EXPECT_EQ(LevelStatus[1][9], 0);
    EXPECT_EQ(LevelStatus[0][1], -1);
    Dlg_CloseAll();
}

TEST_F(PlayersFlows, NamesReachConfigTxtByteForByte) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    // Path characters, the equals sign and a byte above 127 must all come back unchanged. The last
    // name is the single byte 0xDC followed by "nal", which is not valid UTF-8, so a conversion on
    // the way would show.
    for (const std::string name : {"../x", "a/b", "x=y", "\xDCnal"}) {
        OpenPlayers();
        ClickPlayers(kRename);
        // Delete removes what follows the caret, which stands at the start when the box opens.
        // Four presses are enough for the longest name being replaced, "../x".
        for (int i = 0; i < 4; ++i) {
            h_->PressKey(plat::vk::kDelete);
            h_->RunFrames(13);
            h_->ReleaseKey(plat::vk::kDelete);
            h_->RunFrames(1);
        }
        TypeAndOk(name);
        ASSERT_TRUE(OnTop(MM_Players_UI)) << name;
        EXPECT_EQ(CFG_ReadKey("PLAYER0"), name);
        EXPECT_EQ(Player_ListName(0), name);
        ClickPlayers(kOk);
    }
}

TEST_F(Menu, KnobsSetTheVolumesAndWriteOnlyOnChangeAndRelease) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    // Set before the options open, since the knob takes its place from the volume: its travel is
    // 515 - 299 = 216 pixels, and 299 + 0.5 * 216 = 407.
    FxVolume[0] = 0.5f;
    ClickButton(*h_, *MmBtns[3]);
    ASSERT_TRUE(OnTop(Opt_UI));
    GUIBtn& fx = *OptCtrls[4];
    EXPECT_EQ(fx.x, 407) << "0.5 sits half-way between 299 and 515";
    // Hovering without a change rewrites nothing.
    CFG_WriteKey("FX_VOL", "9");
    h_->MoveMouse(static_cast<int>(fx.x) + 5, static_cast<int>(fx.y) + 5);
    h_->RunFrames(1);
    h_->MoveMouse(static_cast<int>(fx.x) + 6, static_cast<int>(fx.y) + 6);
    h_->RunFrames(1);
    // "9" is a marker outside the volume's range of 0 to 1: as long as it is there, nothing has
    // written the key.
    EXPECT_EQ(CFG_ReadKey("FX_VOL"), "9");
    // Dragged far past the right end: 515 and full volume, written as it changes.
    h_->MoveMouse(static_cast<int>(fx.x) + 12, static_cast<int>(fx.y) + 12);
    h_->RunFrames(1);
    h_->PressMouse();
    h_->RunFrames(1);
    // The knob was gripped 12 pixels in, so each pass pulls it 20 further right from where it now
    // is. From 407 to 515 is 108 pixels, six passes; the rest push against the end stop.
    for (int i = 0; i < 10; ++i) {
        h_->MoveMouse(static_cast<int>(fx.x) + 12 + 20, static_cast<int>(fx.y) + 12);
        h_->RunFrames(1);
    }
    EXPECT_EQ(fx.x, 515);
    EXPECT_FLOAT_EQ(FxVolume[0], 1.0f);
    // Read while the button is still down, so this value was written by the drag and not by the
    // release.
    EXPECT_EQ(std::stof(CFG_ReadKey("FX_VOL")), 1.0f);
    h_->ReleaseMouse();
    h_->RunFrames(1);
    // Back on the knob: pressing and releasing it without a move writes again.
    CFG_WriteKey("FX_VOL", "9");
    h_->MoveMouse(static_cast<int>(fx.x) + 12, static_cast<int>(fx.y) + 12);
    h_->RunFrames(1);
    h_->PressMouse();
    h_->RunFrames(1);
    EXPECT_EQ(CFG_ReadKey("FX_VOL"), "9");
    h_->ReleaseMouse();
    h_->RunFrames(1);
    EXPECT_EQ(std::stof(CFG_ReadKey("FX_VOL")), 1.0f) << "the release writes again";
    // And past the left end.
    h_->MoveMouse(static_cast<int>(fx.x) + 12, static_cast<int>(fx.y) + 12);
    h_->RunFrames(1);
    h_->PressMouse();
    h_->RunFrames(1);
    // The whole travel this time: 216 pixels at 20 a pass takes eleven passes, and the twelfth
    // pushes against the left stop.
    for (int i = 0; i < 12; ++i) {
        h_->MoveMouse(static_cast<int>(fx.x) + 12 - 20, static_cast<int>(fx.y) + 12);
        h_->RunFrames(1);
    }
    h_->ReleaseMouse();
    h_->RunFrames(1);
    EXPECT_EQ(fx.x, 299);
    EXPECT_FLOAT_EQ(FxVolume[0], 0.0f);
    Dlg_CloseAll();
}

TEST_F(Menu, OnASmallDesktopFullScreenStaysOff) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    // Kept to be put back at the end, as the later tests share this game and its desktop size.
    const int w = DesktopW, hgt = DesktopH, windowed = WindowedMode;
    DesktopW = 800;
    DesktopH = 600;
    ClickButton(*h_, *MmBtns[3]);
    ASSERT_TRUE(OnTop(Opt_UI));
    GUIBtn& check = *OptCtrls[7];
    EXPECT_EQ(check.states & kBtnChecked, 0);
    ClickButton(*h_, check);
    EXPECT_EQ(WindowedMode, windowed) << "the press only plays the error sound";
    EXPECT_EQ(check.states & kBtnChecked, 0);
    DesktopW = w;
    DesktopH = hgt;
    Dlg_CloseAll();
}

TEST_F(Menu, HelpPagesTutorialBoxAndTheWaysBack) {
    MenuWithPlayers({{0, "Ada"}}, 0);
    TutStates[0] = 0;
    HelpPage = 0;
    ClickButton(*h_, *MmBtns[3]);
    ClickButton(*h_, *OptCtrls[3]);  // Help
    ASSERT_TRUE(OnTop(Help_UI));
    EXPECT_NE(HelpCtrls[3]->states & kBtnChecked, 0) << "tutorial on: the box is ticked";
    EXPECT_EQ(HelpCtrls[3]->states & kBtnHidden, 0);
    EXPECT_NE(HelpCtrls[2]->states & kBtnDisabled, 0) << "no Prev on the first page";
    ClickButton(*h_, *HelpCtrls[3]);
    EXPECT_EQ(TutStates[0] & 2, 2);
    // Reloading replaces the values in memory with those on disk, so the bit is still set only if
    // the click saved it.
    CFGBIN_LoadAll();
    EXPECT_EQ(TutStates[0] & 2, 2) << "block 19 written";
    // Four pages, numbered 0 to 3: three clicks on Next reach the last.
    for (int i = 0; i < 3; ++i) ClickButton(*h_, *HelpCtrls[1]);
    EXPECT_EQ(HelpPage, 3);
    EXPECT_NE(HelpCtrls[1]->states & kBtnDisabled, 0) << "no Next on the last page";
    EXPECT_NE(HelpCtrls[3]->states & kBtnHidden, 0) << "the tutorial box is on the first page only";
    // Called directly, because the button is disabled on the last page and a click could not reach
    // the wrap.
    Help_Btn_Next_LeftUp(nullptr);
    EXPECT_EQ(HelpPage, 0) << "Next wraps";
    Help_Btn_Prev_LeftUp(nullptr);
    EXPECT_EQ(HelpPage, 3) << "Prev wraps";
    // Leaves the help on page 2, which is neither the first nor the last, so reopening it shows
    // that the page was remembered and not reset.
    Help_Btn_Prev_LeftUp(nullptr);
    h_->TapKey(plat::vk::kEscape);
    h_->RunFrames(2);
    ASSERT_TRUE(OnTop(Opt_UI)) << "Esc in the help returns to the options";
    ClickButton(*h_, *OptCtrls[3]);
    EXPECT_EQ(HelpPage, 2) << "the page last viewed";
    // Enter leaves the help for the options just as Esc did.
    h_->TapKey(plat::vk::kReturn);
    h_->RunFrames(2);
    ASSERT_TRUE(OnTop(Opt_UI));
    ClickButton(*h_, *OptCtrls[2]);  // Credits
    ASSERT_TRUE(OnTop(Credits_UI));
    h_->TapKey(plat::vk::kEscape);
    h_->RunFrames(2);
    EXPECT_TRUE(OnTop(Opt_UI)) << "Esc in the credits returns to the options";
    Dlg_CloseAll();
}

}  // namespace
