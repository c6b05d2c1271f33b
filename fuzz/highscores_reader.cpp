// highscores.dat: rows and name records.
#include <cstdint>
#include <vector>

#include "fuzz_quiet.h"
#include "meta/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    // Short input is padded with zero bytes and long input cut, so FromBytes must accept whatever
    // arrives here.
    if (size != kHsFileSize) bytes.resize(kHsFileSize);  // the game only reads 240-byte files
    if (!HS_FromBytes(bytes)) __builtin_trap();
    for (const std::string& name : HsNames)
        if (name.size() > kHsNameRecord) __builtin_trap();
    HS_Slot row;
    // Gives ids from -1 to 11: a size of 240 leaves 6, so the id is 5.
    row.user_id = static_cast<std::int32_t>(size % 13) - 1;
    HS_Insert(HS_FindRank(static_cast<int>(size)), row);
    if (HS_ToBytes().size() != kHsFileSize) __builtin_trap();
    return 0;
}
