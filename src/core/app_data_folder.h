// The per-user folder that holds config.txt, config.bin, highscores.dat, the
// match files and the wallpapers; the program's own folder when none can be had.
#pragma once
#include <string>

extern std::string AppDataFolder;

// Sets AppDataFolder (creating the folder when needed). Called by CFG_Load.
void GetAppDataFolder();

// AppDataFolder joined with a file name.
std::string AppData_Path(const std::string& name);
