#include "support/test_paths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace testing_support {

std::string FreshTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("orv-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string CaptureDir(const std::string& tag) {
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    const std::string d = dir ? dir : FreshTempDir(tag);
    std::filesystem::create_directories(d);
    return d;
}

}  // namespace testing_support
