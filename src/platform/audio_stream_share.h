// Voices playing one streamed file at one place (the ambient bed's two
// layers) decode it once: the later ones read the first one's decoder, and
// go back to their own when they fall out of step with it.
#pragma once
#include <cstdint>

#include "platform/audio_internal.h"

namespace plat {

// One voice holding a decoder in a mix block, as the mix sees it before
// rendering the block.
struct StreamHold {
    StreamDecoder** reads;  // the decoder the voice reads: its own, or another voice's
    StreamDecoder* own;     // its channel's, left behind while it reads another
    const SoundData* sound;
    std::int64_t first;  // the frame it reads from
    bool moving;         // it reads this block (plays, or fades out)
    bool whole;          // at the mix's rate, on a whole frame
    bool plays;          // it plays this block (not a fade)
};

// Holds come in the mix's order: by channel, a channel's fade before its
// play. A voice only takes up the decoder of a play earlier in that order.
void Streams_Share(StreamHold* holds, int count, bool join);

}  // namespace plat
