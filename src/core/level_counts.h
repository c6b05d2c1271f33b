// How many levels the game has and which of them can be played.
#pragma once

constexpr int kLevelSlots = 211;  // level numbers 0..210
constexpr int kLevelsInGame = 150;

extern int LevelsCount;
extern int LevelLast;
extern int LevelEnabled[kLevelSlots];

// Sets the counts to the game's 150 levels and enables levels 1 to 150.
void Levels_Enable();
