// The menus' screen states and what their slots lead to.
#include "menu_wiring.h"

#include "core/config.h"
#include "core/player_profiles.h"
#include "display_setup.h"
#include "meta/main_menu.h"
#include "meta/menu_links.h"
#include "meta/menu_screens.h"
#include "meta/saved_game.h"
#include "ui/box_actions.h"

void Menu_Wire() {
    MainMenu_Register();

    BoxActionsT& u = BoxActions;
    u.reopen_name_box = MsgBox_Username_Open;
    u.open_players_list = MM_Players_Open;
    u.delete_current_player = [] { MM_Players_DeleteSelected(PlayerCrt, PlayerDeleteNext); };

    PlayerProfileLinks.delete_match_files = Match_DeleteFiles;
    PlayerProfileLinks.current_player_changed = MM_SetUserCaption;

    MenuHooks& m = MenuLinks;
    m.reopen_display = Graphics_Init;
    m.toggle_windowed = [] { ToggleWindowed(); };
    // The menu scenery is wired with the rest of the scenery; the wallpaper
    // screen and the high-score screen answer their slots once they exist.
}
