// The castles and colour resources in the game: the level shows the current
// city behind its board, removed gems fill the counters, and the screens ask
// which castle was completed.
#include "castle_wiring.h"

#include <algorithm>

#include "board/board.h"
#include "core/config.h"
#include "core/frame_timer.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "play/game_counters.h"
#include "play/level_outcome.h"
#include "play/panel.h"
#include "ui/box_actions.h"

void Castles_Wire() {
    LevelOutcome& l = LevelReport;
    l.Castle_ShowCurrent = Castle_ShowCurrent;
    l.GameFrameHook = [] { CastleElem::UpdateAllCurrentCastle(FrameSec); };
    l.ColorRes_ResetLevel = ColorRes_Reset;
    l.ColorRes_UndoLevelGains = ColorRes_UndoLevelGains;
    l.ColorRes_LevelUp = ColorRes_LevelUp;
    l.Castle_SparklePart = Castle_SparkleParts;
    GameBoard.asks.colorResAdd = [](int colour, int amount) { ColorRes_Add(colour, amount, 0); };
    PanelLinks.colorResCap = ColorRes_Cap;  // the panel's chest fills towards the treasure's cap

    BoxActions.castle_show_current = Castle_ShowCurrent;
}
