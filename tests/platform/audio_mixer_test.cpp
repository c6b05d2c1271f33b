// The mixer, run offline: levels, the pan law, rate, ramps, channel
// handles, decoding and streaming; and the disk driver's capture.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "support/sound_fixtures.h"
#include "support/test_paths.h"

namespace {

using namespace testing_support;
// Frames per second of the mix, so R / 4 frames are a quarter second. Fixtures made at this rate
// need no resampling at channel rate 1.
constexpr int R = plat::kMixRate;

// Most callers pass a temporary vector that dies with the full expression, so the sound must not
// depend on these bytes afterwards; the flag is true for that reason. A null err is for tests that
// don't read the reason.
plat::Sound FromBytes(const std::vector<std::uint8_t>& b, std::string* err = nullptr) {
    return plat::Sound_FromBytes(plat::Bytes{b.data(), b.size()}, true, err);
}

plat::Sound SineSound(float hz, double seconds, int rate = R, float amp = 0.5f) {
    return FromBytes(MakeWav16(Sine(hz, amp, seconds, rate), rate, 1));
}

// Nothing mixes in the background here: time moves on only when a test calls Mix, so frame counts
// are repeatable. Opening and closing around each test keeps channels from leaking into the next.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override { plat::Audio_OpenOffline(); }
    void TearDown() override { plat::Audio_Close(); }
};

TEST_F(Mixer, VolumeAndPanFollowTheConstantPowerLaw) {
    struct Case { float volume, pan; };
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {0.8f, -0.5f}, {0.25f, 0.6f}};
    plat::Sound s = SineSound(440, 0.5);
    // A sine of amplitude A has an RMS of A / sqrt(2), here 0.354. At volume 0.5 and centre pan,
    // each side should then measure 0.354 * 0.5 * 0.707 = 0.125.
    double srcRms = 0.5 / std::sqrt(2.0);
    for (const Case& c : cases) {
        plat::Channel ch = plat::Channel_Alloc();
        ASSERT_NE(ch, plat::kNoChannel);
        // Cueing holds the sound at its start while volume and pan are set, so no frame is heard
        // with the settings a channel starts with.
        plat::Channel_Cue(ch, s);
        plat::Channel_SetVolume(ch, c.volume);
        plat::Channel_SetPan(ch, c.pan);
        plat::Channel_Resume(ch);
        auto out = Mix(R / 4);
        float l, r;
        plat::Audio_PanGains(c.pan, l, r);
        // Measuring from frame 1000 leaves out any glide towards the new gains, which would pull
        // the RMS off its steady value.
        EXPECT_NEAR(Rms(out, 0, 1000, R / 4), srcRms * c.volume * l, 0.005) << c.volume << " " << c.pan;
        EXPECT_NEAR(Rms(out, 1, 1000, R / 4), srcRms * c.volume * r, 0.005) << c.volume << " " << c.pan;
        plat::Channel_Free(ch);
        // Half of the sound is still unplayed when the channel is freed. These discarded frames
        // keep a remaining tail out of the next case's measurement.
        Mix(1024);
    }
    float l, r;
    plat::Audio_PanGains(0.0f, l, r);
    // Constant power means the squares of the gains add up to 1, so the centre gives each side
    // about 0.707 rather than 0.5.
    EXPECT_NEAR(l * l + r * r, 1.0, 1e-5);
    plat::Audio_PanGains(-1.0f, l, r);
    // Compared exactly: at full left the right side has to be true silence, not a small rounding
    // residue.
    EXPECT_EQ(r, 0.0f);
    EXPECT_NEAR(l, 1.0f, 1e-6);
}

TEST_F(Mixer, RateChangesLengthAndPitch) {
    struct Case { float rate; int sourceRate; };
    // Length and pitch must follow the channel rate but not the source rate. At rate 0.5 the 0.2 s
    // tone lasts 0.4 s at 500 Hz; a 22050 Hz source at rate 1 still lasts 0.2 s at 1000 Hz.
    const Case cases[] = {{1.0f, R}, {0.5f, R}, {0.3f, R}, {2.0f, R}, {1.0f, 22050}, {0.75f, 22050}};
    for (const Case& c : cases) {
        const double seconds = 0.2;
        plat::Sound s = SineSound(1000, seconds, c.sourceRate);
        plat::Channel ch = plat::Channel_Alloc();
        plat::Channel_Cue(ch, s);
        plat::Channel_SetRate(ch, c.rate);
        plat::Channel_Resume(ch);
        // The 4096 spare frames put the end of the sound inside the buffer, so its last audible
        // frame can be found and the channel has finished by the check below.
        auto out = Mix(static_cast<int>(R * seconds / c.rate) + 4096);
        double expectFrames = R * seconds / c.rate;
        EXPECT_NEAR(LastAudibleFrame(out), expectFrames, R * 0.002) << c.rate << " @" << c.sourceRate;
        // 200 frames are trimmed from both ends so that the edges of the tone don't disturb the
        // count of crossings.
        EXPECT_NEAR(ZeroCrossHz(out, 0, 200, static_cast<std::size_t>(expectFrames) - 200, R), 1000.0 * c.rate,
                    1000.0 * c.rate * 0.01);
        EXPECT_FALSE(plat::Channel_Playing(ch));
        plat::Channel_Free(ch);
    }
}

TEST_F(Mixer, VolumeChangesGlideInsteadOfJumping) {
    // A constant (DC) source shows the gain directly.
    std::vector<float> dc(R, 0.8f);
    plat::Sound s = FromBytes(MakeWav16(dc, R, 1));
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Play(ch, s);
    // Lets the gain settle first, so the steps measured below come from the volume change alone.
    Mix(1024);
    plat::Channel_SetVolume(ch, 0.0f);
    auto out = Mix(2048);
    // The steady level is 0.8 * 0.707 = 0.566, so steps under 0.01 mean the glide down is spread
    // over at least 57 frames.
    EXPECT_LT(MaxStep(out, 0, 0, 2048), 0.01);   // no click
    EXPECT_LT(PeakAbs(out, 0, 400, 2048), 1e-6);  // silent within ~6 ms
    plat::Channel_SetVolume(ch, 1.0f);
    out = Mix(2048);
    EXPECT_LT(MaxStep(out, 0, 0, 2048), 0.01);
    // Output is interleaved stereo, so index 1000 * 2 is the left sample of frame 1000, well after
    // the glide back up.
    EXPECT_NEAR(out[1000 * 2], 0.8f * std::sqrt(0.5f), 0.002);
}

TEST_F(Mixer, StopFadesOutAndEndsPlaying) {
    std::vector<float> dc(R, 0.8f);
    plat::Sound s = FromBytes(MakeWav16(dc, R, 1));
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Play(ch, s);
    Mix(1024);
    EXPECT_TRUE(plat::Channel_Playing(ch));
    plat::Channel_Stop(ch);
    // Playing turns false at the call itself, before any fade frame is mixed. The sound is still
    // audible for a moment after this.
    EXPECT_FALSE(plat::Channel_Playing(ch));
    auto out = Mix(1024);
    EXPECT_LT(MaxStep(out, 0, 0, 1024), 0.01);
    // The source holds a full second, so silence from frame 200 on is the work of the stop and not
    // the end of the data.
    EXPECT_LT(PeakAbs(out, 0, 200, 1024), 1e-6);
}

TEST_F(Mixer, CuedChannelWaitsAndCountsAsPlaying) {
    plat::Sound s = SineSound(440, 0.05);
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Cue(ch, s);
    // This is twice the sound's 0.05 s. Had the cued channel moved on silently, nothing would be
    // left to hear after the resume.
    auto out = Mix(R / 10);
    EXPECT_EQ(PeakAbs(out, 0, 0, R / 10), 0.0);
    EXPECT_TRUE(plat::Channel_Playing(ch));
    plat::Channel_Resume(ch);
    out = Mix(R / 10);
    EXPECT_GT(PeakAbs(out, 0, 0, R / 10), 0.1);
    EXPECT_FALSE(plat::Channel_Playing(ch));
}

TEST_F(Mixer, HandlesAreNeverReusedAndThePoolRunsOut) {
    std::vector<plat::Channel> all;
    for (;;) {
        plat::Channel ch = plat::Channel_Alloc();
        if (ch == plat::kNoChannel) break;
        all.push_back(ch);
    }
    EXPECT_EQ(static_cast<int>(all.size()), plat::kMaxChannels);
    plat::Sound s = SineSound(440, 0.5);
    plat::Channel old = all[3];
    plat::Channel_Free(old);
    // The pool is full but for the slot just freed, so this handle has to take that slot and still
    // differ from the old one. No Mix is needed in between.
    plat::Channel fresh = plat::Channel_Alloc();
    ASSERT_NE(fresh, plat::kNoChannel);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(plat::Channel_Play(fresh, s));
    // The stale handle reaches nothing: it neither plays nor stops the new sound.
    EXPECT_FALSE(plat::Channel_Playing(old));
    plat::Channel_Stop(old);
    EXPECT_TRUE(plat::Channel_Playing(fresh));
    EXPECT_FALSE(plat::Channel_Play(old, s));
}

TEST_F(Mixer, OggShortIsDecodedLongIsStreamedAndBothSoundTheSame) {
    auto shortOgg = MakeOgg(Sine(660, 0.5f, 1.0, R, 2), R, 2);
    auto longOgg = MakeOgg(Sine(660, 0.5f, plat::kStreamAboveSeconds + 2.0, R, 2), R, 2);
    plat::Sound a = FromBytes(shortOgg);
    plat::Sound b = FromBytes(longOgg);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(plat::Sound_IsStreamed(a));
    EXPECT_TRUE(plat::Sound_IsStreamed(b));
    EXPECT_NEAR(plat::Sound_Seconds(b), plat::kStreamAboveSeconds + 2.0, 0.01);
    for (const plat::Sound& s : {a, b}) {
        plat::Channel ch = plat::Channel_Alloc();
        plat::Channel_Play(ch, s);
        auto out = Mix(R / 2);
        EXPECT_NEAR(ZeroCrossHz(out, 0, 1000, R / 2, R), 660.0, 3.0);
        // A stereo source at centre pan is expected at its full level, 0.354 on each side. The
        // 0.707 centre gain that applies to mono sources would give 0.25 and fail.
        EXPECT_NEAR(Rms(out, 1, 1000, R / 2), 0.5 / std::sqrt(2.0), 0.02);
        plat::Channel_Free(ch);
        Mix(1024);
    }
    // The streamed sound plays to its very end, at half rate twice as long.
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Play(ch, b);
    plat::Channel_SetRate(ch, 2.0f);
    int frames = 0;
    // The cap of 20 seconds' worth of frames ends the loop even if the channel never reports its
    // end.
    while (plat::Channel_Playing(ch) && frames < R * 20) {
        Mix(plat::kMixBlock);
        frames += plat::kMixBlock;
    }
    // Rate 2 uses two source frames for each one mixed, so the time is halved. Frames are counted
    // in whole blocks, hence a tolerance of two blocks.
    EXPECT_NEAR(frames, R * (plat::kStreamAboveSeconds + 2.0) / 2.0, plat::kMixBlock * 2);
}

TEST_F(Mixer, LongSoundsAreCheckedThroughEveryLink) {
    // Two links of a chained file with different channel counts: refused, as
    // the whole decode refused it; a single link of either is taken.
    const double seconds = plat::kStreamAboveSeconds / 2 + 1.0;
    auto mono = MakeOgg(Sine(440, 0.5f, seconds, R, 1), R, 1);
    auto stereo = MakeOgg(Sine(440, 0.5f, seconds, R, 2), R, 2, 0.3f, 99);
    auto chained = mono;
    chained.insert(chained.end(), stereo.begin(), stereo.end());
    std::string err;
    // The first link is valid on its own, so the refusal shows that the check reads on past it.
    EXPECT_FALSE(FromBytes(chained, &err));
    EXPECT_EQ(err, "corrupt Vorbis data");
    auto twice = mono;
    const auto again = MakeOgg(Sine(440, 0.5f, seconds, R, 1), R, 1, 0.3f, 98);
    twice.insert(twice.end(), again.begin(), again.end());
    plat::Sound s = FromBytes(twice);
    ASSERT_TRUE(s);
    EXPECT_TRUE(plat::Sound_IsStreamed(s));
    // The length must add up both links; one that stopped at the first would be half of this.
    EXPECT_NEAR(plat::Sound_Seconds(s), 2 * seconds, 0.01);
}

// A WAV is converted when first played: its length before that is the one
// its header gives, and it plays for exactly that many frames.
TEST_F(Mixer, AWavPlaysForTheLengthItsHeaderGaveBeforeItsFirstPlay) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        // The extra 77 frames make the sound end inside a block, so a length rounded to whole
        // blocks would show.
        const int frames = 3 * plat::kMixBlock + 77;
        plat::Sound s = FromBytes(MakeWav16(Sine(440, 0.5f, static_cast<double>(frames) / R, R, channels), R, channels));
        ASSERT_TRUE(s);
        EXPECT_EQ(plat::Sound_SourceChannels(s), channels);
        EXPECT_DOUBLE_EQ(plat::Sound_Seconds(s), static_cast<double>(frames) / R);
        plat::Channel ch = plat::Channel_Alloc();
        plat::Channel_Play(ch, s);
        EXPECT_DOUBLE_EQ(plat::Sound_Seconds(s), static_cast<double>(frames) / R);
        const auto out = Mix(frames + plat::kMixBlock);
        // Exact to the frame: the last sample is heard, and nothing follows it in the spare block.
        EXPECT_EQ(LastAudibleFrame(out), frames - 1);
        EXPECT_NEAR(ZeroCrossHz(out, 0, 0, frames, R), 440.0, 10.0);
        plat::Channel_Free(ch);
        Mix(plat::kMixBlock);
    }
}

TEST_F(Mixer, BadBytesAreRefusedWithAReason) {
    auto ogg = MakeOgg(Sine(440, 0.5f, 0.5, R, 1), R, 1);
    auto wav = MakeWav16(Sine(440, 0.5f, 0.5, R, 1), R, 1);
    std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 60),
        std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30),
    };
    // A header that claims far more data than the file holds.
    auto lying = wav;
    // These four bytes hold the data size, lowest byte first, so the header now claims 0x7fffffff
    // bytes, close to 2 GiB.
    lying[40] = 0xff; lying[41] = 0xff; lying[42] = 0xff; lying[43] = 0x7f;
    bad.push_back(lying);
    auto flipped = ogg;
    // XOR with a value other than zero changes each byte it touches, so the Ogg signature at the
    // front no longer matches.
    for (std::size_t i = 0; i < 200 && i < flipped.size(); ++i) flipped[i] ^= 0x5a;
    bad.push_back(flipped);
    for (const auto& b : bad) {
        std::string err;
        EXPECT_FALSE(FromBytes(b, &err)) << b.size();
        EXPECT_FALSE(err.empty());
    }
}

TEST_F(Mixer, ManyChannelsSumAndClampWithoutWrapping) {
    std::vector<float> dc(R / 10, 0.9f);
    plat::Sound s = FromBytes(MakeWav16(dc, R, 1));
    for (int i = 0; i < 10; ++i) plat::Channel_Play(plat::Channel_Alloc(), s);
    auto out = Mix(1024);
    // Each voice gives 0.9 * 0.707 = 0.636 on a side, so ten add up to about 6.4, which must come
    // out as exactly 1.
    EXPECT_FLOAT_EQ(out[500 * 2], 1.0f);
}

// A voice at its own rate reads its frames whole; at any other rate it
// blends neighbours. Both must give the same samples wherever the blend's
// weight is nothing: whole and streamed sounds, mono and stereo, a glide, a
// pan, a fade out, a sound ending mid-block, and one that goes to another
// rate and back.
TEST_F(Mixer, WholeFramesMixAsTheBlendedPathMixesThem) {
    struct Case {
        const char* what;
        int channels;
        double seconds;
        float first_rate;
        std::function<void(plat::Channel)> during;  // after the first block
    };
    const Case cases[] = {
        {"mono", 1, 0.3, 1.0f, [](plat::Channel) {}},
        {"stereo, ends mid-block", 2, 0.1013, 1.0f, [](plat::Channel) {}},
        {"streamed", 2, plat::kStreamAboveSeconds + 0.5, 1.0f, [](plat::Channel) {}},
        {"glide and pan", 1, 0.3, 1.0f, [](plat::Channel c) { plat::Channel_SetVolume(c, 0.3f), plat::Channel_SetPan(c, -0.4f); }},
        {"fade out", 2, 0.3, 1.0f, [](plat::Channel c) { plat::Channel_Stop(c); }},
        // Back at its own rate between two frames: still blended.
        {"rate and back", 1, 0.3, 0.75f, [](plat::Channel c) { plat::Channel_SetRate(c, 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto samples = Sine(523, 0.6f, c.seconds, R, c.channels);
        const bool streamed = c.seconds > plat::kStreamAboveSeconds;
        plat::Sound s = FromBytes(streamed ? MakeOgg(samples, R, c.channels) : MakeWav16(samples, R, c.channels));
        ASSERT_TRUE(s);
        std::vector<float> heard[2];
        // Pass 0 leaves the mixer free to read whole frames, pass 1 forces the blend. Each pass
        // takes a new channel and the same calls at the same frames.
        for (int blended = 0; blended < 2; ++blended) {
            plat::Mix_BlendEveryFrame(blended == 1);
            plat::Channel ch = plat::Channel_Alloc();
            plat::Channel_Play(ch, s);
            plat::Channel_SetRate(ch, c.first_rate);
            // The 13 frames beyond a block make the change that follows fall off a block boundary.
            heard[blended] = Mix(plat::kMixBlock + 13);
            c.during(ch);
            const auto rest = Mix(static_cast<int>(c.seconds * R) + plat::kMixBlock);
            heard[blended].insert(heard[blended].end(), rest.begin(), rest.end());
            plat::Channel_Free(ch);
            Mix(plat::kMixBlock);
        }
        // The switch outlives a pass, so it is put back before the ASSERT below, which could leave
        // the test early.
        plat::Mix_BlendEveryFrame(false);
        ASSERT_EQ(heard[0].size(), heard[1].size());
        // Two silent buffers would also compare equal, so the level is checked before the bytes.
        EXPECT_GT(Rms(heard[0], 0, 0, static_cast<int>(heard[0].size() / 2)), 0.01);
        EXPECT_EQ(0, std::memcmp(heard[0].data(), heard[1].data(), heard[0].size() * sizeof(float)));
    }
}

// The real device path: the disk driver writes what the callback mixed.
TEST(AudioDevice, DiskDriverCapturesTheMix) {
    std::string dir = FreshTempDir("audio_disk");
    std::string file = dir + "/mix.raw";
    // SDL reads these variables when audio is opened, so both must be set before Audio_Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    bool opened = plat::Audio_Open();
    // Put back before the skip, which returns at once, so that later tests in this process don't
    // open the disk driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!opened) GTEST_SKIP() << "no disk audio driver";
    plat::Sound s = FromBytes(MakeWav16(Sine(500, 0.5f, 0.3, R, 1), R, 1));
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Cue(ch, s);
    plat::Channel_SetPan(ch, -1.0f);
    plat::Channel_Resume(ch);
    // Playback advances on the device's own thread, so the test polls, with a deadline in case the
    // channel never ends.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (plat::Channel_Playing(ch) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(plat::Channel_Playing(ch));
    // The device is closed before the file is read, so no more frames are being written to it.
    plat::Audio_Close();
    std::ifstream in(file, std::ios::binary);
    std::vector<float> captured((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::ifstream again(file, std::ios::binary | std::ios::ate);
    std::size_t bytes = static_cast<std::size_t>(again.tellg());
    again.seekg(0);
    std::vector<float> mix(bytes / sizeof(float));
    again.read(reinterpret_cast<char*>(mix.data()), static_cast<std::streamsize>(mix.size() * sizeof(float)));
    ASSERT_GT(mix.size() / 2, static_cast<std::size_t>(R * 0.3));
    // The file also holds silence around the tone, which lowers its RMS. Scaling by sqrt(total
    // frames / tone frames) undoes that: in a file twice as long as the tone, 0.25 * 1.414 gives
    // back 0.354. Full left has gain 1, so no pan factor is needed.
    EXPECT_NEAR(Rms(mix, 0, 0, mix.size() / 2) * std::sqrt(double(mix.size() / 2) / (R * 0.3)), 0.5 / std::sqrt(2.0), 0.03);
    EXPECT_LT(PeakAbs(mix, 1, 0, mix.size() / 2), 1e-6);
    EXPECT_NEAR(ZeroCrossHz(mix, 0, 0, mix.size() / 2, R), 500.0, 3.0);
}

// The device keeps mixing while the game thread is busy: a stalled frame
// never starves it, because it decodes and mixes on its own.
TEST(AudioDevice, PlaybackRunsOnWhileTheGameStalls) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!plat::Audio_Open()) GTEST_SKIP() << "no audio device";
    plat::Sound streamed = FromBytes(MakeOgg(Sine(300, 0.3f, plat::kStreamAboveSeconds + 0.5, R, 1), R, 1));
    plat::Channel ch = plat::Channel_Alloc();
    plat::Channel_Play(ch, streamed);
    plat::Channel_SetRate(ch, 16.0f);  // ~0.5 s of playing time
    // About three times the playing time, so the channel can only have ended if the device thread
    // decoded and mixed it to the end unaided.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // no calls at all meanwhile
    EXPECT_FALSE(plat::Channel_Playing(ch));
    plat::Audio_Close();
}

// The game thread hammers the channels while the dummy device mixes.
TEST(AudioDevice, ChannelCallsWhileTheCallbackRuns) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!plat::Audio_Open()) GTEST_SKIP() << "no audio device";
    // At 0.02 s this sound often runs out by itself between calls, so natural endings also meet
    // the calls from this thread.
    plat::Sound shortSound = FromBytes(MakeWav16(Sine(500, 0.3f, 0.02, R, 1), R, 1));
    plat::Sound streamed = FromBytes(MakeOgg(Sine(300, 0.3f, plat::kStreamAboveSeconds + 1, R, 1), R, 1));
    std::vector<plat::Channel> chans;
    for (int i = 0; i < 16; ++i) chans.push_back(plat::Channel_Alloc());
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    int i = 0;
    while (std::chrono::steady_clock::now() < until) {
        // A reference, so the handle allocated in case 4 replaces the freed one in the vector. As
        // 16 and 5 share no factor, each slot meets all five actions within 80 steps.
        plat::Channel& ch = chans[static_cast<std::size_t>(i % 16)];
        switch (i % 5) {
        // The bit follows the slot: slots 0 to 7 play the short sound, 8 to 15 the streamed one.
        case 0: plat::Channel_Play(ch, (i & 8) ? streamed : shortSound); break;
        case 1: plat::Channel_SetVolume(ch, static_cast<float>(i % 7) / 7.0f); break;
        case 2: plat::Channel_SetRate(ch, 0.3f + static_cast<float>(i % 5) * 0.4f); break;
        case 3: plat::Channel_Stop(ch); break;
        case 4: plat::Channel_Free(ch); ch = plat::Channel_Alloc(); break;
        }
        ++i;
        // A short pause every 50 steps gives the callback room to run between bursts of calls.
        if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Closed with channels possibly still playing, so shutting down under load is exercised too.
    plat::Audio_Close();
    // Nothing is measured here: the test passes by getting this far without a crash or a hang.
    SUCCEED();
}

}  // namespace
