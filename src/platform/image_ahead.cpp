#include "platform/image_ahead.h"

#include <deque>
#include <vector>

#include "platform/image_data.h"

namespace plat {
namespace {

// Held by address: a picture leaving takes itself off (ImageData's destructor).
std::deque<ImageData*>& g_waiting = *new std::deque<ImageData*>;
// Big pictures go one a frame (a castle layer takes several milliseconds),
// small ones several together.
constexpr std::size_t kBytesPerFrame = 512 * 1024;
// Decoded ahead and kept for their first draw; a picture drawn since is
// no longer kept but may still be listed (and takes itself off as it goes).
std::vector<ImageData*>& g_kept = *new std::vector<ImageData*>;

template <typename List>
void Erase(List& list, const ImageData* d) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == d) {
            list.erase(it);
            return;
        }
}

// The screen they were for came, or another did: pictures still kept count
// as drawn now, so the idle rule leaves them for its usual while.
void ReleaseKept() {
    for (ImageData* d : g_kept)
        if (d->kept_ahead) Image_MarkUsed(*d);
    g_kept.clear();
}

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
    ReleaseKept();
}

std::size_t Image_DecodeAheadWaiting() { return g_waiting.size(); }

void Image_DecodeAheadForget(ImageData& d) {
    if (d.ahead) Erase(g_waiting, &d);
    Erase(g_kept, &d);
    d.ahead = false;
    d.kept_ahead = false;
}

void Image_DecodeAheadSeesFirstUse(const ImageData& d) {
    if (!d.ahead && !d.kept_ahead && !g_kept.empty()) ReleaseKept();
}

bool Image_DecodeAheadStep() {
    bool let_go = false;
    std::size_t done = 0;
    while (!g_waiting.empty() && done < kBytesPerFrame) {
        ImageData& d = *g_waiting.front();
        g_waiting.pop_front();
        d.ahead = false;
        if (!d.pending) continue;
        // Room is made as the idle rule allows, but the picture is decoded
        // even where that is not enough: the screen to come would decode it
        // at its first draw anyway, beside what this one still draws. Until
        // then it is kept, so it is decoded once.
        const std::size_t bytes = DecodedBytes(d);
        Image_MakeRoom(bytes, let_go);
        d.kept_ahead = true;
        g_kept.push_back(&d);
        Image_EnsurePixels(d);
        done += bytes;
    }
    return let_go;
}

}  // namespace plat
