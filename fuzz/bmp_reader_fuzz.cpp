// Fuzzes our BMP reader: any bytes must give a picture that matches its own
// size or no picture, never a crash or an out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pic = plat::DecodeBmp(plat::Bytes{data, size});
    if (pic) {
        if (pic->width <= 0 || pic->height <= 0) std::abort();
        if (pic->data.size() != static_cast<std::size_t>(pic->pitch) * pic->height) std::abort();
        volatile std::uint32_t sink = pic->ReadPixel(pic->width - 1, pic->height - 1);
        (void)sink;
    }
    return 0;
}
