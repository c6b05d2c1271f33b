// The frame functions of level play (state 1) and the end of a level
// (state 3), the board update in its fixed order, and their registration.
#pragma once

void PlayScreen_Frame();
void Game_Update();
void EndOfLevel_Frame();
// The scene behind the board is still to be drawn and read back from the
// screen: the play screen's drawing must reach the screen whole until then.
bool PlayScreen_GrabsScene();

// Cells and pieces as the play screens draw them, at the given alphas.
void PlayDraw_Board(float alpha);
void PlayDraw_Pieces(float alpha);

// The play screen's keys (the tile-layer cheat, the debug table and the keys
// read in any mode); each returns true when the frame must end at once.
bool PlayKeys_TileLayerCheat();
void PlayKeys_Debug();
void PlayKeys_AnyMode();
extern int PlayFpsShown;

// Registers states 1 and 3 and connects the board's level start to the flow.
void LevelFlow_Register();
