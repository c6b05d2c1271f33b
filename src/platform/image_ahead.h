// Pictures decoded ahead of their first draw: on a still screen shown before
// the screen that draws them, a few a frame after the present, so that
// screen's first frame does not stall on decoding. A picture drawn before
// its turn is decoded then, as always: nothing drawn depends on this.
// Decoded, a picture keeps its pixels until that first draw, until the wait
// is called off or another set asked for, or until a picture not asked for
// is decoded (another screen came first); then the idle rule takes over.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace plat {

// Replaces what waits to be decoded ahead; pictures already decoded are
// passed over when their turn comes.
void Image_DecodeAhead(const std::vector<Image*>& pictures);
// Drops what still waits (the screen it was for came, or will not).
void Image_DecodeAheadStop();
std::size_t Image_DecodeAheadWaiting();
// Pictures decoded so far, at first use, ahead or again after letting go.
std::uint64_t Image_Decodes();

}  // namespace plat
