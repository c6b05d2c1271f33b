// Loading the effect sounds: the loader's failure rule, the table by id, the
// named effects of start-up and the channels SND_Init creates.
#include <cctype>
#include <stdexcept>

#include "core/ambient.h"
#include "core/log.h"
#include "core/music.h"
#include "core/sound.h"
#include "core/sound_hooks.h"

int SoundOff = 0;
// Indexed by effect id. SND_Init fills just the nine ids listed in kTableSounds; the others stay
// empty, and SND_Play answers -1 for them.
plat::Sound SoundTable[kSoundTableSize];
ManyPiecesOneSound ManyPiecesSounds[kSoundTableSize];

plat::Sound SndVoiceOver, SndShopMoney, SndWaterPest, SndIshtarHappy, SndIshtarAngry, SndCountCollected,
    SndCoinAppear1, SndCoinAppear2, SndCoinTake, SndWoodboxBreak, SndChestClose, SndBagClose, SndSpellTimeStop,
    SndSpellFireball, SndSpellLightning, SndSpellShuffle, SndSpellChroma, SndSpellChain, SndSpellBoulders,
    SndSpellBomb, SndManaTake, SndManaAppear, SndManaFull, SndHammer1, SndHammer2, SndGemMove, SndClickGem,
    SndFourGem, SndBoulder, SndGetHammer, SndClick;

namespace {

// The id is the index into SoundTable and must stay below kSoundTableSize, since SND_Init stores
// through it without a range check.
struct TableEntry {
    int id;
    const char* file;
};
// In the order SND_Init loads them.
constexpr TableEntry kTableSounds[] = {
    {0, ".\\sounds\\ding1.wav"},          {27, ".\\sounds\\glass_breaking2.ogg"}, {2, ".\\sounds\\Shieldout.wav"},
    {5, ".\\sounds\\bub_timealarm.ogg"},  {6, ".\\sounds\\explo3.wav"},           {7, ".\\sounds\\error1.wav"},
    {15, ".\\sounds\\triangle1.wav"},     {16, ".\\sounds\\WinLevel.ogg"},        {17, ".\\sounds\\GameOver.ogg"},
};

// Holds the address of the global to fill, so one table serves both loading and resetting.
struct NamedEntry {
    plat::Sound* target;
    const char* file;
};
// SND_LoadNamedSounds and SND_ResetAll both walk this table, so a sound added here is loaded and
// released without further code.
constexpr NamedEntry kNamedSounds[] = {
    {&SndVoiceOver, ".\\sounds\\intro_voiceover.ogg"},
    {&SndShopMoney, ".\\sounds\\qar_usemoney_shop01.ogg"},
    {&SndWaterPest, ".\\sounds\\qar_use_waterpest01.ogg"},
    {&SndIshtarHappy, ".\\sounds\\qar_ishtar02_happy.ogg"},
    {&SndIshtarAngry, ".\\sounds\\qar_ishtar01_angry.ogg"},
    {&SndCountCollected, ".\\sounds\\qar_count_collected01.ogg"},
    {&SndCoinAppear1, ".\\sounds\\ts2_coin_appears01.ogg"},
    {&SndCoinAppear2, ".\\sounds\\ts2_coin_appears02.ogg"},
    {&SndCoinTake, ".\\sounds\\ts2_coin_take01.ogg"},
    {&SndWoodboxBreak, ".\\sounds\\ts2_woodbox_break01.ogg"},
    {&SndChestClose, ".\\sounds\\ts2_treasure_chest_close_01.ogg"},
    {&SndBagClose, ".\\sounds\\ts2_treasure_bag_close_01.ogg"},
    {&SndSpellTimeStop, ".\\sounds\\ts2_spell_time_stop01.ogg"},
    {&SndSpellFireball, ".\\sounds\\ts2_spell_fireball01.ogg"},
    {&SndSpellLightning, ".\\sounds\\ts2_spell_lightning01.wav"},
    {&SndSpellShuffle, ".\\sounds\\ts2_spell_shuffle01.ogg"},
    {&SndSpellChroma, ".\\sounds\\ts2_spell_chroma_frenzy01.ogg"},
    {&SndSpellChain, ".\\sounds\\ts2_spell_chain_destroy01.ogg"},
    {&SndSpellBoulders, ".\\sounds\\ts2_spell_boulders_destroy01.ogg"},
    {&SndSpellBomb, ".\\sounds\\ts2_spell_bomb01.ogg"},
    {&SndManaTake, ".\\sounds\\ts2_mana_take01.ogg"},
    {&SndManaAppear, ".\\sounds\\ts2_mana_appears01.ogg"},
    {&SndManaFull, ".\\sounds\\ts2_mana_bar_full01.ogg"},
    {&SndHammer1, ".\\sounds\\hammer01.ogg"},
    {&SndHammer2, ".\\sounds\\hammer02.ogg"},
    {&SndGemMove, ".\\sounds\\gem_move.ogg"},
    {&SndClickGem, ".\\sounds\\click_gem.ogg"},
    {&SndFourGem, ".\\sounds\\4gem.ogg"},
    {&SndBoulder, ".\\sounds\\boulder.ogg"},
    {&SndGetHammer, ".\\sounds\\gethammer.ogg"},
    {&SndClick, ".\\sounds\\click.wav"},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF. ".\\sounds\\Shieldout.wav" becomes ".\\sounds\\shieldout.wav"; the asset prefix is
// added afterwards and keeps its case.
std::string LowerName(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

plat::Sound SND_Load(const std::string& name, int) {
    // Flags are always 0 (no looping): the mixer never loops; the game restarts what must loop.
    std::string path = Sound_AssetPrefix() + LowerName(name);
    // An empty result never reaches the caller: it is logged and thrown, so the loaders below
    // store what they get without testing it.
    plat::Sound s = plat::Sound_Load(path);
    if (!s) {
        std::string message = "SND_Load:failed loading " + path;
        Log(message);
        throw std::runtime_error(message);
    }
    // Reached only after a successful load, so a failed sound adds no progress.
    Sound_CountLoadingTick();
    return s;
}

void SND_LoadNamedSounds() {
    // A failed load throws out of the loop, leaving the earlier globals filled and the later ones
    // as they were.
    for (const NamedEntry& e : kNamedSounds) *e.target = SND_Load(e.file, 0);
}

// All sounds are loaded before any channel is touched, so a missing file throws with the old
// channels still in place. SoundPool is not prepared here, because SND_PlayOnFreeChannel allocates
// its channels on request.
void SND_Init() {
    for (const TableEntry& e : kTableSounds) SoundTable[e.id] = SND_Load(e.file, 0);
    // The same file is loaded by two separate calls, one for each ambient entry.
    AmbientSounds[0] = SND_Load(kAmbientFile, 0);
    AmbientSounds[1] = SND_Load(kAmbientFile, 0);
    SndDelayedList.clear();
    SndDynamicList.clear();
    for (auto& r : ManyPiecesSounds) r = ManyPiecesOneSound{};
    // The output has to be open before the channels below are allocated; the test keeps a second
    // SND_Init from opening it again.
    if (!plat::Audio_IsOpen()) plat::Audio_Open();
    for (auto& ch : AmbientChannels) {
        // Releasing the old channel first keeps a repeated SND_Init from losing hold of channels
        // it allocated earlier.
        plat::Channel_Free(ch);
        ch = plat::Channel_Alloc();
    }
    for (auto& ch : MusicChannels) {
        plat::Channel_Free(ch);
        ch = plat::Channel_Alloc();
    }
}

void SND_ResetAll() {
    // The lists hold copies of pool channels, so they are emptied before those channels are freed.
    SND_ClearLists();
    for (auto& ch : SoundPool) {
        plat::Channel_Free(ch);
        ch = plat::kNoChannel;
    }
    for (auto& ch : AmbientChannels) {
        plat::Channel_Free(ch);
        ch = plat::kNoChannel;
    }
    for (auto& ch : MusicChannels) {
        plat::Channel_Free(ch);
        ch = plat::kNoChannel;
    }
    // Sounds are released only after every channel that might be playing them has been freed. The
    // audio output itself stays open.
    for (auto& s : SoundTable) s.reset();
    for (auto& s : MusicTracks) s.reset();
    for (auto& s : AmbientSounds) s.reset();
    for (const NamedEntry& e : kNamedSounds) e.target->reset();
    for (auto& r : ManyPiecesSounds) r = ManyPiecesOneSound{};
    SoundOff = 0;
    // -1 means no slot, since 0 is a valid one.
    SoundPoolLast = -1;
    // Current and old start on different music channels, 0 and 1.
    MusicChCrt = 0;
    MusicChOld = 1;
    MusicTrackCrt = 0;
    MusicVolNew = 0.0f;
    MusicVolOld = 0.0f;
    AmbientA = AmbientLayer{0, 0, kAmbientSilence, 0, 0.0f};
    AmbientB = AmbientLayer{1, 1, kAmbientSilence, 0, 0.0f};
    AmbientLevelEnded = 0;
}
