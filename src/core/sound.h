// Sound effects: the loader for embedded sounds, the 28-entry table of
// effects by id, the named effects, the pool of 128 channels scanned for a
// free slot on every request, delayed effects and the slowing time-out sound.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

constexpr int kSoundTableSize = 28;
constexpr int kSoundPoolSize = 128;
constexpr int kSoundGameOver = 17;  // the one dynamic sound

extern int SoundOff;  // 1: no channel could be started; every sound call does nothing
extern int SoundPoolLast;
extern plat::Sound SoundTable[kSoundTableSize];
extern plat::Channel SoundPool[kSoundPoolSize];

extern plat::Sound SndVoiceOver, SndShopMoney, SndWaterPest, SndIshtarHappy, SndIshtarAngry, SndCountCollected,
    SndCoinAppear1, SndCoinAppear2, SndCoinTake, SndWoodboxBreak, SndChestClose, SndBagClose, SndSpellTimeStop,
    SndSpellFireball, SndSpellLightning, SndSpellShuffle, SndSpellChroma, SndSpellChain, SndSpellBoulders,
    SndSpellBomb, SndManaTake, SndManaAppear, SndManaFull, SndHammer1, SndHammer2, SndGemMove, SndClickGem,
    SndFourGem, SndBoulder, SndGetHammer, SndClick;

// One sound for many pieces removed at once (the board fills and plays them).
struct ManyPiecesOneSound {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    float rate = 1.0f;
    float Vol = 0.0f;
    std::int32_t start = 0;
};
extern ManyPiecesOneSound ManyPiecesSounds[kSoundTableSize];

struct Snd_Delayed {
    std::int32_t snd = 0;
    float rate = 1.0f;
    float pan = 0.0f;
    float vol = 1.0f;
    std::int32_t delay_play = 0;  // ms still to wait; 0 once started
    float depth = -1.0f;
    float depth_step = 0.0f;      // per millisecond
    plat::Channel channel = plat::kNoChannel;
};
struct Snd_Dynamic {
    std::int32_t snd = 0;
    plat::Channel channel = plat::kNoChannel;
    float rate = 1.0f;
    float pan = 0.0f;
    float vol = 1.0f;
    std::int32_t timer_change = 0;  // ms to the next rate change
};
extern std::vector<Snd_Delayed> SndDelayedList;
extern std::vector<Snd_Dynamic> SndDynamicList;

// Loads ".\sounds\..." from the embedded store; a failure logs and ends the
// program (std::runtime_error "SND_Load:failed loading <path>").
plat::Sound SND_Load(const std::string& name, int flags);
// Start-up: the 31 named effects, each into its global.
void SND_LoadNamedSounds();
// Start-up: the table, the ambient sounds, the lists, the merge records and
// the ambient and music channels (opens the audio output when needed).
void SND_Init();

// pan = 2 x / ScreenW - 1.
float SND_PanFromX(float x);
// Each returns the pool slot started, or -1 (also left in SoundPoolLast).
int SND_Play(int id, float pan, float vol, float rate, float depth);
int SND_PlayAtX(int id, float vol, float rate, float x, float y, int screen);
int SND_PlayObjAtX(const plat::Sound& snd, float vol, float rate, float x, float y);
int SND_PlayOnFreeChannel(const plat::Sound& snd, float vol, float rate, float pan, float depth);

void SND_AddDelayed(int id, float rate, float vol, int delay, float depthStep, float x, float y);
void SND_UpdateDelayed();
void SND_AddDynamic(int id, float pan, float vol, float rate);
void SND_UpdateDynamic();
void SND_ClearLists();

// Start-up, after the first track is loaded: starts it and decides SoundOff.
void SND_StartMusicAtStartup();
// Everything back to the state before start-up (tests).
void SND_ResetAll();
