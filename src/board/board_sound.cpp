// The board's sounds in the game's sound service: each board sound becomes a
// sound of the effect table or a named sound at the player's effect volume.
#include "board/board_sound.h"

#include "core/player_volumes.h"
#include "core/sound.h"

namespace {

constexpr int kSndDing = 0;
constexpr int kSndGlassBreak = 27;
constexpr int kSndRocketLaunch = 6;  // explo3.wav

const plat::Sound* NamedBoardSound(BoardSound s) {
    switch (s) {
        case BoardSound::ClickGem: return &SndClickGem;
        case BoardSound::GemMove: return &SndGemMove;
        case BoardSound::Boulder: return &SndBoulder;
        case BoardSound::WoodboxBreak: return &SndWoodboxBreak;
        case BoardSound::CoinAppear1: return &SndCoinAppear1;
        case BoardSound::CoinAppear2: return &SndCoinAppear2;
        case BoardSound::ManaAppear: return &SndManaAppear;
        case BoardSound::CoinTake: return &SndCoinTake;
        case BoardSound::ManaTake: return &SndManaTake;
        default: return nullptr;
    }
}

}  // namespace

void Board_PlaySound(const BoardSoundCall& c) {
    const float vol = c.volume * FxVolume[PlayerCrt];
    switch (c.sound) {
        case BoardSound::Ding: SND_AddDelayed(kSndDing, c.rate, vol, c.delayMs, 0.0f, c.x, c.y); return;
        case BoardSound::GlassBreak: SND_PlayAtX(kSndGlassBreak, vol, c.rate, c.x, c.y, 1); return;
        case BoardSound::RocketLaunch: SND_PlayAtX(kSndRocketLaunch, vol, c.rate, c.x, c.y, 1); return;
        case BoardSound::SharedRecord:
            // Record 19 plays effect 11; the others play the effect of their own number.
            SND_PlayAtX(c.record == 19 ? 11 : c.record, vol, c.rate, c.x, c.y, 1);
            return;
        default: break;
    }
    if (const plat::Sound* named = NamedBoardSound(c.sound)) SND_PlayObjAtX(*named, vol, c.rate, c.x, c.y);
}
