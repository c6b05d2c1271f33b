// The castles and colour resources in the game: the level shows the current
// city behind its board, removed gems fill the counters, the saved match
// keeps parts and castles, and the screens ask which castle was completed.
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
#include "meta/saved_game_hooks.h"
#include "play/game_counters.h"
#include "play/level_outcome.h"
#include "ui/box_actions.h"

namespace {

void PartsToSave(std::vector<CastleElemSave>& parts) {
    parts.assign(CastleElemCount, CastleElemSave{});
    for (int i = 0; i < CastleElemCount; ++i) CastleElems[i]->CopyToSave(parts[i]);
}

// Loading only builds: a part the save has unbuilt stays as it is.
void PartsFromSave(const std::vector<CastleElemSave>& parts) {
    const int n = std::min<int>(CastleElemCount, static_cast<int>(parts.size()));
    for (int i = 0; i < n; ++i) CastleElems[i]->CopyFromSave(parts[i]);
}

void CastlesToSave(std::array<CastleBlock, 7>& blocks) {
    for (std::size_t c = 0; c < Castles.size() && c < blocks.size(); ++c) {
        Castles[c]->CopyToSave(blocks[c].save);
        blocks[c].available.fill(0);
        const auto& info = Castles[c]->plants_info;
        for (std::size_t k = 0; k < info.size() && k < blocks[c].available.size(); ++k)
            blocks[c].available[k] = info[k].available;
    }
}

void CastlesFromSave(const std::array<CastleBlock, 7>& blocks) {
    for (std::size_t c = 0; c < Castles.size() && c < blocks.size(); ++c) {
        Castles[c]->CopyFromSave(blocks[c].save);
        auto& info = Castles[c]->plants_info;
        for (std::size_t k = 0; k < info.size() && k < blocks[c].available.size(); ++k)
            info[k].available = blocks[c].available[k] != 0 ? 1 : 0;
    }
    // The counters were restored just before: a stale pooled sum in the file
    // would let a part be bought that the counters cannot pay.
    ColorRes_AfterLoad();
}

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

    SavedGameHooks.CastleElemsToSave = PartsToSave;
    SavedGameHooks.CastleElemsFromSave = PartsFromSave;
    SavedGameHooks.CastlesToSave = CastlesToSave;
    SavedGameHooks.CastlesFromSave = CastlesFromSave;
    SavedGameHooks.SetCurrentCastle = Castle_SetCurrent;
    SavedGameHooks.CurrentCastleLevel = [] {
        const Castle* c = Castle_Current();
        return c ? c->crt_level : 0;
    };
    SavedGameHooks.SetCurrentCastleLevel = [](int level) {
        if (Castle* c = Castle_Current()) c->crt_level = std::clamp(level, 0, std::max(0, c->levels_no - 1));
    };
    SavedGameHooks.MakeFirstCastleCurrent = [] { Castle_SetCurrent(CastleFirst); };
    SavedGameHooks.ColorResResetAll = ColorRes_ResetAll;
}
