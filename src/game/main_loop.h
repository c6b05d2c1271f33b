// The one loop of the game: one pass per displayed frame, the suspension
// handling, the debug overlay and the exit saves.
#pragma once

// The loop's calls into sound and music, the open-dialog question and the exit
// saves, in the order of a pass: start-up sets each (game_wiring.cpp,
// ui_wiring.cpp); a test may stand in for one. The dialogs and tooltips
// themselves are called directly.
struct LoopServices {
    void (*sound_update_delayed)() = nullptr;   // SND_UpdateDelayed
    void (*sound_update_dynamic)() = nullptr;   // SND_UpdateDynamic
    void (*music_update)() = nullptr;           // Music_Update
    void (*ambient_update)() = nullptr;         // Ambient_Update
    void (*mute_music_ambient)() = nullptr;     // SND_MuteMusicAmbient
    void (*restore_voice_over)() = nullptr;     // voice-over channel back to its own volume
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
