// Mixing cost: one device block (kMixBlock frames, 23 ms of sound) with N
// channels playing effects resampled (second argument 1), or at the mix's
// own rate as music and most effects play (0); and the streams a still
// screen plays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/ambient.h"
#include "core/music.h"
#include "core/sound.h"
#include "platform/audio.h"
#include "platform/store.h"

namespace {

std::vector<std::uint8_t> Wav(double seconds, float hz, int rate) {
    std::size_t n = static_cast<std::size_t>(seconds * rate);
    std::vector<std::uint8_t> b;
    b.reserve(44 + n * 2);
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(static_cast<std::uint32_t>(36 + n * 2), 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4); put(1, 2); put(1, 2); put(rate, 4); put(rate * 2, 4); put(2, 2); put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(static_cast<std::uint32_t>(n * 2), 4);
    for (std::size_t i = 0; i < n; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(6.2831853 * hz * i / rate))), 2);
    return b;
}

void BM_MixBlock(benchmark::State& state) {
    // Each outlasts every iteration.
    static std::vector<std::uint8_t> slow = Wav(120.0, 440, 22050), own = Wav(60.0, 440, plat::kMixRate);
    const bool resampled = state.range(1) != 0;
    const std::vector<std::uint8_t>& bytes = resampled ? slow : own;
    plat::Audio_OpenOffline();
    plat::Sound s = plat::Sound_FromBytes(plat::Bytes{bytes.data(), bytes.size()}, false);
    const int channels = static_cast<int>(state.range(0));
    for (int i = 0; i < channels; ++i) {
        plat::Channel ch = plat::Channel_Alloc();
        plat::Channel_Cue(ch, s);
        if (resampled) plat::Channel_SetRate(ch, 0.3f + 0.05f * static_cast<float>(i % 30));
        plat::Channel_SetPan(ch, static_cast<float>(i % 9) / 4.0f - 1.0f);
        plat::Channel_SetVolume(ch, 0.1f);
        plat::Channel_Resume(ch);
    }
    std::vector<float> out(2 * plat::kMixBlock);
    plat::Audio_MixOffline(out.data(), plat::kMixBlock);
    double level = 0;
    for (float v : out) level += std::fabs(v);
    state.counters["mean_level"] = level / static_cast<double>(out.size());
    for (auto _ : state) {
        plat::Audio_MixOffline(out.data(), plat::kMixBlock);
        benchmark::DoNotOptimize(out.data());
    }
    // Share of one core: CPU time per block over the block's playing time.
    const double blockSeconds = static_cast<double>(plat::kMixBlock) / plat::kMixRate;
    state.counters["core_%"] = benchmark::Counter(static_cast<double>(state.iterations()) * blockSeconds / 100.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    plat::Audio_Close();
}
BENCHMARK(BM_MixBlock)->ArgsProduct({{1, 10, 32, 128}, {1, 0}})->Iterations(4000);

// A still screen's streams, decoded as they play: a music track, and with
// argument 2 the two ambient layers, the one file on two channels cued
// together as the game starts them. Whatever ends starts again.
void BM_MixIdleStreams(benchmark::State& state) {
    plat::Store_RegisterEmbedded();
    plat::Audio_OpenOffline();
    std::vector<plat::Sound> sounds = {SND_Load(Music_TrackFile(1), 0)};
    for (int i = 0; i < state.range(0); ++i) sounds.push_back(SND_Load(kAmbientFile, 0));
    std::vector<plat::Channel> channels;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        channels.push_back(plat::Channel_Alloc());
        plat::Channel_Cue(channels.back(), sounds[i]);
        plat::Channel_SetVolume(channels.back(), i == 0 ? 0.8f : 0.25f * static_cast<float>(i));
        plat::Channel_Resume(channels.back());
    }
    std::vector<float> out(2 * plat::kMixBlock);
    for (auto _ : state) {
        plat::Audio_MixOffline(out.data(), plat::kMixBlock);
        benchmark::DoNotOptimize(out.data());
        for (std::size_t i = 0; i < sounds.size(); ++i)
            if (!plat::Channel_Playing(channels[i])) plat::Channel_Play(channels[i], sounds[i]);
    }
    const double blockSeconds = static_cast<double>(plat::kMixBlock) / plat::kMixRate;
    state.counters["core_%"] = benchmark::Counter(static_cast<double>(state.iterations()) * blockSeconds / 100.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    plat::Audio_Close();
}
BENCHMARK(BM_MixIdleStreams)->Arg(0)->Arg(2)->Iterations(4000);

}  // namespace
