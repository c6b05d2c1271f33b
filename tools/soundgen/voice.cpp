// The intro's voice-over: each spoken caption placed where its caption shows,
// over a low drone that holds the story together.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "sounds.h"

namespace sg {

namespace {

// Where each caption starts, in seconds after the voice-over starts (the
// intro starts it at 1 s): the captions' own times in the intro's timeline.
struct Line {
    int picture;
    double at;
};
constexpr Line kLines[] = {{3, 1.3}, {13, 12.8}, {20, 23.3}, {21, 34.8}, {22, 45.8}, {25, 51.6}, {26, 57.0}};
constexpr double kLength = 63.0;

// A 16-bit mono PCM WAV, resampled to our rate; empty when unreadable.
Buffer ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return {};
    auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24; };
    std::uint32_t rate = 0;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) break;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            channels = b[body + 2] | b[body + 3] << 8;
            rate = u32(body + 4);
            bits = b[body + 14] | b[body + 15] << 8;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (channels != 1 || bits != 16 || rate == 0) return {};
            const std::size_t n = size / 2;
            Buffer src(n);
            for (std::size_t i = 0; i < n; ++i)
                src[i] = static_cast<std::int16_t>(b[body + 2 * i] | b[body + 2 * i + 1] << 8) / 32768.0f;
            const double step = static_cast<double>(rate) / kRate;
            Buffer out(static_cast<std::size_t>(n / step));
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double p = i * step;
                const std::size_t k = static_cast<std::size_t>(p);
                const double f = p - k;
                out[i] = static_cast<float>(src[k] * (1 - f) + (k + 1 < n ? src[k + 1] : 0) * f);
            }
            return out;
        }
        at = body + size + (size & 1);
    }
    return {};
}

}  // namespace

Buffer VoiceOver(const std::string& lines_dir, std::string& problem) {
    Rng rng(4242);
    Buffer out(Frames(kLength), 0.0f);
    Buffer voice(out.size(), 0.0f);
    for (const Line& l : kLines) {
        const std::string file = lines_dir + "/voice_" + std::to_string(l.picture) + ".wav";
        Buffer line = ReadWav(file);
        if (line.empty()) {
            problem = "cannot read " + file;
            return {};
        }
        const std::size_t at = Frames(l.at);
        for (std::size_t i = 0; i < line.size() && at + i < voice.size(); ++i) voice[at + i] += line[i];
    }
    // A touch of warmth and room on the voice, then the drone under it.
    Biquad warm;
    warm.LowPass(6500);
    for (auto& v : voice) v = warm.Run(v);
    Reverb(voice, 0.18, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.9f * voice[i];
    AddFlute(out, 0.5, MidiHz(38), kLength - 1.5, 0.03, rng);
    AddFlute(out, 0.5, MidiHz(45), kLength - 1.5, 0.02, rng);
    Finish(out, 0.7, 30, 150);
    return out;
}

}  // namespace sg
