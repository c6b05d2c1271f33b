// Where the garden screen and its menus meet the goddess and the tutorial:
// the events they raise and the refusals they may answer. Each slot is set at
// start-up by its owner; an unset refusal lets the player through.
#pragma once

struct GardenLinksT {
    // The goddess.
    void (*ishtar_frame)() = nullptr;
    int (*ishtar_mood)() = nullptr;                    // IshtarMood, -1 none pending
    void (*ishtar_on_garden_main_entry)() = nullptr;   // her money bonus
    int (*ishtar_on_garden_main_exit)() = nullptr;     // 0: she plays a scene first
    void (*ishtar_on_garden_build_entry)() = nullptr;  // her resource bonus
    void (*ishtar_on_garden_plant_entry)() = nullptr;
    int (*ishtar_on_plant_menu_action)() = nullptr;    // 0: her scene first, its OK slides out

    // The tutorial.
    void (*tut_on_level_entry)() = nullptr;
    int (*tut_on_garden_btn_play)() = nullptr;  // 0: a step holds the player
    void (*tut_on_garden_build_entry)() = nullptr;
    void (*tut_on_garden_plant_entry)() = nullptr;
    void (*tut_on_btn_update)(int button) = nullptr;
    void (*tut_set_current)(int step) = nullptr;  // TutCrt
    int (*tut_current)() = nullptr;               // TutCrt, -1 none
};
extern GardenLinksT GardenLinks;

// The goddess's pending mood, -1 when none (or no goddess yet).
inline int Garden_IshtarMood() { return GardenLinks.ishtar_mood ? GardenLinks.ishtar_mood() : -1; }
