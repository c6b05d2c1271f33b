// What the saved match takes from the live game when it saves and gives back
// when it loads: the running level's board, the spell book, the castles and
// their parts.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "meta/saved_game_records.h"
#include "platform/stream.h"

// The running level in the level file format, for the board file beside the match.
bool SavedBoard_Write(plat::Stream& out);
// Reads a saved board file back onto the game's board; false when it cannot be used.
bool SavedBoard_Read(const std::string& path);
// The shipped level of that number, for a match saved between levels.
void SavedBoard_LoadShipped(int level);

void SavedSpells_Gather(std::array<SpellSaveRecord, kSpellSlots>& slots);
// With the saved board back, running and waiting spells resume on it;
// otherwise only the levels owned come back.
void SavedSpells_Restore(const std::array<SpellSaveRecord, kSpellSlots>& slots, bool board_resumed);

void SavedParts_Gather(std::vector<CastleElemSave>& parts);
void SavedParts_Restore(const std::vector<CastleElemSave>& parts);
void SavedCastles_Gather(std::array<CastleBlock, 7>& castles);
void SavedCastles_Restore(const std::array<CastleBlock, 7>& castles);
// The current castle's own level (0 with no castle).
int SavedCastle_Level();
void SavedCastle_SetLevel(int level);
