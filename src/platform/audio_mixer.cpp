// The mixer: channel states written by the game thread, a copy of them taken
// by the device callback under a mutex it only ever tries (so the callback
// never waits for the game), and the per-voice resampling and gain ramps.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/audio_stream_share.h"

namespace plat {
namespace {

constexpr int kRampFrames = 256;     // ~6 ms glide for volume and pan changes
constexpr int kFadeOutFrames = 128;  // a stopped or replaced voice fades this fast
constexpr float kHalfPi = 1.57079632679f;

// What the mix needs of one channel; copied whole at the start of a block.
struct SharedChannel {
    std::uint32_t serial = 0;  // bumped by every cue and stop
    const SoundData* sound = nullptr;
    StreamDecoder* decoder = nullptr;
    bool paused = true;
    float volume = 1.0f;
    float pan = 0.0f;
    float rate = 1.0f;

    bool operator==(const SharedChannel&) const = default;
};

// The game thread's view of one channel.
struct GameChannel {
    bool allocated = false;
    std::uint32_t generation = 0;
    Sound sound;  // keeps the samples alive while the channel may play them
    std::unique_ptr<StreamDecoder> decoder;
    float depth = 0.0f;
};

// The mix's own state of one voice.
struct Voice {
    std::uint32_t serial = 0;
    const SoundData* sound = nullptr;
    StreamDecoder* decoder = nullptr;  // the one it reads: its own, or a twin's
    StreamDecoder* own = nullptr;      // its channel's
    bool active = false;
    bool heard = false;  // rendered in the last block (not paused)
    double pos = 0.0;
    float gainL = 0.0f, gainR = 0.0f;
    float targetL = 0.0f, targetR = 0.0f;
    float stepL = 0.0f, stepR = 0.0f;
    int rampLeft = 0;
};

struct Retired {
    std::unique_ptr<StreamDecoder> decoder;
    Sound sound;
    int channel;
    std::uint32_t serial;
    std::uint64_t block;  // mix blocks done when it was retired
};

// One bit a channel, walked upward.
class ChannelSet {
public:
    void Add(int ch) { words_[static_cast<std::size_t>(ch) / 64] |= std::uint64_t{1} << (ch % 64); }
    void Remove(int ch) { words_[static_cast<std::size_t>(ch) / 64] &= ~(std::uint64_t{1} << (ch % 64)); }
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t w = 0; w < words_.size(); ++w)
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                f(static_cast<int>(w * 64) + std::countr_zero(bits));
    }

private:
    std::array<std::uint64_t, (kMaxChannels + 63) / 64> words_{};
};

struct Mixer {
    std::mutex lock;
    std::array<SharedChannel, kMaxChannels> shared{};
    std::atomic<bool> dirty{true};

    std::array<GameChannel, kMaxChannels> game{};
    std::vector<Retired> retired;

    // Mix side.
    std::array<SharedChannel, kMaxChannels> copy{};
    std::array<Voice, kMaxChannels> voices{};
    std::array<Voice, kMaxChannels> fading{};  // a replaced voice, fading out this block
    std::array<StreamHold, kMaxChannels * 2> holds{};
    std::array<std::atomic<std::uint32_t>, kMaxChannels> doneSerial{};
    std::array<std::atomic<std::uint32_t>, kMaxChannels> usingSerial{};
    // The decoder each channel's voice reads when another channel owns it.
    std::array<std::atomic<const StreamDecoder*>, kMaxChannels> borrowed{};
    std::atomic<std::uint64_t> blocksDone{0};
    // The channels a block visits: a voice that plays or played in the last
    // block (its published state is cleared once it stops), or a cue or stop
    // not yet taken. Every other channel is silent and already published so:
    // a still screen's block walks its two or three streams, not every channel.
    ChannelSet visit{};

    SDL_AudioDeviceID device = 0;
    bool open = false;
    bool offline = false;
};

Mixer& M() {
    static Mixer m;
    return m;
}

void TargetGains(const SharedChannel& c, int sourceChannels, float& l, float& r) {
    float pl, pr;
    Audio_PanGains(c.pan, pl, pr);
    if (sourceChannels == 2) {
        // A stereo source keeps both sides at the centre and loses one side at the edge.
        pl = std::min(1.0f, pl * 1.41421356f);
        pr = std::min(1.0f, pr * 1.41421356f);
    }
    float v = std::clamp(c.volume, 0.0f, 1.0f);
    l = v * pl;
    r = v * pr;
}

inline bool SourceFrame(Voice& v, std::int64_t i, float& l, float& r) {
    const SoundData& s = *v.sound;
    if (v.decoder) {
        const float* f = v.decoder->Frame(i);
        if (!f) return false;
        l = f[0];
        r = f[1];
        return true;
    }
    if (i >= s.frames) return false;
    if (s.channels == 2) {
        l = s.pcm[static_cast<std::size_t>(i) * 2];
        r = s.pcm[static_cast<std::size_t>(i) * 2 + 1];
    } else {
        l = r = s.pcm[static_cast<std::size_t>(i)];
    }
    return true;
}

// One frame's gain change: a fade out's fall, or a glide toward new gains.
inline void StepGains(Voice& v, bool fadeOut, float fadeL, float fadeR) {
    if (fadeOut) {
        v.gainL -= fadeL;
        v.gainR -= fadeR;
    } else if (v.rampLeft > 0) {
        v.gainL += v.stepL;
        v.gainR += v.stepR;
        if (--v.rampLeft == 0) { v.gainL = v.targetL; v.gainR = v.targetR; }
    }
}

std::atomic<bool> g_unit_steps{true};  // tests may switch it; the mix reads it
std::atomic<bool> g_share_streams{true};

bool WholeSteps(const Voice& v, float step) {
    return g_unit_steps.load(std::memory_order_relaxed) && step == 1.0f && v.pos == std::floor(v.pos);
}

// The frames from i on, one after the other (`stride` floats a frame, the
// left first, the right last), and how many of the `frames` asked for the
// sound still has.
int SourceSpan(Voice& v, std::int64_t i, int frames, const float*& from, int& stride) {
    if (v.decoder) {
        stride = 2;
        return v.decoder->Span(i, frames, from);
    }
    const SoundData& s = *v.sound;
    stride = s.channels;
    if (i >= s.frames) return 0;
    from = s.pcm.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(stride);
    return static_cast<int>(std::min<std::int64_t>(frames, s.frames - i));
}

template <int kStride>
void AddFrames(Voice& v, const float* from, float* out, int frames, float fadeL, float fadeR, bool fadeOut) {
    int n = 0;
    if (fadeOut || v.rampLeft > 0) {
        for (; n < frames && (fadeOut || v.rampLeft > 0); ++n) {
            out[n * 2] += from[n * kStride] * v.gainL;
            out[n * 2 + 1] += from[n * kStride + kStride - 1] * v.gainR;
            StepGains(v, fadeOut, fadeL, fadeR);
        }
    }
    // Past a glide the gains hold still.
    const float gainL = v.gainL, gainR = v.gainR;
    for (; n < frames; ++n) {
        out[n * 2] += from[n * kStride] * gainL;
        out[n * 2 + 1] += from[n * kStride + kStride - 1] * gainR;
    }
}

// A voice at the mix's own rate standing on a whole frame (music, most
// effects) weighs the next frame by nothing: it is left unread, and the
// frames come out exactly as the blended path makes them.
bool RenderUnitSteps(Voice& v, float* out, int frames, float fadeL, float fadeR, bool fadeOut) {
    const auto i = static_cast<std::int64_t>(v.pos);
    const float* from = nullptr;
    int stride = 2;
    const int have = SourceSpan(v, i, frames, from, stride);
    if (stride == 1) AddFrames<1>(v, from, out, have, fadeL, fadeR, fadeOut);
    else AddFrames<2>(v, from, out, have, fadeL, fadeR, fadeOut);
    v.pos = static_cast<double>(i + have);
    return have == frames;
}

// Renders up to `frames` of a voice into out. With fadeOut the gains fall to
// zero over the frames given. Returns false when the sound ended.
bool RenderVoice(Voice& v, float step, float* out, int frames, bool fadeOut) {
    float fadeL = 0, fadeR = 0;
    if (fadeOut) {
        fadeL = v.gainL / static_cast<float>(frames);
        fadeR = v.gainR / static_cast<float>(frames);
    }
    if (WholeSteps(v, step)) return RenderUnitSteps(v, out, frames, fadeL, fadeR, fadeOut);
    for (int n = 0; n < frames; ++n) {
        std::int64_t i = static_cast<std::int64_t>(v.pos);
        float frac = static_cast<float>(v.pos - static_cast<double>(i));
        float al, ar, bl, br;
        if (!SourceFrame(v, i, al, ar)) return false;
        if (!SourceFrame(v, i + 1, bl, br)) { bl = al; br = ar; }
        float sl = al + (bl - al) * frac;
        float sr = ar + (br - ar) * frac;
        out[n * 2] += sl * v.gainL;
        out[n * 2 + 1] += sr * v.gainR;
        StepGains(v, fadeOut, fadeL, fadeR);
        v.pos += step;
    }
    return true;
}

float StepFor(const SharedChannel& c, const SoundData& s) {
    float rate = std::max(c.rate, 0.001f);
    return rate * static_cast<float>(s.rate) / static_cast<float>(kMixRate);
}

// A cue or stop seen: the old voice is set aside to fade out this block.
void TakeSerial(Mixer& m, int ch) {
    const SharedChannel& c = m.copy[ch];
    Voice& v = m.voices[ch];
    if (v.serial == c.serial) return;
    if (v.active && v.heard) m.fading[ch] = v;
    v = Voice{};
    v.serial = c.serial;
    v.sound = c.sound;
    v.decoder = v.own = c.decoder;
    v.active = c.sound != nullptr;
    if (v.active) {
        TargetGains(c, v.sound->channels, v.targetL, v.targetR);
        v.gainL = v.targetL;
        v.gainR = v.targetR;
    }
}

// Takes this block's cues and stops, then lets voices on one streamed file at
// one place share a decoder.
void TakeSerialsAndShareStreams(Mixer& m) {
    int count = 0;
    auto hold = [&](Voice& v, const SharedChannel& c, bool moving, bool plays) {
        m.holds[count++] = StreamHold{&v.decoder, v.own, v.sound, static_cast<std::int64_t>(v.pos), moving,
                                      WholeSteps(v, StepFor(c, *v.sound)), plays};
    };
    m.visit.ForEach([&](int ch) {
        TakeSerial(m, ch);
        const SharedChannel& c = m.copy[ch];
        if (m.fading[ch].active && m.fading[ch].decoder) hold(m.fading[ch], c, true, false);
        Voice& v = m.voices[ch];
        if (v.active && v.decoder) hold(v, c, !c.paused, !c.paused);
    });
    Streams_Share(m.holds.data(), count, g_share_streams.load(std::memory_order_relaxed));
}

// One channel's share of a block: a replaced voice's fade, then the voice.
void MixVoice(Mixer& m, int ch, float* out, int frames) {
    const SharedChannel& c = m.copy[ch];
    Voice& v = m.voices[ch];
    Voice& old = m.fading[ch];
    if (old.active) {
        // The old sound fades instead of being cut.
        RenderVoice(old, StepFor(c, *old.sound), out, std::min(frames, kFadeOutFrames), true);
        old.active = false;
    }
    m.borrowed[ch].store(v.active && v.decoder != v.own ? v.decoder : nullptr, std::memory_order_release);
    if (!v.active) {
        m.usingSerial[ch].store(0, std::memory_order_relaxed);
        return;
    }
    m.usingSerial[ch].store(v.serial, std::memory_order_relaxed);
    float tl, tr;
    TargetGains(c, v.sound->channels, tl, tr);
    v.heard = !c.paused;
    if (c.paused) {
        // Silent anyway: settings made while cued apply from the first sample.
        v.gainL = v.targetL = tl;
        v.gainR = v.targetR = tr;
        v.rampLeft = 0;
        return;
    }
    if (tl != v.targetL || tr != v.targetR) {
        v.targetL = tl;
        v.targetR = tr;
        v.rampLeft = kRampFrames;
        v.stepL = (tl - v.gainL) / kRampFrames;
        v.stepR = (tr - v.gainR) / kRampFrames;
    }
    if (!RenderVoice(v, StepFor(c, *v.sound), out, frames, false)) {
        v.active = false;
        m.doneSerial[ch].store(v.serial, std::memory_order_release);
    }
}

void MixChannel(Mixer& m, int ch, float* out, int frames) {
    const bool played = m.voices[ch].active;
    MixVoice(m, ch, out, frames);
    // A voice that stopped in this block is visited once more, to publish that.
    if (!played && !m.voices[ch].active) m.visit.Remove(ch);
}

void MixBlock(float* out, int frames) {
    Mixer& m = M();
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    if (m.dirty.load(std::memory_order_acquire) && m.lock.try_lock()) {
        m.copy = m.shared;
        m.dirty.store(false, std::memory_order_relaxed);
        m.lock.unlock();
        for (int ch = 0; ch < kMaxChannels; ++ch)
            if (m.copy[ch].serial != m.voices[ch].serial) m.visit.Add(ch);
    }
    TakeSerialsAndShareStreams(m);
    m.visit.ForEach([&](int ch) { MixChannel(m, ch, out, frames); });
    for (int n = 0; n < frames * 2; ++n) out[n] = std::clamp(out[n], -1.0f, 1.0f);
    m.blocksDone.fetch_add(1, std::memory_order_release);
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int len) {
    float* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(sizeof(float) * 2);
    while (frames > 0) {
        int n = std::min(frames, kMixBlock);
        MixBlock(out, n);
        out += n * 2;
        frames -= n;
    }
}

void ResetState() {
    Mixer& m = M();
    std::lock_guard<std::mutex> g(m.lock);
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        m.shared[ch] = SharedChannel{};
        m.copy[ch] = SharedChannel{};
        m.voices[ch] = Voice{};
        m.fading[ch] = Voice{};
        m.borrowed[ch].store(nullptr);
        m.game[ch].allocated = false;
        m.game[ch].sound.reset();
        m.game[ch].decoder.reset();
        m.doneSerial[ch].store(0);
        m.usingSerial[ch].store(0);
    }
    m.retired.clear();
    m.visit = ChannelSet{};
    m.dirty.store(true);
}

constexpr int kIndexBits = 8;
static_assert(kMaxChannels <= (1 << kIndexBits));

// The voice index of a live handle, or -1.
int IndexOf(Channel h) {
    if (h <= 0 || !M().open) return -1;
    int idx = h & ((1 << kIndexBits) - 1);
    if (idx >= kMaxChannels) return -1;
    const GameChannel& g = M().game[idx];
    if (!g.allocated || (g.generation & 0x7fffff) != static_cast<std::uint32_t>(h >> kIndexBits)) return -1;
    return idx;
}

// Moves the channel's current sound and decoder aside until the mix is
// certainly done with them, then bumps the serial.
void RetireCurrent(Channel ch) {
    Mixer& m = M();
    GameChannel& g = m.game[ch];
    if (g.decoder || g.sound) {
        m.retired.push_back(Retired{std::move(g.decoder), std::move(g.sound), ch, m.shared[ch].serial,
                                    m.blocksDone.load(std::memory_order_acquire)});
    }
    g.decoder.reset();
    g.sound.reset();
}

// A setting made again with the value it has (the game sets its layers'
// volumes every frame) changes nothing the mix must copy.
template <typename F>
void Change(Channel ch, F&& f) {
    Mixer& m = M();
    bool changed;
    {
        std::lock_guard<std::mutex> g(m.lock);
        const SharedChannel before = m.shared[ch];
        f(m.shared[ch]);
        changed = !(m.shared[ch] == before);
    }
    if (changed) m.dirty.store(true, std::memory_order_release);
}

}  // namespace

void Mix_BlendEveryFrame(bool on) { g_unit_steps.store(!on, std::memory_order_relaxed); }
void Mix_ShareStreams(bool on) { g_share_streams.store(on, std::memory_order_relaxed); }

void Audio_PanGains(float pan, float& left, float& right) {
    float p = std::clamp(pan, -1.0f, 1.0f);
    float theta = (p + 1.0f) * 0.5f * kHalfPi;
    left = std::cos(theta);
    right = std::sin(theta);
    if (p <= -1.0f) right = 0.0f;
    if (p >= 1.0f) left = 0.0f;
}

bool Audio_Open() {
    Mixer& m = M();
    if (m.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kMixBlock;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    ResetState();
    // No changes allowed: SDL converts our float stereo to what the device takes.
    m.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m.open = true;
    m.offline = false;
    // The device thread must stop before the mixer's statics are destroyed at exit.
    static const bool closeAtExit = (std::atexit([] { Audio_Close(); }), true);
    (void)closeAtExit;
    SDL_PauseAudioDevice(m.device, 0);
    return true;
}

void Audio_OpenOffline() {
    Audio_Close();
    ResetState();
    M().open = true;
    M().offline = true;
}

void Audio_Close() {
    Mixer& m = M();
    if (!m.open) return;
    if (m.device) {
        SDL_CloseAudioDevice(m.device);
        m.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m.open = false;
    m.offline = false;
    ResetState();
}

bool Audio_IsOpen() { return M().open; }
bool Audio_IsOffline() { return M().offline; }

void Audio_MixOffline(float* out, int frames) {
    if (!M().offline) {
        std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(std::max(frames, 0)));
        return;
    }
    DeviceCallback(nullptr, reinterpret_cast<Uint8*>(out), frames * static_cast<int>(sizeof(float) * 2));
    Audio_Collect();
}

void Audio_Collect() {
    Mixer& m = M();
    std::uint64_t done = m.blocksDone.load(std::memory_order_acquire);
    // A voice only takes up a decoder that a lower channel reads in the same
    // block, so a scan upward within one block meets every reader.
    auto borrowed = [&](const StreamDecoder* d) {
        for (const auto& b : m.borrowed)
            if (b.load(std::memory_order_acquire) == d) return true;
        return false;
    };
    auto& r = m.retired;
    r.erase(std::remove_if(r.begin(), r.end(),
                           [&](const Retired& e) {
                               // Three blocks: the one that may hold an old copy, the one that
                               // fades it out, and one to publish that it let go.
                               return done >= e.block + 3 &&
                                      m.usingSerial[e.channel].load(std::memory_order_acquire) != e.serial &&
                                      !(e.decoder && (borrowed(e.decoder.get()) ||
                                                      m.blocksDone.load(std::memory_order_acquire) != done));
                           }),
            r.end());
}

Channel Channel_Alloc() {
    Mixer& m = M();
    if (!m.open) return kNoChannel;
    Audio_Collect();
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        GameChannel& g = m.game[ch];
        if (g.allocated) continue;
        g.allocated = true;
        g.depth = 0.0f;
        if ((++g.generation & 0x7fffff) == 0) ++g.generation;
        Change(ch, [](SharedChannel& c) {
            ++c.serial;
            c.sound = nullptr;
            c.decoder = nullptr;
            c.paused = true;
            c.volume = 1.0f;
            c.pan = 0.0f;
            c.rate = 1.0f;
        });
        return static_cast<Channel>(((g.generation & 0x7fffff) << kIndexBits) | static_cast<std::uint32_t>(ch));
    }
    return kNoChannel;
}

void Channel_Free(Channel h) {
    int ch = IndexOf(h);
    if (ch < 0) return;
    Channel_Stop(h);
    M().game[ch].allocated = false;
}

bool Channel_Cue(Channel h, const Sound& s) {
    int ch = IndexOf(h);
    if (ch < 0 || !s) return false;
    Mixer& m = M();
    std::unique_ptr<StreamDecoder> dec;
    Sound_DecodeNow(*s);  // a short sound's first play
    if (s->streamed) {
        dec = std::make_unique<StreamDecoder>();
        if (!dec->Open(*s)) return false;
    }
    RetireCurrent(ch);
    GameChannel& g = m.game[ch];
    g.sound = s;
    g.decoder = std::move(dec);
    StreamDecoder* raw = g.decoder.get();
    Change(ch, [&](SharedChannel& c) {
        ++c.serial;
        c.sound = s.get();
        c.decoder = raw;
        c.paused = true;
    });
    Audio_Collect();
    return true;
}

bool Channel_Play(Channel h, const Sound& s) {
    if (!Channel_Cue(h, s)) return false;
    Channel_Resume(h);
    return true;
}

void Channel_Resume(Channel h) {
    int ch = IndexOf(h);
    if (ch >= 0) Change(ch, [](SharedChannel& c) { c.paused = false; });
}

void Channel_Pause(Channel h) {
    int ch = IndexOf(h);
    if (ch >= 0) Change(ch, [](SharedChannel& c) { c.paused = true; });
}

void Channel_Stop(Channel h) {
    int ch = IndexOf(h);
    if (ch < 0 || !M().game[ch].sound) return;
    RetireCurrent(ch);
    Change(ch, [](SharedChannel& c) {
        ++c.serial;
        c.sound = nullptr;
        c.decoder = nullptr;
    });
}

void Channel_SetVolume(Channel h, float v) {
    int ch = IndexOf(h);
    if (ch >= 0) Change(ch, [v](SharedChannel& c) { c.volume = std::clamp(v, 0.0f, 1.0f); });
}
void Channel_SetPan(Channel h, float p) {
    int ch = IndexOf(h);
    if (ch >= 0) Change(ch, [p](SharedChannel& c) { c.pan = std::clamp(p, -1.0f, 1.0f); });
}
void Channel_SetRate(Channel h, float r) {
    int ch = IndexOf(h);
    if (ch >= 0) Change(ch, [r](SharedChannel& c) { c.rate = std::clamp(r, 0.01f, 16.0f); });
}
void Channel_SetDepth(Channel h, float d) {
    int ch = IndexOf(h);
    if (ch >= 0) M().game[ch].depth = std::clamp(d, -1.0f, 1.0f);
}

float Channel_Volume(Channel h) {
    int ch = IndexOf(h);
    return ch >= 0 ? M().shared[ch].volume : 0.0f;
}
float Channel_Pan(Channel h) {
    int ch = IndexOf(h);
    return ch >= 0 ? M().shared[ch].pan : 0.0f;
}
float Channel_Rate(Channel h) {
    int ch = IndexOf(h);
    return ch >= 0 ? M().shared[ch].rate : 0.0f;
}
float Channel_Depth(Channel h) {
    int ch = IndexOf(h);
    return ch >= 0 ? M().game[ch].depth : 0.0f;
}

bool Channel_Playing(Channel h) {
    int ch = IndexOf(h);
    if (ch < 0) return false;
    Mixer& m = M();
    if (!m.game[ch].sound) return false;
    return m.doneSerial[ch].load(std::memory_order_acquire) != m.shared[ch].serial;
}

int Channel_CountAllocated() {
    int n = 0;
    for (const auto& g : M().game) n += g.allocated ? 1 : 0;
    return n;
}

}  // namespace plat
