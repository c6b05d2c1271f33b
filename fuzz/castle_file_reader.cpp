// Fuzz target: both castle definition readers over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "meta/castle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CastleInfo info;
    std::vector<std::string> log;
    Castle_ReadInfo(text, info, log);
    std::array<int, 7> prices{};
    // Nine reads share one price array and one log, so each starts with what the earlier ones
    // left. No result is checked: only a crash counts.
    for (int level = 0; level < 3; ++level)
        for (int part = 0; part < 3; ++part) CastleElem_ReadPrices(text, 0, level, part, prices, log);
    return 0;
}
