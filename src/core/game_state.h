// The screen state and the loop-wide flags every subsystem reads.
#pragma once

enum GameStateId : int {
    kStateNone = -1,
    kStateMainMenu = 0,
    kStatePlay = 1,
    kStateEndOfLevel = 3,
    kStateGarden = 4,
    kStateShop = 6,
    kStateAway = 7,  // placeholder while the window is away; set only by the main loop
    kStateIntro = 8,
};

extern int GameState;
extern int GameStateSaved;
extern int SuspendResume;
extern int GamePaused;
extern int PausedBySuspend;
extern int QuitRequested;
extern int DebugMode;
extern int WindowedMode;
extern int FrameCounter;

// Flushes the keyboard, runs the old state's leave handler and the new
// state's enter handler, and only then stores the new state. Returns 0.
int SetGameState(int state);

// Screen states register their handlers here (each subsystem at start-up).
using StateFn = void (*)();
struct StateHandlers {
    StateFn frame = nullptr;
    StateFn enter = nullptr;
    StateFn leave = nullptr;
};
void GameState_Register(int state, StateHandlers handlers);
const StateHandlers& GameState_Handlers(int state);
