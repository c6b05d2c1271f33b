// The level flow's links to the saved match, the high scores, the player's
// level records, the message boxes and the saved board.
#pragma once

void LevelLinks_Wire();

// The level records live in config.bin's per-player blocks; the flow works on
// the current player's copy, reloaded when the player changes.
void LevelRecords_Wire();
// Takes the player's records from config.bin's blocks (a player was chosen).
void LevelRecords_LoadForPlayer(int player);
// Puts the records the flow changed back into the blocks and writes config.bin.
void LevelRecords_Store();

// The level flow's message boxes and the boxes' ways back into the flow and the match.
void LevelBoxes_Wire();

// The match file's board: the running level saved beside it and loaded back.
void SavedGameBoard_Wire();
