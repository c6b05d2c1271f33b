// Starting a level: the game start, the load with the easier chances after
// failures, the enter handler of level play and the flow's share of the
// level's initialisation.
#include "play/level_flow.h"

#include <algorithm>
#include <stdexcept>

#include "board/board.h"
#include "board/level.h"
#include "board/level_design.h"
#include "board/level_file.h"
#include "board/specials.h"
#include "core/ambient.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/music.h"
#include "core/sound.h"
#include "fx/fx_gobj.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_particles.h"
#include "fx/fx_pool.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_flow_links.h"
#include "play/panel.h"
#include "play/reveal_play.h"
#include "play/score_mult.h"
#include "play/spells_play.h"

// Starts levels and prepares their state. Level_StartAt chooses the number, sets up a new match if
// none is saved, saves it and goes on to Level_Play, which switches the game state and loads the
// board. Level_InitFlow clears the previous level's leftovers, and Level_OnStart books the start
// in the player's records. LevelRestart carries the caller's choice from Level_Play to
// Level_InitFlow.
int LevelRestart = 0;
int LevelResult = 0;
std::int64_t TimeAlarm = 0;
std::int64_t AlarmTradeTime = 120000000;
float ClockFactor = 1.0f;
// AlarmTriggered, TimeBought and RelaxedMode are saved with the match and live with its counters.
int TilesLeft = 0;
int EndedLevel = 0;
float BoardFade = 1.0f;
int LevelStartMs = 0;
int PlayBgFrames = 2;
int GamblePending = 0;
int EndScreenTimerIntro = 0, EndScreenTimerLost = 0, EndScreenDialogTimer = 0, EndScreenSparkTimer = 0,
    EndScreenTextTimer = 0;

namespace {

// The clamp keeps the index within the levels' range when it is used on the per-level record
// arrays.
int CurrentLevelIndex() { return std::clamp(GameBoard.LevelCrt, 1, kLevelsTotal); }

}  // namespace

// The shipped levels are the designer's output; when the embedded copy is
// missing (a build without embedded assets) the designer makes the same level.
void Level_LoadCurrent() {
    std::string error;
    if (Level_LoadByNumber(GameBoard, &error)) return;
    int n = GameBoard.LevelCrt;
    // Checked before designing, so a number out of range throws instead of reaching
    // LevelDesign_Make.
    if (n < 1 || n > kLevelsTotal) throw std::runtime_error("Level_Play: no level " + std::to_string(n));
    Log("Level_Play: level " + std::to_string(n) + " designed in memory");
    std::vector<std::uint8_t> bytes = LevelFile_Write(LevelDesign_Make(n));
    if (!Level_LoadFromBytes(GameBoard, plat::Bytes{bytes.data(), bytes.size()}, Level_FileName(n), &error))
        throw std::runtime_error("Level_Play: " + error);
}

float ClockFactor_ForFails(int fails) {
    if (fails <= 0) return 1.0f;
    if (fails == 1) return 0.98f;
    // Two fails give 0.94 and five give 0.85; from nine on, where the formula falls to 0.73, the
    // floor of 0.75 holds.
    return std::max(0.75f, std::min(0.98f, 1.0f - 0.03f * static_cast<float>(fails)));
}

int FailAdjustedPercent(int percent, int fails) {
    // A level without such pieces stays without them, since the minimum of 1 below would otherwise
    // bring them in. 25 percent after one fail is 21.25, cut to 21; after seven it is 1.
    if (percent <= 0) return percent;
    float p = static_cast<float>(percent);
    return static_cast<int>(std::max(1.0f, p - p * 0.15f * static_cast<float>(fails)));
}

// A 50 s level gets its alarm at 25 s, a 90 s level at 60 s.
std::int64_t TimeAlarm_For(std::int64_t total) { return total < 60010000 ? total / 2 : 60000000; }

// Multiplying first lets part seconds count: 1,250,000 microseconds give 25 points, not 20.
int TimeBonus_ForTimeLeft(std::int64_t us) { return static_cast<int>(us * 20 / 1000000); }

// 600 counts in steps of 20; below 30 the division gives 0, and the minimum of 1 keeps the count
// moving.
std::int64_t WinLevel_TimeCountStep(std::int64_t earned) { return std::max<std::int64_t>(1, earned / 30); }

void LevelFlow_Init() {}

void Level_StartAt(int n) {
    GameBoard.LevelCrt = n;
    Flow_Records().PlayerLastLevel = n;
    MusicChangePending = 1;
    if (!Flow_Ask(LevelReport.Match_FileExists)) {
        if (LevelReport.Match_NewGame) {
            LevelReport.Match_NewGame();
        } else {
            Score = 0;
            Lives = 3;
            WinStates = 0;
        }
    }
    // Saved after the new-match setup, so the file holds the fresh counters.
    Flow_MatchSave(n, 0);
    Level_Play(0);
}

void Level_Play(int restart) {
    LevelRestart = restart;
    Music_Next();
    SetGameState(kStatePlay);
    // A nonzero stand-by count until Level_InitFlow and Level_OnStart set it from the table's
    // size.
    TilesLeft = 1000;
    Level_LoadCurrent();
    LevelParams& lv = GameBoard.level;
    // Applied after the load, because the level's own percentages have to be in place before they
    // are reduced.
    lv.GoldenPercent = FailAdjustedPercent(lv.GoldenPercent, GameBoard.LevelFailCount);
    lv.ShieldPercent = FailAdjustedPercent(lv.ShieldPercent, GameBoard.LevelFailCount);
}

void Level_OnStart() {
    PlayerLevelRecords& rec = Flow_Records();
    int n = CurrentLevelIndex();
    GameBoard.LevelFailCount = rec.LevelFails[static_cast<std::size_t>(n)];
    ClockFactor = ClockFactor_ForFails(GameBoard.LevelFailCount);
    TilesLeft = GameBoard.TableDX * GameBoard.TableDY;
    MusicChangePending = 0;
    rec.LevelStartCount[static_cast<std::size_t>(n)] += 1;
    rec.LevelStarts[static_cast<std::size_t>(n)] += 1;
    rec.LevelStatus[static_cast<std::size_t>(n)] = -1;
    rec.PlayerLastLevel = GameBoard.LevelCrt;
    LevelStartMs = plat::Millisecs();
    BoardFade = 1.0f;
    Ambient_Start();
    Flow_RecordsChanged();
}

void Level_InitFlow() {
    Input_Reset();
    Hammer3Queue.Clear();
    GameBoard.TimeCredit = 0;
    TimeBought = 0;
    Hammer_Reset(GameBoard.LevelCrt);
    Panel_Reset();
    Particles_Clear();
    ScoreMult_Reset();
    // Also lifts the pause that the lost-life box and the menu's Restart leave on.
    GamePaused = 0;
    PausedBySuspend = 0;
    GameBoard.TimeLeft = GameBoard.level.TimeTotal;
    // 0 takes the counters as this level's start and 1 puts the earlier ones back; another value
    // leaves them alone.
    if (LevelRestart == 0) Counters_TakeLevelStart();
    else if (LevelRestart == 1) Level_RestoreStartCounters();
    SND_ClearLists();
    Gfx_ClearAll();
    MapEffect_ClearAll();
    Flow_Call(LevelReport.Tut_Reset);
    Reveal_Reset();
    FpsWindowFrames = 0;
    FpsWindowMs = 0;
    TilesLeft = GameBoard.TableDX * GameBoard.TableDY;
    // Uses the level's full time, so it needs the level loaded beforehand.
    TimeAlarm = TimeAlarm_For(GameBoard.level.TimeTotal);
    GObj_RemoveAll();
    Flow_Call(LevelReport.Castle_ShowCurrent);
    Frozen_ResetTimer(GameBoard);
    GameSpells_StopAll();
    Flow_Call(LevelReport.ColorRes_ResetLevel);
    Level_ResetWinState();
    GamblePending = 1;
    PlayBgFrames = 2;
}

void Level_ResetWinState() {
    GameBoard.LevelWinPhase = 0;
    AlarmTriggered = 0;
    AlarmTradeTime = 120000000;
}

void Level_RestoreStartCounters() {
    Counters_RestoreLevelStart();
    Flow_Call(LevelReport.ColorRes_UndoLevelGains);
}

void Level_OnResume() {
    MusicCrossFadeRandom();
    // A resumed level gets 0 here, where Level_OnStart sets 1.
    BoardFade = 0.0f;
    EndScreenTimerIntro = EndScreenTimerLost = 0;
    AmbientLevelEnded = 0;
    // Drops keys pressed before the resume, so they do not act on the level.
    plat::FlushKeys();
}
