// A game with every sound the start-up loads registered as small test
// sounds, on the offline mixer: each test drives the frames itself.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace testing_support {

// Registers a sound under .\sounds\ for the run of one test.
void RegisterSound(const std::string& file, std::vector<std::uint8_t> bytes);

class SoundGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers sounds that take the place of the small test sounds (the
    // first registration of a name wins); called by SetUp.
    virtual void RegisterOwnSounds() {}

    // One active main-loop pass of the sound updates, then `mixFrames` of mix.
    void Pass(int mixFrames = 706);
    std::vector<float> PassAndKeep(int mixFrames = 706);
    // The effect pool's channels that play now (the offline mix has not ended them).
    static std::vector<plat::Channel> EffectsPlaying();

    static constexpr float kEffectHz = 1000.0f;
    static constexpr double kEffectSeconds = 0.3;
    static constexpr double kTrackSeconds = 1.0;
    static float TrackHz(int track) { return 200.0f + 100.0f * static_cast<float>(track); }
};

}  // namespace testing_support
