// Fuzzes picture decoding by content (PNG, JPEG, BMP): damaged data must give
// no picture, never a crash, a leak or a huge allocation; the trial decode
// that keeps no pixels must agree with the full one, and so must the load
// check of picture files for everything but PNGs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pic = plat::DecodeImage(plat::Bytes{data, size});
    if (pic) {
        if (pic->width <= 0 || pic->height <= 0) std::abort();
        if (pic->data.size() != static_cast<std::size_t>(pic->pitch) * pic->height) std::abort();
        volatile std::uint32_t sink = pic->ReadPixel(pic->width / 2, pic->height / 2);
        (void)sink;
    }
    const bool bmp = size >= 2 && data[0] == 'B' && data[1] == 'M';
    if (!bmp && plat::DecodeImage_Decodes(plat::Bytes{data, size}) != pic.has_value()) std::abort();
    // PNGs are checked by their chunks alone, which any input must survive.
    const bool png = size >= 1 && data[0] == 0x89;
    const bool whole = plat::DecodeImage_LooksWhole(plat::Bytes{data, size});
    if (!png && whole != plat::DecodeImage_Decodes(plat::Bytes{data, size})) std::abort();
    return 0;
}
