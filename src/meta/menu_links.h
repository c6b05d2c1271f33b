// Where the main menu and its screens reach what they cannot call directly:
// the display (above them, in game/) and the menu scenery (beside them, not
// built yet). Each slot is set by its owner's wiring; a slot still empty is
// logged once and skipped.
#pragma once

struct MenuHooks {
    // Menu scenery: the random scenery of castle -1 and the three still layers
    // (kinds 14, 15, 16 at depths 100, 96, 94), their update and their return
    // to the display lists on entering the menu.
    void (*scenery_create_menu)() = nullptr;
    void (*scenery_update_all)() = nullptr;
    void (*scenery_show_menu)() = nullptr;

    // The display: reopen it (the diagnostic chord) and switch full screen.
    void (*reopen_display)() = nullptr;
    void (*toggle_windowed)() = nullptr;
};
extern MenuHooks MenuLinks;

// Logs "MenuLinks: <name> not wired" the first time an unset slot is reached.
void MenuLinks_Missing(const char* name);

#define MENU_HOOK(slot, ...) \
    do { \
        if (MenuLinks.slot) MenuLinks.slot(__VA_ARGS__); \
        else MenuLinks_Missing(#slot); \
    } while (0)
