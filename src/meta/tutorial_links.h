// What the tutorial's garden and shop steps read of the garden menu, the
// build and plant menus and the shop. Each slot is set by the
// menu that owns it; a step whose slots are unset stays idle.
#pragma once

class GUIBtn;

struct TutLinksT {
    // The garden menu's six buttons by id (4 the shop), and whether it is the top dialog.
    GUIBtn* (*garden_menu_button)(int id) = nullptr;
    int (*garden_menu_on_top)() = nullptr;
    // The build menu's part buttons in order (null past the last) and its back button.
    GUIBtn* (*build_part_button)(int index) = nullptr;
    GUIBtn* (*build_back_button)() = nullptr;
    // The shop's fifteen buttons by index (12 the Fireball), its back button,
    // and the price of the Fireball's next level.
    GUIBtn* (*shop_button)(int index) = nullptr;
    GUIBtn* (*shop_back_button)() = nullptr;
    int (*shop_fireball_price)() = nullptr;
    // The plant menu: top dialog, flower buttons by index (null past the last),
    // back, the two buy buttons (0 water, 1 pesticide) and the two tools (0 watering, 1 pesticide).
    int (*plant_menu_on_top)() = nullptr;
    GUIBtn* (*plant_flower_button)(int index) = nullptr;
    GUIBtn* (*plant_back_button)() = nullptr;
    GUIBtn* (*plant_buy_button)(int which) = nullptr;
    GUIBtn* (*plant_tool_button)(int which) = nullptr;
    // The garden's enjoyment fell since the last level (JoyFellFlag).
    int (*joy_fell_flag)() = nullptr;
};
extern TutLinksT TutLinks;
