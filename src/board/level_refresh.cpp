// Recomputing the contour tiles of the level files beside the program.
#include "board/level_refresh.h"

#include <cstdio>

#include "board/cont_tiles.h"
#include "board/level_file.h"
#include "platform/files.h"

// Pads to three digits like Level_FileName, but with another prefix, so the two functions never
// name the same file.
std::string LevelRefresh_FileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "QZ_level_%03d.lev", level);
    return name;
}

// One bad file doesn't stop the run: each failure is logged, counted as skipped and passed over.
// After a triggered run, rewritten plus skipped equals kRefreshLevelCount.
LevelRefreshReport LevelRefresh_Run(const std::string& programDir, plat::Random& rng,
                                    const std::function<void(const std::string&)>& log) {
    LevelRefreshReport report;
    const std::string folder = plat::Path_Join(programDir, "levels");
    const std::string trigger = plat::Path_Join(folder, "refresh_levels");
    // Without the trigger the report stays all zero and nothing is logged.
    if (!plat::File_Exists(trigger)) return report;
    report.triggered = true;
    // Deleted before the work, so an interrupted run isn't repeated at the next start. If deletion
    // fails the refresh still goes ahead, and a trigger left in place starts it again next time.
    if (!plat::File_Delete(trigger)) log("LevelRefresh: could not delete " + trigger);
    for (int n = 1; n <= kRefreshLevelCount; ++n) {
        const std::string path = plat::Path_Join(folder, LevelRefresh_FileName(n));
        const auto bytes = plat::File_ReadAll(path);
        if (!bytes) {
            log("LevelRefresh: skipped " + path + ": missing");
            ++report.skipped;
            continue;
        }
        LevelFile file;
        // Colours drawn from rng for short cell records become permanent once the file is written
        // back.
        const LevelReadResult read = LevelFile_Read(plat::Bytes{bytes->data(), bytes->size()}, path, rng, file);
        if (!read.ok) {
            log("LevelRefresh: skipped " + path + ": " + read.error);
            ++report.skipped;
            continue;
        }
        ContTiles_ComputeFile(file, rng);
        const std::vector<std::uint8_t> out = LevelFile_Write(file);
        if (!plat::File_WriteAtomic(path, out.data(), out.size())) {
            log("LevelRefresh: could not write " + path);
            ++report.skipped;
            continue;
        }
        ++report.rewritten;
    }
    log("LevelRefresh: " + std::to_string(report.rewritten) + " level files refreshed, " +
        std::to_string(report.skipped) + " missing or unreadable");
    return report;
}
