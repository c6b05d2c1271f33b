// The designer of the game's 150 levels: board shapes, tile layers, overlays,
// chains, bottom-line cells, collectible chances and the clock, rising in
// difficulty through the seven cities with easier levels in between. It is
// deterministic, so the same build always ships the same levels.
#pragma once
#include <string>

#include "board/level_file.h"

constexpr int kLevelCount = 150;

LevelFile LevelDesign_Make(int level);
// Everything a shipped level must satisfy (ranges, what the tutorial needs at
// that level, a move at the start, no match at the start, every column fed).
bool LevelDesign_Check(const LevelFile& file, int level, std::string& why);
