// The player's level records as the level flow reads and changes them: the
// current player's copy of config.bin's per-player blocks.
#pragma once
#include "play/level_flow.h"

// The current player's records, taken from config.bin's blocks on first use
// and again whenever the current player changed.
PlayerLevelRecords& Flow_Records();
// The flow changed them: back into the blocks, and config.bin written.
void Flow_RecordsChanged();

// Takes the player's records from config.bin's blocks (a player was chosen).
void LevelRecords_LoadForPlayer(int player);
// Puts the records back into the blocks and writes config.bin.
void LevelRecords_Store();
// Forgets whose records are held: the next use reads the blocks again (config.bin was read anew).
void LevelRecords_Reload();
