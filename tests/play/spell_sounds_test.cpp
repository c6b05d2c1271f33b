// Each spell is heard: its own sound reaches the mixer when it is cast, at
// the rate the spell gives it.
#include <gtest/gtest.h>

#include "core/sound.h"
#include "platform/audio.h"
#include "spell_fixture.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;
using spelltest::Table;

struct SpellSoundCase {
    const char* name;
    int spell, level;
    bool click;  // the spell waits for a cell
    const char* file;
    float hz;              // the tone that stands for the spell's sound
    float rateLo, rateHi;  // the rate it is played at
};

const SpellSoundCase kCases[] = {
    {"shuffle", kSpellShuffle, 2, false, "ts2_spell_shuffle01.ogg", 300, 1, 1},
    {"chain lightning", kSpellChainLightning, 0, true, "ts2_spell_lightning01.wav", 200, 2, 3},
    {"chroma frenzy", kSpellChromaFrenzy, 0, false, "ts2_spell_chroma_frenzy01.ogg", 350, 1, 1},
    {"time stop", kSpellTimeStop, 0, false, "ts2_spell_time_stop01.ogg", 450, 1, 1},
    {"bomb", kSpellBomb, 0, true, "ts2_spell_bomb01.ogg", 550, 1, 1},
    {"fireball", kSpellFireball, 0, true, "ts2_spell_fireball01.ogg", 650, 1, 1},
    {"chain destroy", kSpellChainDestroy, 2, false, "ts2_spell_chain_destroy01.ogg", 750, 1, 1},
};

class SpellSounds : public SoundGame {
protected:
    void RegisterOwnSounds() override {
        const int r = plat::kMixRate;
        for (const SpellSoundCase& c : kCases) RegisterSound(c.file, MakeWav16(Sine(c.hz, 0.5f, 0.5, r), r, 1));
    }
};

TEST_F(SpellSounds, EachSpellIsHeardWithItsOwnSound) {
    for (const SpellSoundCase& c : kCases) {
        // No tile layers: nothing else on the board makes a sound at once.
        Table t({"12345", "23451", "34512", "45123", "51234"}, {"c0000", "00000", "00000", "00000", "00000"});
        EXPECT_LT(Rms(Mix(2000), 0, 0, 2000), 1e-4) << c.name << ": silent before the cast";
        t.Own(c.spell, c.level);
        t.Point(2, 2);
        Spells_CastFromPanel(t.book, c.spell, false);
        if (c.click) Spells_OnTableClick(t.book);
        t.RunOut(100, 1000);
        // The delayed removal chimes stay queued: only what started is mixed.
        const std::vector<float> mix = Mix(2000);
        const double hz = ZeroCrossHz(mix, 0, 0, 2000, plat::kMixRate);
        EXPECT_GE(hz, c.hz * c.rateLo * 0.97) << c.name;
        EXPECT_LE(hz, c.hz * c.rateHi * 1.03) << c.name;
        SND_ClearLists();
        Mix(plat::kMixRate);  // let it end before the next
    }
}

}  // namespace
