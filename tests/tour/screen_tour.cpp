// The screen tour: runs the real game headless through every screen and box
// that exists and writes one picture per stop, with an index, into a folder.
//   screen_tour <folder> [--seed=N]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/loading_screen.h"
#include "game/startup_steps.h"
#include "platform/display.h"
#include "support/harness.h"
#include "support/test_paths.h"
#include "tour/tour_stops.h"

namespace {

// Captures the loading screen once the screens' resources are in, with the
// rest of start-up still to come. The virtual clock stands still while the
// game loads, so the throttle never lets a redraw through: draw it here.
void (*g_load_screens)() = nullptr;
void LoadScreensThenCapture() {
    if (g_load_screens) g_load_screens();
    Loading_Draw();
    if (!TourLoadingCapture.empty()) plat::Display_CapturePng(TourLoadingCapture);
}

std::string Numbered(int n, const std::string& file) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", n);
    return prefix + file + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [--seed=N]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int seed = 12345;
    for (int i = 2; i < argc; ++i)
        if (std::string(argv[i]).rfind("--seed=", 0) == 0) seed = std::atoi(argv[i] + 7);
    std::filesystem::create_directories(out);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    testing_support::GameHarness h;
    h.seed = seed;
    const std::string loading_file = Numbered(0, "loading");
    TourLoadingCapture = (out / loading_file).string();
    h.on_wired = [] {
        g_load_screens = Startup.load_screens;
        Startup.load_screens = LoadScreensThenCapture;
    };
    if (!h.Start()) {
        std::fprintf(stderr, "screen_tour: start-up ended the program\n");
        return 1;
    }
    std::ofstream index(out / "index.txt");
    index << "screen tour, seed " << seed << "\n";
    index << loading_file << "\tloading screen: the bar part-filled while the screens load\n";
    int n = 1, failed = 0;
    for (const TourStop& stop : Tour_Stops()) {
        stop.go(h);
        const std::string file = Numbered(n++, stop.file);
        if (!h.Capture((out / file).string())) {
            ++failed;
            index << file << "\tNOT CAPTURED\t" << stop.what << "\n";
            continue;
        }
        index << file << "\t" << stop.what << "\n";
        if (h.QuitRequested()) break;
    }
    std::printf("screen tour: %d pictures in %s\n", n, out.string().c_str());
    return failed == 0 ? 0 : 1;
}
