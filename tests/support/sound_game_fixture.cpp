/*
 * Builds a whole sound set in memory for one test and lets the test step the game's sound code by
 * hand. SetUp opens the offline mixer, fills the store with generated tones, sets known volumes,
 * frame time and random seed, and loads the sounds last, when their bytes are in place. Tests then
 * call Pass or PassAndKeep, which run the updates and render the audio that follows from them.
 * TearDown resets the sounds before it closes the mixer and empties the store.
 */
#include "support/sound_game_fixture.h"

#include <deque>
#include <string>

#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/music.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/store.h"
#include "support/sound_fixtures.h"

namespace testing_support {
namespace {

const char* const kEffectFiles[] = {
    "intro_voiceover.ogg", "qar_usemoney_shop01.ogg", "qar_use_waterpest01.ogg", "qar_ishtar02_happy.ogg",
    "qar_ishtar01_angry.ogg", "qar_count_collected01.ogg", "ts2_coin_appears01.ogg", "ts2_coin_appears02.ogg",
    "ts2_coin_take01.ogg", "ts2_woodbox_break01.ogg", "ts2_treasure_chest_close_01.ogg",
    "ts2_treasure_bag_close_01.ogg", "ts2_spell_time_stop01.ogg", "ts2_spell_fireball01.ogg",
    "ts2_spell_lightning01.wav", "ts2_spell_shuffle01.ogg", "ts2_spell_chroma_frenzy01.ogg",
    "ts2_spell_chain_destroy01.ogg", "ts2_spell_boulders_destroy01.ogg", "ts2_spell_bomb01.ogg",
    "ts2_mana_take01.ogg", "ts2_mana_appears01.ogg", "ts2_mana_bar_full01.ogg", "hammer01.ogg", "hammer02.ogg",
    "gem_move.ogg", "click_gem.ogg", "4gem.ogg", "boulder.ogg", "gethammer.ogg", "click.wav",
    "ding1.wav", "shieldout.wav", "bub_timealarm.ogg", "explo3.wav", "error1.wav", "triangle1.wav",
    "winlevel.ogg",
};

// The bytes must outlive every registration.
std::deque<std::vector<std::uint8_t>>& Keep() {
    // Static and not emptied between tests, so pointers handed to the store stay valid until the
    // process ends.
    static std::deque<std::vector<std::uint8_t>> keep;
    return keep;
}

}  // namespace

void RegisterSound(const std::string& file, std::vector<std::uint8_t> bytes) {
    Keep().push_back(std::move(bytes));
    // The pointer and size come from the kept copy, because `bytes` has been moved from by now.
    plat::Store_Register(".\\sounds\\" + file, Keep().back().data(), Keep().back().size());
}

void SoundGame::SetUp() {
    plat::Audio_OpenOffline();
    SND_ResetAll();
    plat::Store_Clear();
    // Runs after the clear, which would wipe these sounds, and before the defaults below, which
    // would otherwise claim the names first.
    RegisterOwnSounds();
    const int r = plat::kMixRate;
    // The bytes are 16-bit WAV even under an .ogg name.
    for (const char* f : kEffectFiles) RegisterSound(f, MakeWav16(Sine(kEffectHz, 0.5f, kEffectSeconds, r), r, 1));
    RegisterSound("gameover.ogg", MakeWav16(Sine(kEffectHz, 0.5f, 1.0, r), r, 1));
    RegisterSound("glass_breaking2.ogg", MakeWav16(Sine(kEffectHz, 0.5f, kEffectSeconds, r), r, 1));
    RegisterSound("qz_ambient.ogg", MakeWav16(Sine(150, 0.5f, 0.5, r), r, 1));
    // Each track gets its own pitch, so a measured frequency tells which one plays: t = 2
    // registers orvelanda_03.ogg at 400 Hz.
    for (int t = 0; t < 5; ++t) {
        std::string name = "orvelanda_0" + std::to_string(t + 1) + ".ogg";
        RegisterSound(name, MakeWav16(Sine(TrackHz(t), 0.5f, kTrackSeconds, r), r, 1));
    }
    PlayerCrt = 0;
    FxVolume[0] = 0.8f;
    MusicVolume[0] = 0.8f;
    AmbientVolume[0] = 0.5f;
    // The same 16 ms frame in two units; change both together.
    FrameMs = 16.0f;
    FrameSec = 0.016f;
    GameState = kStatePlay;
    plat::GameRandom().Seed(42);
    SND_LoadNamedSounds();
    SND_Init();
}

void SoundGame::TearDown() {
    SND_ResetAll();
    plat::Audio_Close();
    plat::Store_Clear();
}

void SoundGame::Pass(int mixFrames) { PassAndKeep(mixFrames); }

std::vector<float> SoundGame::PassAndKeep(int mixFrames) {
    SND_UpdateDelayed();
    SND_UpdateDynamic();
    Music_Update();
    Ambient_Update();
    return Mix(mixFrames);
}

std::vector<plat::Channel> SoundGame::EffectsPlaying() {
    std::vector<plat::Channel> playing;
    for (plat::Channel ch : SoundPool)
        if (ch != plat::kNoChannel && plat::Channel_Playing(ch)) playing.push_back(ch);
    return playing;
}

}  // namespace testing_support
