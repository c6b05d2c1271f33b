// The loading screen's and the menus' place in start-up, and what their slots lead to.
#include "game/menu_wiring.h"

#include "core/config.h"
#include "core/loading_screen.h"
#include "core/player_profiles.h"
#include "core/sound.h"
#include "game/display_setup.h"
#include "game/startup_steps.h"
#include "meta/main_menu.h"
#include "meta/menu_links.h"
#include "meta/menu_screens.h"
#include "meta/saved_game.h"
#include "ui/ui_hooks.h"

namespace {

void ShowSplash() {
    Logos_Load();
    Splash_Show();
}

void PlayClickAt(int x, int y) {
    const int p = PlayerCrt >= 0 && PlayerCrt < kPlayerSlots ? PlayerCrt : 0;
    SND_PlayObjAtX(SndClick, FxVolume[p], 2.0f, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void Menu_LoadDialogScreens() {
    MM_Players_Init();
    Opt_Init();
    Credits_Init();
    Help_Init();
}

void Menu_LoadMainMenu() { MM_Init(); }

void Menu_Wire() {
    Startup.show_splash = ShowSplash;
    Startup.draw_loading_logo = Loading_DrawLogo;
    Startup.finish_loading = Loading_Finish;
    MainMenu_Register();

    UiHooks& u = UiLinks;
    u.play_click_at = PlayClickAt;
    u.reopen_name_box = MsgBox_Username_Open;
    u.open_players_list = MM_Players_Open;
    u.delete_current_player = [] { MM_Players_DeleteSelected(PlayerCrt, PlayerDeleteNext); };

    PlayerProfileLinks.delete_match_files = Match_DeleteFiles;
    PlayerProfileLinks.current_player_changed = MM_SetUserCaption;

    MenuHooks& m = MenuLinks;
    m.reopen_display = Graphics_Init;
    m.toggle_windowed = [] { ToggleWindowed(); };
    // The menu scenery (scenery_create_menu, scenery_update_all,
    // scenery_show_menu), the wallpaper screen and the high-score screen
    // answer their slots once they exist.
}
