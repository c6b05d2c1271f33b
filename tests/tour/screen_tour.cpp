// The screen tour: runs the real game headless through every screen and box
// that exists and writes one picture per stop, with an index, into a folder.
//   screen_tour <folder> [--seed=N]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/display.h"
#include "support/harness.h"
#include "support/test_paths.h"
#include "tour/tour_screens.h"
#include "tour/tour_stops.h"

namespace {

std::string Numbered(int n, const std::string& file) {
    char prefix[16];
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
    if (!h.Start()) {
        std::fprintf(stderr, "screen_tour: start-up ended the program\n");
        return 1;
    }
    std::ofstream index(out / "index.txt");
    index << "screen tour, seed " << seed << "\n";
    int n = 0, failed = 0;
    for (const TourStop& stop : Tour_Stops()) {
        stop.go(h);
        const std::string file = Numbered(n++, stop.file);
        if (!h.Capture((out / file).string())) {
            ++failed;
            index << file << "\tNOT CAPTURED\t" << stop.what << "\n";
            continue;
        }
        index << file << "\t" << stop.what;
        const int shown = TutCrt >= 0 && Tut_BoxOpen() ? TutCrt : -1;
        if (shown >= 0) index << " (step " << shown << ")";
        // A tutorial stop that brought up another step's box (or none) shows
        // the wrong thing, however right the picture looks.
        if (stop.step >= 0 && shown != stop.step) {
            ++failed;
            index << "\tWRONG STEP: " << stop.step << " expected";
            std::fprintf(stderr, "screen tour: %s shows step %d, not step %d\n", file.c_str(), shown, stop.step);
        }
        index << "\n";
        TourScreens_Note(file);
        if (h.QuitRequested()) break;
    }
    // A frame that said its scene lay under a full-screen dialog when it did
    // not was held back (or read the screen without it): a fault, even if
    // every picture looks right.
    const std::int64_t misses = plat::Display_HiddenMisses();
    if (misses > 0) {
        ++failed;
        index << "HIDDEN CALLS NOT COVERED in " << misses << " frames\n";
        std::fprintf(stderr, "screen tour: %lld frames hid calls that nothing covered\n",
                     static_cast<long long>(misses));
    }
    const int unshown = TourScreens_Report(index);
    std::printf("screen tour: %d pictures in %s\n", n, out.string().c_str());
    if (unshown > 0) std::fprintf(stderr, "screen tour: %d screens, boxes or tutorial steps have no picture (see index.txt)\n", unshown);
    return failed == 0 && unshown == 0 ? 0 : 1;
}
