// Weak stand-ins for shared pieces whose real implementation lands from
// another branch (the notice box, the screen-state switch). The real ones
// replace these at link time as soon as they exist; until then tests that
// reach them still link and can read what was shown.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "platform/notice.h"

namespace {
std::vector<std::string>& History() {
    static std::vector<std::string> history;
    return history;
}
}  // namespace

namespace plat {
[[gnu::weak]] void Notice_Show(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "[notice] %s: %s\n", title.c_str(), text.c_str());
    History().push_back(text);
}
[[gnu::weak]] const std::vector<std::string>& Notice_History() { return History(); }
[[gnu::weak]] void Notice_ClearHistory() { History().clear(); }
}  // namespace plat

[[gnu::weak]] int GameState = -1;
[[gnu::weak]] int WindowedMode = 0;
[[gnu::weak]] int SetGameState(int state) {
    GameState = state;
    return 0;
}
