// The one loop of the game: one pass per displayed frame, the suspension
// handling, the debug overlay and the exit saves.
#pragma once

// The loop's open-dialog question and the exit saves: start-up sets each
// (game_wiring.cpp, ui_wiring.cpp); a test may stand in for one. Sound, music,
// the dialogs and tooltips are called directly.
struct LoopServices {
    bool (*dialogs_any_open)() = nullptr;       // Dlg_AnyOpen
    void (*save_settings)() = nullptr;          // CFGBIN_SaveAll
    void (*save_match)(int with_board) = nullptr;  // Match_Save at LevelCrt
};

extern LoopServices Loop;

// One pass; returns false once QuitRequested is set and the pass is done.
bool MainLoop_Pass();
// The saves after the last pass.
void MainLoop_Exit();
// Runs passes until QuitRequested, then the exit.
void MainLoop_Run();
