// The gamble box: pool, roll, pending prizes and the outcome's picture.
#include "meta/gamble.h"

#include <algorithm>

#include "board/board.h"
#include "board/piece_images.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/img_load.h"
#include "core/texts.h"
#include "core/text_layout.h"
#include "meta/saved_game.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/spells.h"
#include "ui/msgbox.h"
#include "ui/msgbox_parts.h"

namespace {

// Draws prizes from an array in which each outcome fills as many slots as its weight, so an evenly
// drawn slot gives weighted chances. Gamble_RollAt settles the outcome, pays it and saves the
// match, and Gamble_DrawResult shows it from GambleResult. Lives and money are paid at once, while
// hammer, mana and time become bits in GambleResultAcc and leave the pool. Gamble_ApplyPending
// later hands those out and refills the pool; Gamble_PoolFromPending rebuilds the reduced pool
// from the same bits.
constexpr std::array<int, kGambleOutcomes> kWeights = {10, 15, 5, 10, 10, 15, 35};

// Outcome k repeated weight(k) times, in increasing order; the rest nothing.
constexpr std::array<int, kGamblePoolSize> PoolOf(const std::array<int, kGambleOutcomes>& weights) {
    // With weights 10 and 15 in front, slots 0..9 hold outcome 0 and slots 10..24 outcome 1.
    // Weights that add up to more than the pool size are cut off at its end.
    std::array<int, kGamblePoolSize> pool{};
    std::size_t n = 0;
    for (int outcome = 0; outcome < kGambleOutcomes; ++outcome)
        for (int k = 0; k < weights[static_cast<std::size_t>(outcome)] && n < pool.size(); ++k) pool[n++] = outcome;
    while (n < pool.size()) pool[n++] = kGambleNothing;
    return pool;
}

}  // namespace

// Valid before start-up too, so a new game or a loaded match never sees an empty pool.
std::array<int, kGambleOutcomes> GambleWeights = kWeights;
std::array<int, kGamblePoolSize> GamblePoolFull = PoolOf(kWeights);
// Rolls read this copy and won prizes are struck from it; GamblePoolFull stays whole so that it
// can be refilled.
std::array<int, kGamblePoolSize> GamblePool = PoolOf(kWeights);
int GambleResult = kGambleNothing;
plat::ImageRef GambleImgMana, GambleImgTime;

namespace {
constexpr int kGambleFirstBlock = 20;  // config.bin block of GambleFirst
constexpr int kTextR = 69, kTextG = 54, kTextB = 39;

plat::ImageRef g_life_icon;

void Pay(int outcome) {
    switch (outcome) {
        case kGambleLife: Lives += 1; break;
        case kGambleMoney: Money_Add(kGambleMoneySmall); break;
        case kGambleMoreMoney: Money_Add(kGambleMoneyLarge); break;
        case kGambleHammer:
        case kGambleMana:
        case kGambleTime:
            // Waits for the next level start; until then it cannot be won again.
            Gamble_RemoveOutcome(outcome);
            // The bit records what Gamble_ApplyPending still owes and lets Gamble_PoolFromPending
            // repeat the removal.
            GambleResultAcc |= Gamble_PendingBit(outcome);
            break;
        default: break;
    }
}

// The position is an offset from the message box corner. The image pointer is borrowed, and null
// means that no picture is drawn.
struct Icon {
    plat::Image* img;
    int x, y;
    float scale;
};

Icon IconOf(int outcome) {
    switch (outcome) {
        case kGambleLife: return {g_life_icon.get(), 97, 126, 1.0f};
        case kGambleMoney:
        case kGambleMoreMoney: return {PieceImgs.coin2, 139, 161, 1.0f};
        case kGambleHammer: return {Hammers[2].img.get(), 121, 146, 0.8f};
        case kGambleMana: return {GambleImgMana.get(), 133, 145, 1.0f};
        case kGambleTime: return {GambleImgTime.get(), 138, 142, 1.0f};
        default: return {nullptr, 0, 0, 1.0f};
    }
}

}  // namespace

// Outcomes paid at once give 0, which matches no pending bit.
int Gamble_PendingBit(int outcome) {
    switch (outcome) {
        case kGambleHammer: return kGamblePendingHammer;
        case kGambleMana: return kGamblePendingMana;
        case kGambleTime: return kGamblePendingTime;
        default: return 0;
    }
}

void Gamble_Init() {
    GambleImgMana = Img_Load(".\\images\\gui\\dlgs\\gamble_mana.png", plat::kImgDefault, 0, 0);
    GambleImgTime = Img_Load(".\\images\\gui\\dlgs\\gamble_time.png", plat::kImgDefault, 0, 0);
    g_life_icon = Img_Load(".\\Images\\GUI\\ShopMenu\\01_btn_extralif_hovered.png", plat::kImgDefault, 0, 0);
    GambleWeights = kWeights;
    GamblePoolFull = PoolOf(GambleWeights);
    GamblePool = GamblePoolFull;
    GambleResult = kGambleNothing;
}

// Pending prizes are dropped here without being paid, so they must be applied before this is
// called.
void Gamble_ResetPool() {
    GamblePool = GamblePoolFull;
    GambleResultAcc = 0;
    GambleResult = kGambleNothing;
}

void Gamble_RemoveOutcome(int outcome) {
    // Slots are overwritten and not erased, so the other outcomes keep their chances: ten struck
    // slots become ten more slots of nothing.
    std::replace(GamblePool.begin(), GamblePool.end(), outcome, static_cast<int>(kGambleNothing));
}

void Gamble_PoolFromPending() {
    // Starting from the full pool makes the result depend on GambleResultAcc alone, which must be
    // set beforehand.
    GamblePool = GamblePoolFull;
    for (int outcome : {kGambleHammer, kGambleMana, kGambleTime})
        if (GambleResultAcc & Gamble_PendingBit(outcome)) Gamble_RemoveOutcome(outcome);
    GambleResult = kGambleNothing;
}

int Gamble_RollAt(int index) {
    int outcome;
    std::int32_t& first = GambleFirst[PlayerCrt];
    if (first == 1) {
        // Every player's first gamble wins a life.
        outcome = kGambleLife;
        // Cleared and written to the config at once, so the guaranteed life is given only once.
        // The index plays no part in this roll.
        first = 0;
        CFGBIN_WriteBlock(kGambleFirstBlock);
    } else {
        outcome = GamblePool[static_cast<std::size_t>(std::clamp(index, 0, kGamblePoolSize - 1))];
    }
    GambleResult = outcome;
    Pay(outcome);
    // Saved after Pay, so that the prize or its pending bit is already set when the match is
    // written.
    Match_Save(LevelCrt, 0);
    // Fitted to 280, the width at which Gamble_DrawResult wraps the same text.
    MsgBoxTextFont = Box_FitFont(GambleTexts[outcome], 27, 280, 40);
    return outcome;
}

void Gamble_Roll() { Gamble_RollAt(plat::GameRandom().Int(0, kGamblePoolSize - 1)); }

void Gamble_DrawResult() {
    const int outcome = std::clamp(GambleResult, 0, kGambleOutcomes - 1);
    if (MsgBoxTextFont) plat::SetFont(MsgBoxTextFont);
    plat::SetColor(kTextR, kTextG, kTextB);
    DrawTextWrapped(GambleTexts[outcome], MsgBoxX + 20, MsgBoxY + 96, 280, 0, 1);
    plat::SetColor(255, 255, 255);
    const Icon icon = IconOf(outcome);
    if (!icon.img) return;
    plat::SetScale(icon.scale, icon.scale);
    plat::DrawImage(icon.img, static_cast<float>(MsgBoxX + icon.x), static_cast<float>(MsgBoxY + icon.y), 0);
    // The scale is shared drawing state; left at the hammer's 0.8 it would shrink whatever is
    // drawn next.
    plat::SetScale(1.0f, 1.0f);
}

void Gamble_ApplyPending() {
    // Several prizes can be pending together, so each bit is tested on its own.
    if (GambleResultAcc & kGamblePendingHammer) Hammer_AddPoints(kGambleHammerPoints);
    if (GambleResultAcc & kGamblePendingMana) Mana_Add(ManaCap_For(ManaLevel));
    if (GambleResultAcc & kGamblePendingTime) {
        // Total and remaining time grow by the same amount, so the time already used stays the
        // same.
        GameBoard.level.TimeTotal += kGambleTimeUs;
        GameBoard.TimeLeft += kGambleTimeUs;
    }
    // Comes last because it clears the bits read above; it also makes the three prizes winnable
    // again.
    Gamble_ResetPool();
}
