// Where the main menu and its screens reach what they cannot call directly:
// the display, above them in game/. Each slot is set by its owner's wiring; a
// slot still empty is logged once and skipped.
#pragma once

struct MenuHooks {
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
