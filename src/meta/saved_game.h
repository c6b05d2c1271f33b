// The saved match: one file per player (match_<n>.mtc) with the board of an
// interrupted level beside it (match_<n>.lev), and one backup generation
// (match2_<n>). Every file is replaced atomically, so a crash keeps either
// the old or the new save.
#pragma once
#include <string>

#include "meta/saved_game_records.h"

extern int MatchFileChoice;  // 0 no file, 1 main, 2 backup
// The records of castles, parts, spells and plants as last saved or loaded.
extern SavedGameRecords SavedGame;

void Match_SetPaths();
// File of the current player: backup 0 main / 1 backup, kind "mtc" or "lev".
std::string Match_Path(int backup, const char* kind);
std::string Match_PathFor(int player, int backup, const char* kind);

int Match_Exists();
void Match_NewGame();
void Match_DeleteFiles(int player);
void Match_Restart();
void Match_Save(int level, int with_board);
void Match_ChooseFile();
void Match_Load();
void Match_Continue();
void Match_OnCastlesCompleted();
void Match_OnAllCompleted();
void Match_End();

// The header as the current counters would write it at this level.
Match_File Match_HeaderFromCounters(int level);
// Copies a loaded header into the counters.
void Match_HeaderToCounters(const Match_File& header);
// What a load does with its header: the counters, then the current castle
// (made current afresh) at its own level, the goddess's flags kept.
void Match_HeaderApply(const Match_File& header);
