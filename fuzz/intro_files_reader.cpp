// The intro's timeline and caption readers take text a player may have edited
// (the caption file lies beside the program): feed them anything.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fx/intro_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Intro_ResetTables();
    Intro_ParseDatas(text);
    // Picture paths are refused or looked up in a folder that does not exist.
    Intro_ParseStrings(text, "/nonexistent-resources/");
    return 0;
}
