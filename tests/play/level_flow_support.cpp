/*
 * Brings the game's global state to a known start and drives the level flow one check at a time,
 * so tests read the results from the same globals the game uses. ResetFlow must run before
 * StartLevel, because it registers the states a level start enters. CheckEndAfter then stands for
 * one frame's end test without the rest of the play frame. HearOnly opens an offline mixer on
 * which started effects keep their channels, EffectsHeard counts these, and StopHearing silences
 * it all.
 */
#include "play/level_flow_support.h"

#include "board/board.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/level_counts.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_flow.h"
#include "play/play_screen.h"
#include "play/spells.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"
#include "ui/gui_dlg.h"

namespace flowtest {

std::vector<std::string> Calls;

void ResetFlow() {
    Calls.clear();
    Levels_Enable();
    LevelReport = LevelOutcome{};
    Spells_Init(GameSpells);
    Hammer3Queue.Clear();
    Dlg_CloseAll();
    Score = 0;
    Lives = 3;
    WinStates = 0;
    Flow_Records() = PlayerLevelRecords{};
    GameState_Register(kStateMainMenu, StateHandlers{});
    LevelFlow_Register();
    plat::Notice_ClearHistory();
    GameState = kStateMainMenu;
    GamePaused = PausedBySuspend = 0;
    DebugMode = 0;
    RelaxedMode = 0;
    GameBoard.rng->Seed(77);
    GameBoard.fixedGeometry = {};
    GameBoard.LevelFailCount = 0;
    plat::FlushKeys();
    // The three values describe one frame of a sixtieth of a second in different units;
    // CheckEndAfter later changes FrameUs alone, so the other two keep this length.
    FrameUs = 16667;
    FrameMs = 16.667f;
    FrameSec = 0.016667f;
}

void StartLevel(int n) { Level_StartAt(n); }

void CheckEndAfter(double frame_us) {
    FrameUs = frame_us;
    Level_CheckEnd();
}

void HearOnly(std::initializer_list<int> ids) {
    plat::Audio_OpenOffline();
    SND_ResetAll();
    const int rate = plat::kMixRate;
    for (int id : ids) {
        const std::string name = "flow_effect_" + std::to_string(id) + ".wav";
        testing_support::RegisterSound(name, testing_support::MakeWav16(testing_support::Sine(800.0f, 0.5f, 0.3, rate), rate, 1));
        SoundTable[id] = SND_Load(".\\sounds\\" + name, 0);
    }
    FxVolume[PlayerCrt] = 0.8f;
}

void StopHearing() {
    SND_ResetAll();
    plat::Audio_Close();
    FxVolume[PlayerCrt] = 0.0f;
}

int EffectsHeard() {
    int n = 0;
    for (plat::Channel ch : SoundPool) n += plat::Channel_Playing(ch) ? 1 : 0;
    return n;
}

// A negative SoundPoolLast would index before the pool, so it reads as rate 0.
float RateOfLastEffect() { return SoundPoolLast >= 0 ? plat::Channel_Rate(SoundPool[SoundPoolLast]) : 0.0f; }

void RunTimeStop(bool time_stop) {
    GameSpells.SpellsRuning = 1;
    GameSpells.TimeStopActive = time_stop ? 1 : 0;
}

void ClearAllTiles() {
    Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).background = 0;
}

}  // namespace flowtest
