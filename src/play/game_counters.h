// The counters of the current match (score, lives, money, mana, level,
// resources, spell and goddess state), saved with the match, and the
// operations that change them.
#pragma once
#include <cstdint>

constexpr int kColorResKinds = 7;
constexpr int kExtraLifeEvery = 70000;

extern std::int32_t Score;
extern std::int32_t Lives;
extern std::int32_t LevelFirst;
// The level, clock and win phase are the board's own values: play changes
// them there and the saved match reads and restores them through these names.
extern std::int32_t& LevelCrt;
extern std::int32_t PlayedTime;  // ms of level play
extern std::int32_t LevelCrtIsRunning;
extern std::int32_t InBuildMenu;
extern std::int32_t RelaxedMode;
extern std::int32_t HammerPoints;
extern std::int32_t CastleCrt;
extern std::int32_t CastleElemCount;
extern std::int32_t Mana;
extern std::int32_t ManaLevel;
extern std::int32_t Money;
extern std::int32_t ColorResLevel;
extern std::int32_t ColorResSum;
extern std::int32_t Brc;
extern std::int32_t ColorResPots[kColorResKinds];
extern std::int32_t ColorResGained[kColorResKinds];
extern std::int64_t& TimeLeft;
extern std::int32_t TimeBought;
extern std::int32_t AlarmTriggered;
extern std::int32_t& LevelWinPhase;
extern std::int32_t ScoreStartOfLevel;
extern std::int32_t MoneyStartOfLevel;
extern std::int32_t ManaStartOfLevel;
extern std::int32_t WaterStartOfLevel;
extern std::int32_t PesticideStartOfLevel;
extern std::int32_t SpellsRuning;
extern std::int32_t SpellsSticked;
extern std::int32_t SpellsAllowGame;
extern std::int32_t WinStates;  // 1: last level won, 2: all castles completed
extern std::int32_t GambleResultAcc;
extern std::int32_t WaterCharges;
extern std::int32_t PesticideCharges;
extern std::int32_t IshtarPlantGiven;
extern std::int32_t IshtarFirstBonus;
extern std::int32_t IshtarFirstTimeTriggered;
extern std::int32_t ishtarVeryfirsttimetriggered;

// Mana caps by mana level.
constexpr std::int32_t kManaCapByLevel[3] = {80, 110, 160};
// Mana gains count only from this level on.
constexpr std::int32_t kManaFirstLevel = 6;

// What the counters tell the features around them, set at start-up. A slot
// left null is skipped.
struct GameCounterHooks {
    void (*TutOnManaAdd)(int amount, int full) = nullptr;
};
extern GameCounterHooks CounterHooks;

void PlayedTime_Tick();
// The score, money, mana, water and pesticide a level started with: taken at
// a level's first start, put back when it is tried again.
void Counters_TakeLevelStart();
void Counters_RestoreLevelStart();
// Adds points; one extra life when the score passes a multiple of 70000.
void Score_Add(int points);
void Score_AddMultiplied(int points);
// Adds mana from level 6 on, stopping one below the mana level's cap.
void Mana_Add(int amount);
void ManaLevel_Raise();
// The debug key's mana level step: + 1, wrapping from 3 to 0.
void ManaLevel_Next();
void Money_Add(int amount);
int ColorRes_Total();
