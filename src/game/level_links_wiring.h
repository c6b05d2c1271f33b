// The level flow's links to the saved match, the high scores, the player's
// level records and the message boxes.
#pragma once

void LevelLinks_Wire();

// The level flow's message boxes and the boxes' ways back into the flow and the match.
void LevelBoxes_Wire();
