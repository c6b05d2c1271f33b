// Message boxes: where every button and key leads, layouts, the time trade and
// the texts that depend on the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "core/ambient.h"
#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/garden_menu.h"
#include "meta/highscore_screen.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "meta/tutorial.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/store.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"
#include "support/test_paths.h"
#include "ui_fakes.h"

namespace {

// Hooks and state changes share this one log, so a trace also fixes the order between the two
// kinds.
std::vector<std::string>& Flow() { return ui_fakes::FlowLog(); }

// The unary plus turns the capture-less lambda into a plain function pointer. The slot's own name
// is logged, so the expected traces below are spelled like the members of BoxActions.
#define REC0(slot) BoxActions.slot = +[]() { Flow().push_back(#slot); }
// As REC0, for hooks taking a number, which follows the name: "set_level_restart 2".
#define REC1(slot) BoxActions.slot = +[](int v) { Flow().push_back(std::string(#slot " ") + std::to_string(v)); }

void WireHooks() {
    REC0(reopen_name_box);
    REC0(open_players_list);
    REC0(delete_current_player);
    // The level resumes with a new track asked for and its ambient layers to be chosen anew.
    BoxActions.level_on_resume = +[]() {
        // SetUp leaves both flags at the opposite values, so these two lines appear only when the
        // box changed the flags before calling the hook. kResume starts with them, which fixes
        // that order.
        if (MusicChangePending != 0) Flow().push_back("music change pending");
        if (AmbientLevelEnded == 0) Flow().push_back("ambient layers anew");
        Flow().push_back("level_on_resume");
    };
    REC0(level_load_by_number);
    REC1(set_level_restart);
    REC0(match_continue);
    REC1(set_relaxed_mode);
    REC0(match_new_game);
    REC0(gobj_remove_all);
    REC0(castle_show_current);
    REC1(level_start_at);
    REC0(match_restart);
    REC0(gamble_roll);
    REC0(shop_enable_back);
    REC0(tut_on_level_entry);
    REC0(wall_export);
    REC0(reopen_wallpaper_screen);
    REC0(hs_reset_scores);
    REC0(reopen_highscore_screen);
}

// These are registered as the enter functions of their states, so a trace shows when a box changes
// the state relative to its hooks.
void EnterMenu() { Flow().push_back("state 0"); }
void EnterPlay() { Flow().push_back("state 1"); }

class MsgBoxTest : public ::testing::Test {
protected:
    // The garden menu a box leads to builds its buttons from the game's pictures.
    static void SetUpTestSuite() { plat::Store_RegisterEmbedded(); }
    // Besides the framework's own call, the table-driven tests call this by hand before each case,
    // so the lives, clock and flags below start from the same values every time.
    void SetUp() override {
        ui_fakes::ResetUi();
        WireHooks();
        GameState_Register(kStateMainMenu, {Null, EnterMenu, Null});
        GameState_Register(kStatePlay, {Null, EnterPlay, Null});
        // The level's clock and counters the boxes read.
        Lives = 2;
        // Times are in microseconds, as the level start test shows by printing 125000000 as 02:05.
        // Here 60 s are left of 180 s, and one traded life is worth up to 120 s.
        GameBoard.TimeLeft = 60000000;
        GameBoard.level.TimeTotal = 180000000;
        AlarmTradeTime = 120000000;
        TimeBought = 0;
        AlarmTriggered = 1;
        WinStates = 0;
        RelaxedMode = 0;
        GameBoard.LevelCrt = 1;
        CastleCompletedId = 0;
        GameState = kStateMainMenu;  // where the game boxes open from
        // Button sets are numbered from 1, and the last number is included. The 100 by 30 size
        // gives the hit width of 100 and the caption offsets of 50 and 15 expected further down.
        for (int n = 1; n <= kDlgBtnSets; ++n)
            DlgBtnImgs[n] = {ui_fakes::FakeImage(100, 30), ui_fakes::FakeImage(100, 30), ui_fakes::FakeImage(100, 30)};
        // The frame widths fit the box positions in the catalogue: 237 + 326 / 2, 187 + 426 / 2
        // and 202 + 396 / 2 all give 400, so every frame is centred on the same column.
        DlgFrame1Btn = ui_fakes::FakeImage(326, 270);
        DlgFrame2Btn = ui_fakes::FakeImage(426, 300);
        DlgFrame2BtnBig = ui_fakes::FakeImage(396, 330);
        // Each caption carries its own index, so a button that shows another button's text is
        // noticed.
        for (int i = 0; i < 26; ++i) MbBtnTexts[i] = "btn" + std::to_string(i);
        // The boxes lead on into the level, the garden menu and the end of the
        // match: a board to load a level onto, a user folder for the saves and
        // the high-score screen a finished match opens on a score worth a row.
        rng_before_ = GameBoard.rng;
        GameBoard.rng = &random_;
        AppDataFolder = testing_support::FreshTempDir("msgbox");
        CFG_SetPaths();
        Match_SetPaths();
        HsPath = plat::Path_Join(AppDataFolder, "highscores.dat");
        HS_ResetTable(1);
        HSDlg_Init();
        Score = 5000;
        // -1 means that no restart has been asked for; Outcome reports any other value.
        LevelRestart = -1;
        TutSuspended = 0;
        MusicChangePending = 0;
        AmbientLevelEnded = 1;  // as after a level has ended
    }
    void TearDown() override {
        ui_fakes::ResetUi();
        GameBoard.rng = rng_before_;  // ours goes with the test
        GameState_Register(kStateMainMenu, {});
        GameState_Register(kStatePlay, {});
    }

    // A press and release on a button over two frames, as the main loop delivers them.
    static void Click(const GUIBtnRef& b) {
        // The argument is usually an element of MsgBoxBtns, and the click may replace that list.
        // The copy keeps the button alive and its position readable through both frames.
        GUIBtnRef keep = b;
        ui_fakes::MouseAt(static_cast<int>(keep->x) + 5, static_cast<int>(keep->y) + 5);
        MouseHit1 = 1;
        Dlg_UI();
        ui_fakes::MouseAt(static_cast<int>(keep->x) + 5, static_cast<int>(keep->y) + 5);
        // The box acts in this second walk, on the release; its buttons have no handler for the
        // press.
        MouseUp1 = 1;
        Dlg_UI();
    }
    // A zero for typed sends the key without any character, which matters because some boxes
    // listen for characters and others for particular keys. The pointer is parked outside the
    // screen so that no button reacts during the walk.
    static void Press(int vk, int typed) {
        plat::Input_KeyEvent(vk, true);
        if (typed) plat::Input_CharEvent(typed);
        ui_fakes::MouseAt(-100, -100);
        Dlg_UI();
        plat::Input_KeyEvent(vk, false);
    }
    // Quitting and restarting are plain variables, not hooks, so they are added after the log
    // whenever they were set. An expected "state 1", "restart 1" therefore says nothing about
    // which of the two came first.
    static std::vector<std::string> Outcome() {
        std::vector<std::string> out = Flow();
        if (QuitRequested) out.push_back("quit");
        if (LevelRestart != -1) out.push_back("restart " + std::to_string(LevelRestart));
        return out;
    }

    plat::Random random_{12345};
    plat::Random* rng_before_ = nullptr;
};

using Trace = std::vector<std::string>;
// Failure messages print these as numbers: kAnyChar is 1, kEsc 2 and kEnter 3.
enum Key { kNoKey, kAnyChar, kEsc, kEnter };

// Order matters here: the level is loaded before the play state is entered, and the match
// continues only after that.
const Trace kResume = {"music change pending", "ambient layers anew", "level_on_resume", "level_load_by_number",
                       "set_level_restart 2", "state 1", "match_continue"};
// Differs from kRelaxed in the mode alone. The old match is cleared away before the first level
// starts, and the play state is entered last.
const Trace kTimed = {"set_relaxed_mode 0", "match_new_game", "gobj_remove_all", "castle_show_current",
                      "level_start_at 1", "state 1"};
const Trace kRelaxed = {"set_relaxed_mode 1", "match_new_game", "gobj_remove_all", "castle_show_current",
                        "level_start_at 1", "state 1"};

// One button of a box and what a click on it must cause. Cases are listed in the order of
// MsgBoxBtns, because the test walks both with the same index.
struct ButtonCase {
    int id;
    Trace trace;
    DlgFn top_after;  // the input function on top afterwards, Null for an empty stack
};
// An empty trace has two meanings, told apart by top_after: with Null the box closed without
// further action, with the box's own input function the key was ignored.
struct KeyCase {
    Key key;
    Trace trace;
    DlgFn top_after;
};
// One row of the catalogue: how to open the box, the input function that identifies it on the
// stack, its expected corner, and the result of each button and key.
struct BoxCase {
    const char* name;
    void (*open)();
    DlgFn ui;
    int x, y;
    std::vector<ButtonCase> buttons;
    std::vector<KeyCase> keys;
};

// In these rows a one-button box takes any typed character as its OK, and Esc mostly repeats the
// declining button. ResumeMatch differs: No goes on to ConfirmNewGame, while Esc just closes.
// GameType has nothing to decline, so Esc starts a timed game. LoseGame ignores all the keys
// tried. Both Alarm buttons give the same empty trace; the effect of a trade on lives and clock is
// checked by a separate test.
std::vector<BoxCase> Catalogue() {
    return {
        {"UserInvalidName", MsgBox_UserInvalidName_Open, MsgBox_UserInvalidName_UI, 237, 190,
         {{kMbBtnOk, {"reopen_name_box"}, Null}}, {{kAnyChar, {"reopen_name_box"}, Null}}},
        {"UserLastDelete", MsgBox_UserLastDelete_Open, MsgBox_UserLastDelete_UI, 237, 190,
         {{kMbBtnOk, {"open_players_list"}, Null}}, {{kAnyChar, {"open_players_list"}, Null}}},
        {"UserDeleted", MsgBox_UserDeleted_Open, MsgBox_UserDeleted_UI, 237, 190,
         {{kMbBtnOk, {"open_players_list"}, Null}}, {{kAnyChar, {"open_players_list"}, Null}}},
        {"ConfirmUserDelete", MsgBox_ConfirmUserDelete_Open, MsgBox_ConfirmUserDelete_UI, 187, 118,
         {{kMbBtnYes, {"delete_current_player"}, Null}, {kMbBtnNo, {"open_players_list"}, Null}},
         {{kEsc, {"open_players_list"}, Null}, {kAnyChar, {}, MsgBox_ConfirmUserDelete_UI}}},
        {"ResumeMatch", MsgBox_ResumeMatch_Open, MsgBox_ResumeMatch_UI, 187, 118,
         {{kMbBtnYes, kResume, Null}, {kMbBtnNo, {}, MsgBox_ConfirmNewGame_UI}},
         {{kEsc, {}, Null}}},
        {"ConfirmNewGame", MsgBox_ConfirmNewGame_Open, MsgBox_ConfirmNewGame_UI, 187, 118,
         {{kMbBtnYes, {}, MsgBox_GameType_UI}, {kMbBtnNo, {}, Null}}, {{kEsc, {}, Null}}},
        {"GameType", MsgBox_GameType_Open, MsgBox_GameType_UI, 202, 136,
         {{kMbBtnTimed, kTimed, Null}, {kMbBtnRelaxed, kRelaxed, Null}}, {{kEsc, kTimed, Null}}},
        {"Exit", MsgBox_Exit_Open, MsgBox_Exit_UI, 187, 118,
         {{kMbBtnYes, {"quit"}, Null}, {kMbBtnCancel, {}, Null}}, {{kEsc, {}, Null}}},
        {"Alarm", MsgBox_Alarm_Open, MsgBox_Alarm_UI, 187, 118,
         {{kMbBtnTrade, {}, Null}, {kMbBtnRisk, {}, Null}}, {{kEsc, {}, Null}, {kEnter, {}, Null}}},
        {"ShopInfo", MsgBox_ShopInfo_Open, MsgBox_ShopInfo_UI, 237, 190,
         {{kMbBtnOk, {"shop_enable_back"}, Null}}, {{kAnyChar, {"shop_enable_back"}, Null}}},
        {"LoseLife", MsgBox_LoseLife_Open, MsgBox_LoseLife_UI, 237, 190, {{kMbBtnOk, {"state 1", "restart 1"}, Null}},
         {{kAnyChar, {"state 1", "restart 1"}, Null}}},
        // No new high score (none is linked here): the game-over box.
        {"LoseGame0", MsgBox_LoseGame0_Open, MsgBox_LoseGame0_UI, 237, 190,
         {{kMbBtnOk, {}, MsgBox_LoseGame_UI}}, {{kAnyChar, {}, MsgBox_LoseGame_UI}}},
        {"LoseGame", MsgBox_LoseGame_Open, MsgBox_LoseGame_UI, 187, 118,
         {{kMbBtnRetry, {"match_restart", "state 1", "restart 0"}, Null}, {kMbBtnMenu, {"match_restart", "state 0"}, Null}},
         {{kAnyChar, {}, MsgBox_LoseGame_UI}, {kEsc, {}, MsgBox_LoseGame_UI}, {kEnter, {}, MsgBox_LoseGame_UI}}},
        {"CastlesCompleted", MsgBox_CastlesCompleted_Open, MsgBox_CastlesCompleted_UI, 237, 190,
         {{kMbBtnOk, {}, GM_OnUpdate}}, {{kAnyChar, {}, GM_OnUpdate}}},
        {"CastleCompleted", MsgBox_CastleCompleted_Open, MsgBox_CastleCompleted_UI, 237, 190,
         {{kMbBtnOk, {}, Null}}, {{kAnyChar, {}, Null}}},
        {"LevelStart", MsgBox_LevelStart_Open, MsgBox_LevelStart_UI, 237, 190,
         {{kMbBtnOk, {"tut_on_level_entry"}, Null}}, {{kAnyChar, {"tut_on_level_entry"}, Null}}},
        {"CastlesCompleted2", MsgBox_CastlesCompleted2_Open, MsgBox_CastlesCompleted2_UI, 237, 190,
         {{kMbBtnOk, {}, HSDlg_UI}}, {{kAnyChar, {}, HSDlg_UI}}},
        {"WallConfirm", MsgBox_WallConfirm_Open, MsgBox_WallConfirm_UI, 187, 118,
         {{kMbBtnYes, {"wall_export", "reopen_wallpaper_screen"}, Null}, {kMbBtnNo, {"reopen_wallpaper_screen"}, Null}},
         {{kEsc, {"reopen_wallpaper_screen"}, Null}}},
        {"HSConfirm", MsgBox_HSConfirm_Open, MsgBox_HSConfirm_UI, 187, 118,
         {{kMbBtnYes, {"hs_reset_scores"}, Null}, {kMbBtnNo, {"reopen_highscore_screen"}, Null}},
         {{kEsc, {"reopen_highscore_screen"}, Null}}},
    };
}

TEST_F(MsgBoxTest, EveryButtonLeadsWhereItShould) {
    for (const BoxCase& box : Catalogue()) {
        ASSERT_FALSE(box.buttons.empty()) << box.name;
        for (std::size_t i = 0; i < box.buttons.size(); ++i) {
            // A click changes flags, lives and the stack, so each button gets a fresh box instead
            // of sharing one.
            SetUp();
            box.open();
            // Opening a box can log by itself, as ShopInfo does with its gamble roll. Only what
            // the click causes is to be compared.
            Flow().clear();
            ASSERT_EQ(Dlg_IsTop(box.ui), 1) << box.name;
            EXPECT_EQ(MsgBoxX, box.x) << box.name;
            EXPECT_EQ(MsgBoxY, box.y) << box.name;
            // This has to stop the test on a mismatch, since the lines below index MsgBoxBtns with
            // i.
            ASSERT_EQ(MsgBoxBtns.size(), box.buttons.size()) << box.name;
            const ButtonCase& c = box.buttons[i];
            EXPECT_EQ(MsgBoxBtns[i]->id, c.id) << box.name;
            Click(MsgBoxBtns[i]);
            EXPECT_EQ(Outcome(), c.trace) << box.name << " button " << c.id;
            if (c.top_after == Null) EXPECT_EQ(Dlg_AnyOpen(), 0) << box.name << " button " << c.id;
            else EXPECT_EQ(Dlg_IsTop(c.top_after), 1) << box.name << " button " << c.id;
        }
    }
}

TEST_F(MsgBoxTest, EveryKeyLeadsWhereItShould) {
    for (const BoxCase& box : Catalogue()) {
        for (const KeyCase& k : box.keys) {
            SetUp();
            box.open();
            // Drops whatever opening the box logged, so the trace holds the effect of the key
            // alone.
            Flow().clear();
            switch (k.key) {
                case kAnyChar: Press('A', 'a'); break;
                case kEsc: Press(plat::vk::kEscape, 0); break;  // the key types its own character
                case kEnter: Press(plat::vk::kReturn, 0); break;
                case kNoKey: break;
            }
            EXPECT_EQ(Outcome(), k.trace) << box.name << " key " << k.key;
            if (k.top_after == Null) EXPECT_EQ(Dlg_AnyOpen(), 0) << box.name << " key " << k.key;
            else EXPECT_EQ(Dlg_IsTop(k.top_after), 1) << box.name << " key " << k.key;
        }
    }
}

// One-button boxes answer to typed characters, not to keys as such. An arrow key sends no
// character, so the box stays open and no hook runs.
TEST_F(MsgBoxTest, AKeyThatTypesNothingDoesNotConfirmAOneButtonBox) {
    MsgBox_LoseLife_Open();
    Press(plat::vk::kLeft, 0);
    EXPECT_EQ(Dlg_IsTop(MsgBox_LoseLife_UI), 1);
    EXPECT_TRUE(Flow().empty());
}

// Expected positions are written as box corner plus offset. A single button sits at 84, a pair
// side by side at 56 and 220 on one line, and the two game types one above the other, 48 apart.
TEST_F(MsgBoxTest, ButtonsSitOnTheirBoxWithCentredCaptions) {
    struct Case {
        void (*open)();
        std::vector<std::pair<int, int>> at;
    } cases[] = {
        {MsgBox_LoseLife_Open, {{237 + 84, 190 + 216}}},
        {MsgBox_Exit_Open, {{187 + 56, 118 + 221}, {187 + 220, 118 + 221}}},
        {MsgBox_GameType_Open, {{202 + 88, 136 + 202}, {202 + 88, 136 + 250}}},
    };
    for (const Case& c : cases) {
        c.open();
        ASSERT_EQ(MsgBoxBtns.size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            const GUIBtn& b = *MsgBoxBtns[i];
            EXPECT_EQ(b.x, c.at[i].first);
            EXPECT_EQ(b.y, c.at[i].second);
            EXPECT_EQ(b.hit_x_right - b.hit_x_left, 100);
            // Half of the 100 by 30 picture, which puts the caption's centre on the button's
            // centre.
            EXPECT_EQ(b.caption_x, b.x + 50);
            EXPECT_EQ(b.caption_y, b.y + 15);
            EXPECT_TRUE(b.flags & kBtnCaptionCentred);
            EXPECT_EQ(b.caption_r, 231);
            // Captions are looked up by button id, not by the button's place in the box.
            EXPECT_EQ(b.caption, MbBtnTexts[b.id]);
            EXPECT_EQ(b.On_MouseLeftDown, Null);
        }
    }
}

TEST_F(MsgBoxTest, PlayTimeBoxesPauseTheGame) {
    for (void (*open)() : {MsgBox_Alarm_Open, MsgBox_LoseLife_Open, MsgBox_LoseGame0_Open, MsgBox_LoseGame_Open,
                           MsgBox_LevelStart_Open}) {
        // Cleared before each box, so a pause left by the previous one cannot pass for this one's.
        GamePaused = 0;
        open();
        EXPECT_EQ(GamePaused, 1);
    }
    // The other half of the rule: closing by key must let the game run again, both for a
    // one-button box and for the alarm.
    MsgBox_LevelStart_Open();
    Press('A', 'a');
    EXPECT_EQ(GamePaused, 0);
    MsgBox_Alarm_Open();
    Press(plat::vk::kEscape, 0);
    EXPECT_EQ(GamePaused, 0);
}

// Without a life there is nothing to trade, so the opener returns with no box on the stack, no
// buttons made and the game still running.
TEST_F(MsgBoxTest, AlarmWithNoLifeLeftGoesAtOnceWithoutPausing) {
    Lives = 0;
    MsgBox_Alarm_Open();
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_TRUE(MsgBoxBtns.empty());
}

// The gain is the room left on the clock, capped at AlarmTradeTime and never below 0. The first
// case has 180 - 100 = 80 s of room and gets all of it; the second has 150 s and gets 120. In the
// last, 2100000000 + 120000000 would pass the 32-bit maximum, so the count stops at 2147483647.
TEST_F(MsgBoxTest, TimeTradeFillsTheClockUpToItsAllowance) {
    struct Case {
        std::int64_t left, total, bought_before;
        std::int64_t added;
        std::int32_t bought_after;
    } cases[] = {
        {100000000, 180000000, 0, 80000000, 80000000},
        {30000000, 180000000, 5, 120000000, 120000005},
        {200000000, 180000000, 0, 0, 0},  // already over: never wound back
        {0, 180000000, 2100000000, 120000000, 2147483647},  // the 32-bit count saturates
    };
    for (const Case& c : cases) {
        Lives = 3;
        GameBoard.TimeLeft = c.left;
        GameBoard.level.TimeTotal = c.total;
        TimeBought = static_cast<std::int32_t>(c.bought_before);
        AlarmTriggered = 1;
        EXPECT_EQ(AlarmTrade_Apply(), c.added);
        EXPECT_EQ(GameBoard.TimeLeft, c.left + c.added);
        EXPECT_EQ(TimeBought, c.bought_after);
        // A life is spent in every case, even in the one where the clock is already over its total
        // and nothing is added.
        EXPECT_EQ(Lives, 2);
        EXPECT_EQ(AlarmTriggered, 0);
    }
}

TEST_F(MsgBoxTest, TradeButtonTradesALife) {
    // With 100 s left of 180 s the room is 80 s, less than the 120 s a life can buy, so the clock
    // ends exactly full.
    GameBoard.TimeLeft = 100000000;
    MsgBox_Alarm_Open();
    Click(MsgBoxBtns[0]);
    EXPECT_EQ(Lives, 1);
    EXPECT_EQ(GameBoard.TimeLeft, 180000000);
    EXPECT_EQ(TimeBought, 80000000);
    EXPECT_EQ(GamePaused, 0);
}

TEST_F(MsgBoxTest, LevelStartShowsTheTimeOnlyInATimedGame) {
    MbTitleTexts[12] = "Level ";
    MbTxtTexts[12] = "Time: ";
    GameBoard.LevelCrt = 7;
    // 125 s, which is 2 * 60 + 5 and so reads 02:05.
    GameBoard.TimeLeft = 125000000;
    MsgBox_LevelStart_Open();
    Dlg_Draw();
    auto& log = ui_fakes::TextLog();
    ASSERT_EQ(log.size(), 3u);  // title, time line, button caption
    EXPECT_EQ(log[0].text, "Level 7");
    EXPECT_EQ(log[0].y, 190 + 103);
    EXPECT_EQ(log[0].x, 237 + 326 / 2);
    EXPECT_EQ(log[1].text, "Time: 02:05");
    EXPECT_EQ(log[1].y, 190 + 153);

    // Changed while the box is open: the mode is read at each draw, so no reopening is needed.
    // Without the time line, the title moves down from 103 to 129 and one text fewer is logged.
    RelaxedMode = 1;
    log.clear();
    Dlg_Draw();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "Level 7");
    EXPECT_EQ(log[0].y, 190 + 129);
}

TEST_F(MsgBoxTest, CastlesCompletedTextTellsTheLevelsLeft) {
    MB_CASTLES_COMPLETED_TXT1 = "Only ";
    MB_CASTLES_COMPLETED_TXT2 = " levels left";
    // The number shown is 151 - 120 = 31.
    GameBoard.LevelCrt = 120;
    MsgBox_CastlesCompleted_Open();
    Dlg_Draw();
    auto& log = ui_fakes::TextLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, MbBtnTexts[kMbBtnOk]) << "this box draws its button before the text";
    EXPECT_EQ(log[1].text, "Only 31 levels left");
}

TEST_F(MsgBoxTest, CastleCompletedNamesTheCastle) {
    MB_CASTLE_COMPLETED_TXT1 = "You built ";
    MB_CASTLE_COMPLETED_TXT2 = "!";
    CastleNameTexts[4] = "Quays";
    // The id is used directly as the index into CastleNameTexts, so 4 must pick the name set one
    // line above.
    CastleCompletedId = 4;
    MsgBox_CastleCompleted_Open();
    Dlg_Draw();
    auto& log = ui_fakes::TextLog();
    ASSERT_GE(log.size(), 2u);
    // Index 1, because the button caption is logged ahead of the text.
    EXPECT_EQ(log[1].text, "You built Quays!");
}

TEST_F(MsgBoxTest, CastlesPictureGoesOnByKeyOrAnyMouseButton) {
    struct Case {
        int button;  // 0: a typed character
        int win_states;
        DlgFn top_after;
    } cases[] = {
        {0, 0, MsgBox_CastlesCompleted_UI},
        {1, 0, MsgBox_CastlesCompleted_UI},
        {2, 0, MsgBox_CastlesCompleted_UI},
        {3, 3, HSDlg_UI},  // every castle and the whole game done: the high scores
    };
    for (const Case& c : cases) {
        SetUp();
        WinStates = c.win_states;
        MsgBox_CastlesCompletedPic_Open();
        EXPECT_EQ(TutSuspended, 1) << "the tutorial waits while the picture shows";
        EXPECT_EQ(MsgBoxX, 0);
        EXPECT_TRUE(MsgBoxBtns.empty());
        // A walk without input comes first, to show that the picture waits and does not close by
        // itself.
        Dlg_UI();
        EXPECT_EQ(Dlg_IsTop(MsgBox_CastlesCompletedPic_UI), 1) << "nothing pending yet";
        Flow().clear();
        // The picture has no buttons, so its input is sent through the platform layer as a
        // character or a mouse press at no particular place.
        if (c.button == 0) plat::Input_CharEvent(' ');
        else plat::Input_MouseButtonEvent(c.button, true);
        Dlg_UI();
        EXPECT_EQ(TutSuspended, 0) << c.button;
        EXPECT_TRUE(Flow().empty()) << c.button;
        EXPECT_EQ(Dlg_IsTop(c.top_after), 1) << c.button;
        // Lets go of the button, so the next case does not begin with it held.
        plat::Input_MouseButtonEvent(c.button, false);
    }
}

TEST_F(MsgBoxTest, ShopInfoRollsTheGambleWhenItOpens) {
    MsgBox_ShopInfo_Open();
    // The log is compared straight after opening, with no click or key in between, so the roll
    // must come from the opener.
    EXPECT_EQ(Flow(), Trace{"gamble_roll"});
}

TEST_F(MsgBoxTest, ButtonOpeningTheNextBoxLeavesTheNewButtonsUntouched) {
    MsgBox_ResumeMatch_Open();
    // A second reference to the No button, so it can still be examined after its box has gone.
    GUIBtnRef old_no = MsgBoxBtns[1];
    Click(old_no);
    ASSERT_EQ(Dlg_IsTop(MsgBox_ConfirmNewGame_UI), 1);
    ASSERT_EQ(MsgBoxBtns.size(), 2u);
    // Both boxes have a No button at index 1; the new box must have made its own rather than reuse
    // the old one.
    EXPECT_NE(MsgBoxBtns[1], old_no);
    // The next box opens while the old button's click is still being handled. None of that press
    // may stick to the new buttons, or they could fire without being touched.
    for (const GUIBtnRef& b : MsgBoxBtns) EXPECT_EQ(b->states & (kBtnPressed | kBtnClicked), 0);
    // A count of 1 means that only old_no still holds the button.
    EXPECT_EQ(old_no.use_count(), 1) << "the old box's buttons are gone once released here";
}

}  // namespace
