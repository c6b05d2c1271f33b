// The screen tour's stops for the boxes a player meets now and then: the
// name box refusing a name, a player deleted and the last one kept, the game
// type and the new game over a saved one, the boxes of level play (the level
// start, the time alarm, a life lost, the game lost) and those of a castle
// completed and of every castle completed. They come last: they delete a
// player and end a match.
#include "tour/tour_boxes.h"

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/player_profiles.h"
#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "meta/menu_screens.h"
#include "meta/tutorial.h"
#include "play/game_counters.h"
#include "play/level_boxes.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

using testing_support::GameHarness;

namespace {

void OnMainMenu(GameHarness& h) {
    Dlg_CloseAll();
    SetGameState(kStateMainMenu);
    h.MoveMouse(700, 560);
    h.RunFrames(3);
}

void Show(GameHarness& h, void (*open)()) {
    Dlg_CloseAll();
    open();
    h.RunFrames(4);
}

// The players list's Add with the name another player has.
void NameTaken(GameHarness& h) {
    OnMainMenu(h);
    MM_Players_Open();
    h.RunFrames(2);
    MM_Players_Btn_Add_LeftUp(nullptr);
    h.RunFrames(2);
    h.Type(Player_ListName(PlayerCrt));
    h.RunFrames(2);
    MsgBox_Username_Btn_Ok_LeftUp(nullptr);
    h.RunFrames(4);
}

// Delete in the players list, then Yes: the current player goes.
void PlayerDeleted(GameHarness& h) {
    OnMainMenu(h);
    MM_Players_Open();
    h.RunFrames(2);
    MM_Players_Btn_Delete_LeftUp(nullptr);
    h.RunFrames(2);
    if (Dlg_IsTop(MsgBox_ConfirmUserDelete_UI)) MsgBox_ConfirmUserDelete_Btn_Yes_LeftUp(nullptr);
    h.RunFrames(4);
}

// Delete again with one player left.
void LastPlayerKept(GameHarness& h) {
    if (Dlg_IsTop(MsgBox_UserDeleted_UI)) MsgBox_UserDeleted_Btn_Ok_LeftUp(nullptr);
    h.RunFrames(2);
    if (!Dlg_IsTop(MM_Players_UI)) MM_Players_Open();
    h.RunFrames(2);
    MM_Players_Btn_Delete_LeftUp(nullptr);
    h.RunFrames(4);
}

void GameType(GameHarness& h) {
    OnMainMenu(h);
    Show(h, MsgBox_GameType_Open);
}

void NewGameOverSaved(GameHarness& h) { Show(h, MsgBox_ConfirmNewGame_Open); }

// Level 4 in play, then each box of play over its board. The game is started from the menu, so
// the first city stands behind the narrow board as a new game shows it (not the menu's black).
// The tutorial's steps count as seen: level 4 would open its hourglass step, and sweeping that
// box away for these stops left its arrow's rings fading beside the hourglass.
void LevelStart(GameHarness& h) {
    Dlg_CloseAll();
    for (int s = 0; s < kTutStepSlots; ++s) Tut_State(s) |= 1;
    Tut_Reset();
    GObj_RemoveAll();
    Castle_SetCurrent(0);
    Castle_ShowCurrent();
    h.EnterLevel(4);
    h.RunFrames(30);
    Show(h, MsgBox_LevelStart_Open);
}

void TimeAlarm(GameHarness& h) {
    Lives = 2;
    GameBoard.TimeLeft = 20000000;
    Show(h, MsgBox_Alarm_Open);
}

void LifeLost(GameHarness& h) { Show(h, MsgBox_LoseLife_Open); }

void LastLifeLost(GameHarness& h) {
    Lives = 0;
    Show(h, MsgBox_LoseGame0_Open);
}

void GameLost(GameHarness& h) { Show(h, MsgBox_LoseGame_Open); }

// The garden of the first city with its castle complete.
void CastleComplete(GameHarness& h) {
    Dlg_CloseAll();
    Lives = 3;
    Castle_SetCurrent(0);
    Castle_ShowCurrent();
    SetGameState(kStateGarden);
    h.RunFrames(30);
    CastleCompletedId = 0;
    Show(h, MsgBox_CastleCompleted_Open);
}

void EveryCastlePicture(GameHarness& h) { Show(h, MsgBox_CastlesCompletedPic_Open); }
void EveryCastleComplete(GameHarness& h) { Show(h, MsgBox_CastlesCompleted_Open); }
void EveryCastleAndLevel(GameHarness& h) { Show(h, MsgBox_CastlesCompleted2_Open); }

}  // namespace

std::vector<TourStop> Tour_BoxStops() {
    return {
        {"name_taken", "name box, Add: the name of another player, refused", NameTaken},
        {"player_deleted", "players list, Delete and Yes: the player deleted", PlayerDeleted},
        {"last_player_kept", "players list, Delete with one player left: the last player stays", LastPlayerKept},
        {"game_type", "main menu, Play with no saved match: timed or relaxed", GameType},
        {"new_game_over_saved", "main menu, Play, No: a new game over the saved match, confirm", NewGameOverSaved},
        {"level_start", "level 4: the level-start box over the board", LevelStart},
        {"time_alarm", "level 4: the time alarm, a life for more time", TimeAlarm},
        {"life_lost", "level 4: a life lost", LifeLost},
        {"last_life_lost", "level 4: the last life lost", LastLifeLost},
        {"game_lost", "level 4: the game lost", GameLost},
        {"castle_complete", "garden: the first city's castle complete", CastleComplete},
        {"every_castle_picture", "every castle complete: the picture of the seven cities", EveryCastlePicture},
        {"every_castle_complete", "every castle complete: the levels left are told", EveryCastleComplete},
        {"every_castle_and_level", "every castle and every level done: the last words", EveryCastleAndLevel},
    };
}
