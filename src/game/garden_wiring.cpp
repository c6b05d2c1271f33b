// The garden in the game: a won level leads to it, and the tutorial and the
// goddess reach its menus.
#include "game/garden_wiring.h"

#include "meta/build_menu.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/ishtar_links.h"
#include "meta/plant_menu.h"
#include "meta/tutorial_links.h"
#include "play/level_outcome.h"
#include "ui/gui_dlg.h"

namespace {

void SetEntryMode(int mode) { GardenEntryMode = mode; }

// What the tutorial's garden steps point at and hold.
void WireTutorial() {
    TutLinks.garden_menu_button = [](int id) -> GUIBtn* {
        return id >= 0 && id < kGMButtonCount ? GM_Buttons[static_cast<std::size_t>(id)].get() : nullptr;
    };
    TutLinks.garden_menu_on_top = [] { return Dlg_IsTop(GM_OnUpdate) ? 1 : 0; };
    TutLinks.build_part_button = [](int index) -> GUIBtn* {
        return index >= 0 && index < static_cast<int>(GB_PartButtons.size())
                   ? GB_PartButtons[static_cast<std::size_t>(index)].get()
                   : nullptr;
    };
    TutLinks.build_back_button = []() -> GUIBtn* { return GB_BackButton.get(); };
    TutLinks.plant_menu_on_top = [] { return Dlg_IsTop(GP_OnUpdate) ? 1 : 0; };
    TutLinks.plant_flower_button = GP_FlowerButton;
    TutLinks.plant_back_button = []() -> GUIBtn* { return GP_Buttons[kGPDone].get(); };
    TutLinks.plant_buy_button = [](int which) -> GUIBtn* {
        return which == 0 ? GP_Buttons[kGPBuyWater].get() : which == 1 ? GP_Buttons[kGPBuyPesticide].get() : nullptr;
    };
    TutLinks.plant_tool_button = [](int which) -> GUIBtn* {
        return which == 0 ? GP_Buttons[kGPWater].get() : which == 1 ? GP_Buttons[kGPPesticide].get() : nullptr;
    };
    TutLinks.joy_fell_flag = [] { return JoyFellFlag; };
}

// What the goddess does to the menus: new flowers, resources, her scenes' ends.
void WireGoddess() {
    IshtarLinks.plant_menu_rebuild_kinds = [] {
        if (GP_IsOpen()) GP_PlantButtons_Create();
    };
    IshtarLinks.plant_kind_button_centre = GP_KindButtonCentre;
    IshtarLinks.plant_menu_slide_out = GP_SlideOut;
    IshtarLinks.plant_menu_enable_first = GP_EnableFirstFlower;
    IshtarLinks.build_menu_rebuild = [] {
        if (Dlg_IsTop(GB_OnUpdate)) GB_PartButtons_Create();
    };
    IshtarLinks.garden_menu_enable = GM_EnableButtons;
    IshtarLinks.garden_play_slide_out = GM_Play_SlideOut;
}

}  // namespace

void Garden_Wire() {
    Garden_Register();
    LevelReport.Garden_SetEntryMode = SetEntryMode;
    WireTutorial();
    WireGoddess();
}
