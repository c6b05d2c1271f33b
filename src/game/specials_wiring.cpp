// The special pieces in real play: their effects turned into the pooled effects, particles and map effects,
// their rewards into the match counters.
#include "specials_wiring.h"

#include "board/board.h"
#include "board/piece_images.h"
#include "board/specials.h"
#include "core/frame_timer.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_rules.h"
#include "play/game_counters.h"

namespace {

// The piece images live for the whole run; effects get a reference that owns nothing.
plat::ImageRef Unowned(plat::Image* img) { return plat::ImageRef(plat::ImageRef(), img); }

// Does nothing while FxImgMapBdp is not loaded. The same puff callback fills all three callback
// slots before the no-op one.
void BottomLineMap(float x, float y) {
    if (!FxImgMapBdp) return;
    MapEffect_Create(FxImgMapBdp, 245, 254, 255, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff,
                     MapEffect_NoOp, 1, x, y, 0, 0, 1.5f, 0.5f, 2, 35, 1, 0, 0, 0);
}

// Only the call with index 0 sets the rocket's colour. Later sparks read whatever GfxKindR,
// GfxKindG and GfxKindB hold by then, so index 0 has to come first, with no other kind colour set
// in between.
void RocketSpark(const SpecialEffectCall& c) {
    if (c.index == 0) Gfx_SetKindColour(kKindRocket);
    Gfx_CreateParticle(49, FxImgRingHammer, nullptr, static_cast<int>(c.x), static_cast<int>(c.y), 1.0f, c.zoom,
                       c.delay, 32, c.angle, 0.0f, 5.0f, c.spin, 1.0f, c.rate, static_cast<float>(GfxKindR),
                       static_cast<float>(GfxKindG), static_cast<float>(GfxKindB), kGfxLayerBack);
}

}  // namespace

// Cell positions are cut to whole pixels, so 12.7 becomes 12, but the bottom line map and the
// thrown coin take the float position. The switch has no default: an effect without a case shows
// nothing. Fields such as density and spread are handed on in a different role by each effect.
void Specials_ShowEffect(const SpecialEffectCall& c) {
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    switch (c.effect) {
        case SpecialEffect::ShardBurst: Gfx_BurstAtCell(x, y, c.density, c.spread); break;
        case SpecialEffect::RocketSpark: RocketSpark(c); break;
        case SpecialEffect::BottomPuff: Gfx_BottomPiecePuff(x, y, c.delay); break;
        case SpecialEffect::BottomLineMap: BottomLineMap(c.x, c.y); break;
        case SpecialEffect::SparkRing: Gfx_SparkRing(x, y); break;
        case SpecialEffect::ThrownCoin:
            // Any kind other than kKindCoin2 is shown as the first coin.
            Gfx_ThrownSprite(c.x, c.y, Unowned(c.kind == kKindCoin2 ? PieceImgs.coin2 : PieceImgs.coin1), 32, c.layer);
            break;
        case SpecialEffect::SparkToPanel: Gfx_SparkToPanel(x, y); break;
        case SpecialEffect::KindPuff: Gfx_KindPuffBurst(x, y, c.kind); break;
        case SpecialEffect::PieceShine: Gfx_PieceShine(c.piece); break;
        case SpecialEffect::BlastHalo:
            Gfx_CreateDrifting(FxImgHalo1, 47, x, y, 0, 0, c.delay, c.density, c.zoom, kGfxLayerFront, 1);
            break;
        case SpecialEffect::BombShard:
            Gfx_BombShard(x, y, static_cast<int>(c.spread), c.density, c.spin, c.zoom);
            break;
    }
}

namespace {

// The level is clamped to 0..2 before it indexes the caps, so -1 reads entry 0 and 5 reads entry
// 2. Full means one below the cap: with a cap of 100, that is 99.
bool ManaFull() {
    const int level = ManaLevel < 0 ? 0 : ManaLevel > 2 ? 2 : ManaLevel;
    return Mana == kManaCapByLevel[level] - 1;
}

// Returns a reference so that chargeAdd can raise the counter in place while charges reads it.
// Every kind but kKindPesticide falls to the water counter.
std::int32_t& ChargesOf(int kind) { return kind == kKindPesticide ? PesticideCharges : WaterCharges; }

}  // namespace

void Specials_Wire() {
    Board& b = GameBoard;
    BoardAsks& ev = b.asks;
    ev.specialEffect = Specials_ShowEffect;
    ev.manaAdd = [](int amount) {
        // Mana_Add reads the counters' level, which the board only copies there when saving.
        LevelCrt = GameBoard.LevelCrt;
        Mana_Add(amount);
    };
    ev.manaFull = ManaFull;
    ev.charges = [](int kind) { return static_cast<int>(ChargesOf(kind)); };
    ev.chargeAdd = [](int kind) { ChargesOf(kind) += 1; };
    // Tile layers pay money through the same hook.
    if (!ev.moneyAdd) ev.moneyAdd = Money_Add;
}
