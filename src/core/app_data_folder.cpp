// Finding (or making) the per-user folder, with the program folder as the fallback.
#include "core/app_data_folder.h"

#include "core/log.h"
#include "platform/files.h"

std::string AppDataFolder;

namespace {
constexpr const char* kEditionTitle = "Orvelanda";
}

void GetAppDataFolder() {
    std::string folder = plat::UserDataBase(kEditionTitle);
    if (folder.empty()) {
        Log("GetAppDataFolder: cant get App Data folder.. using exe folder");
        AppDataFolder = plat::ExeFolder();
        return;
    }
    if (!plat::Dir_Exists(folder)) {
        if (plat::Dir_Create(folder)) {
            Log("GetAppDataFolder: app dir created: " + folder);
        } else {
            Log("GetAppDataFolder: cant create folder in App Data folder.. using exe folder");
            folder = plat::ExeFolder();
        }
    }
    AppDataFolder = folder;
}

std::string AppData_Path(const std::string& name) { return plat::Path_Join(AppDataFolder, name); }
