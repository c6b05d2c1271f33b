// The modal notice: a system message box on a desktop, standard error when
// there is no screen to show it on (tests, CI). Every notice is kept.
#include <cstdio>

#include "platform/notice.h"
#include "platform/sdl_context.h"
#include "platform/system.h"

namespace plat {
namespace {

std::vector<std::string> g_history;

// The game's texts are Latin-1; SDL wants UTF-8.
std::string ToUtf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

void Notice_Show(const std::string& title, const std::string& text) {
    g_history.push_back(text);
    const std::string t = ToUtf8(title), m = ToUtf8(text);
    if (!Platform_IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Window* parent = detail::Renderer() ? SDL_RenderGetWindow(detail::Renderer()) : nullptr;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), parent) == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
}

const std::vector<std::string>& Notice_History() { return g_history; }
void Notice_ClearHistory() { g_history.clear(); }

}  // namespace plat
