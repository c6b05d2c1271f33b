// The level designer tool: writes the game's 150 level files and their
// manifest at build time.
//   orv_levelgen <levels folder> <manifest.tsv>
#include <cstdio>
#include <string>

#include "board/level.h"
#include "board/level_design.h"
#include "platform/files.h"

// Stops at the first failure with exit code 1, or 2 for wrong arguments. The manifest is written
// last, so a failed level leaves no new manifest, though level files already written stay in the
// folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orv_levelgen <levels folder> <manifest.tsv>\n");
        return 2;
    }
    const std::string folder = argv[1], manifestPath = argv[2];
    if (!plat::Dir_Create(folder)) {
        std::fprintf(stderr, "orv_levelgen: cannot create %s\n", folder.c_str());
        return 1;
    }
    std::string manifest = "name\tformat\twidth\theight\tframe_w\tframe_h\tframes\tbytes\n";
    for (int level = 1; level <= kLevelCount; ++level) {
        LevelFile file = LevelDesign_Make(level);
        std::string why;
        // Checked before anything of this level is written; `why` carries the reason to the
        // message.
        if (!LevelDesign_Check(file, level, why)) {
            std::fprintf(stderr, "orv_levelgen: %s\n", why.c_str());
            return 1;
        }
        const std::vector<std::uint8_t> bytes = LevelFile_Write(file);
        const std::string gameName = Level_FileName(level);  // .\levels\qar_level_NNN.lev
        // Keeps what follows the last backslash, here qar_level_NNN.lev, because the output folder
        // comes from the command line. The manifest row below keeps the full game name.
        const std::string fileName = gameName.substr(gameName.rfind('\\') + 1);
        if (!plat::File_WriteAtomic(plat::Path_Join(folder, fileName), bytes.data(), bytes.size())) {
            std::fprintf(stderr, "orv_levelgen: cannot write %s\n", fileName.c_str());
            return 1;
        }
        manifest += gameName + "\tlev\t0\t0\t0\t0\t0\t" + std::to_string(bytes.size()) + "\n";
    }
    // With "out/levels.tsv" this gives "out". With no slash, substr returns the whole path, the
    // two strings match and no folder is made.
    const std::string manifestFolder = manifestPath.substr(0, manifestPath.find_last_of('/'));
    if (manifestFolder != manifestPath) plat::Dir_Create(manifestFolder);
    if (!plat::File_WriteAtomic(manifestPath, manifest.data(), manifest.size())) {
        std::fprintf(stderr, "orv_levelgen: cannot write %s\n", manifestPath.c_str());
        return 1;
    }
    return 0;
}
