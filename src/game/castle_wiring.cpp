// The castles and colour resources in the game: the level shows the current
// city behind its board, removed gems fill the counters, and the screens ask
// which castle was completed.
#include "game/castle_wiring.h"

#include <algorithm>

#include "board/board.h"
#include "core/config.h"
#include "core/frame_timer.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "fx/fx_effects.h"
#include "meta/castle.h"
#include "meta/castle_links.h"
#include "meta/color_res.h"
#include "play/game_counters.h"
#include "play/level_outcome.h"
#include "ui/box_actions.h"

namespace {

// The level's cap was reached: the bag (first treasure level) or chest
// closes beside the side panel's chest, with a spark spiral there.
void CapReached(int treasure_level) {
    SND_PlayObjAtX(treasure_level == 0 ? SndBagClose : SndChestClose, FxVolume[PlayerCrt], 1.0f,
                   static_cast<float>(MouseX), static_cast<float>(MouseY));
    Gfx_SparkSpiral(724, 222, 3);
}

}  // namespace

void Castles_Wire() {
    LevelOutcome& l = LevelReport;
    l.Castle_ShowCurrent = Castle_ShowCurrent;
    l.GameFrameHook = [] { CastleElem::UpdateAllCurrentCastle(FrameSec); };
    l.ColorRes_ResetLevel = ColorRes_Reset;
    l.ColorRes_UndoLevelGains = ColorRes_UndoLevelGains;
    l.ColorRes_LevelUp = ColorRes_LevelUp;
    l.Castle_SparklePart = Castle_SparkleParts;
    GameBoard.asks.colorResAdd = [](int colour, int amount) { ColorRes_Add(colour, amount, 0); };
    ColorResLinks.cap_reached = CapReached;

    BoxActions.castle_show_current = Castle_ShowCurrent;
}
