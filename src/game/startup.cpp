#include "game/startup.h"

#include <cstdlib>
#include <cstring>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/resources_dir.h"
#include "core/screen.h"
#include "game/display_setup.h"
#include "game/settings_link.h"
#include "game/startup_steps.h"
#include "platform/clock.h"
#include "platform/notice.h"
#include "platform/random.h"
#include "platform/store.h"

int LoadingStartMs = 0;

StartupOptions StartupOptions_FromArgs(int argc, char** argv) {
    StartupOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        static const std::string kSeed = "--seed=";
        if (arg.rfind(kSeed, 0) == 0) {
            o.have_seed = true;
            o.seed = std::atoi(arg.c_str() + kSeed.size());
            continue;
        }
        o.args.push_back(arg);
    }
    return o;
}

bool SmallDesktopRule() {
    if ((DesktopW <= 800 || DesktopH <= 600) && WindowedMode == 1) {
        WindowedMode = 0;
        Settings_StoreWindowedMode(0);
        plat::Notice_Show(EditionTitle, "Sorry, cant run windowed in a resolution less than 1024x768, curently at " +
                                            std::to_string(DesktopW) + "x" + std::to_string(DesktopH));
        return true;
    }
    return false;
}

bool Game_Startup(const StartupOptions& options) {
    StartupHooks& h = Startup;

    plat::Store_RegisterEmbedded();                       // 1
    // 2, 3: the platform is up (Platform_Init ran before us); no reflection to register.
    EditionTitle = "Orvelanda";                            // 4
    ResourcesDir_Init();  // beside the executable, whatever the working folder
    if (h.create_tables) h.create_tables();               // 5: global tables
    if (h.load_sounds) h.load_sounds();                   // 5: the start-up sounds
    // 6: the title is given when the window opens.
    VideoDriver_FromArgs(options.args);                    // 7
    if (h.load_localization) h.load_localization();       // 8
    if (h.load_effect_images) h.load_effect_images();     // 9
    plat::GameRandom().Seed(options.have_seed ? options.seed : plat::Millisecs());  // 10
    FrameTimer_Init();                                     // 11
    Desktop_GetSize();                                     // 12
    if (h.load_settings) h.load_settings();               // 13
    if (SmallDesktopRule()) return false;                  // 14
    ScreenViewPort = activeViewPort{0, 0, ScreenW, ScreenH};  // 15
    Graphics_Init();                                       // 16
    if (h.create_play_snapshot) h.create_play_snapshot();
    if (WindowedMode) Graphics_Init();
    if (h.show_splash) h.show_splash();                   // 17: logos, splash, loading screen on
    if (h.draw_loading_logo) h.draw_loading_logo();       // 18
    LoadingStartMs = plat::Millisecs();                    // 19
    if (h.load_fonts) h.load_fonts();                     // 20
    if (h.load_texts) h.load_texts();                     // 21
    // 22: the level flow needs no set-up of its own.
    if (h.enable_levels) h.enable_levels();               // 23
    if (h.load_screens) h.load_screens();                 // 24: GUI_LoadAll
    if (h.init_subsystems) h.init_subsystems();           // 25
    if (h.refresh_levels) h.refresh_levels();             // 26
    if (h.load_first_music) h.load_first_music();         // 27
    if (h.finish_loading) h.finish_loading();             // 28
    if (h.start_music) h.start_music();                   // 29
    Log("total loading time=" + std::to_string(plat::Millisecs() - LoadingStartMs));  // 30
    SetGameState(kStateIntro);                             // 31
    return true;
}
