// The start-up steps that belong to other subsystems. Each subsystem's
// registration (see game_wiring.cpp) fills its step in; start-up runs them
// in its fixed order and skips what is not there.
#pragma once

struct StartupHooks {
    void (*create_tables)() = nullptr;         // global arrays of every subsystem
    void (*load_sounds)() = nullptr;           // the 31 start-up sounds
    void (*load_localization)() = nullptr;     // Localization_Load
    void (*load_effect_images)() = nullptr;    // effect and caption images
    void (*load_settings)() = nullptr;         // CFG_Load (sets WindowedMode, volumes, LoadingTotal)
    void (*create_play_snapshot)() = nullptr;  // PlayBgSnapshot
    void (*show_splash)() = nullptr;           // Logos_Load, Splash_Show
    void (*draw_loading_logo)() = nullptr;
    void (*load_fonts)() = nullptr;            // Fonts_Load, entry 55 current
    void (*load_texts)() = nullptr;            // Texts_Init
    void (*enable_levels)() = nullptr;         // LevelsCount, LevelLast, LevelEnabled
    void (*load_screens)() = nullptr;          // GUI_LoadAll
    void (*init_subsystems)() = nullptr;       // Board_Create ... Bezier_Init
    void (*refresh_levels)() = nullptr;        // the level-refresh tool
    void (*load_first_music)() = nullptr;      // Music_LoadTrack(0)
    void (*finish_loading)() = nullptr;        // Loading_Finish
    void (*start_music)() = nullptr;           // first track, SoundOff rule
};

extern StartupHooks Startup;

// Fills Startup and Loop with every subsystem that is built in.
void Game_WireSubsystems();
