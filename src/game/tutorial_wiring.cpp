// Connects the tutorial's raisers to the board, the level, the hammers, the
// side panel, the counters and the boxes that call them from below.
#include "tutorial_wiring.h"

#include "board/board.h"
#include "meta/tutorial.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_outcome.h"
#include "play/panel.h"
#include "play/reveal_play.h"
#include "ui/box_actions.h"

// Fills the slots by plain assignment, so a target set earlier in the same slot is replaced.
// GameBoard and the link structures are globals that outlive this call.
void Tutorial_Wire() {
    LevelReport.Tut_Reset = Tut_Reset;
    LevelReport.Tut_OnFrame = Tut_OnFrame;
    LevelReport.Tut_StepShown = Tut_StepShown;

    BoardAsks& e = GameBoard.asks;
    e.tutChainRemoved = Tut_OnChainRemoved;
    e.tutTileRemoved = Tut_OnTileRemoved;
    // The slot wants a bool while the tutorial answers with an int. Only 1 becomes true; 0 or any
    // other value, even 2, becomes false.
    e.tutTableClick = [](int x, int y) { return Tut_OnTableClick(x, y) == 1; };
    e.tutTableDraw = Tut_OnTableDraw;
    e.tutCoinAppear = Tut_OnCoinAppear;
    e.tutManaAppear = Tut_OnManaAppear;
    e.tutBottomLineAppear = Tut_OnBottomLineAppear;

    HammerLinks.Tut_OnHammerPoints = Tut_OnHammerPoints;
    HammerLinks.Action_OnHammerAvailable = Tut_OnHammerAvailable;
    HammerLinks.Action_OnHammerPressed = Tut_OnHammerPressed;
    // Same conversion as for the table click: only an answer of 1 is passed on as true.
    HammerLinks.Tut_OnHammerTable = [](int x, int y) { return Tut_OnHammerTable(x, y) == 1; };
    HammerLinks.Tut_HammerTableStep = Tut_HammerTableStep;
    RevealLinks.Tut_OnLevelIntro = Tut_OnLevelIntro;
    PanelLinks.tutOnBtnUpdate = Tut_OnBtnUpdate;

    CounterHooks.TutOnManaAdd = Tut_OnManaAdd;
    BoxActions.tut_on_level_entry = Tut_OnLevelEntry;
}
