// The final box once every castle is built, and the boxes' buttons reaching
// back into the level flow and the saved match: the lose boxes retry or
// restart the match, the resume and game-type boxes start play. Slots of
// screens not built yet stay unset.
#include <algorithm>

#include "board/board.h"
#include "fx/fx_gobj.h"
#include "level_links_wiring.h"
#include "meta/castle_boxes.h"
#include "meta/saved_game.h"
#include "platform/files.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "ui/msgbox.h"
#include "ui/box_actions.h"

namespace {

// Resuming starts the level the saved match is at, so the level start counts
// and adjusts that level, not the one played last in this run.
void LoadSavedMatchLevel() {
    Match_ChooseFile();
    if (MatchFileChoice != 0) {
        Match_File header{};
        if (auto bytes = plat::File_ReadAll(Match_Path(MatchFileChoice == 2 ? 1 : 0, "mtc")))
            if (SavedGame_PeekHeader(*bytes, header)) GameBoard.LevelCrt = std::clamp(header.LevelCrt, 1, kLevelsTotal);
    }
    Level_LoadCurrent();
}

void WireBoxesIntoFlow() { LevelReport.MsgBox_AllCompleted = MsgBox_CastlesCompleted2_Open; }

void WireFlowIntoBoxes() {
    BoxActionsT& u = BoxActions;
    u.level_on_resume = Level_OnResume;
    u.level_load_by_number = LoadSavedMatchLevel;
    u.set_level_restart = [](int restart) { LevelRestart = restart; };
    u.match_continue = Match_Continue;
    u.set_relaxed_mode = [](int relaxed) { RelaxedMode = relaxed; };
    u.match_new_game = Match_NewGame;
    u.gobj_remove_all = GObj_RemoveAll;
    u.level_start_at = Level_StartAt;
    u.match_restart = Match_Restart;
    // The castles, garden, shop, tutorial, players, wallpaper and high-score
    // screens answer their own slots.
}

}  // namespace

void LevelBoxes_Wire() {
    WireBoxesIntoFlow();
    WireFlowIntoBoxes();
}
