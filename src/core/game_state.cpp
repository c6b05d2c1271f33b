/*
 * Keeps a table of handlers indexed by state number and switches states through it, leave first
 * and enter second. A number outside 0 to 8, such as the initial kStateNone, resolves to an empty
 * set, so nothing runs for it.
 */
#include "core/game_state.h"

#include <array>

#include "platform/input.h"

int GameState = kStateNone;
int GameStateSaved = kStateNone;
int SuspendResume = 0;
int GamePaused = 0;
int PausedBySuspend = 0;
int QuitRequested = 0;
int DebugMode = 0;
int WindowedMode = 1;
int FrameCounter = 0;

namespace {

constexpr int kStateSlots = 9;  // 0..8
std::array<StateHandlers, kStateSlots> g_handlers{};
const StateHandlers kNoHandlers{};

}  // namespace

void GameState_Register(int state, StateHandlers handlers) {
    if (state >= 0 && state < kStateSlots) g_handlers[static_cast<std::size_t>(state)] = handlers;
}

const StateHandlers& GameState_Handlers(int state) {
    if (state >= 0 && state < kStateSlots) return g_handlers[static_cast<std::size_t>(state)];
    return kNoHandlers;
}

int SetGameState(int state) {
    plat::FlushKeys();
    if (StateFn leave = GameState_Handlers(GameState).leave) leave();
    // The enter handler still sees the previous state in GameState.
    if (StateFn enter = GameState_Handlers(state).enter) enter();
    // Stored last, so an enter handler must not call SetGameState itself: its choice would be
    // overwritten here.
    GameState = state;
    return 0;
}
