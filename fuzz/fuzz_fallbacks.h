// Weak stand-ins so a fuzz target links before the notice box and the state
// switch exist; the real ones win at link time once they are built. Notices
// are dropped here: a fuzzer shows thousands of them a second.
#pragma once
#include <string>
#include <vector>

#include "app/game_state.h"
#include "platform/notice.h"

namespace plat {
[[gnu::weak]] void Notice_Show(const std::string&, const std::string&) {}
[[gnu::weak]] const std::vector<std::string>& Notice_History() {
    static const std::vector<std::string> none;
    return none;
}
[[gnu::weak]] void Notice_ClearHistory() {}
}  // namespace plat

[[gnu::weak]] int GameState = -1;
[[gnu::weak]] int WindowedMode = 0;
[[gnu::weak]] int SetGameState(int state) {
    GameState = state;
    return 0;
}
