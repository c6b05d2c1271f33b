// The player's level records (failures, status, starts, best and total times,
// last level) as config.bin keeps them: the level flow works on a copy for the
// current player, taken from the blocks when the player changes and put back
// and written whenever the flow changes it, so a crash loses no result.
#include <algorithm>
#include <limits>

#include "core/config.h"
#include "core/config_bin.h"
#include "core/log.h"
#include "play/level_records.h"

namespace {

PlayerLevelRecords g_records;
int g_player = -1;  // whose records g_records holds; -1 none yet

int CurrentSlot() { return PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0; }

std::int32_t ClampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PlayerLevelRecords& Flow_Records() {
    if (g_player != CurrentSlot()) LevelRecords_LoadForPlayer(CurrentSlot());
    return g_records;
}

void Flow_RecordsChanged() { LevelRecords_Store(); }

void LevelRecords_LoadForPlayer(int player) {
    const int p = player >= 0 && player < kPlayerSlots ? player : 0;
    for (int n = 1; n <= kLevelsTotal; ++n) {
        const auto i = static_cast<std::size_t>(n);
        g_records.LevelFails[i] = LevelFails[p][n];
        g_records.LevelStatus[i] = LevelStatus[p][n];
        g_records.LevelStarts[i] = LevelStarts[p][n];
        g_records.LevelBestTime[i] = LevelBestTime[p][n];
        // One total per level for every player.
        g_records.LevelTotalTime[i] = LevelTotalTime[n];
    }
    // LevelStartCount is the level's own count of this run, not a player's.
    g_records.PlayerLastLevel = PlayerLastLevel[p];
    g_player = p;
}

void LevelRecords_Store() {
    if (g_player < 0) return;
    const int p = g_player;
    for (int n = 1; n <= kLevelsTotal; ++n) {
        const auto i = static_cast<std::size_t>(n);
        LevelFails[p][n] = g_records.LevelFails[i];
        LevelStatus[p][n] = g_records.LevelStatus[i];
        LevelStarts[p][n] = g_records.LevelStarts[i];
        LevelBestTime[p][n] = g_records.LevelBestTime[i];
        LevelTotalTime[n] = ClampToInt32(g_records.LevelTotalTime[i]);
    }
    PlayerLastLevel[p] = g_records.PlayerLastLevel;
    if (CfgBinPath.empty()) return;  // no player files chosen yet (tools, the flow's own tests)
    if (!CFGBIN_SaveAll()) Log("LevelRecords_Store: cant write " + CfgBinPath);
}

void LevelRecords_Reload() { g_player = -1; }
