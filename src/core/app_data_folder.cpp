// Finding (or making) the per-user folder, with the program folder as the fallback.
#include "core/app_data_folder.h"

#include "core/log.h"
#include "core/user_files.h"
#include "platform/files.h"
#include "platform/notice.h"

std::string AppDataFolder;

namespace {
constexpr const char* kEditionTitle = "Orvelanda";

// The player must know where progress goes when it is not the usual place,
// and that it goes nowhere when no place takes it.
void SettleFolder(const std::string& folder, bool fallback) {
    AppDataFolder = folder;
    const bool writable = plat::Dir_IsWritable(folder);
    UserFiles_SetFolderWritable(writable);
    if (!writable) {
        const std::string text = "cannot write in " + folder + "; progress, settings and scores will not be kept";
        Log("GetAppDataFolder: " + text);
        plat::Notice_Show("GetAppDataFolder", text);
    } else if (fallback) {
        const std::string text = "the game keeps its files in " + folder;
        Log("GetAppDataFolder: " + text);
        plat::Notice_Show("GetAppDataFolder", text);
    }
}
}  // namespace

void GetAppDataFolder() {
    std::string folder = plat::UserDataBase(kEditionTitle);
    if (folder.empty()) {
        Log("GetAppDataFolder: cant get App Data folder.. using exe folder");
        SettleFolder(plat::ExeFolder(), true);
        return;
    }
    if (!plat::Dir_Exists(folder)) {
        if (plat::Dir_Create(folder)) {
            Log("GetAppDataFolder: app dir created: " + folder);
        } else {
            Log("GetAppDataFolder: cant create folder in App Data folder.. using exe folder");
            SettleFolder(plat::ExeFolder(), true);
            return;
        }
    }
    if (!plat::Dir_IsWritable(folder) && plat::Dir_IsWritable(plat::ExeFolder())) {
        Log("GetAppDataFolder: cant write in App Data folder.. using exe folder");
        SettleFolder(plat::ExeFolder(), true);
        return;
    }
    SettleFolder(folder, false);
}

std::string AppData_Path(const std::string& name) { return plat::Path_Join(AppDataFolder, name); }
