// What the goddess does to the garden's menus and plants. Each slot is set by
// the menu that owns it; an unset slot is skipped.
#pragma once

struct IshtarLinksT {
    // The plant menu: its kind buttons rebuilt, the centre of the first button
    // of a kind, its slide-out (-600, 200, 800, type 2 with its own slide
    // callbacks), its first button enabled.
    void (*plant_menu_rebuild_kinds)() = nullptr;
    bool (*plant_kind_button_centre)(int kind, int& x, int& y) = nullptr;
    void (*plant_menu_slide_out)() = nullptr;
    void (*plant_menu_enable_first)() = nullptr;
    // The build menu's part buttons rebuilt.
    void (*build_menu_rebuild)() = nullptr;
    // The garden menu's play, menu, shop, plant and build buttons on or off,
    // and its slide-out to the next level (GM_Play_SlideOut).
    void (*garden_menu_enable)(int on) = nullptr;
    void (*garden_play_slide_out)() = nullptr;
};
extern IshtarLinksT IshtarLinks;
