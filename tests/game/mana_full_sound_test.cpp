// The mana bar's full sound reaches the mixer when a gain fills the bar, and
// only then.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/audio.h"
#include "play/game_counters.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;

using ManaFullSound = SoundGame;

TEST_F(ManaFullSound, HeardOnlyWhenAGainFillsTheBar) {
    struct Case {
        int level, mana, amount;
        bool heard;
    };
    const Case cases[] = {
        {5, 79, 5, false},  // below level 6 mana does not count
        {6, 78, 5, true},
        {6, 10, 5, false},
        {6, 79, 0, false},
    };
    GameState = kStateGarden;
    for (const Case& c : cases) {
        LevelCrt = c.level;
        ManaLevel = 0;
        Mana = c.mana;
        Mana_Add(c.amount);
        const std::vector<float> mix = PassAndKeep(4000);
        EXPECT_EQ(Rms(mix, 0, 0, 4000) + Rms(mix, 1, 0, 4000) > 0.01, c.heard) << c.level << "/" << c.mana << "+" << c.amount;
        PassAndKeep(plat::kMixRate);  // let it end before the next
    }
}

}  // namespace
