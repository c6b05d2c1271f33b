#include "support/test_paths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace testing_support {
namespace {

std::string MakeEmptyDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("orv-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Scratch folders go when the test process ends, so thousands of runs do not fill the disk.
// Only the process that made them removes them: a forked child that exits must not take
// its parent's folders away.
class ScratchFolders {
public:
    void Add(const std::string& dir) {
        std::lock_guard<std::mutex> lock(mutex_);
        dirs_.push_back(dir);
    }
    ~ScratchFolders() {
        if (::getpid() != owner_) return;
        for (const auto& dir : dirs_) {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }

private:
    const pid_t owner_ = ::getpid();
    std::mutex mutex_;
    std::vector<std::string> dirs_;
};

ScratchFolders& Scratch() {
    static ScratchFolders folders;
    return folders;
}

}  // namespace

std::string FreshTempDir(const std::string& tag) {
    const std::string dir = MakeEmptyDir(tag);
    Scratch().Add(dir);
    return dir;
}

std::string CaptureDir(const std::string& tag) {
    // Captures are kept for a person to look at, so they are not scratch.
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    const std::string d = dir ? dir : MakeEmptyDir(tag);
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace testing_support
