// The seven colour resources the board yields and castle parts cost: adding
// under the per-level cap, paying from the pooled counters, and the resets.
// The counters themselves are match counters (ColorResPots, ColorResGained,
// ColorResSum, ColorResLevel, Brc); only these functions change them.
#pragma once
#include <cstdint>

constexpr int kColorResColours = 7;
constexpr int kTreasureLevels = 4;
constexpr std::int32_t kColorResCapsDefault[kTreasureLevels] = {400, 650, 900, 1500};

extern std::int32_t ColorResCaps[kTreasureLevels];
extern std::int32_t TreasureUnlimited;  // debug: the cap does not apply

// Adds `amount` (negative to take) to colour 0..6; 1 when applied, 0 refused.
// The tutorial hears every add, refused ones too; the unit that reaches the
// level's cap closes the bag (first treasure level) or the chest.
int ColorRes_Add(int colour, int amount, int forced);
// Pays `total` from colours 0, 1, ... in turn; 1 when it was covered.
int ColorRes_Spend(int total);
void ColorRes_Reset();     // level start: caps, level sum, gains
void ColorRes_ResetAll();  // new match: counters too
// A retried level gives back what it gained, not below 0.
void ColorRes_UndoLevelGains();
// Debug key: the next treasure level, wrapping after the last.
void ColorRes_LevelUp();
// After a match is loaded: the pooled sum follows the counters.
void ColorRes_AfterLoad();
int ColorRes_Cap();
