// The match counters and the rules for adding score, mana and money.
#include "play/game_counters.h"

#include "board/board.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "fx/fx_effects.h"
#include "play/panel.h"
#include "play/score_mult.h"

// Keeps the match counters as plain globals and changes them through small functions that hold the
// rules: extra lives, the mana cap, wrapping sums. Three of the names are references into
// GameBoard, so writing them changes the board itself. A snapshot of five counters is taken at a
// level's start and put back for a retry, so the restore needs an earlier take.
GameCounterHooks CounterHooks;

std::int32_t Score = 0;
std::int32_t Lives = 3;
std::int32_t LevelFirst = 1;
// constinit binds the reference at compile time, so start-up code in another file can't meet it
// unbound.
constinit std::int32_t& LevelCrt = GameBoard.LevelCrt;
std::int32_t PlayedTime = 0;
std::int32_t LevelCrtIsRunning = 0;
std::int32_t InBuildMenu = 0;
std::int32_t RelaxedMode = 0;
std::int32_t HammerPoints = 0;
std::int32_t CastleCrt = -1;
std::int32_t CastleElemCount = 0;
std::int32_t Mana = 0;
std::int32_t ManaLevel = 0;
std::int32_t Money = 0;
std::int32_t ColorResLevel = 0;
std::int32_t ColorResSum = 0;
std::int32_t Brc = 0;
std::int32_t ColorResPots[kColorResKinds] = {};
std::int32_t ColorResGained[kColorResKinds] = {};
constinit std::int64_t& TimeLeft = GameBoard.TimeLeft;
std::int32_t TimeBought = 0;
std::int32_t AlarmTriggered = 0;
constinit std::int32_t& LevelWinPhase = GameBoard.LevelWinPhase;
std::int32_t ScoreStartOfLevel = 0;
std::int32_t MoneyStartOfLevel = 0;
std::int32_t ManaStartOfLevel = 0;
std::int32_t WaterStartOfLevel = 0;
std::int32_t PesticideStartOfLevel = 0;
std::int32_t SpellsRuning = 0;
std::int32_t SpellsSticked = 0;
std::int32_t SpellsAllowGame = 0;
std::int32_t WinStates = 0;
std::int32_t GambleResultAcc = 0;
std::int32_t WaterCharges = 0;
std::int32_t PesticideCharges = 0;
std::int32_t IshtarPlantGiven = 0;
std::int32_t IshtarFirstBonus = 0;
std::int32_t IshtarFirstTimeTriggered = 0;
std::int32_t ishtarVeryfirsttimetriggered = 0;

void PlayedTime_Tick() { PlayedTime += static_cast<std::int32_t>(FrameMs); }

void Counters_TakeLevelStart() {
    ScoreStartOfLevel = Score;
    MoneyStartOfLevel = Money;
    ManaStartOfLevel = Mana;
    WaterStartOfLevel = WaterCharges;
    PesticideStartOfLevel = PesticideCharges;
}

// Lives is not part of the snapshot and keeps its current value.
void Counters_RestoreLevelStart() {
    Score = ScoreStartOfLevel;
    Money = MoneyStartOfLevel;
    Mana = ManaStartOfLevel;
    WaterCharges = WaterStartOfLevel;
    PesticideCharges = PesticideStartOfLevel;
}

void Score_Add(int points) {
    // Whole divisions compare the bands before and after: 69990 plus 20 goes from band 0 to 1 and
    // gives a life. One call gives one life at most, even across two multiples.
    const std::int32_t before = Score / kExtraLifeEvery;
    // Wrap like the 32-bit counter it is instead of overflowing.
    Score = static_cast<std::int32_t>(static_cast<std::uint32_t>(Score) + static_cast<std::uint32_t>(points));
    if (Score / kExtraLifeEvery > before) Lives += 1;
}

void Score_AddMultiplied(int points) {
    Score_Add(ScoreMult_Apply(points));
}

void Mana_Add(int amount) {
    if (LevelCrt < kManaFirstLevel) return;
    // ManaLevel_Next can set level 3, but the cap table ends at 2.
    const int level = ManaLevel < 0 ? 0 : ManaLevel > 2 ? 2 : ManaLevel;
    const std::int32_t cap = kManaCapByLevel[level];
    // Summed in 64 bits so a large amount can't overflow before the clamp.
    const std::int64_t sum = static_cast<std::int64_t>(Mana) + amount;
    int full = 0;
    if (sum < 0) {
        Mana = 0;
    } else if (sum >= cap) {
        // At level 0 the cap is 80, so 75 plus 10 stores 79. Adding 1 to that reaches 80 and
        // counts as full again.
        Mana = cap - 1;
        SND_PlayObjAtX(SndManaFull, FxVolume[PlayerCrt], 1.0f, static_cast<float>(MouseX), static_cast<float>(MouseY));
        if (GameState == kStatePlay) {
            // A spark spiral at the side panel's mana orb, and the orb pulses.
            Gfx_SparkSpiral(724, 104, 6);
            Panel_StartManaPulse(6);
        }
        full = 1;
    } else {
        Mana = static_cast<std::int32_t>(sum);
    }
    // The hook gets the amount asked for, not what was left after clamping.
    if (CounterHooks.TutOnManaAdd) CounterHooks.TutOnManaAdd(amount, full);
}

void ManaLevel_Raise() {
    if (ManaLevel < 2) ManaLevel += 1;
}

void ManaLevel_Next() { ManaLevel = ManaLevel >= 3 ? 0 : ManaLevel + 1; }

void Money_Add(int amount) {
    Money = static_cast<std::int32_t>(static_cast<std::uint32_t>(Money) + static_cast<std::uint32_t>(amount));
}

int ColorRes_Total() {
    int total = 0;
    for (std::int32_t v : ColorResPots) total += v;
    return total;
}
