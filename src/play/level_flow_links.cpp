// The level flow's sound and save, and the slots the level reports through.
#include "play/level_flow_links.h"

#include "core/log.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/notice.h"
#include "play/level_flow.h"

LevelOutcome LevelReport;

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
