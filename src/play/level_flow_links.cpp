// The level flow's links to the other subsystems.
#include "play/level_flow_links.h"

#include "core/log.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/notice.h"
#include "play/level_flow.h"

LevelFlowLinks LevelLinks;
LevelOutcome LevelReport;

namespace {
PlayerLevelRecords g_own_records;  // while no keeper is linked (tests, tools)
}

PlayerLevelRecords& Flow_Records() {
    if (LevelLinks.PlayerRecords) {
        if (PlayerLevelRecords* r = LevelLinks.PlayerRecords()) return *r;
    }
    return g_own_records;
}

void Flow_RecordsChanged() { Flow_Call(LevelLinks.PlayerRecords_Changed); }

void Flow_Sound(int effect, float volume, float rate) {
    SND_Play(effect, 0.0f, volume * FxVolume[PlayerCrt], rate, 0.0f);
}

void Flow_MatchSave(int level, int with_board) {
    if (!LevelReport.Match_Save) return;
    if (LevelReport.Match_Save(level, with_board)) return;
    // Losing the save must not lose the game in progress: say so and play on.
    Log("Match_Save: cant save the match at level " + std::to_string(level));
    plat::Notice_Show("Saved game", "The game could not be saved. Play goes on.");
}
