// Which user files this run may write, and keeping damaged ones aside.
#include "core/user_files.h"

#include <set>

#include "core/log.h"
#include "platform/files.h"
#include "platform/notice.h"

namespace {

// Reading probes a path first: a missing file passes quietly, while one that exists but cannot be
// read joins a set of protected paths. The write check consults that set and one folder flag, so a
// protected path stays closed to writing until the reset empties the set. Paths are compared as
// plain strings, so callers must spell a file the same way when reading and when asking to write.
std::set<std::string> g_protected;
bool g_folder_writable = true;

}  // namespace

std::optional<std::vector<std::uint8_t>> UserFile_Read(const std::string& path, const char* who) {
    switch (plat::File_Probe(path)) {
    case plat::FileState::Missing:
        return std::nullopt;
    case plat::FileState::Unreadable:
        UserFile_Protect(path, who);
        return std::nullopt;
    case plat::FileState::Readable:
        break;
    }
    auto bytes = plat::File_ReadAll(path);
    // The probe can succeed and the read still fail, so the path is protected here too.
    if (!bytes) UserFile_Protect(path, who);
    return bytes;
}

bool UserFile_Exists(const std::string& path) { return plat::File_Probe(path) != plat::FileState::Missing; }

bool UserFile_MayWrite(const std::string& path) { return g_folder_writable && !g_protected.count(path); }

void UserFile_Protect(const std::string& path, const char* who) {
    // The insert reports false for a path already in the set, which limits the log line and notice
    // to one per path between resets.
    if (!g_protected.insert(path).second) return;
    const std::string text = "cannot read " + path + "; the game goes on with defaults and will not write over it";
    Log(std::string(who) + ": " + text);
    plat::Notice_Show(who, text);
}

bool UserFile_SetAside(const std::string& path, const char* who, bool copy) {
    const std::string aside = plat::File_SetAside(path, copy);
    if (aside.empty()) {
        Log(std::string(who) + ": could not keep a copy of " + path);
        return false;
    }
    Log(std::string(who) + ": damaged file kept as " + aside);
    return true;
}

void UserFiles_SetFolderWritable(bool writable) { g_folder_writable = writable; }
bool UserFiles_FolderWritable() { return g_folder_writable; }

void UserFiles_Reset() {
    g_protected.clear();
    g_folder_writable = true;
}
