// Music tracks, their cross-fade and looping, the main menu's track 0, the
// two ambient layers, and muting while the window is away.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/random.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;
// Sample frames per second, used to turn seconds into mix lengths and zero crossings into hertz.
constexpr int R = plat::kMixRate;

class Music : public SoundGame {
protected:
    void SetUp() override {
        SoundGame::SetUp();
        AmbientVolume[0] = 0.0f;  // keep the ambient bed out of the music measurements
    }
};

// Slots stay empty until a track is asked for. Track 5 shares its file with track 1 but still
// fills a slot of its own.
TEST_F(Music, TracksLoadOnFirstUseAndTrackFiveIsTrackOnesFile) {
    for (const auto& t : MusicTracks) EXPECT_FALSE(t);
    Music_LoadTrack(0, 1);
    EXPECT_TRUE(MusicTracks[0]);
    EXPECT_FALSE(MusicTracks[1]);
    EXPECT_STREQ(Music_TrackFile(5), Music_TrackFile(1));
    Music_PlayTrack(5);
    EXPECT_EQ(MusicTrackCrt, 5);
    EXPECT_TRUE(MusicTracks[5]);
}

TEST_F(Music, NextWrapsAndAZeroVolumeChangesNothing) {
    // Five is the last track, so the next one is 0.
    Music_PlayTrack(5);
    Music_Next();
    EXPECT_EQ(MusicTrackCrt, 0);
    Music_Next();
    EXPECT_EQ(MusicTrackCrt, 1);
    MusicVolume[0] = 0.0f;
    int ch = MusicChCrt;
    Music_PlayTrack(3);
    EXPECT_EQ(MusicTrackCrt, 1);
    EXPECT_EQ(MusicChCrt, ch);
    // At zero volume the request is refused with -1, and the current track and channel stay as
    // they were.
    EXPECT_EQ(Music_Play(3, 0), -1);
}

TEST_F(Music, CrossFadeTimings) {
    Music_PlayTrack(1);
    // The fade-in gains 0.15 x 0.016 = 0.0024 a pass, so 0.8 takes about 334 passes and 400 are
    // enough to settle.
    for (int i = 0; i < 400; ++i) Pass(0);
    ASSERT_FLOAT_EQ(MusicVolNew, 0.8f);
    int oldCh = MusicChCrt;
    Music_PlayTrack(2);
    EXPECT_NE(MusicChCrt, oldCh);
    // The volumes change roles along with the channels: the level reached by the playing track
    // becomes the outgoing one.
    EXPECT_FLOAT_EQ(MusicVolOld, 0.8f);
    EXPECT_FLOAT_EQ(MusicVolNew, 0.0f);
    EXPECT_FLOAT_EQ(plat::Channel_Volume(MusicChannels[MusicChCrt]), 0.0f);  // the new track starts silent
    int passes = 0;
    // The pass limit ends the loop if the fade stalls, so the test fails instead of hanging.
    while (MusicVolOld > 0 && passes < 1000) {
        Pass(0);
        ++passes;
    }
    // 0.8 at 0.3 per second of 16 ms passes, and 0.15 per second for the new one.
    EXPECT_NEAR(passes, 0.8 / 0.3 / 0.016, 1.5);
    // After about 167 passes the old track is silent while the new one has only reached 167 x
    // 0.0024 = 0.4, half its volume.
    EXPECT_NEAR(MusicVolNew, 0.15f * 0.016f * passes, 0.01);
    Pass(0);
    EXPECT_FALSE(plat::Channel_Playing(MusicChannels[MusicChOld]));
    EXPECT_NE(MusicChannels[MusicChOld], plat::kNoChannel);  // a fresh channel took its place
    // passes isn't reset, so the final figure counts from the start of the cross-fade: 0.8 / 0.15
    // / 0.016 = 333.
    while (MusicVolNew < 0.8f && passes < 2000) {
        Pass(0);
        ++passes;
    }
    EXPECT_NEAR(passes, 0.8 / 0.15 / 0.016, 2);
}

TEST_F(Music, TheMixCarriesTheCrossFade) {
    Music_PlayTrack(0);
    // Sixty passes bring track 0 only to about 60 x 0.0024 = 0.144, so it then fades out in about
    // 30 passes.
    for (int i = 0; i < 60; ++i) Pass(706);  // track 0 (200 Hz) fades in, loops every second
    Music_PlayTrack(3);                      // track 3 (500 Hz)
    // Taken right after the change, while track 3 is still near silence, so the pitch measured is
    // track 0's. The late block comes after track 0 has gone.
    auto start = PassAndKeep(2048);
    EXPECT_GT(Rms(start, 0, 0, 2048), 0.01);
    std::vector<float> late;
    for (int i = 0; i < 60; ++i) late = PassAndKeep(706);
    EXPECT_NEAR(ZeroCrossHz(start, 0, 0, 2048, R), TrackHz(0), 10);
    EXPECT_NEAR(ZeroCrossHz(late, 0, 0, 706, R), TrackHz(3), 10);
    for (int i = 0; i < 300; ++i) late = PassAndKeep(706);
    // A sine with a peak of 0.5 has an RMS of 0.5 / sqrt(2); times sqrt(0.5) and the volume 0.8
    // this gives 0.2.
    double full = 0.5 / std::sqrt(2.0) * std::sqrt(0.5) * 0.8;
    EXPECT_NEAR(Rms(late, 0, 0, 706), full, 0.02);
}

TEST_F(Music, TheGameLoopsATrackThatEnds) {
    Music_PlayTrack(1);
    plat::Channel ch = MusicChannels[MusicChCrt];
    // Mixes a little past the end of the track without a game pass, so the channel is seen stopped
    // before the game can restart it.
    Mix(static_cast<int>(R * kTrackSeconds) + 2048);
    EXPECT_FALSE(plat::Channel_Playing(ch));
    int crt = MusicChCrt;
    Pass(0);
    EXPECT_TRUE(plat::Channel_Playing(MusicChannels[MusicChCrt]));
    EXPECT_EQ(MusicChCrt, crt);  // no cross-fade for a loop
    EXPECT_EQ(MusicTrackCrt, 1);
}

TEST_F(Music, TheMainMenuForcesTrackZero) {
    Music_PlayTrack(3);
    for (int i = 0; i < 400; ++i) Pass(0);
    GameState = kStateMainMenu;
    int crt = MusicChCrt;
    Pass(0);
    EXPECT_EQ(MusicTrackCrt, 0);
    EXPECT_NE(MusicChCrt, crt);  // cross-faded
    // The pass that notices the menu also makes the first fade step: 0.8 - 0.0048 = 0.7952.
    EXPECT_FLOAT_EQ(MusicVolOld, 0.8f - 0.3f * 0.016f);
    Mix(static_cast<int>(R * kTrackSeconds) + 2048);  // track 0 ends
    crt = MusicChCrt;
    Pass(0);
    // Track 0 is already current here, so its end is handled as a loop on the same channel and not
    // as another change of track.
    EXPECT_EQ(MusicChCrt, crt);  // restarted in place
    EXPECT_TRUE(plat::Channel_Playing(MusicChannels[MusicChCrt]));
}

TEST_F(Music, RaisingTheVolumeFromZeroStartsTheCurrentTrack) {
    MusicVolume[0] = 0.0f;
    // Loads the track without playing it, so there is something to start once the volume rises.
    Music_LoadTrack(0, 1);
    Pass(0);
    EXPECT_FALSE(plat::Channel_Playing(MusicChannels[MusicChCrt]));
    MusicVolume[0] = 0.6f;
    Pass(0);
    EXPECT_TRUE(plat::Channel_Playing(MusicChannels[MusicChCrt]));
    // Reaching 0.6 takes 0.6 / 0.0024 = 250 passes; the rest show that the fade stops at the
    // chosen volume.
    for (int i = 0; i < 300; ++i) Pass(0);  // fades in from silence
    EXPECT_FLOAT_EQ(plat::Channel_Volume(MusicChannels[MusicChCrt]), 0.6f);
}

TEST_F(Music, ACrossFadeDuringAFadeInNeverRaisesTheOutgoingTrack) {
    Music_PlayTrack(0);
    for (int i = 0; i < 60; ++i) Pass(0);
    float reached = plat::Channel_Volume(MusicChannels[MusicChCrt]);
    ASSERT_LT(reached, 0.2f);
    Music_PlayTrack(1);
    // The fade-out starts from the level reached, about 0.144, not from the full 0.8, which would
    // make the outgoing track jump in loudness.
    EXPECT_FLOAT_EQ(MusicVolOld, reached);
    EXPECT_LE(plat::Channel_Volume(MusicChannels[MusicChOld]), reached);
}

TEST_F(Music, MutingSilencesMusicAmbientAndVoiceUntilTheNextPass) {
    AmbientVolume[0] = 0.5f;
    Music_PlayTrack(0);
    Ambient_Start();
    // The voice-over shares the MusicChannels array, at an index of its own.
    plat::Channel voice = MusicChannels[VoiceOverChannel];
    plat::Channel_Play(voice, SndVoiceOver);
    plat::Channel_SetVolume(voice, VoiceOverVolume);
    for (int i = 0; i < 400; ++i) Pass(0);
    SND_MuteMusicAmbient();
    for (plat::Channel ch : {MusicChannels[0], MusicChannels[1], AmbientChannels[0], AmbientChannels[1], voice})
        EXPECT_EQ(plat::Channel_Volume(ch), 0.0f);
    auto out = Mix(4096);
    // The first 512 frames are left out of the peak; from there on the mix must be silent.
    EXPECT_LT(PeakAbs(out, 0, 512, 4096), 1e-6);
    Pass(0);
    // Muting touches the channels and not the fade's own level, so the next pass returns straight
    // to 0.8 without a new fade-in.
    EXPECT_FLOAT_EQ(plat::Channel_Volume(MusicChannels[MusicChCrt]), 0.8f);
}

class Ambient : public SoundGame {};

TEST_F(Ambient, StartFadesAInWhileBRests) {
    // The rest time is random, so several seeds check its range.
    for (std::int32_t seed : {1, 7, 42, 99}) {
        plat::GameRandom().Seed(seed);
        // Put back for each seed, because every start swaps the two channels.
        AmbientA.channel = 0;
        AmbientB.channel = 1;
        Ambient_Start();
        EXPECT_EQ(AmbientA.channel, 1);  // swapped first
        EXPECT_EQ(AmbientB.channel, 0);
        EXPECT_EQ(AmbientA.phase, kAmbientFadeIn);
        EXPECT_EQ(AmbientB.phase, kAmbientSilence);
        EXPECT_GE(AmbientB.timer, 1001);
        EXPECT_LE(AmbientB.timer, 2000);
        // The fade begins just above zero, at 0.001.
        EXPECT_FLOAT_EQ(plat::Channel_Volume(AmbientChannels[AmbientA.channel]), 0.001f);
        EXPECT_TRUE(plat::Channel_Playing(AmbientChannels[AmbientB.channel]));
    }
}

TEST_F(Ambient, LayersCycleThroughTheirPhases) {
    Ambient_Start();
    int passes = 0;
    while (AmbientA.phase == kAmbientFadeIn && passes < 2000) {
        Pass(0);
        ++passes;
    }
    // 0.5 at 0.05 per second: ten seconds of 16 ms passes.
    EXPECT_NEAR(passes, 0.5 / 0.00005 / 16, 1);
    EXPECT_EQ(AmbientA.phase, kAmbientHold);
    EXPECT_GE(AmbientA.timer, 3001);
    EXPECT_LE(AmbientA.timer, 5000);
    // Two seconds are at most 125 passes, far fewer than the 625 or so that A's fade-in took.
    EXPECT_NE(AmbientB.phase, kAmbientSilence);  // B rested at most 2 s and has started too
    int holdPasses = 0;
    while (AmbientA.phase == kAmbientHold) {
        Pass(0);
        ++holdPasses;
    }
    EXPECT_GE(holdPasses * 16, 3000);
    // The timer is used up in whole 16 ms passes, so a hold of up to 5000 ms may run over by as
    // much as one pass.
    EXPECT_LE(holdPasses * 16, 5016);
    while (AmbientA.phase == kAmbientFadeOut) Pass(0);
    EXPECT_EQ(AmbientA.phase, kAmbientSilence);
    EXPECT_LE(AmbientA.volume, 0.0001f);
    while (AmbientA.phase == kAmbientSilence) Pass(0);
    EXPECT_EQ(AmbientA.phase, kAmbientFadeIn);
    // Each layer's channel carries its volume, and the sounds were restarted as they ended.
    EXPECT_FLOAT_EQ(plat::Channel_Volume(AmbientChannels[AmbientA.channel]), AmbientA.volume);
    EXPECT_FLOAT_EQ(plat::Channel_Volume(AmbientChannels[AmbientB.channel]), AmbientB.volume);
}

TEST_F(Ambient, ALayerAtItsTargetStaysInFadeIn) {
    Ambient_Start();
    // Placed at its target by hand, the layer has no fade step left to make, and the passes below
    // don't move it on to the hold phase.
    AmbientA.volume = 0.5f;
    for (int i = 0; i < 50; ++i) Pass(0);
    EXPECT_EQ(AmbientA.phase, kAmbientFadeIn);
    EXPECT_FLOAT_EQ(AmbientA.volume, 0.5f);
}

TEST_F(Ambient, AfterALevelEndedAStartOnlySwapsChannels) {
    Ambient_Start();
    for (int i = 0; i < 100; ++i) Pass(0);
    // Copies taken before the second start, to show that phase, volume and timer stay with their
    // layer while only the channel numbers change places.
    AmbientLayer a = AmbientA, b = AmbientB;
    AmbientLevelEnded = 1;
    Ambient_Start();
    EXPECT_EQ(AmbientA.channel, b.channel);
    EXPECT_EQ(AmbientB.channel, a.channel);
    EXPECT_EQ(AmbientA.phase, a.phase);
    EXPECT_EQ(AmbientA.volume, a.volume);
    EXPECT_EQ(AmbientB.timer, b.timer);
}

TEST_F(Ambient, ZeroAmbientVolumeStartsNothing) {
    AmbientVolume[0] = 0.0f;
    // Stopped first, so a channel found playing at the end could only have been started by
    // Ambient_Start or by the passes after it.
    plat::Channel_Stop(AmbientChannels[0]);
    plat::Channel_Stop(AmbientChannels[1]);
    Ambient_Start();
    for (int i = 0; i < 10; ++i) Pass(0);
    EXPECT_FALSE(plat::Channel_Playing(AmbientChannels[0]));
    EXPECT_FALSE(plat::Channel_Playing(AmbientChannels[1]));
}

}  // namespace
