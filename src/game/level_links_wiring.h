// The level flow's links to the saved match, the high scores, the player's
// level records, the message boxes and the saved board.
#pragma once

void LevelLinks_Wire();

// The level flow's message boxes and the boxes' ways back into the flow and the match.
void LevelBoxes_Wire();

// The match file's board: the running level saved beside it and loaded back.
void SavedGameBoard_Wire();
