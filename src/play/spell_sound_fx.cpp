// What a spell is heard and seen doing: each spell sound is its named sound at
// the pointer's x, each spell effect becomes its effect objects.
#include <algorithm>
#include <cmath>

#include "core/player_volumes.h"
#include "core/sound.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_pool.h"
#include "fx/fx_rules.h"
#include "play/spells.h"

namespace {

// Turns what spells ask for into sounds and effect objects. A sound request is looked up by name
// and played at the pointer; an effect request is switched on its kind, and each kind reads just
// the fields of the call it needs. Nothing is kept here between calls, and a request without a
// matching sound or a usable map image does nothing.
const plat::Sound* SpellSoundOf(SpellSound s) {
    switch (s) {
        case SpellSound::Shuffle: return &SndSpellShuffle;
        case SpellSound::Lightning: return &SndSpellLightning;
        case SpellSound::ChromaFrenzy: return &SndSpellChroma;
        case SpellSound::TimeStop: return &SndSpellTimeStop;
        case SpellSound::Bomb: return &SndSpellBomb;
        case SpellSound::Fireball: return &SndSpellFireball;
        case SpellSound::ChainDestroy: return &SndSpellChain;
    }
    return nullptr;
}

void FireballFlame(const SpellFxCall& c) {
    const plat::ImageRef& map = c.image == 0 ? FxImgMapFireball : FxImgMapFireball2;
    if (!map) return;
    // One step for every 8 of length, and at least one, so that the divisions below never divide
    // by zero. A length of 100 gives 12 steps of about 8.33 each.
    const int steps = std::max(1, static_cast<int>(c.length / 8));
    MapEffect_obj* fx = MapEffect_Create(map, c.r, c.g, c.bl, Fireball_SpawnEmber, Fireball_SpawnSpark,
                                         Fireball_SpawnEmber, MapEffect_NoOp, 1, c.x, c.y, static_cast<int>(c.angle), 0,
                                         0.6f, 0, 2, steps, 1, c.delay, 0, 0);
    // Without an effect object there is nothing to give a direction to.
    if (fx == nullptr) return;
    const float a = c.angle * 3.14159265f / 180.0f;
    fx->Step_X = std::cos(a) * c.length / static_cast<float>(steps);
    // Screen y grows downwards, so the sine is negated: an angle of 90 moves the flame up. All
    // steps together cover the full length.
    fx->Step_Y = -std::sin(a) * c.length / static_cast<float>(steps);
}

}  // namespace

void Spell_PlaySound(SpellBook& book, SpellSound s, float rate) {
    // An unknown sound gives a null pointer and is skipped silently. The volume is that of the
    // current player.
    if (const plat::Sound* snd = SpellSoundOf(s))
        SND_PlayObjAtX(*snd, FxVolume[PlayerCrt], rate, static_cast<float>(book.pointer.x), 300);
}

void Spell_Fx(SpellBook&, const SpellFxCall& c) {
    // Whole pixels for the particle helpers; the map effects take the unrounded position from the
    // call instead.
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    switch (c.fx) {
        case SpellFx::ShuffleRing:
            // The ring index also feeds the value after the spin and 0.2, which runs from 10 for
            // the first ring to 27 for the eighteenth.
            Gfx_CreateParticle(46, FxImgRingFreezeBack, FxImgRingFreezeBack, x, y, c.alpha, c.zoom, c.delay, 32, c.angle,
                               0, 5, c.spin, 0.2f, 10 + c.index, static_cast<float>(c.r), static_cast<float>(c.g),
                               static_cast<float>(c.bl), kGfxLayerBack);
            break;
        case SpellFx::ShuffleSparkle: Gfx_HaloBurst(FxImgSpark16, x, y, c.alpha, 0, 50, 200, kGfxLayerMid); break;
        case SpellFx::LightningHalo: Gfx_HaloBurst(FxImgHalo1, x, y, 1, c.zoom, 10, 500, kGfxLayerMid); break;
        case SpellFx::ChainLinks: Gfx_ChainLinksBreak(x, y); break;
        case SpellFx::CellBurst: Gfx_BurstAtCell(x, y, c.alpha, c.length); break;
        case SpellFx::FireballFlame: FireballFlame(c); break;
        case SpellFx::HourglassMap:
            if (FxImgMapHourglass)
                MapEffect_Create(FxImgMapHourglass, c.r, c.g, c.bl, TimeStop_SpawnRing, TimeStop_SpawnRing,
                                 TimeStop_SpawnRing, MapEffect_NoOp, 1, c.x, c.y, 0, 0, 1, 0, 2, 35, 1, 0, 0, 0);
            break;
        case SpellFx::ChromaSpark: Gfx_ChromaSpark(x, y, c.piece); break;
        // Position and angle describe the start of the bolt; its reach comes from the scale, which
        // Chain Lightning derives from the distance between the two cells.
        case SpellFx::LightningBolt: Gfx_LightningBolt(c.scale, c.angle, x, y); break;
    }
}
