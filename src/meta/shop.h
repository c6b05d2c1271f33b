// The shop (screen state 6): a stall that drops in over the garden and sells
// spell levels, a life, bigger treasure chests, the gamble box, mana, water
// and pesticide for money. Its buttons re-derive their state every frame
// from the match's counters, show their price and explain themselves.
#pragma once
#include <array>
#include <string>

#include "meta/shop_rules.h"
#include "platform/image.h"
#include "ui/gui_btn.h"

// One sellable item.
struct SM_Slot {
    int btn_id = 0;
    int txt_x = 0, txt_y = 0;
    std::string filename;
    std::array<int, 3> price{};
    std::array<int, 3> x3{}, y3{};

    // A slot with zero prices and positions, stored at `index` in SM_Slots.
    static SM_Slot& Create(int index, int button_id, const std::string& filename);
    void SetCoords(int x0, int y0, int x1, int y1, int x2, int y2);
    void SetTxtCoords(int x, int y);
    void SetPrices(int p0, int p1, int p2);
};

extern std::array<SM_Slot, kShopSlots> SM_Slots;
extern std::array<GUIBtnRef, kShopButtons> SM_Buttons;  // by id
extern plat::ImageRef SM_FrameImage;
extern int SM_TooltipW, SM_TooltipH;

// Start-up: slots, buttons, their pictures and the panel.
void SM_Create();
void SM_OnEnter();
void SM_OnExit();
void SM_Frame();

// The frame in its two halves: input, rules and motion; then the stall over
// whatever is already drawn (the garden scene).
// SM_Update returns false when the shop has just been left.
bool SM_Update();
void SM_DrawStall();

// The button under the pointer and what its tooltip says (none while a dialog is open).
struct ShopHoveredTip {
    const GUIBtn* button = nullptr;
    ShopTip tip;
};
ShopHoveredTip SM_HoveredTooltip();

// The counters the rules read, as they stand now.
ShopCounters SM_Counters();
void SM_RefreshSpellButton(int spell);
void SM_RefreshTreasureButton();
bool SM_AnyFading();
// The shop information box's OK: Back works again.
void SM_EnableBack();

// Button callbacks (left release).
void SM_Btn_Spell_Pushed(GUIBtn* btn);
void SM_Btn_Life_Pushed(GUIBtn* btn);
void SM_Btn_Treasure_Pushed(GUIBtn* btn);
void SM_Btn_Gamble_Pushed(GUIBtn* btn);
void SM_Btn_Mana_Pushed(GUIBtn* btn);
void SM_Btn_Water_Pushed(GUIBtn* btn);
void SM_Btn_Pests_Pushed(GUIBtn* btn);
void SM_Btn_Back_Pushed(GUIBtn* btn);
// A fade-out that has ended: pays for the life, mana, water or pesticide.
void SM_FadePurchase(GUIBtn* btn);
