#include "game_main.h"

#include <exception>

#include "core/log.h"
#include "main_loop.h"
#include "startup.h"
#include "startup_steps.h"
#include "platform/notice.h"
#include "platform/system.h"

int Game_Main(int argc, char** argv) {
    if (!plat::Platform_Init()) {
        Log("Game_Main: the platform could not start");
        return 1;
    }
    int code = 0;
    try {
        Game_WireSubsystems();
        if (Game_Startup(StartupOptions_FromArgs(argc, argv))) MainLoop_Run();
    } catch (const std::exception& e) {
        // Runtime errors (a missing required asset, an impossible state) end the game with their message.
        Log(e.what());
        plat::Notice_Show("Orvelanda", e.what());
        code = 1;
    }
    plat::Platform_Shutdown();
    return code;
}
