// Where the interface's message boxes reach into subsystems that are wired in
// at start-up: level flow, match counters, castles, garden, shop, tutorial and
// the screens the boxes lead back to. Each slot is set by its owner; an
// unset slot is logged (once) and skipped, never faked.
#pragma once

struct BoxActionsT {
    // Players and name entry.
    void (*reopen_name_box)() = nullptr;      // the name box in its last mode
    void (*open_players_list)() = nullptr;
    void (*delete_current_player)() = nullptr;

    // Saved match and level flow.
    void (*level_on_resume)() = nullptr;
    void (*level_load_by_number)() = nullptr;  // the current level
    void (*set_level_restart)(int) = nullptr;
    void (*match_continue)() = nullptr;
    void (*set_relaxed_mode)(int) = nullptr;
    void (*match_new_game)() = nullptr;
    void (*gobj_remove_all)() = nullptr;
    void (*castle_show_current)() = nullptr;
    void (*level_start_at)(int level) = nullptr;
    void (*match_restart)() = nullptr;

    // Castles, garden, shop, tutorial.
    void (*gamble_init)() = nullptr;
    void (*gamble_roll)() = nullptr;
    void (*gamble_draw_result)() = nullptr;
    void (*shop_enable_back)() = nullptr;
    void (*tut_on_level_entry)() = nullptr;

    // Screens the boxes return to.
    void (*wall_export)() = nullptr;
    void (*reopen_wallpaper_screen)() = nullptr;
    void (*wall_confirm_backdrop)() = nullptr;  // the shown wallpaper over the whole screen
    void (*hs_reset_scores)() = nullptr;
    void (*reopen_highscore_screen)() = nullptr;
};

extern BoxActionsT BoxActions;

// Logs "BoxActions: <name> not wired" the first time an unset slot is reached.
void BoxActions_Missing(const char* name);

// Calls a void slot or logs that it is missing.
#define BOX_ACTION(slot, ...) \
    do { \
        if (BoxActions.slot) BoxActions.slot(__VA_ARGS__); \
        else BoxActions_Missing(#slot); \
    } while (0)
