// The board's sounds reach the mixer: every sound the board and its special
// pieces ask for is heard, at the player's effect volume.
#include <gtest/gtest.h>

#include "board/board_sound.h"
#include "core/player_volumes.h"
#include "platform/audio.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;

// Plays board sounds through the mixer and judges them by the loudness of the mixed output, not by
// which calls were made. Heard starts one sound and measures the output right after it, so a sound
// still ringing from before would be counted too.
class BoardSounds : public SoundGame {
protected:
    double Heard(const BoardSoundCall& call) {
        Board_PlaySound(call);
        const std::vector<float> mix = PassAndKeep(4000);
        // Both channels are added, so a sound panned to one side still counts.
        return Rms(mix, 0, 0, 4000) + Rms(mix, 1, 0, 4000);
    }
};

BoardSoundCall Call(BoardSound s, int record = -1) {
    BoardSoundCall c;
    c.sound = s;
    c.record = record;
    c.x = 400;
    c.y = 300;
    return c;
}

TEST_F(BoardSounds, EverySoundIsHeard) {
    const BoardSoundCall calls[] = {
        Call(BoardSound::RocketLaunch), Call(BoardSound::CoinTake),   Call(BoardSound::ManaTake),
        Call(BoardSound::CoinAppear1),  Call(BoardSound::CoinAppear2), Call(BoardSound::ManaAppear),
        Call(BoardSound::ClickGem),     Call(BoardSound::GemMove),     Call(BoardSound::WoodboxBreak),
        Call(BoardSound::Boulder),      Call(BoardSound::GlassBreak),  Call(BoardSound::SharedRecord, 6),
        Call(BoardSound::Ding),
    };
    for (const BoardSoundCall& c : calls) {
        EXPECT_GT(Heard(c), 0.01) << static_cast<int>(c.sound);
        PassAndKeep(plat::kMixRate);  // let it end before the next
    }
}

TEST_F(BoardSounds, TheDingWaitsForItsDelay) {
    BoardSoundCall c = Call(BoardSound::Ding);
    c.delayMs = 500;
    // The 4000 frames measured end before the 500 ms delay does at any mix rate above 8000, so the
    // result must be near silence.
    EXPECT_LT(Heard(c), 1e-4);
}

TEST_F(BoardSounds, SilentAtZeroEffectVolume) {
    FxVolume[PlayerCrt] = 0.0f;
    EXPECT_LT(Heard(Call(BoardSound::CoinTake)), 1e-4);
}

}  // namespace
