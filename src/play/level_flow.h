// One level from its start to its end: starting or retrying it, the easier
// clock and chances after failures, the level clock with its ticks and alarm,
// the two win phases, the loss on time-out, the end bonuses, the player's
// level records and the choice of the next level. The board itself (cells,
// pieces, TimeLeft, TimeCredit, LevelWinPhase, LevelCrt) lives in GameBoard;
// the saved match reads and restores those same values.
#pragma once
#include <array>
#include <cstdint>

constexpr int kLevelsTotal = 150;

extern int LevelRestart;        // 0 new attempt, 1 retry, 2 resume
extern int LevelResult;         // 1 won, 2 lost
extern std::int64_t TimeAlarm;  // time left at which the alarm opens (us)
extern int AlarmTriggered;
extern std::int64_t AlarmTradeTime;
extern int TimeBought;
extern int RelaxedMode;
extern float ClockFactor;
extern int TilesLeft;
extern int EndedLevel;
extern float BoardFade;
extern int LevelStartMs;        // millisecond clock when the level started
extern int PlayBgFrames;        // frames left before the scene is grabbed
extern int GamblePending;
extern int EndScreenTimerIntro, EndScreenTimerLost, EndScreenDialogTimer, EndScreenSparkTimer, EndScreenTextTimer;

// The per-player level records kept in config.bin, indexed by level 1..150.
struct PlayerLevelRecords {
    std::array<int, kLevelsTotal + 1> LevelFails{};
    std::array<int, kLevelsTotal + 1> LevelStatus{};  // 0 never reached, -1 reached, 1 won
    std::array<int, kLevelsTotal + 1> LevelStarts{};
    std::array<int, kLevelsTotal + 1> LevelStartCount{};  // the level's own start count
    std::array<int, kLevelsTotal + 1> LevelBestTime{};    // ms, 0 none
    std::array<std::int64_t, kLevelsTotal + 1> LevelTotalTime{};
    int PlayerLastLevel = 1;
};

void Level_StartAt(int n);
void Level_Play(int restart);
// Loads level LevelCrt onto the board (the designer makes it when no file holds it).
void Level_LoadCurrent();
void Level_OnStart();
// The level flow's share of a level load, between the file's header and its
// cells (the board's own Level_Init lays out and clears the board first).
void Level_InitFlow();
void Level_CheckEnd();
void Level_OnWin();
void Level_OnLost();
void Level_OnGameLost();
void Match_OnGameOver();
int TimeBonus_ForTimeLeft(std::int64_t us);
void Level_OnEnd();
void Level_Next();
void Level_OnResume();
void Level_ResetWinState();
void Level_RestoreStartCounters();
void LevelFlow_Init();

// The clock factor after this many failures of the level.
float ClockFactor_ForFails(int fails);
// A golden or shield chance after this many failures.
int FailAdjustedPercent(int percent, int fails);
// The alarm time of a level with this allowance.
std::int64_t TimeAlarm_For(std::int64_t total);
// The level-won dialog's time count: one step of the thirty, never 0 while
// time is left, so the count always reaches 0.
std::int64_t WinLevel_TimeCountStep(std::int64_t earned);
// The clock mark (20..1 s) crossings between two clock readings, as a bit per mark index.
int ClockTicks_Crossed(std::int64_t before, std::int64_t now);
