// The level flow's links to the other subsystems and its fallback counters.
#include "play/level_flow_links.h"

#include "core/log.h"
#include "play/level_flow.h"

LevelFlowLinks LevelLinks;
FallbackGameCounters LevelFallbackCounters;

namespace {
PlayerLevelRecords g_own_records;  // while no keeper is linked (tests, tools)
}

int Flow_Score() { return LevelLinks.Score ? LevelLinks.Score() : LevelFallbackCounters.score; }

void Flow_ScoreAdd(int points) {
    if (LevelLinks.Score_Add) {
        LevelLinks.Score_Add(points);
        return;
    }
    FallbackGameCounters& c = LevelFallbackCounters;
    int before = c.score / 70000;
    c.score += points;
    if (points > 0 && c.score / 70000 > before) c.lives += 1;
}

int Flow_Lives() { return LevelLinks.Lives ? LevelLinks.Lives() : LevelFallbackCounters.lives; }

void Flow_LivesSet(int lives) {
    if (LevelLinks.Lives_Set) LevelLinks.Lives_Set(lives);
    else LevelFallbackCounters.lives = lives;
}

int Flow_WinStates() { return LevelLinks.WinStates ? LevelLinks.WinStates() : LevelFallbackCounters.win_states; }

void Flow_WinStatesSet(int bits) {
    if (LevelLinks.WinStates_Set) LevelLinks.WinStates_Set(bits);
    else LevelFallbackCounters.win_states = bits;
}

PlayerLevelRecords& Flow_Records() {
    if (LevelLinks.PlayerRecords) {
        if (PlayerLevelRecords* r = LevelLinks.PlayerRecords()) return *r;
    }
    return g_own_records;
}

void Flow_RecordsChanged() { Flow_Call(LevelLinks.PlayerRecords_Changed); }

void Flow_Sound(int effect, float volume, float rate) { Flow_Call(LevelLinks.SND_Play, effect, volume, rate); }

void Flow_MatchSave(int level, int with_board) {
    if (!LevelLinks.Match_Save) return;
    if (LevelLinks.Match_Save(level, with_board)) return;
    // Losing the save must not lose the game in progress: say so and play on.
    Log("Match_Save: cant save the match at level " + std::to_string(level));
    Flow_Call(LevelLinks.Notice, "Saved game", "The game could not be saved. Play goes on.");
}
