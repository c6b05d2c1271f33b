// localization.txt: the three keys and the language-folder check.
#include <cstdint>
#include <string>

#include "core/localization.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Localization_FromText(std::string(reinterpret_cast<const char*>(data), size));
    // Whatever the file says, the folder stays inside the resources.
    std::string folder = LocalDir.substr(0, LocalDir.size() - 1);
    if (!Localization_IsSafeFolder(folder)) __builtin_trap();
    return 0;
}
