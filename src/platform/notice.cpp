// The modal notice: a system message box on a desktop, standard error when
// there is no screen to show it on (tests, CI). Every notice is kept.
#include <cstdio>

#include "platform/latin1.h"
#include "platform/notice.h"
#include "platform/sdl_context.h"
#include "platform/system.h"

namespace plat {
namespace {

std::vector<std::string> g_history;
bool g_quiet = false;

}  // namespace

void Notice_SetQuiet(bool quiet) { g_quiet = quiet; }

void Notice_Show(const std::string& title, const std::string& text) {
    if (g_quiet) return;
    g_history.push_back(text);
    const std::string t = detail::Latin1ToUtf8(title), m = detail::Latin1ToUtf8(text);
    if (!Platform_IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Window* parent = detail::Renderer() ? detail::Window() : nullptr;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), parent) == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
}

const std::vector<std::string>& Notice_History() { return g_history; }
void Notice_ClearHistory() { g_history.clear(); }

}  // namespace plat
