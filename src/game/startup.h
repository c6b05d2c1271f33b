// Start-up: the fixed sequence from program entry to the first pass of the
// main loop. Each step is named so the order reads like a checklist.
#pragma once
#include <string>
#include <vector>

struct StartupOptions {
    std::vector<std::string> args;  // after the program name
    bool have_seed = false;         // --seed=N: reproducible runs
    int seed = 0;
};

StartupOptions StartupOptions_FromArgs(int argc, char** argv);

// Runs the start-up sequence. Returns false when the program must end now
// (the small-desktop rule), true when the main loop may start.
bool Game_Startup(const StartupOptions& options);

// The small-desktop rule: a desktop of at most 800 x 600 cannot hold the
// window, so windowed mode is switched off for the next start. Returns true
// when the program must end.
bool SmallDesktopRule();

// Loading start and the total-time log line.
extern int LoadingStartMs;
