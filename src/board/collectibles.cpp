// Collectibles (coins, mana bottles, pesticide and water): they may appear in
// a cell a match of three has emptied, turn back into a gem after ten seconds
// of standing still, and pay their reward when the player clicks them.
#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board/specials_emit.h"
#include "platform/random.h"

namespace {

bool IsCollectible(int kind) { return kind >= kKindManaBottle && kind <= kKindWater; }

bool Still(const Piece* p) { return p != nullptr && p->falling == 0 && p->swap_state == 0; }

int Charges(const Board& b, int kind) { return b.asks.charges ? b.asks.charges(kind) : 0; }

// Whether a draw of 1..range lands below the chance.
bool Draw(Board& b, int range, int chance) { return b.rng->Int(1, range) < chance; }

constexpr int kMaxGemDraws = 5001;

// The collectible's cell gets a random gem that forms no match (or the last of
// the draws, whatever it forms); the collectible goes.
void TurnIntoGem(Board& b, Piece* coin) {
    int cx = 0, cy = 0;
    if (specials::CellOfPiece(b, coin, cx, cy) && b.Cell(cx, cy).piece_id == coin) {
        const int px = Board_CellLeft(b, cx), py = Board_CellTop(b, cy);
        for (int draw = 1;; ++draw) {
            Piece* gem = Piece_CreateRandomGem(b, px, py);
            Board_SetCellPiece(b, cx, cy, gem);
            Board_FindMatchAt(b, cx, cy, 0, 0);
            if (b.MatchCount < b.MatchMinLen || draw >= kMaxGemDraws) break;
            Board_DetachPiece(b, gem);
        }
    }
    Board_DetachPiece(b, coin);
}

void ThrownCoins(Board& b, int kind, float x, float y, int count, int layer) {
    for (int i = 0; i < count; ++i) {
        SpecialEffectCall c;
        c.effect = SpecialEffect::ThrownCoin;
        c.kind = kind;
        c.x = x + b.rng->Real(-10.0f, 10.0f);
        c.y = y + b.rng->Real(-16.0f, 16.0f);
        c.layer = layer;
        specials::Emit(b, c);
    }
}

void Scatter(Board& b, SpecialEffect effect, int kind, float x, float y, int count) {
    for (int i = 0; i < count; ++i) {
        SpecialEffectCall c;
        c.effect = effect;
        c.kind = kind;
        c.x = x + b.rng->Real(-10.0f, 10.0f);
        c.y = y + b.rng->Real(-16.0f, 16.0f);
        specials::Emit(b, c);
    }
}

void SparkRingAtMoney(Board& b) {
    SpecialEffectCall c;
    c.effect = SpecialEffect::SparkRing;
    c.x = 459;
    c.y = 13;
    specials::Emit(b, c);
}

}  // namespace

bool Piece_IsIdleCoin(const Piece* p) {
    return Still(p) && (p->color == kKindCoin1 || p->color == kKindCoin2);
}

bool Piece_IsIdleManaBottle(const Piece* p) { return Still(p) && p->color == kKindManaBottle; }

bool Piece_IsIdleWaterOrPesticide(const Piece* p) {
    return Still(p) && (p->color == kKindPesticide || p->color == kKindWater);
}

void Collectibles_OnMatch(Board& b) {
    if (b.MatchCount >= 4) return;  // only a match of three leaves one
    for (int i = 0; i < b.MatchCount; ++i) {
        const Point m = b.MatchList[static_cast<std::size_t>(i)];
        if (Collectibles_Spawn(b, m.x, m.y)) return;
    }
}

bool Collectibles_Spawn(Board& b, int x, int y) {
    const Table_cell& c = b.Cell(x, y);
    if (c.piece_id != nullptr || c.void_ != 0) return false;
    const LevelParams& lv = b.level;
    int kind = 0;
    if (Draw(b, 100, lv.Coin1Proc)) kind = kKindCoin1;
    else if (Draw(b, 100, lv.Coin2Proc)) kind = kKindCoin2;
    else if (Draw(b, 100, lv.ManaBottleGenPeriod)) kind = kKindManaBottle;
    // The more charges the player holds, the rarer new ones get.
    else if (Draw(b, 100 + 20 * Charges(b, kKindPesticide), lv.PesticideProc)) kind = kKindPesticide;
    else if (Draw(b, 100 + 20 * Charges(b, kKindWater), lv.WaterProc)) kind = kKindWater;
    if (kind == 0) return false;
    Piece_CreateCollectible(b, x, y, kind);
    return true;
}

void Collectibles_Expire(Board& b, float frameMs) {
    for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
        Piece* p = b.Pieces.At(i);
        if (!p->alive || !IsCollectible(p->color) || !Still(p) || p->under_proxy != 0) continue;
        p->coin_timer -= static_cast<int>(frameMs);
        if (p->coin_timer < 0) TurnIntoGem(b, p);
    }
}

void Collectible_Take(Board& b, Piece* p, int x, int y, int fpsInst) {
    if (p == nullptr || !p->alive) return;
    const int kind = p->color;
    bool idle = false;
    if (kind == kKindCoin1 || kind == kKindCoin2) idle = Piece_IsIdleCoin(p);
    else if (kind == kKindManaBottle) idle = Piece_IsIdleManaBottle(p);
    else if (kind == kKindPesticide || kind == kKindWater) idle = Piece_IsIdleWaterOrPesticide(p);
    if (!idle) return;

    // Board pixels: coins, sparks and puffs take the scroll off as they move.
    const float cx = static_cast<float>(p->x + b.CellHalfDX), cy = static_cast<float>(p->y + b.CellHalfDX);
    const int layer = b.rng->Int(1, 100) > 50 ? -5 : -10;
    switch (kind) {
        case kKindCoin1:
        case kKindCoin2: {
            const bool large = kind == kKindCoin2;
            if (b.asks.moneyAdd) b.asks.moneyAdd(large ? 15 : 5);
            specials::SoundAtPointer(b, BoardSound::CoinTake, 1.0f, large ? 1.0f : 0.8f);
            SparkRingAtMoney(b);
            ThrownCoins(b, kind, cx, cy, large ? 8 : 5, layer);
            break;
        }
        case kKindManaBottle:
            if (b.asks.manaAdd) b.asks.manaAdd(25);
            // At the cap Mana_Add has played the mana-full sound instead.
            if (!(b.asks.manaFull && b.asks.manaFull())) specials::SoundAtPointer(b, BoardSound::ManaTake, 1.0f, 1.0f);
            Scatter(b, SpecialEffect::SparkToPanel, 0, cx, cy, static_cast<int>(static_cast<float>(fpsInst) * 0.25f) + 1);
            break;
        default:
            if (b.asks.chargeAdd) b.asks.chargeAdd(kind);
            specials::SoundAtPointer(b, BoardSound::ManaTake, 1.0f, 1.0f);
            Scatter(b, SpecialEffect::KindPuff, kind == kKindPesticide ? 2 : 6, cx, cy, 12);
            break;
    }
    if (Board_IsInside(b, x, y) && b.Cell(x, y).piece_id == p) b.Cell(x, y).piece_id = nullptr;
    Board_DetachPiece(b, p);
}
