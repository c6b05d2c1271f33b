// The one loop of the game: one pass per displayed frame, the suspension
// handling, the debug overlay and the exit saves.
#pragma once

// One pass; returns false once QuitRequested is set and the pass is done.
bool MainLoop_Pass();
// The saves after the last pass.
void MainLoop_Exit();
// Runs passes until QuitRequested, then the exit.
void MainLoop_Run();
