// Effects: the loader's failure rule, the pool scan, positional pan, delayed
// chimes, the slowing time-out sound and SoundOff.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/log.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;

class Effects : public SoundGame {};

// A failed load both throws and logs, with the same text in each. The path in that text is the
// lower-cased one: Missing.OGG is reported as missing.ogg.
TEST_F(Effects, LoaderFindsNamesInAnyCaseAndFailsWithThePathItTried) {
    EXPECT_TRUE(SND_Load(".\\sounds\\WinLevel.ogg", 0));
    // These bytes begin like an Ogg file, so the name is found and the failure comes from the
    // content. It must read the same as the failure of a name that does not exist.
    static const char junk[] = "OggS but nothing after";
    plat::Store_Register(".\\sounds\\broken.ogg", junk, sizeof junk);
    struct Case { const char* name; const char* message; };
    const Case cases[] = {
        {".\\sounds\\Missing.OGG", "SND_Load:failed loading incbin::.\\sounds\\missing.ogg"},
        {".\\sounds\\broken.ogg", "SND_Load:failed loading incbin::.\\sounds\\broken.ogg"},
    };
    for (const Case& c : cases) {
        // Capture is restarted for each case, because the log must hold one line per failed load
        // and not a running total.
        Log_Capture(true);
        try {
            SND_Load(c.name, 0);
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        ASSERT_EQ(Log_Captured().size(), 1u);
        EXPECT_EQ(Log_Captured()[0], c.message);
        Log_Capture(false);
    }
}

TEST_F(Effects, InitLoadsTheTableAndLeavesTheRestEmpty) {
    // The gaps in this list, such as 1, 4 and 18, are the silent ids that
    // EmptyIdsAndMutedEffectsTouchNothing plays.
    const int loaded[] = {0, 2, 5, 6, 7, 15, 16, 17, 27};
    for (int id = 0; id < kSoundTableSize; ++id) {
        bool expect = std::find(std::begin(loaded), std::end(loaded), id) != std::end(loaded);
        EXPECT_EQ(static_cast<bool>(SoundTable[id]), expect) << id;
    }
    EXPECT_TRUE(SndClick && SndVoiceOver && SndGetHammer);
    for (auto ch : MusicChannels) EXPECT_NE(ch, plat::kNoChannel);
    for (auto ch : AmbientChannels) EXPECT_NE(ch, plat::kNoChannel);
}

TEST_F(Effects, PoolTakesTheFirstFreeSlotAndReusesFinishedOnes) {
    EXPECT_EQ(SND_Play(0, 0, 1, 1, 0), 0);
    EXPECT_EQ(SND_Play(2, 0, 1, 1, 0), 1);
    EXPECT_EQ(SoundPoolLast, 1);
    // One effect length plus 2048 spare frames, so that neither sound is still on its last samples
    // when the pool is scanned.
    Mix(static_cast<int>(plat::kMixRate * kEffectSeconds) + 2048);  // both finished
    // The scan begins at slot 0 again and not after SoundPoolLast, so the finished sound there is
    // the first to give way.
    EXPECT_EQ(SND_Play(5, 0, 1, 1, 0), 0);
    EXPECT_EQ(SND_Play(5, 0, 1, 1, 0), 1);  // slot 1 was freed when the scan passed it
    EXPECT_EQ(SND_Play(5, 0, 1, 1, 0), 2);
}

TEST_F(Effects, EmptyIdsAndMutedEffectsTouchNothing) {
    EXPECT_EQ(SND_Play(0, 0, 1, 1, 0), 0);
    // An id without a sound returns -1 and also sets SoundPoolLast to -1, so the slot of the
    // earlier successful play is not left behind in it.
    for (int id : {1, 4, 8, 9, 11, 18, -1, 28}) {
        EXPECT_EQ(SND_Play(id, 0, 1, 1, 0), -1) << id;
        EXPECT_EQ(SoundPoolLast, -1);
    }
    EXPECT_EQ(SND_PlayObjAtX(nullptr, 1, 1, 10, 10), -1);
    // Zero effect volume must stop a sound before it takes a slot. The delayed and dynamic
    // requests below may leave no entry behind either once a pass has run.
    FxVolume[0] = 0.0f;
    EXPECT_EQ(SND_Play(0, 0, 1, 1, 0), -1);
    EXPECT_EQ(SND_PlayObjAtX(SndClick, 1, 1, 10, 10), -1);
    SND_AddDelayed(0, 1, 1, 0, 0, 100, 0);
    SND_AddDynamic(17, 0, 1, 0.75f);
    Pass();
    EXPECT_TRUE(SndDelayedList.empty());
    EXPECT_TRUE(SndDynamicList.empty());
    int used = 0;
    // The one slot in use belongs to the play made before the volume went to 0.
    for (auto ch : SoundPool) used += ch != plat::kNoChannel;
    EXPECT_EQ(used, 1);
}

// Nothing is mixed while the pool fills, so no sound can finish and free its slot. The request
// that finds the pool full empties all of it and is itself dropped with -1; the one after that
// starts again at slot 0.
TEST_F(Effects, The129thRequestSilencesEveryEffectAndIsNotHeard) {
    for (int i = 0; i < kSoundPoolSize; ++i) ASSERT_EQ(SND_PlayObjAtX(SndClick, 1, 1, 400, 0), i);
    EXPECT_EQ(SND_PlayObjAtX(SndClick, 1, 1, 400, 0), -1);
    for (auto ch : SoundPool) EXPECT_EQ(ch, plat::kNoChannel);
    auto out = Mix(4096);
    EXPECT_LT(PeakAbs(out, 0, 300, 4096), 1e-6);  // only the fade of the stopped ones at the start
    EXPECT_EQ(SND_PlayObjAtX(SndClick, 1, 1, 400, 0), 0);
}

TEST_F(Effects, PanComesFromTheScreenX) {
    struct Case { float x; float pan; };
    // The cases follow x / 400 - 1 on an 800-wide screen: 200 gives 0.5 - 1 = -0.5, and the centre
    // gives 0.
    const Case cases[] = {{0, -1}, {200, -0.5f}, {400, 0}, {800, 1}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SND_PanFromX(c.x), c.pan);
        // The last argument, 123, must not show up in the result: the pan follows x alone and the
        // depth stays at 1.
        int slot = SND_PlayObjAtX(SndClick, 1, 1, c.x, 123);
        ASSERT_GE(slot, 0);
        EXPECT_FLOAT_EQ(plat::Channel_Pan(SoundPool[slot]), c.pan);
        EXPECT_FLOAT_EQ(plat::Channel_Depth(SoundPool[slot]), 1.0f);
        slot = SND_PlayAtX(0, 1, 1, c.x, 0, 1);
        EXPECT_FLOAT_EQ(plat::Channel_Pan(SoundPool[slot]), c.pan);
        EXPECT_FLOAT_EQ(plat::Channel_Depth(SoundPool[slot]), 0.0f);
    }
    // What was mixed: the left edge is only heard on the left.
    SND_ResetAll();
    // The output is reopened so that no click from the loop above is left in the mix. The named
    // sounds and the pool are then set up again before SndClick is played.
    plat::Audio_OpenOffline();
    SND_LoadNamedSounds();
    SND_Init();
    SND_PlayObjAtX(SndClick, 1, 1, 0, 0);
    auto out = Mix(4096);
    EXPECT_GT(Rms(out, 0, 0, 4096), 0.3);
    EXPECT_LT(PeakAbs(out, 1, 0, 4096), 1e-6);
}

TEST_F(Effects, DelayedSoundsStartOnTimeAndMoveTheirDepth) {
    struct Case { int delay; int passesBeforeStart; };
    // A pass takes 16 ms off the delay and the sound starts on the pass that brings it to 0. For
    // 83, five passes take off 80 and the sixth takes the rest; 17 needs a second pass for its
    // last millisecond.
    const Case cases[] = {{0, 1}, {1, 1}, {16, 1}, {17, 2}, {83, 6}};
    for (const Case& c : cases) {
        SND_ClearLists();
        SND_AddDelayed(0, 0.5f, 1.0f, c.delay, 0.001f, 800, 0);
        ASSERT_EQ(SndDelayedList.size(), 1u);
        // A stored delay of 0 marks a sound that has started, so a request with no delay is kept
        // as 1 and starts on the next pass.
        EXPECT_EQ(SndDelayedList[0].delay_play, c.delay == 0 ? 1 : c.delay);
        EXPECT_FLOAT_EQ(SndDelayedList[0].pan, 1.0f);
        for (int p = 1; p <= c.passesBeforeStart; ++p) {
            Pass(0);
            EXPECT_EQ(SndDelayedList[0].delay_play == 0, p == c.passesBeforeStart) << c.delay << " pass " << p;
        }
        plat::Channel ch = SndDelayedList[0].channel;
        EXPECT_TRUE(plat::Channel_Playing(ch));
        EXPECT_FLOAT_EQ(plat::Channel_Rate(ch), 0.5f);
        EXPECT_FLOAT_EQ(plat::Channel_Depth(ch), 1.0f);
        Pass(0);
        // The channel reads depth 1 when it starts and takes over the entry's own depth one pass
        // later. That depth moves by speed times elapsed time: -1 + 0.001 * 16 = -0.984.
        EXPECT_FLOAT_EQ(SndDelayedList[0].depth, -1.0f + 0.001f * 16);
        EXPECT_FLOAT_EQ(plat::Channel_Depth(ch), SndDelayedList[0].depth);
        // Gone once its channel stops.
        Mix(static_cast<int>(plat::kMixRate * kEffectSeconds / 0.5) + 2048);
        // At rate 0.5 the sound lasts twice its length, hence the division in the mix above. The
        // entry leaves the list during a pass, not at the moment the channel stops.
        Pass(0);
        EXPECT_TRUE(SndDelayedList.empty());
    }
}

TEST_F(Effects, DelayedChimesAreHeardInOrder) {
    // Three chimes 83 ms apart, pitched lower each time, as a cascade does it.
    for (int i = 0; i < 3; ++i) SND_AddDelayed(0, 0.79f - 0.2f * i, 1.0f, 83 * (i + 1), 0, 400, 0);
    std::vector<float> all;
    for (int p = 0; p < 30; ++p) {
        // Each pass is paired with 706 frames of output, so a frame index can be turned back into
        // a pass number below.
        auto out = PassAndKeep(706);
        all.insert(all.end(), out.begin(), out.end());
    }
    // Samples are interleaved in stereo, so i counts frames and i * 2 is the left sample. If
    // nothing is loud the full size comes back, which fails the check on the start time.
    auto firstLoud = [&](std::size_t from) {
        for (std::size_t i = from; i < all.size() / 2; ++i)
            if (std::fabs(all[i * 2]) > 0.05f) return i;
        return all.size();
    };
    std::size_t first = firstLoud(0);
    EXPECT_NEAR(static_cast<double>(first), 6 * 706.0, 706.0);  // 83 ms rounds up to the 6th pass
    // The window must hold a single chime. The second is due at 166 ms, on pass 11, five passes or
    // 3530 frames after the first, so stopping at 3000 frames keeps its lower pitch out of the
    // measurement.
    EXPECT_NEAR(ZeroCrossHz(all, 0, first + 100, first + 3000, plat::kMixRate), kEffectHz * 0.79, 10);
}

TEST_F(Effects, TheTimeOutSoundSlowsToAFloor) {
    SND_AddDynamic(17, 0, 1.0f, 0.75f);
    ASSERT_EQ(SndDynamicList.size(), 1u);
    EXPECT_EQ(SndDynamicList[0].timer_change, 16);
    plat::Channel ch = SndDynamicList[0].channel;
    // No mixing here: the sound stays playing while the passes run.
    for (int step = 1; step <= 230; ++step) {
        Pass(0);
        // The rate loses 0.0025 a pass and reaches the floor after (0.75 - 0.2) / 0.0025 = 220
        // passes, so the last ten of the 230 steps check that it stays there.
        float expect = std::max(0.75f - 0.0025f * static_cast<float>(step), 0.2f);
        ASSERT_NEAR(plat::Channel_Rate(ch), expect, 1e-4) << step;
    }
    EXPECT_FLOAT_EQ(SndDynamicList[0].rate, 0.2f);
    // Another dynamic id never changes its rate.
    SND_AddDynamic(16, 0, 1.0f, 1.0f);
    for (int i = 0; i < 10; ++i) Pass(0);
    EXPECT_FLOAT_EQ(plat::Channel_Rate(SndDynamicList[1].channel), 1.0f);
    SND_ClearLists();
    EXPECT_TRUE(SndDynamicList.empty() && SndDelayedList.empty());
}

TEST_F(Effects, TheTimeOutSoundIsHeardLongerAndLowerThanRecorded) {
    SND_AddDynamic(17, 0, 1.0f, 0.75f);
    std::vector<float> all;
    // The loop ends when the finished sound leaves the list; the limit of 400 passes keeps a sound
    // that never ends from hanging the test.
    for (int p = 0; p < 400 && !SndDynamicList.empty(); ++p) {
        auto out = PassAndKeep(706);
        all.insert(all.end(), out.begin(), out.end());
    }
    long audible = LastAudibleFrame(all);
    EXPECT_GT(audible, static_cast<long>(plat::kMixRate * 1.0 / 0.75));  // slower than a plain 0.75 playback
    double early = ZeroCrossHz(all, 0, 0, 4000, plat::kMixRate);
    double late = ZeroCrossHz(all, 0, audible - 4000, audible, plat::kMixRate);
    // In the first 4000 frames, under six passes, the rate falls by only about 0.014, so the pitch
    // is still close to the starting one.
    EXPECT_NEAR(early, kEffectHz * 0.75, 15);
    // A one-second sound uses up its samples after about 100 passes, when the rate is near 0.75 -
    // 0.25 = 0.5. That is below the 0.75 * 0.7 = 0.525 asked for here.
    EXPECT_LT(late, early * 0.7);
}

TEST_F(Effects, SoundOffMakesEveryCallANoOp) {
    Music_PlayTrack(2);
    int trackBefore = MusicTrackCrt;
    float newBefore = MusicVolNew;
    // Whole copies of both layers, taken while sound is still on, give the calls below something
    // to be compared with.
    AmbientLayer a = AmbientA, b = AmbientB;
    SoundOff = 1;
    const std::function<void()> calls[] = {
        [] { EXPECT_EQ(SND_Play(0, 0, 1, 1, 0), -1); },
        [] { EXPECT_EQ(SND_PlayAtX(0, 1, 1, 10, 0, 1), -1); },
        [] { EXPECT_EQ(SND_PlayObjAtX(SndClick, 1, 1, 10, 0), -1); },
        [] { SND_AddDynamic(17, 0, 1, 0.75f); },
        [] { SND_AddDelayed(0, 1, 1, 5, 0, 0, 0); SND_UpdateDelayed(); },
        [] { SND_UpdateDynamic(); },
        [] { EXPECT_EQ(Music_Play(3, 1), -1); },
        [] { Music_PlayTrack(4); },
        [] { Music_Next(); },
        [] { Music_Update(); },
        [] { Ambient_PlayA(); Ambient_PlayB(); },
        [] { Ambient_Update(); },
        [] { SND_MuteMusicAmbient(); },
    };
    float vol = plat::Channel_Volume(MusicChannels[MusicChCrt]);
    for (const auto& call : calls) call();
    for (auto ch : SoundPool) EXPECT_EQ(ch, plat::kNoChannel);
    EXPECT_TRUE(SndDynamicList.empty());
    EXPECT_EQ(SndDelayedList.size(), 1u);  // queued, never started
    // One working pass would have brought 5 ms down to 0, so an unchanged 5 shows that
    // SND_UpdateDelayed did not even count.
    EXPECT_EQ(SndDelayedList[0].delay_play, 5);
    EXPECT_EQ(MusicTrackCrt, trackBefore);
    EXPECT_EQ(MusicVolNew, newBefore);
    EXPECT_EQ(plat::Channel_Volume(MusicChannels[MusicChCrt]), vol);
    EXPECT_EQ(AmbientA.phase, a.phase);
    EXPECT_EQ(AmbientA.volume, a.volume);
    EXPECT_EQ(AmbientB.timer, b.timer);
}

TEST_F(Effects, StartUpTurnsSoundOffOnlyWhenTheFirstTrackCannotStart) {
    SND_StartMusicAtStartup();
    EXPECT_EQ(SoundOff, 0);
    EXPECT_TRUE(plat::Channel_Playing(MusicChannels[MusicChCrt]));
    EXPECT_EQ(MusicTrackCrt, 0);

    // No output at all: no channel can play.
    plat::Audio_Close();
    plat::Clock_UseVirtual(true);
    testing::internal::CaptureStdout();
    SND_StartMusicAtStartup();
    std::string said = testing::internal::GetCapturedStdout();
    plat::Clock_UseVirtual(false);
    EXPECT_EQ(SoundOff, 1);
    EXPECT_NE(said.find("  Problem finding sound channel ! "), std::string::npos);
    EXPECT_NE(said.find("  NO channel at start ! "), std::string::npos);
    EXPECT_EQ(MusicTrackCrt, 0);

    // With the music volume at 0 nothing is tried and SoundOff is left alone.
    SoundOff = 0;
    // The output is still closed here, so an attempt to start the track would fail and set
    // SoundOff again. It stays 0 because a muted volume skips the attempt.
    MusicVolume[0] = 0.0f;
    SND_StartMusicAtStartup();
    EXPECT_EQ(SoundOff, 0);
}

}  // namespace
