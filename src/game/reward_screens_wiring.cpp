// The high-score screen opened by the level flow, the match's end and the
// reset confirmation.
#include "game/reward_screens_wiring.h"

#include "meta/highscore_screen.h"
#include "meta/saved_game_hooks.h"
#include "play/level_outcome.h"
#include "ui/ui_hooks.h"

void RewardScreens_Wire() {
    LevelReport.HSDlg_Open = HSDlg_Open;
    SavedGameHooks.OpenHighScoreScreen = HSDlg_Open;
    UiLinks.hs_reset_scores = HSDlg_ResetScores;
    UiLinks.reopen_highscore_screen = HSDlg_Reopen;
}
