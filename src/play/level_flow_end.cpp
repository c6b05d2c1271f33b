// The end of a level: the clock with its ticks, alarm and time credit, the
// two win phases, the bonuses of a win, the loss of a life, the game over and
// the records kept when the end-of-level screen opens; then the next level.
#include <algorithm>

#include "board/board.h"
#include "board/pieces.h"
#include "core/ambient.h"
#include "core/config.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/level_counts.h"
#include "core/log.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_end_effects.h"
#include "play/level_boxes.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/spells.h"

namespace {

constexpr int kSndTimeAlarm = 5;   // bub_timealarm.ogg
constexpr int kSndGameOver = 17;   // GameOver.ogg
// Whole seconds, largest first. A mark's index is also its bit number in the result of
// ClockTicks_Crossed, so reordering the list changes what each bit means.
constexpr int kClockMarks[] = {20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

void HourglassTick() {
    // The hourglass shape swept as puffs over the panel's hourglass.
    if (!FxImgMapHourglass) return;
    MapEffect_Create(FxImgMapHourglass, 175, 200, 255, Hourglass_SpawnPuff, Hourglass_SpawnPuff, Hourglass_SpawnPuff,
                     MapEffect_NoOp, 1, 697.0f, 414.0f, 0, 0, 2.0f, 0, 2, 28, 1, 0, 0, 0);
}

// Puts a piece on each bottom-line cell that is not void, then leaves phase 0, which keeps
// Level_CheckEnd from dropping them a second time. A board without such cells goes straight to
// phase 2, as there is nothing to wait for.
void DropBottomLinePieces(Board& b) {
    int placed = 0;
    for (int x = 0; x < b.TableDX; ++x) {
        for (int y = 0; y < b.TableDY; ++y) {
            Table_cell& c = b.Cell(x, y);
            if (c.void_ || !c.bottom_line) continue;
            Piece_CreateBottomLine(b, x, y);
            Gfx_GemExplode(Board_CellLeft(b, x) + b.CellHalfDX - b.TableScrollX,
                           Board_CellTop(b, y) + b.CellHalfDY - b.TableScrollY, kKindBottomLine, 0);
            ++placed;
        }
    }
    b.LevelWinPhase = placed > 0 ? 1 : 2;
}

bool AnyBottomLinePieceLeft(const Board& b) {
    bool any = false;
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->color == kKindBottomLine) any = true;
    });
    return any;
}

// The record arrays have kLevelsTotal + 1 slots with slot 0 unused, so clamping to 1..150 keeps an
// odd level number inside them.
int LevelIndex(int n) { return std::clamp(n, 1, kLevelsTotal); }

}  // namespace

// Both readings are cut to whole seconds first, so a mark fires as the clock leaves the second
// above it: 21.00 s to 20.99 s gives 21 and 20 and sets bit 0. A long frame can cross several
// marks: from 11 to 8 crosses 10, 9 and 8, bits 2, 3 and 4, which makes 28. A clock that stands
// still or gains time sets no bit.
int ClockTicks_Crossed(std::int64_t before, std::int64_t now) {
    std::int64_t before_s = before / 1000000, now_s = now / 1000000;
    int bits = 0;
    for (int i = 0; i < static_cast<int>(std::size(kClockMarks)); ++i) {
        int m = kClockMarks[i];
        if (now_s <= m && before_s > m) bits |= 1 << i;
    }
    return bits;
}

void Level_CheckEnd() {
    if (GamePaused == 1) return;
    Board& b = GameBoard;
    TilesLeft = Board_CountTilesLeft(b);

    // Frame time in microseconds, the unit of TimeLeft. A factor of 0.5 turns 16000 into 8000,
    // while zero or a negative factor leaves the frame time unscaled.
    std::int64_t d = static_cast<std::int64_t>(FrameUs);
    if (ClockFactor > 0) d = static_cast<std::int64_t>(static_cast<double>(d) * ClockFactor);
    std::int64_t before = b.TimeLeft;
    bool time_stopped = Spells_AnyRunning(GameSpells) && TimeStop_IsActive(GameSpells);
    if (RelaxedMode == 0 && !time_stopped) b.TimeLeft -= d;

    if (RelaxedMode == 0) {
        int ticks = ClockTicks_Crossed(before, b.TimeLeft);
        for (int i = 0; ticks != 0; ++i, ticks >>= 1) {
            if ((ticks & 1) == 0) continue;
            Flow_Sound(kSndTimeAlarm, 1.0f);
            HourglassTick();
        }
        // AlarmTriggered is set only when the box is opened, so with no lives in reserve the alarm
        // stays armed rather than counting as shown.
        if (AlarmTriggered == 0 && b.TimeLeft < TimeAlarm && Lives > 0) {
            MsgBox_Alarm_Open();
            AlarmTriggered = 1;
        }
        // The credit is spent once, at the moment the clock falls below zero: -5000 with a credit
        // of 3000000 becomes 2995000 and the level goes on. Exactly zero is not yet a loss.
        if (b.TimeLeft < 0) {
            b.TimeLeft += b.TimeCredit;
            b.TimeCredit = 0;
            if (b.TimeLeft < 0) {
                // The life is taken before Level_OnLost looks at the count: from 1 it drops to 0
                // and the level can be retried, from 0 it drops to -1 and the game is lost.
                Lives -= 1;
                Flow_Sound(kSndGameOver, 1.0f, 0.75f);
                Level_OnLost();
                // Leaving here keeps the win phases below from turning the same frame into a win.
                return;
            }
        }
    }

    // At most one phase step is taken per frame: 0 until the tiles are gone, 1 while bottom-line
    // pieces are alive, 2 for the win itself.
    if (b.LevelWinPhase == 0 && TilesLeft == 0) {
        DropBottomLinePieces(b);
    } else if (b.LevelWinPhase == 1) {
        if (!AnyBottomLinePieceLeft(b)) b.LevelWinPhase = 2;
    } else if (b.LevelWinPhase == 2) {
        Level_OnWin();
    }
}

void Level_OnWin() {
    Board& b = GameBoard;
    if (RelaxedMode == 0) {
        Score_Add(1000);
        if (TimeBought == 0) {
            int bonus = TimeBonus_ForTimeLeft(b.TimeLeft);
            if (bonus > 0) Score_Add(bonus);
        }
    }
    Flow_Call(LevelReport.Plants_UpdateOnLevelWinAll);
    HammerPoints = 0;
    // LevelCrt still names the level just won, since Level_Next runs later from Level_OnEnd, so
    // the save is given the following number: 149 gives 150, and 150 stays 150.
    Flow_MatchSave(b.LevelCrt >= kLevelsTotal ? kLevelsTotal : b.LevelCrt + 1, 0);
    // Must be set before the state changes, because Level_OnEnd, registered for that state,
    // branches on it.
    LevelResult = 1;
    SetGameState(kStateEndOfLevel);
}

void Level_OnLost() {
    if (Lives < 0) {
        Lives = 0;
        Level_OnGameLost();
        return;
    }
    Flow_MatchSave(GameBoard.LevelCrt, 0);
    LevelResult = 2;
    SetGameState(kStateEndOfLevel);
}

void Level_OnGameLost() {
    // The game ends inside this level: it is the one the high-score row names.
    EndedLevel = GameBoard.LevelCrt;
    // The game-lost box's button leads to Match_OnGameOver; without the box the game is over now.
    MsgBox_LoseGame0_Open();
}

void Match_OnGameOver() {
    int score = Score;
    int row = LevelReport.HS_PlaceFor ? LevelReport.HS_PlaceFor(score) : -1;
    if (row < 0) {
        // The lose-game box leads back to the main menu; without it the game goes there now.
        MsgBox_LoseGame_Open();
        return;
    }
    int player = PlayerCrt;
    int first = LevelFirst;
    int seconds = PlayedTime / 1000;
    Flow_Call(LevelReport.HS_Insert, row, player, score, first, EndedLevel, seconds);
    if (LevelReport.HSDlg_Open) LevelReport.HSDlg_Open(row, 1);
    // Without the high-score screen, go where its Back leads after a lost game.
    else MsgBox_LoseGame_Open();
}

void Level_OnEnd() {
    Board& b = GameBoard;
    PlayerLevelRecords& rec = Flow_Records();
    // Taken before Level_Next can move LevelCrt, so the time and the result are booked on the
    // level that was played.
    const std::size_t n = static_cast<std::size_t>(LevelIndex(b.LevelCrt));
    AmbientLevelEnded = 3;
    int elapsed = plat::Millisecs() - LevelStartMs;
    rec.LevelTotalTime[n] += elapsed;
    if (LevelResult == 1) {
        if (rec.LevelBestTime[n] == 0 || elapsed < rec.LevelBestTime[n]) rec.LevelBestTime[n] = elapsed;
        rec.LevelStatus[n] = 1;
        rec.LevelFails[n] = 0;
    } else {
        rec.LevelFails[n] += 1;
        rec.LevelStatus[n] = -1;
    }
    EndedLevel = b.LevelCrt;
    if (LevelResult == 1) {
        Level_Next();
        if (FxImgWinText[0]) Gfx_WinTextEffect();
    } else if (FxImgLoseText[0]) {
        Gfx_LoseTextEffect();
    }
    // The index is worked out again because a win has moved LevelCrt. A level reached for the
    // first time becomes -1 and the player's last level; after a loss the status is already -1 and
    // nothing changes.
    const std::size_t now = static_cast<std::size_t>(LevelIndex(b.LevelCrt));
    if (rec.LevelStatus[now] == 0) {
        rec.LevelStatus[now] = -1;
        rec.PlayerLastLevel = b.LevelCrt;
    }
    EndScreenTimerIntro = 800;
    EndScreenTimerLost = 2000;
    EndScreenDialogTimer = 2000;
    EndScreenSparkTimer = 2000;
    EndScreenTextTimer = LevelResult == 1 ? 21000 : 22000;
    b.SelectionActive = 0;
    b.DragActive = 0;
    LevelEnd_TilesFlyAway(b);
    // Comes last so that the changes made by Level_Next and the newly reached level are stored
    // too.
    Flow_RecordsChanged();
}

void Level_Next() {
    Board& b = GameBoard;
    if (b.LevelCrt >= kLevelsTotal) {
        b.LevelCrt = kLevelsTotal;
        if ((WinStates & 1) == 0) Log("Level_Next: levels ended");
        WinStates |= 1;
    }
    if (WinStates == 3) {
        Log("Level_Next: levels ended after castles ended");
        Flow_Call(LevelReport.MsgBox_AllCompleted);
        return;
    }
    if (WinStates & 1) {
        // With all levels played, the next one is drawn at random from 20 upwards, and drawn again
        // while it equals the current one.
        int next = b.LevelCrt;
        while (next == b.LevelCrt) next = b.rng->Int(20, kLevelsTotal);
        b.LevelCrt = next;
    } else {
        b.LevelCrt += 1;
    }
    const int count = LevelsCount;
    // The range tests stand before the array access and guard it. If 41 is disabled and 42
    // enabled, a step from 40 ends at 42; the search stops at count.
    while (b.LevelCrt < count && b.LevelCrt >= 0 && b.LevelCrt < kLevelSlots && LevelEnabled[b.LevelCrt] == 0)
        b.LevelCrt += 1;
    // Applies when fewer levels are present than kLevelsTotal: with a count of 30, level 30 steps
    // to 31 and wraps to 1.
    if (b.LevelCrt > count) {
        b.LevelCrt = 1;
        Flow_Records().PlayerLastLevel = 1;
    }
}
