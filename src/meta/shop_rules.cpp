// The shop's offers and tooltip words, free of buttons and drawing.
#include "meta/shop_rules.h"

#include "core/texts.h"
#include "meta/color_res.h"
#include "play/game_counters.h"
#include "play/spells.h"

namespace {

bool IsSpell(int button_id) { return button_id >= kSmSpell0 && button_id < kSmSpell0 + kSpellCount; }

// Mana is sold only from level 6 on and only while the bar is below its top.
int ManaReasons(const ShopCounters& c) {
    // Both bits may stand together, for instance 4 | 8 = 12 on level 3 with a full bar; the
    // tooltip then settles which one it names.
    int reasons = 0;
    if (c.level < kManaFirstLevel) reasons |= kReasonManaEarly;
    // One below the cap already counts as full: with a cap of 100, 99 is refused and 98 still
    // sells.
    if (c.mana >= ManaCap_For(c.mana_level) - 1) reasons |= kReasonManaFull;
    return reasons;
}

}  // namespace

int Shop_SlotOfButton(int button_id) {
    // Indexed by button id, so the order must follow ShopButtonId: button 4 (mana) gives slot 11,
    // and spell buttons 7..14 give slots 0..7.
    static constexpr int kSlots[kShopButtons] = {-1, kSlotLife, kSlotTreasure, kSlotGamble, kSlotMana, kSlotWater,
                                                 kSlotPests, 0, 1, 2, 3, 4, 5, 6, 7};
    return button_id >= 0 && button_id < kShopButtons ? kSlots[button_id] : -1;
}

ShopOffer Shop_Offer(int button_id, const ShopCounters& c, const std::array<int, 3>& prices) {
    ShopOffer offer;
    if (IsSpell(button_id)) {
        const int spell = button_id - kSmSpell0;
        // A spell not owned is -1 and so offers level 0. The result also picks the price, and a
        // spell is ahead when another one's next level is lower than this.
        offer.level = c.spell_level[static_cast<std::size_t>(spell)] + 1;
        // Must return before the price lookup, since level 3 would read past the three prices.
        // Price stays 0 and enabled stays false.
        if (offer.level >= kShopOfferLevels) {
            offer.sold_out = true;
            return offer;
        }
        // The eight spells rise level by level together.
        for (int j = 0; j < kSpellCount; ++j)
            if (j != spell && c.spell_level[static_cast<std::size_t>(j)] + 1 < offer.level)
                offer.reasons |= kReasonSpellAhead;
    } else if (button_id == kSmTreasure) {
        offer.level = c.treasure_level < 0 ? 0 : c.treasure_level;
        if (offer.level >= kShopOfferLevels) {
            offer.sold_out = true;
            return offer;
        }
    } else if (button_id == kSmMana) {
        offer.reasons = ManaReasons(c);
    }
    // Items without levels keep level 0 and so cost their first price.
    offer.price = prices[static_cast<std::size_t>(offer.level)];
    offer.enabled = offer.reasons == 0 && offer.price <= c.money;
    return offer;
}

// Looser than the enabled flag: kReasonSpellAhead does not refuse payment here, only the mana
// reasons do.
bool Shop_CanPay(int button_id, const ShopCounters& c, const std::array<int, 3>& prices) {
    if (button_id <= kSmBack || button_id >= kShopButtons) return false;
    const ShopOffer offer = Shop_Offer(button_id, c, prices);
    if (offer.sold_out || offer.price > c.money) return false;
    return button_id != kSmMana || offer.reasons == 0;
}

float Shop_RestAlpha(int reasons) { return (reasons & kReasonSpellAhead) ? 0.25f : 1.0f; }

ShopTip Shop_Tooltip(int button_id, const ShopCounters& c, bool enabled, int reasons) {
    ShopTip tip;
    bool on_sale = true;
    if (IsSpell(button_id)) {
        const int spell = button_id - kSmSpell0;
        const int level = c.spell_level[static_cast<std::size_t>(spell)] + 1;
        if (!enabled && (reasons & kReasonSpellAhead)) {
            // The level on offer counts from 0, so printed as it is it names the level the other
            // spells must reach, counted from 1. With this spell at 0 and another at -1, it prints
            // 1.
            tip.text = SM_TT_SPELL_DISABLED_BY_LEVEL + std::to_string(level);
        } else if (level < kShopOfferLevels) {
            // Three texts per spell in a row: spell 2 at level 1 reads entry 2 * 3 + 1 = 7.
            tip.text = SmSpellTexts[spell * kShopOfferLevels + level];
        } else {
            return tip;  // sold out: the caption says so
        }
    } else {
        switch (button_id) {
            case kSmTreasure:
                if (c.treasure_level >= 0 && c.treasure_level < kShopOfferLevels) {
                    // Buying raises the treasure level by one, so the cap shown is that of the
                    // next level.
                    tip.text = SM_TT_TREASURE0A + std::to_string(ColorResCaps[c.treasure_level + 1]) +
                               SM_TT_TREASURE0B;
                } else {
                    // A match loaded with the largest chest: nothing bigger is for sale.
                    tip.text = SM_TT_SPELL_DISABLED_BY_COLOR_CAPS;
                    // This case sets no reason bit, so without the flag the tooltip would add the
                    // too-dear line.
                    on_sale = false;
                }
                break;
            case kSmLife: tip.text = SM_TT_LIFE; break;
            case kSmMana:
                if (!enabled && (reasons & kReasonManaEarly)) tip.text = SM_TT_SPELL_DISABLED_BY_MANA_LEVEL;
                else if (!enabled && (reasons & kReasonManaFull)) tip.text = SM_TT_SPELL_DISABLED_BY_MANA_FULL;
                else tip.text = SM_TT_MANA;
                break;
            case kSmGamble: tip.text = SM_TT_GAMBLE; break;
            case kSmWater: tip.text = SM_TT_WATER; break;
            case kSmPests: tip.text = SM_TT_PESTS; break;
            default: return tip;  // back
        }
    }
    if (tip.text.empty()) return tip;
    // A disabled button with none of the four reason bits is taken to be disabled by its price.
    if (enabled) tip.line = ShopTipLine::Buy;
    else if (on_sale && (reasons & kShopReasonBits) == 0) tip.line = ShopTipLine::TooDear;
    return tip;
}

ShopTipPlace Shop_TooltipPlace(int mx, int my, int w, int h, int screen_w, int screen_h) {
    // The box stands above the pointer and flips to its left at the right edge: pointer x 780,
    // width 200 and screen 800 give x = 580.
    ShopTipPlace p{mx, my - h};
    if (p.x + w > screen_w) p.x -= w;
    if (p.y + h > screen_h) p.y = screen_h - h;
    else if (p.y < 0) p.y = 5;
    return p;
}
