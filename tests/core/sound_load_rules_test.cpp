// The sound loader's rules for real Ogg and WAV files, long Oggs (checked by
// their headers and pages, then streamed) as much as short ones (checked, then
// decoded when first played): a corrupt file ends the game with its name when
// it is loaded, not when it plays; and a sound played at once after loading
// starts from its first sample.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/music.h"
#include "core/sound.h"
#include "platform/store.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;
const double kLong = plat::kStreamAboveSeconds + 2.0;

class SoundLoadRules : public SoundGame {
protected:
    void Register(const std::string& name, std::vector<std::uint8_t> bytes) {
        kept_.push_back(std::move(bytes));
        plat::Store_Register(name, kept_.back().data(), kept_.back().size());
    }
    std::deque<std::vector<std::uint8_t>> kept_;
};

// Where the pages after the two header pages begin.
std::size_t AudioPagesStart(const std::vector<std::uint8_t>& ogg) {
    std::size_t at = 0;
    for (int page = 0; page < 2; ++page) {
        const std::size_t segments = ogg[at + 26];
        std::size_t body = 0;
        for (std::size_t k = 0; k < segments; ++k) body += ogg[at + 27 + k];
        at += 27 + segments + body;
    }
    return at;
}

std::string Refusal(const std::string& path) {
    Log_Capture(true);
    std::string message;
    try {
        SND_Load(path, 0);
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    Log_Capture(false);
    return message;
}

TEST_F(SoundLoadRules, ACorruptLongOggFailsWithItsNameWhenLoaded) {
    const auto good = MakeOgg(Sine(440, 0.5f, kLong, plat::kMixRate, 2), plat::kMixRate, 2);
    auto header = good;
    for (std::size_t k = 30; k < 80; ++k) header[k] ^= 0x5a;
    auto audio = good;
    for (std::size_t k = AudioPagesStart(good); k < audio.size(); ++k) audio[k] ^= 0x5a;
    auto chained = good;
    const auto mono = MakeOgg(Sine(440, 0.5f, kLong, plat::kMixRate, 1), plat::kMixRate, 1, 0.3f, 77);
    chained.insert(chained.end(), mono.begin(), mono.end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {".\\sounds\\bad_header.ogg", header},
        {".\\sounds\\bad_audio.ogg", audio},
        {".\\sounds\\bad_link.ogg", chained},
    };
    for (const Case& c : cases) {
        Register(c.name, c.bytes);
        EXPECT_EQ(Refusal(c.name), std::string("SND_Load:failed loading incbin::") + c.name);
    }
    Register(".\\sounds\\good_long.ogg", good);
    plat::Sound s = SND_Load(".\\sounds\\good_long.ogg", 0);
    ASSERT_TRUE(s);
    EXPECT_TRUE(plat::Sound_IsStreamed(s));
}

TEST_F(SoundLoadRules, ACorruptMusicTrackFailsWhenTheTrackIsLoaded) {
    plat::Store_Clear();
    auto track = MakeOgg(Sine(300, 0.5f, kLong, plat::kMixRate, 2), plat::kMixRate, 2);
    for (std::size_t k = 30; k < 80; ++k) track[k] ^= 0x5a;
    Register(".\\sounds\\orvelanda_03.ogg", track);
    MusicTracks[2] = nullptr;
    try {
        Music_LoadTrack(2, 2);
        ADD_FAILURE() << "the corrupt track loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "SND_Load:failed loading incbin::.\\sounds\\orvelanda_03.ogg");
    }
}

// The check reads every page, not only the first ones: damage late in a file,
// a file cut short and bytes after its last page are all refused at load.
TEST_F(SoundLoadRules, AnOggDamagedAnywhereOrCutFailsWithItsNameWhenLoaded) {
    for (double seconds : {0.5, kLong}) {
        SCOPED_TRACE(seconds);
        const auto good = MakeOgg(Sine(520, 0.5f, seconds, plat::kMixRate, 1), plat::kMixRate, 1);
        auto late = good;
        late[late.size() - 20] ^= 0x01;
        auto middle = good;
        middle[AudioPagesStart(good) + (good.size() - AudioPagesStart(good)) / 2] ^= 0x40;
        const std::vector<std::uint8_t> cut(good.begin(), good.end() - 7);
        auto trailing = good;
        trailing.insert(trailing.end(), {'O', 'g', 'g', 'S', 0, 0});
        struct Case {
            const char* name;
            const std::vector<std::uint8_t>& bytes;
        };
        const Case cases[] = {
            {"late_byte.ogg", late},
            {"middle_byte.ogg", middle},
            {"cut.ogg", cut},
            {"trailing.ogg", trailing},
        };
        // The store keeps the first file of a name: each length has names of its own.
        const std::string folder = seconds < 1 ? ".\\sounds\\short_" : ".\\sounds\\long_";
        for (const Case& c : cases) {
            const std::string name = folder + c.name;
            SCOPED_TRACE(name);
            Register(name, c.bytes);
            EXPECT_EQ(Refusal(name), "SND_Load:failed loading incbin::" + name);
        }
        Register(folder + "whole.ogg", good);
        EXPECT_TRUE(SND_Load(folder + "whole.ogg", 0));
    }
}

TEST_F(SoundLoadRules, ASoundPlayedAtOnceAfterLoadingStartsFromItsFirstSample) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {".\\sounds\\first_short.ogg", MakeOgg(Sine(660, 0.5f, 0.5, plat::kMixRate, 1), plat::kMixRate, 1)},
        {".\\sounds\\first.wav", MakeWav16(Sine(660, 0.5f, 0.5, plat::kMixRate, 1), plat::kMixRate, 1)},
        // Last: it still plays under whatever would come after it.
        {".\\sounds\\first_long.ogg", MakeOgg(Sine(660, 0.5f, kLong, plat::kMixRate, 1), plat::kMixRate, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Register(c.name, c.bytes);
        plat::Sound s = SND_Load(c.name, 0);
        ASSERT_TRUE(s);
        SND_PlayObjAtX(s, 1.0f, 1.0f, 400, 0);  // the centre: the same on both sides
        const std::vector<float> out = Mix(2048);
        float left = 0, right = 0;
        plat::Audio_PanGains(0, left, right);
        // Late by five frames, the sine would be 0.15 away somewhere.
        EXPECT_LT(WorstFromSineStart(out, 660, left * 0.5, 2048, plat::kMixRate), 0.05);
        Mix(plat::kMixRate);
    }
}

}  // namespace
