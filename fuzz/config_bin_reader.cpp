// config.bin: blocks from an image of any size.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/config.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CFGBIN_ApplyImage(std::vector<std::uint8_t>(data, data + size));
    if (LoadingTotal <= 0) __builtin_trap();
    // Written as a negated range so that NaN, which fails both comparisons, traps too.
    for (int p = 0; p < kPlayerSlots; ++p)
        if (!(FxVolume[p] >= 0.0f && FxVolume[p] <= 1.0f)) __builtin_trap();
    // The image written back has the fixed size, however long the input was.
    if (CFGBIN_Image().size() != kCfgBinSize) __builtin_trap();
    return 0;
}
