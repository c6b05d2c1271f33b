// Playing effects: the pool of 128 channels scanned for a free slot on every
// request, and the table, positional and named ways in.
#include "core/player_volumes.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/sound_hooks.h"

int SoundPoolLast = -1;
plat::Channel SoundPool[kSoundPoolSize] = {};

namespace {

bool EffectsMuted() { return FxVolume[PlayerCrt] == 0.0f || SoundOff == 1; }

}  // namespace

float SND_PanFromX(float x) { return 2.0f * x / static_cast<float>(ScreenW) - 1.0f; }

int SND_PlayOnFreeChannel(const plat::Sound& snd, float vol, float rate, float pan, float depth) {
    SoundPoolLast = -1;
    for (int slot = 0; slot < kSoundPoolSize; ++slot) {
        plat::Channel& ch = SoundPool[slot];
        if (ch != plat::kNoChannel && !plat::Channel_Playing(ch)) {
            plat::Channel_Free(ch);
            ch = plat::kNoChannel;
        }
        if (ch != plat::kNoChannel) continue;
        ch = plat::Channel_Alloc();
        if (ch == plat::kNoChannel || !plat::Channel_Cue(ch, snd)) {
            plat::Channel_Free(ch);
            ch = plat::kNoChannel;
            return -1;
        }
        plat::Channel_SetRate(ch, rate);
        plat::Channel_SetPan(ch, pan);
        plat::Channel_SetVolume(ch, vol);
        plat::Channel_SetDepth(ch, depth);
        plat::Channel_Resume(ch);
        SoundPoolLast = slot;
        return slot;
    }
    // Every slot plays: silence them all and drop this request.
    for (plat::Channel& ch : SoundPool) {
        plat::Channel_Free(ch);
        ch = plat::kNoChannel;
    }
    return -1;
}

int SND_Play(int id, float pan, float vol, float rate, float depth) {
    // SoundPoolLast always tells about this request, even a muted one, so
    // callers never pick up the channel of an earlier sound.
    SoundPoolLast = -1;
    if (EffectsMuted() || id < 0 || id >= kSoundTableSize || !SoundTable[id]) return -1;
    return SND_PlayOnFreeChannel(SoundTable[id], vol, rate, pan, depth);
}

int SND_PlayAtX(int id, float vol, float rate, float x, float, int screen) {
    if (screen == 0) x -= static_cast<float>(Sound_BoardScrollX());
    return SND_Play(id, SND_PanFromX(x), vol, rate, 0.0f);
}

int SND_PlayObjAtX(const plat::Sound& snd, float vol, float rate, float x, float) {
    SoundPoolLast = -1;
    if (EffectsMuted() || !snd) return -1;
    return SND_PlayOnFreeChannel(snd, vol, rate, SND_PanFromX(x), 1.0f);
}
