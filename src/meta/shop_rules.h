// What the shop offers, worked out from the match's counters alone: the level
// on offer and its price, why a button is disabled, whether a purchase may be
// paid now, and which words its tooltip says.
#pragma once
#include <array>
#include <string>

constexpr int kShopSlots = 14;
constexpr int kShopButtons = 15;
constexpr int kShopOfferLevels = 3;  // spell levels and treasure levels on sale

// Button ids (and indices in SM_Buttons).
enum ShopButtonId : int {
    kSmBack = 0,
    kSmLife = 1,
    kSmTreasure = 2,
    kSmGamble = 3,
    kSmMana = 4,
    kSmWater = 5,
    kSmPests = 6,
    kSmSpell0 = 7,  // spells 0..7 are buttons 7..14
};
// Slot indices of the items that are not spells (spell i is slot i).
enum ShopSlotIndex : int { kSlotLife = 8, kSlotTreasure = 9, kSlotGamble = 10, kSlotMana = 11, kSlotWater = 12, kSlotPests = 13 };

// Reasons (low bits of states2) for which a button is disabled.
enum ShopReason : int {
    kReasonSpellAhead = 1,      // a spell level ahead of the other spells
    kReasonManaEarly = 4,       // mana before level 6
    kReasonManaFull = 8,        // mana already one below the cap
};
constexpr int kShopReasonBits = 0x0F;

// The counters the shop reads.
struct ShopCounters {
    std::array<int, 8> spell_level{};  // -1 not owned, 0..2
    int treasure_level = 0;            // ColorResLevel
    int level = 1;                     // LevelCrt
    int mana = 0;
    int mana_level = 0;
    int money = 0;
};

// One item's offer as the button rule sees it this frame.
struct ShopOffer {
    bool sold_out = false;  // nothing left to sell: the rule leaves the button alone
    int level = 0;          // level on offer, counted from 0
    int reasons = 0;
    int price = 0;
    bool enabled = false;   // no reason set and the price within the money
};

// The slot of a button id (0 back has none: -1).
int Shop_SlotOfButton(int button_id);
// The offer of button 1..14 for these counters and the slot's three prices.
ShopOffer Shop_Offer(int button_id, const ShopCounters& c, const std::array<int, 3>& prices);
// Whether buying from this button may be paid right now: the level on offer
// exists, the price is within the money and mana can take it. The enabled bit
// is not enough: it can be stale while a tutorial step holds the rule.
bool Shop_CanPay(int button_id, const ShopCounters& c, const std::array<int, 3>& prices);
// The alpha of a button that is not fading.
float Shop_RestAlpha(int reasons);

// Which words the tooltip of a button shows.
enum class ShopTipLine { None, Buy, TooDear };
struct ShopTip {
    std::string text;               // empty: no tooltip at all
    ShopTipLine line = ShopTipLine::None;
};
// `enabled` and `reasons` are the button's state as the rule last left it.
ShopTip Shop_Tooltip(int button_id, const ShopCounters& c, bool enabled, int reasons);

// Where the tooltip box of size w x h goes for the pointer at (mx, my).
struct ShopTipPlace {
    int x, y;
};
ShopTipPlace Shop_TooltipPlace(int mx, int my, int w, int h, int screen_w, int screen_h);
