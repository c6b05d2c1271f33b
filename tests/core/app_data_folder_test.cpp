/*
 * Checks how GetAppDataFolder picks the folder for the player's files: the one named by the
 * environment, created when missing, or else the program's own folder. Each test sets the
 * environment through EnvVar, captures the log, runs the choice and then compares AppDataFolder
 * and the logged lines. The environment and the log capture are shared by the whole process, so
 * both are put back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/app_data_folder.h"
#include "core/log.h"
#include "platform/files.h"
#include "support/test_paths.h"

namespace {

// Sets or clears an environment variable for one test, restoring it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set, which keeps "unset" apart from "set to an empty text"
    // on restoring.
    std::optional<std::string> old_;
};

bool Logged(const std::string& line) {
    for (const std::string& l : Log_Captured())
        if (l == line) return true;
    return false;
}

TEST(UserFolder, CreatedWhenMissingAndLogged) {
    const std::string folder = testing_support::FreshTempDir("appdata") + "/Orvelanda";
    EnvVar user("ORV_USER_DIR", folder.c_str());
    Log_Capture(true);
    GetAppDataFolder();
    EXPECT_EQ(AppDataFolder, folder);
    EXPECT_TRUE(plat::Dir_Exists(folder));
    EXPECT_TRUE(Logged("GetAppDataFolder: app dir created: " + folder));
    // Capturing again starts from an empty log, so the line from the first call cannot hide a new
    // one.
    Log_Capture(true);
    GetAppDataFolder();  // the second start finds it quietly
    EXPECT_TRUE(Log_Captured().empty());
    EXPECT_EQ(AppData_Path("config.txt"), folder + "/config.txt");
    Log_Capture(false);
}

TEST(UserFolder, FallsBackToTheProgramFolder) {
    const std::string base = testing_support::FreshTempDir("appdata");
    const std::string file = base + "/not_a_folder";
    // A plain file stands where the parent folder should be, so creating a folder below it has to
    // fail.
    ASSERT_TRUE(plat::File_WriteAtomic(file, "x", 1));
    {
        EnvVar user("ORV_USER_DIR", (file + "/Orvelanda").c_str());
        Log_Capture(true);
        GetAppDataFolder();
        EXPECT_EQ(AppDataFolder, plat::ExeFolder());
        EXPECT_TRUE(Logged("GetAppDataFolder: cant create folder in App Data folder.. using exe folder"));
    }
    {
        // With all three variables gone there is no candidate folder at all, which gives a
        // different message from a folder that cannot be created.
        EnvVar user("ORV_USER_DIR", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
        Log_Capture(true);
        GetAppDataFolder();
        EXPECT_EQ(AppDataFolder, plat::ExeFolder());
        EXPECT_TRUE(Logged("GetAppDataFolder: cant get App Data folder.. using exe folder"));
    }
    Log_Capture(false);
}

}  // namespace
