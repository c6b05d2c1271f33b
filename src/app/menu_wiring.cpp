// The menus' place in start-up and the screen states, and what their slots lead to.
#include "app/menu_wiring.h"

#include "app/config.h"
#include "app/display_setup.h"
#include "app/game_state.h"
#include "app/loading_screen.h"
#include "app/match_counters.h"
#include "app/match_file.h"
#include "app/player_profiles.h"
#include "app/sound.h"
#include "app/startup_steps.h"
#include "board/board.h"
#include "board/level_flow.h"
#include "fx/fx_gobj.h"
#include "meta/main_menu.h"
#include "meta/menu_links.h"
#include "meta/menu_screens.h"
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

// The first player's game: a new match at level 1, in the mode already set.
void PlayFirstLevel() {
    Match_NewGame();
    GameBoard.LevelCrt = 1;
    GObj_RemoveAll();
    Level_StartAt(1);
    if (GameState != kStatePlay) SetGameState(kStatePlay);
}

// Screens not built yet lead where theirs would: the intro to the main menu,
// the garden and the shop on to the next level.
void IntroStandIn() { SetGameState(kStateMainMenu); }
void GardenStandIn() { Level_Play(0); }

void RegisterStates() {
    GameState_Register(kStateMainMenu, StateHandlers{MM_Frame, MM_Enter, MM_Leave});
    if (!GameState_Handlers(kStateIntro).frame) GameState_Register(kStateIntro, StateHandlers{IntroStandIn, nullptr, nullptr});
    if (!GameState_Handlers(kStateGarden).frame)
        GameState_Register(kStateGarden, StateHandlers{GardenStandIn, nullptr, nullptr});
    if (!GameState_Handlers(kStateShop).frame) GameState_Register(kStateShop, StateHandlers{GardenStandIn, nullptr, nullptr});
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
    RegisterStates();

    UiHooks& u = UiLinks;
    u.play_click_at = PlayClickAt;
    u.reopen_name_box = MsgBox_Username_Open;
    u.open_players_list = MM_Players_Open;
    u.delete_current_player = [] { MM_Players_DeleteSelected(PlayerCrt, PlayerDeleteNext); };

    PlayerProfileLinks.delete_match_files = Match_DeleteFiles;
    PlayerProfileLinks.current_player_changed = MM_SetUserCaption;

    MenuHooks& m = MenuLinks;
    m.match_exists = Match_Exists;
    m.play_first_level = PlayFirstLevel;
    m.set_no_current_castle = [] { CastleCrt = -1; };
    m.reopen_display = Graphics_Init;
    m.toggle_windowed = [] { ToggleWindowed(); };
    // The menu scenery (scenery_create_menu, scenery_update_all,
    // scenery_show_menu), the wallpaper screen and the high-score screen
    // answer their slots once they exist.
}
