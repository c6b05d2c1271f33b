/*
 * Switches on levels 1 to 150, leaving flags 0 and 151 to 210 untouched.
 */
#include "core/level_counts.h"

int LevelsCount = kLevelsInGame;
int LevelLast = kLevelsInGame;
int LevelEnabled[kLevelSlots] = {};

void Levels_Enable() {
    LevelsCount = kLevelsInGame;
    LevelLast = kLevelsInGame;
    for (int n = 1; n <= kLevelsInGame; ++n) LevelEnabled[n] = 1;
}
