// The generated ambient bed and music, played by the game's own ambient and
// music code on the offline mixer at the default volumes: the bed stays well
// under every track, and its level never jumps where the program restarts
// the bed or a layer changes phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "platform/audio.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;

constexpr int kPassFrames = plat::kMixRate / 60;  // one pass at 60 frames a second

std::vector<std::uint8_t> GeneratedSound(const std::string& file) {
    std::ifstream in(std::filesystem::path(ORV_ASSET_DIR) / "sounds" / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

double MeanPower(const std::vector<float>& stereo) {
    double sum = 0;
    for (float v : stereo) sum += double(v) * v;
    return stereo.empty() ? 0 : sum / static_cast<double>(stereo.size());
}

class AmbientMix : public SoundGame {
protected:
    void RegisterOwnSounds() override {
        RegisterSound("qz_ambient.ogg", GeneratedSound("qz_ambient.ogg"));
        for (int t = 1; t <= 5; ++t) {
            const std::string name = "orvelanda_0" + std::to_string(t) + ".ogg";
            RegisterSound(name, GeneratedSound(name));
        }
    }
    void SetUp() override {
        SoundGame::SetUp();
        FrameMs = 1000.0f / 60;
        FrameSec = 1.0f / 60;
    }
};

TEST_F(AmbientMix, BedSitsTenDecibelsUnderEveryTrackAndNeverStepsAtItsSeams) {
    // The bed alone for three minutes, as the game plays it from start-up.
    const float ambient_default = AmbientVolume[0];
    MusicVolume[0] = 0.0f;
    Ambient_Start();
    // The level of every pass, and the passes at which a layer was restarted
    // or changed phase.
    std::vector<double> level;
    std::vector<char> restart, phase_change;
    std::vector<float> all;
    for (int pass = 0; pass < 3 * 60 * 60; ++pass) {
        const int phases[2] = {AmbientA.phase, AmbientB.phase};
        restart.push_back(!plat::Channel_Playing(AmbientChannels[AmbientA.channel]) ||
                          !plat::Channel_Playing(AmbientChannels[AmbientB.channel]));
        const std::vector<float> mix = PassAndKeep(kPassFrames);
        phase_change.push_back(phases[0] != AmbientA.phase || phases[1] != AmbientB.phase);
        level.push_back(std::sqrt(MeanPower(mix)));
        all.insert(all.end(), mix.begin(), mix.end());
    }
    const double mean_power = MeanPower(all), mean = std::sqrt(mean_power);
    const double ambient_db = Db(mean_power);

    // The largest change of level between two passes next to a restart or a
    // phase change, as a share of the bed's mean level (in dB: 0 dB would
    // be a cut from the full bed to silence).
    auto step_at = [&](std::size_t p) {
        double step = 0;
        for (std::size_t q = std::max<std::size_t>(p, 1) - 1; q <= p + 1 && q + 1 < level.size(); ++q)
            step = std::max(step, std::fabs(level[q + 1] - level[q]));
        return 20 * std::log10(std::max(step / mean, 1e-10));
    };
    double at_restarts = -200, at_phases = -200, elsewhere = -200;
    int restarts = 0, phase_changes = 0;
    for (std::size_t p = 1; p + 1 < level.size(); ++p) {
        const double step = step_at(p);
        if (restart[p]) {
            ++restarts;
            at_restarts = std::max(at_restarts, step);
        } else if (phase_change[p]) {
            ++phase_changes;
            at_phases = std::max(at_phases, step);
        } else {
            elsewhere = std::max(elsewhere, step);
        }
    }

    // Every track alone, at the default music volume.
    MusicVolume[0] = 0.8f;
    AmbientVolume[0] = 0.0f;
    Ambient_Start();
    double quietest_track = 0;
    for (int track = 0; track < 5; ++track) {
        Music_Play(track, 0);
        std::vector<float> music;
        for (int pass = 0; pass < 30 * 60; ++pass) {
            const std::vector<float> mix = PassAndKeep(kPassFrames);
            music.insert(music.end(), mix.begin(), mix.end());
        }
        const double db = Db(MeanPower(music));
        quietest_track = track == 0 ? db : std::min(quietest_track, db);
    }
    std::printf("ambient %.1f dB RMS at volume %.2f, quietest track %.1f dB RMS at 0.80; largest step between "
                "passes, of the mean level: %.1f dB at %d restarts, %.1f dB at %d phase changes, %.1f dB elsewhere\n",
                ambient_db, ambient_default, quietest_track, at_restarts, restarts, at_phases, phase_changes,
                elsewhere);
    EXPECT_LE(ambient_db, quietest_track - 10);
    EXPECT_GE(restarts, 6) << "a restart every 24 seconds";
    EXPECT_GE(phase_changes, 20);
    EXPECT_LE(at_restarts, -12.0) << "the bed is restarted where it is all but silent";
    EXPECT_LE(at_phases, elsewhere + 1.0) << "a phase change moves the level no more than the bed's own motion";
}

}  // namespace
