// Streamed sounds in the offline mixer: they play exactly the samples the
// whole file decodes to, and voices on one file at one place, which share a
// decoder, mix exactly as if each decoded its own.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "support/sound_fixtures.h"

namespace {

using namespace testing_support;
constexpr int kRate = plat::kMixRate;
constexpr int kBlock = plat::kMixBlock;
// Long enough to stream; the sound ends inside a block.
constexpr double kSeconds = plat::kStreamAboveSeconds + 0.5;
const int kFrames = static_cast<int>(kSeconds * kRate);

// Stereo carries a fifth higher on the right, so the sides tell apart.
// Encoded once for every test (the sounds read the bytes in place).
const std::vector<std::uint8_t>& LongOgg(int channels, float hz = 523.0f) {
    static std::map<std::pair<int, float>, std::vector<std::uint8_t>> made;
    auto& ogg = made[{channels, hz}];
    if (ogg.empty()) {
        auto samples = Sine(hz, 0.6f, kSeconds, kRate, channels);
        if (channels == 2) {
            const auto right = Sine(hz * 1.5f, 0.4f, kSeconds, kRate);
            for (std::size_t i = 0; i < right.size(); ++i) samples[i * 2 + 1] = right[i];
        }
        ogg = MakeOgg(samples, kRate, channels);
    }
    return ogg;
}

plat::Sound InPlace(const std::vector<std::uint8_t>& b) { return plat::Sound_FromBytes(plat::Bytes{b.data(), b.size()}, false); }

class StreamedMix : public ::testing::Test {
protected:
    void SetUp() override { plat::Audio_OpenOffline(); }
    void TearDown() override {
        plat::Mix_ShareStreams(true);
        plat::Audio_Close();
    }
};

// The same samples held whole (a float WAV of what libvorbisfile decodes)
// mix the same at any rate, through any glide: mono and stereo, played to
// the end.
TEST_F(StreamedMix, PlaysExactlyTheSamplesTheWholeFileDecodesTo) {
    struct Case {
        const char* what;
        int channels;
        float rate;
        std::function<void(plat::Channel)> during;  // after the first blocks
    };
    const Case cases[] = {
        {"mono at its own rate", 1, 1.0f, [](plat::Channel) {}},
        {"stereo at its own rate", 2, 1.0f, [](plat::Channel) {}},
        {"stereo blended", 2, 0.75f, [](plat::Channel) {}},
        {"mono blended, then at its own rate", 1, 1.3f, [](plat::Channel c) { plat::Channel_SetRate(c, 1.0f); }},
        {"a glide and a pan", 2, 1.0f, [](plat::Channel c) { plat::Channel_SetVolume(c, 0.4f), plat::Channel_SetPan(c, 0.7f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& ogg = LongOgg(c.channels);
        const plat::Sound streamed = InPlace(ogg);
        const auto wav = MakeWavFloat(DecodeOgg(ogg), kRate, c.channels);
        const plat::Sound whole = InPlace(wav);
        ASSERT_TRUE(plat::Sound_IsStreamed(streamed));
        ASSERT_FALSE(plat::Sound_IsStreamed(whole));
        std::vector<float> heard[2];
        for (int k = 0; k < 2; ++k) {
            plat::Channel ch = plat::Channel_Alloc();
            plat::Channel_Play(ch, k == 0 ? streamed : whole);
            plat::Channel_SetRate(ch, c.rate);
            heard[k] = Mix(3 * kBlock + 100);
            c.during(ch);
            const auto rest = Mix(static_cast<int>(kFrames / std::min(c.rate, 1.0f)) + kBlock);
            heard[k].insert(heard[k].end(), rest.begin(), rest.end());
            EXPECT_FALSE(plat::Channel_Playing(ch));
            plat::Channel_Free(ch);
            Mix(kBlock);
        }
        EXPECT_GT(Rms(heard[0], 0, 0, heard[0].size() / 2), 0.05);
        EXPECT_EQ(0, std::memcmp(heard[0].data(), heard[1].data(), heard[0].size() * sizeof(float)));
    }
}

// Up to three channels: the first two on two sounds loaded from the same
// bytes (as the ambient layers are), the third on the first one's sound.
struct Layers {
    plat::Sound sound[3];
    plat::Sound other;  // another streamed file
    plat::Channel ch[3] = {};
};

void Start(Layers& l, int i) {
    constexpr float kVolumes[3] = {0.5f, 0.3f, 0.2f};
    plat::Channel_Play(l.ch[i], l.sound[i]);
    plat::Channel_SetVolume(l.ch[i], kVolumes[i]);
}

// What happens to the layers, each step after mixing some frames; the same
// with and without the shared decoding.
TEST_F(StreamedMix, VoicesOnOneFileAtOnePlaceMixAsIfEachDecodedItsOwn) {
    using Step = std::pair<int, std::function<void(Layers&)>>;
    const auto both = [](Layers& l) { Start(l, 0), Start(l, 1); };
    struct Case {
        const char* what;
        int channels;
        int voices;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"in step to the end, then started again together", 2, 2, {{0, both}, {kFrames + 300, both}}},
        {"mono, in step to the end", 1, 2, {{0, both}, {kFrames + 300, [](Layers&) {}}}},
        {"the first stopped, its channel given another stream", 2, 2,
         {{0, both}, {5000, [](Layers& l) { plat::Channel_Stop(l.ch[0]); }},
          {2100, [](Layers& l) { plat::Channel_Play(l.ch[0], l.other); }}}},
        // Its fade blends frames past the end of the decoder's window.
        {"the first stopped at another rate", 2, 2,
         {{0, both}, {4000, [](Layers& l) { plat::Channel_SetRate(l.ch[0], 0.8f), plat::Channel_Stop(l.ch[0]); }}}},
        {"the second stopped", 2, 2, {{0, both}, {5000, [](Layers& l) { plat::Channel_Stop(l.ch[1]); }}}},
        {"the first started again while the second plays on", 2, 2, {{0, both}, {7000, [](Layers& l) { Start(l, 0); }}}},
        {"the second paused a while", 2, 2,
         {{0, both}, {4000, [](Layers& l) { plat::Channel_Pause(l.ch[1]); }},
          {3000, [](Layers& l) { plat::Channel_Resume(l.ch[1]); }}}},
        {"the first paused a while", 2, 2,
         {{0, both}, {4000, [](Layers& l) { plat::Channel_Pause(l.ch[0]); }},
          {3000, [](Layers& l) { plat::Channel_Resume(l.ch[0]); }}}},
        {"both paused a while together", 2, 2,
         {{0, both}, {4000, [](Layers& l) { plat::Channel_Pause(l.ch[0]), plat::Channel_Pause(l.ch[1]); }},
          {3000, [](Layers& l) { plat::Channel_Resume(l.ch[0]), plat::Channel_Resume(l.ch[1]); }}}},
        {"the second at another rate, then its own", 2, 2,
         {{0, both}, {4000, [](Layers& l) { plat::Channel_SetRate(l.ch[1], 0.8f); }},
          {3000, [](Layers& l) { plat::Channel_SetRate(l.ch[1], 1.0f); }}}},
        {"a glide on one, a pan on the other", 2, 2,
         {{0, both}, {2000, [](Layers& l) { plat::Channel_SetVolume(l.ch[1], 0.05f), plat::Channel_SetPan(l.ch[0], -0.6f); }}}},
        {"cued a block apart", 2, 2, {{0, [](Layers& l) { Start(l, 0); }}, {700, [](Layers& l) { Start(l, 1); }}}},
        {"three, the first stopped, the third paused a while", 2, 3,
         {{0, [](Layers& l) { Start(l, 0), Start(l, 1), Start(l, 2); }},
          {3000, [](Layers& l) { plat::Channel_Stop(l.ch[0]); }},
          {1500, [](Layers& l) { plat::Channel_Pause(l.ch[2]); }},
          {2500, [](Layers& l) { plat::Channel_Resume(l.ch[2]); }}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& ogg = LongOgg(c.channels);
        Layers l;
        l.sound[0] = InPlace(ogg);
        l.sound[1] = InPlace(ogg);
        l.sound[2] = l.sound[0];
        l.other = InPlace(LongOgg(2, 311.0f));
        std::vector<float> heard[2];
        for (int shared = 0; shared < 2; ++shared) {
            plat::Mix_ShareStreams(shared == 1);
            for (int i = 0; i < c.voices; ++i) l.ch[i] = plat::Channel_Alloc();
            for (const Step& step : c.steps) {
                const auto part = Mix(step.first);
                heard[shared].insert(heard[shared].end(), part.begin(), part.end());
                step.second(l);
            }
            const auto rest = Mix(20000);
            heard[shared].insert(heard[shared].end(), rest.begin(), rest.end());
            for (int i = 0; i < c.voices; ++i) plat::Channel_Free(l.ch[i]);
            Mix(kBlock);
        }
        ASSERT_EQ(heard[0].size(), heard[1].size());
        EXPECT_GT(Rms(heard[0], 0, 0, heard[0].size() / 2), 0.05);
        EXPECT_EQ(0, std::memcmp(heard[0].data(), heard[1].data(), heard[0].size() * sizeof(float)));
    }
}

// A sound taken off its channel is let go once no voice reads it, however
// it left: replaced while it plays, or after it ended, alone or beside a
// twin that read its decoder. A sound that ended is let go at once, while
// its twin's channel is left alone; one a twin still reads, once the twin
// is gone too.
TEST_F(StreamedMix, ASoundTakenOffItsChannelIsLetGoOnceNoVoiceReadsIt) {
    struct Case {
        const char* what;
        bool ended;  // played to its end before it is replaced
        bool twin;   // the second channel plays the same file beside it
    };
    const Case cases[] = {
        {"replaced while it plays alone", false, false},
        {"replaced after it ended alone", true, false},
        {"replaced while a twin reads its decoder", false, true},
        {"replaced after it ended beside a twin that read its decoder", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& ogg = LongOgg(2);
        plat::Sound first = InPlace(ogg), twin = InPlace(ogg), other = InPlace(LongOgg(2, 311.0f));
        plat::Channel a = plat::Channel_Alloc(), b = plat::Channel_Alloc();
        plat::Channel_Play(a, first);
        if (c.twin) plat::Channel_Play(b, twin);
        Mix(c.ended ? kFrames + 3 * kBlock : 5000);
        plat::Channel_Play(a, other);
        Mix(4 * kBlock);
        if (c.ended) {
            EXPECT_EQ(first.use_count(), 1);
        }
        plat::Channel_Free(a);
        plat::Channel_Free(b);
        Mix(4 * kBlock);
        EXPECT_EQ(first.use_count(), 1);
        EXPECT_EQ(twin.use_count(), 1);
    }
}

}  // namespace
