// The player's settings and profiles, read once at start-up from config.txt
// and config.bin in the user's folder (both created with defaults when missing).
#pragma once
#include "core/level_counts.h"
#include <string>

#include "core/config_bin.h"
#include "core/config_text.h"

extern std::string PlayerNames[kPlayerSlots];
extern int PlayerCrt;      // 0..9
extern int UsersCount;     // read, not consulted
extern int SlowPC;
extern float BgLight;      // read, not consulted
extern int FirstRun;       // 1 when config.bin did not exist at start-up

// Start-up: the user folder, config.txt (its keys), the block table and config.bin.
void CFG_Load();
// Paths of both files and the match files, from AppDataFolder.
void CFG_SetPaths();
// Applies the keys of a config.txt text in their order, with the fallbacks.
void CFG_ApplyText(const std::string& text);
