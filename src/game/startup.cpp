/*
 * Turns the command line into options, then takes the program from its first step to the intro
 * state. The sequence works through globals: the desktop size and the settings have to be known
 * before the small-desktop rule, and that rule has to pass before the graphics start. Images,
 * fonts, texts and screens load behind the loading screen. A false result ends the run early,
 * before anything is drawn.
 */
#include "startup.h"

#include <cstdlib>
#include <cstring>

#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/level_counts.h"
#include "core/loading_screen.h"
#include "core/localization.h"
#include "core/log.h"
#include "core/resources_dir.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/text_table.h"
#include "display_setup.h"
#include "settings_link.h"
#include "startup_steps.h"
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
            // Text that is not a number gives 0, so both "--seed=" and "--seed=abc" count as a
            // given seed of 0. When the option is repeated, the last one wins.
            o.seed = std::atoi(arg.c_str() + kSeed.size());
            continue;
        }
        // Anything that is not a seed is kept in order; Game_Startup hands this list to the video
        // driver choice.
        o.args.push_back(arg);
    }
    return o;
}

bool SmallDesktopRule() {
    // One short side is enough: 1024x600 is caught by its height, while 1024x768 passes.
    // Full-screen mode is never stopped here.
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
    plat::Store_RegisterEmbedded();                       // 1
    // 2, 3: the platform is up (Platform_Init ran before us); no reflection to register.
    EditionTitle = "Orvelanda";                            // 4
    ResourcesDir_Init();  // beside the executable, whatever the working folder
    // 5: the global tables are each subsystem's own statics.
    SND_LoadNamedSounds();                                 // 5: the start-up sounds
    // 6: the title is given when the window opens.
    VideoDriver_FromArgs(options.args);                    // 7
    Localization_Load();                                   // 8
    LoadEffectImages();                                    // 9
    // Seeded before RefreshLevels, which draws on the same generator; without the option the clock
    // supplies the seed.
    plat::GameRandom().Seed(options.have_seed ? options.seed : plat::Millisecs());  // 10
    FrameTimer_Init();                                     // 11
    Desktop_GetSize();                                     // 12
    LoadSettings();                                        // 13
    // Needs DesktopW and DesktopH from step 12 and WindowedMode from step 13. The notice also uses
    // EditionTitle, set in step 4.
    if (SmallDesktopRule()) return false;                  // 14
    ScreenViewPort = activeViewPort{0, 0, ScreenW, ScreenH};  // 15
    Graphics_Init();                                       // 16
    if (WindowedMode) Graphics_Init();
    Logos_Load();                                          // 17
    Splash_Show();                                         // 17: ends with the loading screen on
    Loading_DrawLogo();                                    // 18
    // Taken after the splash and the logo, so the logged total leaves both out.
    LoadingStartMs = plat::Millisecs();                    // 19
    Fonts_Load();                                          // 20
    Texts_Init();                                          // 21
    // 22: the level flow needs no set-up of its own.
    Levels_Enable();                                       // 23
    GUI_LoadAll();                                         // 24
    Subsystems_Init();                                     // 25
    RefreshLevels();                                       // 26
    LoadFirstMusic();                                      // 27
    Loading_Finish();                                      // 28
    SND_StartMusicAtStartup();                             // 29
    Log("total loading time=" + std::to_string(plat::Millisecs() - LoadingStartMs));  // 30
    // Comes last, since the intro's resources are started within GUI_LoadAll.
    SetGameState(kStateIntro);                             // 31
    return true;
}
