// The gamble box sold in the shop: a pool of one hundred outcomes filled by
// fixed weights, the roll, what it pays at once and what waits for the next
// level start, and the outcome's text and icon in the shop information box.
#pragma once
#include <array>

#include "platform/image.h"

constexpr int kGambleOutcomes = 7;
constexpr int kGamblePoolSize = 100;

enum GambleOutcome : int {
    kGambleLife = 0,
    kGambleMoney = 1,
    kGambleMoreMoney = 2,
    kGambleHammer = 3,
    kGambleMana = 4,
    kGambleTime = 5,
    kGambleNothing = 6,
};

// Pending bits of GambleResultAcc (saved with the match).
enum GamblePendingBit : int { kGamblePendingHammer = 0x08, kGamblePendingMana = 0x10, kGamblePendingTime = 0x20 };

constexpr int kGambleMoneySmall = 500;
constexpr int kGambleMoneyLarge = 1000;
constexpr int kGambleHammerPoints = 260;
constexpr long long kGambleTimeUs = 60'000'000;

extern std::array<int, kGambleOutcomes> GambleWeights;
extern std::array<int, kGamblePoolSize> GamblePoolFull;
extern std::array<int, kGamblePoolSize> GamblePool;
extern int GambleResult;
extern plat::ImageRef GambleImgMana, GambleImgTime;

// Start-up, with the dialog images: the icons, the weights and both pools.
void Gamble_Init();
// The shop information box's set-up: rolls from the game's generator.
void Gamble_Roll();
// The same roll with the pool index given (0..99); returns the outcome.
int Gamble_RollAt(int index);
// The shop information box's drawing: text and icon at MsgBoxX, MsgBoxY.
void Gamble_DrawResult();
// At the first update of every level: pays what is pending, then resets the pool.
void Gamble_ApplyPending();
void Gamble_ResetPool();
// Turns every entry of the outcome into nothing.
void Gamble_RemoveOutcome(int outcome);
// After a match is loaded: the pool no longer holds what is pending.
void Gamble_PoolFromPending();
// The pending bit of an outcome, 0 for those paid at once.
int Gamble_PendingBit(int outcome);
