#include "platform/image_ahead.h"

#include <deque>

#include "platform/image_data.h"

namespace plat {
namespace {

// Held by address: a picture leaving takes itself off (ImageData's destructor).
std::deque<ImageData*>& g_waiting = *new std::deque<ImageData*>;
// Big pictures go one a frame (a castle layer takes several milliseconds),
// small ones several together.
constexpr std::size_t kBytesPerFrame = 512 * 1024;

std::size_t DecodedBytes(const ImageData& d) {
    return static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height) * 4 * d.frames.size();
}

}  // namespace

void Image_DecodeAhead(const std::vector<Image*>& pictures) {
    Image_DecodeAheadStop();
    for (Image* img : pictures) {
        if (!img || img->Decoded() || img->Data().ahead) continue;
        img->Data().ahead = true;
        g_waiting.push_back(&img->Data());
    }
}

void Image_DecodeAheadStop() {
    for (ImageData* d : g_waiting) d->ahead = false;
    g_waiting.clear();
}

std::size_t Image_DecodeAheadWaiting() { return g_waiting.size(); }

void Image_DecodeAheadForget(ImageData& d) {
    for (auto it = g_waiting.begin(); it != g_waiting.end(); ++it)
        if (*it == &d) {
            g_waiting.erase(it);
            break;
        }
    d.ahead = false;
}

bool Image_DecodeAheadStep() {
    bool let_go = false;
    std::size_t done = 0;
    while (!g_waiting.empty() && done < kBytesPerFrame) {
        ImageData& d = *g_waiting.front();
        g_waiting.pop_front();
        d.ahead = false;
        if (!d.pending) continue;
        // Never past the budget of the idle rule: what a screen still draws
        // stays, and the game needs no more memory than before.
        const std::size_t bytes = DecodedBytes(d);
        if (!Image_MakeRoom(bytes, let_go)) continue;
        Image_EnsurePixels(d);
        done += bytes;
    }
    return let_go;
}

}  // namespace plat
