// The one loop of the game: one pass per displayed frame, the suspension
// handling, the debug overlay and the exit saves.
#pragma once

// What the loop calls in other subsystems, in the order of a pass. Start-up
// fills these in as each subsystem comes up; an empty entry is skipped.
struct LoopServices {
    void (*sound_update_delayed)() = nullptr;   // SND_UpdateDelayed
    void (*sound_update_dynamic)() = nullptr;   // SND_UpdateDynamic
    void (*music_update)() = nullptr;           // Music_Update
    void (*ambient_update)() = nullptr;         // Ambient_Update
    void (*mute_music_ambient)() = nullptr;     // SND_MuteMusicAmbient
    void (*restore_voice_over)() = nullptr;     // voice-over channel back to its own volume
    void (*tooltip_reset)() = nullptr;          // GUITooltip.Reset
    void (*dialogs_input)() = nullptr;          // Dlg_UI
    void (*dialogs_draw)() = nullptr;           // Dlg_Draw
    bool (*dialogs_any_open)() = nullptr;       // Dlg_AnyOpen
    void (*tooltip_draw)() = nullptr;           // GUITooltip.Draw
    void (*debug_overlay_lines)() = nullptr;    // extra overlay lines of later subsystems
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
