// The high-score and wallpaper screens opened by the level flow and the boxes
// that lead back to them.
#include "reward_screens_wiring.h"

#include "meta/highscore_screen.h"
#include "meta/wallpaper_screen.h"
#include "play/level_outcome.h"
#include "ui/box_actions.h"

void RewardScreens_Wire() {
    LevelReport.HSDlg_Open = HSDlg_Open;
    BoxActions.hs_reset_scores = HSDlg_ResetScores;
    BoxActions.reopen_highscore_screen = HSDlg_Reopen;

    BoxActions.wall_export = Wall_Export;
    BoxActions.reopen_wallpaper_screen = [] { Wall_Open(WallFromGame, WallCrt); };
    BoxActions.wall_confirm_backdrop = Wall_DrawConfirmBackdrop;
}
