// What the wallpaper commands read from outside: the desktop's name list
// (XDG_CURRENT_DESKTOP) and the property listing Xfce's tool prints. Every
// command built must keep the path as one whole argument.
#include <cstdint>
#include <string>

#include "core/wallpaper.h"
#include "fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string desktop = input.substr(0, cut);
    const std::string listing = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const std::string path = "/home/p q/$(x);'\"/w.bmp";
    for (const auto& argv : Wallpaper_PlanFor(desktop, path).commands)
        if (argv.empty() || argv[0].empty()) __builtin_trap();
    for (const auto& argv : Wallpaper_XfceCommands(listing, path)) {
        if (argv.size() != 7 || argv[6] != path || argv[4].empty() || argv[4][0] != '/') __builtin_trap();
        if (argv[4].find('\n') != std::string::npos) __builtin_trap();
    }
    const std::string uri = Wallpaper_FileUri(listing);
    for (char c : uri)
        if (c == ' ' || c == '\n' || c == '\'' || c == '"') __builtin_trap();
    return 0;
}
