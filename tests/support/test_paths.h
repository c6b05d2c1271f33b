// Scratch folders for tests: each test gets a fresh empty folder.
#pragma once
#include <string>

namespace testing_support {

// A new, empty folder under the system temporary folder, unique per call; it is removed
// when the test process exits.
std::string FreshTempDir(const std::string& tag);
// Where a test writes its captures: ORV_CAPTURE_DIR when it is set, else a fresh folder.
std::string CaptureDir(const std::string& tag);

}  // namespace testing_support
