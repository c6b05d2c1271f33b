// What the mixer and the decoders share inside the platform layer: decoded
// sounds and the per-channel Ogg decoder that streams long sounds.
#pragma once
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace plat {

struct SoundData {
    int rate = kMixRate;
    int channels = 1;  // 1 or 2
    // Short sounds are checked at load and decoded the first time a channel
    // is cued with them (on the game thread, before the mix can see them):
    // until then `frames` is the count the file's header or last page gives.
    mutable std::int64_t frames = 0;
    mutable std::vector<float> pcm;  // whole sounds, interleaved
    mutable bool decoded = true;
    bool streamed = false;
    bool wav = false;                     // the bytes are a WAV file, not Ogg
    const std::uint8_t* bytes = nullptr;  // the file: streamed sounds, and short ones until decoded
    std::size_t size = 0;
    std::vector<std::uint8_t> owned;  // bytes copied from a plain file
};

// Decodes a short sound checked at load, once. Game thread.
void Sound_DecodeNow(const SoundData& s);

// Tests: every voice mixed through the blended path, even one that could
// read its frames whole, to hold the two paths to the same samples.
void Mix_BlendEveryFrame(bool on);
// Tests: voices on one streamed file at one place each decode it for
// themselves, to hold the shared decoding to the same samples.
void Mix_ShareStreams(bool on);

// Reads Ogg bytes in place for libvorbisfile.
struct MemCursor {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
};
ov_callbacks MemCursor_Callbacks(bool seekable);

// Decodes a streamed sound a window at a time. Opened (which allocates) on
// the game thread; read from the mix. A frame's samples are the same however
// the reads fall, so two decoders of one file agree frame for frame.
class StreamDecoder {
public:
    // A refill decodes the window's worth at once, so the decoder's tables
    // stay in the cache for several packets; the first fill, made where the
    // sound is cued, is only what the first mix blocks need.
    static constexpr int kWindow = 8192;
    static constexpr int kFirstFill = 2048;

    ~StreamDecoder();
    bool Open(const SoundData& s);
    // Interleaved stereo frame i (mono sources are copied to both sides), or
    // null once the sound has ended. i never goes back by more than one frame.
    const float* Frame(std::int64_t i) {
        if (i >= start_ && i < start_ + count_) return &window_[(i - start_) * 2];
        return Slow(i);
    }
    // Frames first .. first + n - 1 (n below kWindow) one after the other in
    // `frames`: how many of them there are, fewer once the sound ends. first
    // never goes back by more than one frame from the last frame asked for,
    // and a span asked for again is served from the window.
    int Span(std::int64_t first, int n, const float*& frames);

private:
    const float* Slow(std::int64_t i);
    // Fills the window to `upto` frames, or up to the sound's end.
    void Decode(int upto);

    OggVorbis_File vf_{};
    MemCursor cursor_;
    bool open_ = false;
    bool ended_ = false;
    int channels_ = 1;
    std::int64_t start_ = 0;
    int count_ = 0;
    float window_[kWindow * 2] = {};
};

}  // namespace plat
