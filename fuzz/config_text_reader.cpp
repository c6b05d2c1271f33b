// config.txt: every key with its fallbacks, and rewriting a value in place.
#include <cstdint>
#include <string>

#include "core/config.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CFG_ApplyText(text);
    if (PlayerCrt < 0 || PlayerCrt >= kPlayerSlots) __builtin_trap();
    const std::string changed = CFG_ReplaceValue(text, "MUSIC_VOL", "0.5\r\nX=1");
    // A rewritten value never brings a line break with it.
    std::string v = CFG_Read_ParamA(changed, "MUSIC_VOL");
    if (v.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    return 0;
}
