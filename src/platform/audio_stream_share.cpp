// Which voices read which decoder in a mix block. A decoder's frames are the
// same however its reads fall, so a voice may read another voice's decoder
// for as long as both read the same frames.
#include "platform/audio_stream_share.h"

namespace plat {
namespace {

// Two holders of one decoder that keep it usable by both: they read the same
// frames this block, or neither reads and both stand on one frame.
bool InStep(const StreamHold& a, const StreamHold& b) {
    if (a.first != b.first) return false;
    if (!a.moving && !b.moving) return true;
    return a.moving && b.moving && a.whole && b.whole;
}

bool SameFile(const SoundData& a, const SoundData& b) { return a.bytes == b.bytes && a.size == b.size; }

}  // namespace

void Streams_Share(StreamHold* holds, int count, bool join) {
    // A decoder held out of step stays with its owner; every other holder goes
    // back to its own decoder, which decodes up to where the voice stands.
    for (bool parted = true; parted;) {
        parted = false;
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                if (*holds[a].reads != *holds[b].reads || InStep(holds[a], holds[b])) continue;
                for (StreamHold* h : {&holds[a], &holds[b]}) {
                    if (*h->reads == h->own) continue;
                    *h->reads = h->own;
                    parted = true;
                }
            }
        }
    }
    if (!join) return;
    for (int b = 0; b < count; ++b) {
        const StreamHold& later = holds[b];
        if (!later.plays || !later.whole) continue;
        for (int a = 0; a < b; ++a) {
            const StreamHold& first = holds[a];
            if (first.plays && first.whole && first.first == later.first && SameFile(*first.sound, *later.sound)) {
                *later.reads = *first.reads;
                break;
            }
        }
    }
}

}  // namespace plat
