// The level-refresh step of start-up: when the trigger file
// "levels\refresh_levels" lies beside the program, it is deleted and every
// numbered level file of the program's level folder gets its contour tiles
// recomputed and is written back. Missing or unreadable files are logged and
// skipped; nothing outside that folder is read or written.
#pragma once
#include <functional>
#include <string>

namespace plat { class Random; }

constexpr int kRefreshLevelCount = 210;

struct LevelRefreshReport {
    bool triggered = false;
    int rewritten = 0;
    int skipped = 0;
};

// `programDir` is the program's folder; `log` takes one line per problem.
LevelRefreshReport LevelRefresh_Run(const std::string& programDir, plat::Random& rng,
                                    const std::function<void(const std::string&)>& log);
// The file name of level n in the level folder: "QZ_level_007.lev".
std::string LevelRefresh_FileName(int level);
