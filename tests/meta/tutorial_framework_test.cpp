// The tutorial's dispatcher, its refusing raisers, the handover of one event
// from a step that closes to the next, how a step ends or is forgotten, the
// registration table and the placing of boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "play/game_counters.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

// Tests the tutorial's event rules with small made-up handlers that log a call, open or close a
// step, or refuse a press. A test registers them with Tut_Add, raises an event such as
// Tut_OnTileRemoved, and compares the logged calls, the returned answer and the globals left
// behind. Steps, flags, the current step TutCrt and the dialog list are all global, so SetUp
// clears them along with this log. The later tests turn to the real registration table, the
// placing of boxes and the search of the board.
std::vector<std::string> calls;

// Logs the step and both event arguments as one string: step 5 hearing of tile 4, 6 adds "5:4,6".
int Record(Tutorial& t, int a, int b) {
    calls.push_back(std::to_string(t.id) + ":" + std::to_string(a) + "," + std::to_string(b));
    return 0;
}
int BecomeCurrent(Tutorial& t, int, int) {
    TutCrt = t.id;
    return 0;
}
// Logs before it looks at TutCrt, so the log shows that the handler was reached even when there is
// nothing to close.
int CloseIfCurrent(Tutorial& t, int, int) {
    calls.push_back("close " + std::to_string(t.id));
    if (TutCrt == t.id) Tut_Close(1);
    return 0;
}
// The refusal travels through the two global flags and not through the return value: Record
// returns 0 as well, and its presses are still allowed. Clearing both flags lets one handler serve
// clicks and hammer blows.
int Refuse(Tutorial& t, int, int) {
    calls.push_back("refuse " + std::to_string(t.id));
    TutClickAllowed = 0;
    TutHammerAllowed = 0;
    return 0;
}
// Refuses only while its own step is current, so the answer to a press shows whether the
// dispatcher still took the step to be on show.
int RefuseWhileShown(Tutorial& t, int, int) {
    if (TutCrt == t.id) TutClickAllowed = 0;
    return 0;
}
// For the garden's Play button the return value does count: 0 holds the level back and 1 lets it
// start.
int Hold(Tutorial&, int, int) { return 0; }
int LetGo(Tutorial&, int, int) { return 1; }
int releases = 0;
void CountRelease(Tutorial&) { ++releases; }
void DlgNothing() {}

class TutorialFramework : public ::testing::Test {
protected:
    void SetUp() override {
        // Closing a step writes the config, so each test gets a file of its own in a fresh
        // directory.
        CfgBinPath = testing_support::FreshTempDir("tutorial") + "/config.bin";
        for (Tutorial*& t : TutSteps) t = nullptr;
        TutStepCount = 0;
        std::fill(std::begin(TutStates), std::end(TutStates), 0);
        // A player other than 0 makes the flag offset visible: step 3 of player 2 is at 2 * 60 + 3
        // = 123, and code that forgot the player would touch 3.
        PlayerCrt = 2;
        GameState = kStatePlay;
        GamePaused = 0;
        LevelCrt = 3;
        Dlg_CloseAll();
        Tut_Reset();
        calls.clear();
        releases = 0;
    }
    void TearDown() override {
        Dlg_CloseAll();
        Tut_Reset();
        GamePaused = 0;
    }
};

// Who gets an event: done, off, screen, level and the step on show.
TEST_F(TutorialFramework, TheDispatcherOffersAnEventOnlyToEligibleSteps) {
    struct Case {
        const char* what;
        int state;        // TutStates bits of the step
        int game_mode;    // the step's screen
        int lmin, lmax;   // its levels
        int current;      // TutCrt when the event comes
        bool reached;
    };
    const Case cases[] = {
        {"eligible", 0, kStatePlay, 3, 3, -1, true},
        {"done", 1, kStatePlay, 3, 3, -1, false},
        {"off", 2, kStatePlay, 3, 3, -1, false},
        {"other screen", 0, kStateGarden, 3, 3, -1, false},
        {"below its levels", 0, kStatePlay, 4, -1, -1, false},
        {"above its levels", 0, kStatePlay, -1, 2, -1, false},
        {"no bounds", 0, kStatePlay, -1, -1, -1, true},
        {"itself current", 0, kStatePlay, 3, 3, 5, true},
        {"another current", 0, kStatePlay, 3, 3, 7, false},
    };
    for (const Case& c : cases) {
        // Starts every case from an empty step table, since the fixture's own SetUp runs once for
        // the whole test and the two steps are added anew each time.
        SetUp();
        Tut_Add(5, c.lmin, c.lmax, c.game_mode, kTutOnTileRemoved, Record);
        // Belongs to the shop screen, so it can never log this event. It is here so that a TutCrt
        // of 7 names a registered step.
        Tut_Add(7, -1, -1, kStateShop, kTutOnTileRemoved, Record);
        Tut_State(5) = c.state;
        TutCrt = c.current;
        Tut_OnTileRemoved(4, 6);
        EXPECT_EQ(calls.size() == 1 && calls[0] == "5:4,6", c.reached) << c.what;
    }
}

TEST_F(TutorialFramework, APausingBoxOfTheGameKeepsEveryEventFromThePlayScreen) {
    Tut_Add(3, -1, -1, kStatePlay, kTutOnFrame, Record);
    Tut_Add(4, -1, -1, kStateGarden, kTutOnFrame, Record);
    // The box and GamePaused stay as they are through all three parts of the test; only TutCrt and
    // then GameState change, so they alone decide who hears the frame.
    Dlg_Open(nullptr, DlgNothing, DlgNothing, 1, 0, 0);  // the level-start box
    GamePaused = 1;
    Tut_OnFrame();
    EXPECT_TRUE(calls.empty()) << "not even the frame event";

    TutCrt = 3;  // a step's own box pauses the game: that step still hears
    Tut_OnFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"3:0,0"});

    calls.clear();
    TutCrt = -1;
    GameState = kStateGarden;  // the rule is the play screen's
    Tut_OnFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"4:0,0"});
}

TEST_F(TutorialFramework, ASuspendedTutorialHearsNothingUntilReset) {
    Tut_Add(3, -1, -1, kStatePlay, kTutOnChainRemoved, Record);
    Tut_SetSuspended(1);
    Tut_OnChainRemoved();
    EXPECT_TRUE(calls.empty());
    // Reset lifts the suspension but keeps the registrations, which is why the next event reaches
    // step 3 without a new Tut_Add.
    Tut_Reset();
    Tut_OnChainRemoved();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TutorialFramework, ARefusedPressReachesNoLaterStep) {
    Tut_Add(2, -1, -1, kStatePlay, kTutOnTableClick, Record);
    // Step 2 comes before the refusal and still hears the click; step 4 comes after it and must
    // not, or it could act on a press the game is going to ignore.
    Tut_Add(3, -1, -1, kStatePlay, kTutOnTableClick, Refuse, kTutOnHammerTable, Refuse);
    Tut_Add(4, -1, -1, kStatePlay, kTutOnTableClick, Record, kTutOnHammerTable, Record);
    EXPECT_EQ(Tut_OnTableClick(1, 1), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"2:1,1", "refuse 3"}));
    calls.clear();
    EXPECT_EQ(Tut_OnHammerTable(2, 2), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"refuse 3"});
    // With the refusing step done, steps 2 and 4 answer for the click. Both return 0, yet the
    // result is 1, because it comes from the allowed flag that is raised again for each press.
    Tut_State(3) = 1;
    EXPECT_EQ(Tut_OnTableClick(1, 1), 1) << "each press starts allowed";
    EXPECT_EQ(Tut_OnHammerTable(1, 1), 1);
}

TEST_F(TutorialFramework, ThePlayButtonStartsTheLevelOnlyWhenEveryStepLetsIt) {
    GameState = kStateGarden;
    Tut_Add(23, -1, -1, kStateGarden, kTutOnGardenBtnPlay, LetGo);
    EXPECT_EQ(Tut_OnGardenBtnPlay(), 1);
    // One step that holds outweighs another that lets go: 23 returns 1 and 49 returns 0, which
    // makes 0. Once 49 is done it has no more say.
    Tut_Add(49, -1, -1, kStateGarden, kTutOnGardenBtnPlay, Hold);
    EXPECT_EQ(Tut_OnGardenBtnPlay(), 0);
    Tut_State(49) = 1;
    EXPECT_EQ(Tut_OnGardenBtnPlay(), 1);
}

TEST_F(TutorialFramework, AStepThatClosesHandsTheSameEventToTheNext) {
    // When the press arrives step 9 is current, which shuts step 10 out. Closing 9 sets TutCrt to
    // -1 in the middle of the round, so the dispatcher has to read TutCrt afresh for each step; a
    // value remembered from the start would keep 10 from opening.
    Tut_Add(9, -1, -1, kStatePlay, kTutOnHammerPressed, CloseIfCurrent);
    Tut_Add(10, -1, -1, kStatePlay, kTutOnHammerPressed, BecomeCurrent);
    TutCrt = 9;
    Tut_OnHammerPressed();
    EXPECT_TRUE(Tut_IsDone(9));
    EXPECT_EQ(TutCrt, 10) << "step 10 opened on the press that closed step 9";
}

TEST_F(TutorialFramework, ClosingMarksTheStepDoneSavedForThisPlayerOnly) {
    Tut_Add(3, -1, -1, kStatePlay, kTutOnTileRemoved, Record);
    TutCrt = 3;
    GamePaused = 1;
    TutArrowOn = 1;
    Tut_Close(0);
    EXPECT_EQ(TutCrt, -1);
    EXPECT_EQ(GamePaused, 0);
    EXPECT_EQ(TutArrowOn, 0);
    EXPECT_EQ(TutStates[2 * 60 + 3], 1);
    EXPECT_EQ(TutStates[1 * 60 + 3], 0);
    // Block 19 on disk holds it.
    TutStates[2 * 60 + 3] = 0;
    // The flag was cleared in memory just before, so a 1 after loading can only come from the file
    // that Tut_Close wrote.
    ASSERT_TRUE(CFGBIN_LoadAll());
    EXPECT_EQ(TutStates[2 * 60 + 3], 1);
}

TEST_F(TutorialFramework, TheTutorialClosesItsOwnBoxAndNoOtherDialog) {
    Tut_Add(3, -1, -1, kStateGarden, kTutOnFrame, Record);
    GameState = kStateGarden;
    Dlg_Open(nullptr, DlgNothing, DlgNothing, 0, 0, 0);  // the plant menu
    TutCrt = 3;
    Tut_OpenBox(TutBox::B);
    // This leaves the tutorial's box in the middle of three dialogs. Tut_Close has to find its own
    // box, because taking the topmost one would remove this dialog instead.
    Dlg_Open(nullptr, DlgNothing, DlgNothing, 1, 0, 0);  // the goddess over the box
    ASSERT_EQ(DlgList.size(), 3u);
    Tut_Close(1);
    EXPECT_EQ(DlgList.size(), 2u) << "only the tutorial's box went";
    Tut_Close(1);  // no step, no box: nothing else closes
    EXPECT_EQ(DlgList.size(), 2u);
}

TEST_F(TutorialFramework, AStepWhoseBoxAnotherDialogSweptAwayIsForgotten) {
    Tut_Add(5, -1, -1, kStatePlay, kTutOnTableClick, RefuseWhileShown, kTutOnFrame, Record);
    Tutorial* step = TutSteps[5];
    step->release = CountRelease;
    TutCrt = 5;
    Tut_OpenBox(TutBox::C);
    Dlg_Open(nullptr, DlgNothing, DlgNothing, 1, 1, 1);  // the in-game menu closes every other dialog
    // TutCrt is still 5 when the click comes, and the handler would refuse it. The dispatcher must
    // notice the missing box and forget the step before it asks any handler.
    EXPECT_EQ(Tut_OnTableClick(2, 2), 1) << "the press is not swallowed by a box nobody sees";
    EXPECT_EQ(TutCrt, -1);
    EXPECT_FALSE(Tut_IsDone(5)) << "forgotten, so it can come again";
    EXPECT_EQ(releases, 1);
}

TEST_F(TutorialFramework, ResetForgetsTheStepAndItsCountersClearFlagsKeepsTheOffBits) {
    Tut_Add(22, -1, -1, kStatePlay, kTutOnTileRemoved, Record);
    Tut_Add(31, -1, -1, kStatePlay, kTutOnChainRemoved, Record);
    TutSteps[22]->data1 = 4;
    // Step 31 is not the current one, so its counter shows that Reset clears more than the step on
    // show. The release hook, in contrast, runs once, for step 22.
    TutSteps[31]->data2 = 7;
    TutSteps[22]->release = CountRelease;
    TutCrt = 22;
    Tut_Reset();
    EXPECT_EQ(TutCrt, -1);
    EXPECT_EQ(TutSteps[22]->data1, 0);
    EXPECT_EQ(TutSteps[31]->data2, 0);
    EXPECT_FALSE(Tut_IsDone(22));
    EXPECT_EQ(releases, 1);

    // 3 holds both bits, done (1) and off (2). Clearing leaves 2, so a step that was switched off
    // stays off while finished ones can come again.
    TutStates[2 * 60 + 0] = 3;
    TutStates[2 * 60 + 40] = 1;
    TutStates[5 * 60 + 40] = 1;
    Tut_ClearFlags(1);
    EXPECT_EQ(TutStates[2 * 60 + 0], 2);
    EXPECT_EQ(TutStates[2 * 60 + 40], 0);
    EXPECT_EQ(TutStates[5 * 60 + 40], 1) << "another player's";
}

TEST_F(TutorialFramework, SetCallbackIgnoresNumbersOutsideTheTable) {
    // Registered without any handler, so each slot starts out null and a stray write by the calls
    // below would show up in the loop.
    Tutorial* t = Tut_Add(3, -1, -1, kStatePlay, -1, nullptr);
    t->SetCallback(24, Record);
    t->SetCallback(-1, Record);
    for (TutHandler h : t->Action) EXPECT_EQ(h, nullptr);
    // Shows that the setter still stores a handler for a number inside the table, so the nulls
    // above are not due to a setter that does nothing.
    t->SetCallback(kTutOnPlanted, Record);
    EXPECT_EQ(t->Action[kTutOnPlanted], Record);
}

TEST_F(TutorialFramework, TheRegistrationTableHoldsFiftyNineSteps) {
    Tut_RegisterAll();
    // Step numbers run from 0 to 59, which makes 60, and number 56 is left empty, hence 59. A new
    // number above 59 would run into the next player's flags, as each player has 60.
    EXPECT_EQ(TutStepCount, 59);
    EXPECT_EQ(TutSteps[56], nullptr);
    // Two steps are registered but listen to nothing, so their records must exist while all their
    // slots are null.
    for (int quiet : {8, 15}) {
        ASSERT_NE(TutSteps[quiet], nullptr);
        for (TutHandler h : TutSteps[quiet]->Action) EXPECT_EQ(h, nullptr) << quiet;
    }
    struct Row {
        int step, lmin, lmax, screen;
    };
    // A bound of -1 is open: step 4 runs from level 2 upwards, step 59 at any level, and step 0 at
    // level 1 alone.
    for (const Row& r : {Row{0, 1, 1, kStatePlay}, Row{4, 2, -1, kStatePlay}, Row{21, 2, 2, kStateGarden},
                         Row{25, 6, -1, kStateShop}, Row{34, 6, -1, kStateShop}, Row{36, 7, 7, kStatePlay},
                         Row{42, 6, -1, kStateGarden}, Row{44, 5, 5, kStatePlay}, Row{59, -1, -1, kStateGarden}}) {
        const Tutorial* t = TutSteps[static_cast<std::size_t>(r.step)];
        ASSERT_NE(t, nullptr) << r.step;
        EXPECT_EQ(t->id, r.step);
        EXPECT_EQ(t->level_min, r.lmin) << r.step;
        EXPECT_EQ(t->level_max, r.lmax) << r.step;
        EXPECT_EQ(t->game_mode, r.screen) << r.step;
    }
    // Steps sharing a handler tell each other apart by their record.
    EXPECT_EQ(TutSteps[35]->Action[kTutOnManaAdd], TutSteps[37]->Action[kTutOnManaAdd]);
    EXPECT_EQ(TutSteps[33]->Action[kTutOnFrame], TutSteps[44]->Action[kTutOnFrame]);
}

TEST_F(TutorialFramework, TheBoxGoesToTheSideAwayFromItsPointAndTheArrowPointsAtIt) {
    // The 20 in the expected arrow positions is half of this width.
    GameBoard.CellDX = 40;
    struct Case {
        int x, y, flip;
        bool box_right, box_low, arrow_flipped;
    };
    // The box goes to 500 or 300 across and 375 or 225 down, on the far side of the screen's
    // centre from the point. The point at x 30 asks for no flip but gets one, because the
    // unflipped arrow would start at 30 - 66 - 20 = -56, off the screen; at x 100 it starts at 14
    // and stays.
    for (const Case& c : {Case{100, 100, 0, true, true, false}, Case{600, 500, 0, false, false, false},
                          Case{30, 400, 0, true, false, true}, Case{500, 100, 1, false, true, true}}) {
        Tut_PlaceTextBox(c.x, c.y, 1, c.flip);
        const int cx = TutBoxX, cy = TutBoxY;  // frame size 0 without images: the centre itself
        EXPECT_EQ(cx, c.box_right ? 500 : 300) << c.x;
        EXPECT_EQ(cy, c.box_low ? 375 : 225) << c.y;
        EXPECT_EQ(TutArrowOn, 1);
        EXPECT_EQ(TutArrowFlipped, c.arrow_flipped ? 1 : 0) << c.x;
        // Unflipped the arrow sits left of the point, flipped right of it.
        if (c.arrow_flipped) EXPECT_EQ(TutArrowX, c.x + 20);
        else EXPECT_EQ(TutArrowX, c.x - 66 - 20);
        EXPECT_EQ(TutArrowY, c.y - 25);
    }
    // The loop has left the arrow on, so this shows that a call without an arrow turns it off and
    // does not merely leave it alone.
    Tut_PlaceTextBox(100, 100, 0, 0);
    EXPECT_EQ(TutArrowOn, 0);
}

TEST_F(TutorialFramework, TheSearchRingsOutFromTheBoardsCentre) {
    Board& b = GameBoard;
    Board_Reset(b);
    // With 7 by 5 cells the centre is (3, 2), by integer halves.
    b.TableDX = 7;
    b.TableDY = 5;
    Piece piece;
    int x = -1, y = -1;
    // With no piece to stop it, the search has to end by itself once its rings have covered the
    // board, and report false.
    EXPECT_FALSE(Tut_FindPieceNearCentre(b, x, y)) << "an empty board";
    struct Case {
        std::vector<std::pair<int, int>> pieces;
        int x, y;
    };
    // Distance goes by rings: (2, 1) touches the centre diagonally and beats (6, 4), which lies
    // three columns away. Within a ring the order decides, so (3, 3) is found before (4, 2).
    const Case cases[] = {
        {{{3, 2}}, 3, 2},                  // the centre itself
        {{{4, 2}, {3, 3}}, 3, 3},          // the ring's second row before its second column
        {{{1, 0}}, 1, 0},                  // the top row, three rings out
        {{{6, 4}, {2, 1}}, 2, 1},          // the nearer ring wins
    };
    for (const Case& c : cases) {
        // A piece left at the centre by the first case would win every later one.
        for (auto& cell : b.cells) cell.piece_id = nullptr;
        for (auto [px, py] : c.pieces) b.Cell(px, py).piece_id = &piece;
        ASSERT_TRUE(Tut_FindPieceNearCentre(b, x, y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // The board is global but the piece is local to this test, so its address must not stay in the
    // cells after the test returns.
    for (auto& cell : b.cells) cell.piece_id = nullptr;
}

}  // namespace
