// Connects start-up and the main loop to the subsystems built into the game.
#include "app/main_loop.h"
#include "app/startup_steps.h"
#include "app/settings_link.h"
#include "app/play_snapshot.h"
#include "app/level_counts.h"
#include "board/play_screen.h"

StartupHooks Startup;

void Game_WireSubsystems() {
    Startup.create_play_snapshot = PlayBgSnapshot_Create;
    Startup.enable_levels = Levels_Enable;
    LevelFlow_Register();
}

void Settings_StoreWindowedMode(int) {}
