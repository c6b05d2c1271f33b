// Fuzzes picture decoding by content (PNG, JPEG, BMP): damaged data must give
// no picture, never a crash, a leak or a huge allocation.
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
    return 0;
}
