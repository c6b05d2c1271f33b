// Loading a level file onto the board and saving the board as one.
#pragma once
#include <string>

#include "board/board.h"
#include "board/level_file.h"

// The board's share of a level's start: layout, reset of cells and pieces,
// the clock values; then the levelInit hook for the rest of the game.
void Level_Init(Board& b);
// Puts a checked level file onto the board.
void Level_Apply(Board& b, const LevelFile& file);
// Reads a level from bytes; on any error the board is left as it was.
bool Level_LoadFromBytes(Board& b, plat::Bytes bytes, const std::string& name, std::string* error = nullptr);
// Reads a level file (or "incbin::" asset). False, with the reason logged, when it cannot be read.
bool Level_Load(Board& b, const std::string& path, std::string* error = nullptr);
// The board as a level file: current layers and pieces, the file's own weights and chances.
LevelFile LevelFile_FromBoard(const Board& b);
// Writes the board atomically. False (logged and reported) when it cannot be written; play goes on.
bool Level_Save(Board& b, const std::string& path);
// ".\levels\qar_level_NNN.lev" for a level number.
std::string Level_FileName(int level);
bool Level_LoadByNumber(Board& b, std::string* error = nullptr);
