// Hands level play and the end-of-level screen to the screen-state switch and
// connects the board's level start to the flow.
#include "board/board.h"
#include "core/game_state.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/play_screen.h"

void LevelFlow_Register() {
    GameState_Register(kStatePlay, StateHandlers{PlayScreen_Frame, Level_OnStart, nullptr});
    GameState_Register(kStateEndOfLevel, StateHandlers{EndOfLevel_Frame, Level_OnEnd, nullptr});
    BoardAsks& ev = GameBoard.asks;
    ev.levelInit = Level_InitFlow;
    if (!ev.scoreAdd) ev.scoreAdd = [](int points) { Score_Add(points); };
    if (!ev.scoreAddMultiplied) ev.scoreAddMultiplied = [](int points) { Score_Add(points); };
}
