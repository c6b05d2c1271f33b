// The shop's button rule, purchase checks and tooltip words as tables of
// counters in and offers out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/texts.h"
#include "meta/shop_layout.h"
#include "meta/shop_rules.h"

namespace {

// Checks the shop's rules for offers, payment, tooltip words and tooltip place by feeding in plain
// counters, without a shop screen. SetUp replaces the game's texts with short markers, so an
// expected tip shows which text was picked. In the main table each case goes through Shop_Offer,
// whose enabled flag and reason bits are then handed on to Shop_Tooltip, while Shop_CanPay judges
// from the counters and prices alone. Prices are read from the real slot table, so changing one
// there breaks the expectations here.
class ShopRules : public ::testing::Test {
protected:
    void SetUp() override {
        SM_TT_SPELL_DISABLED_BY_LEVEL = "after:";
        SM_TT_SPELL_DISABLED_BY_MANA_LEVEL = "mana-later";
        SM_TT_SPELL_DISABLED_BY_MANA_FULL = "mana-full";
        SM_TT_SPELL_DISABLED_BY_COLOR_CAPS = "chest-biggest";
        SM_TT_TREASURE0A = "chest<";
        SM_TT_TREASURE0B = ">";
        SM_TT_MANA = "mana";
        SM_TT_LIFE = "life";
        SM_TT_GAMBLE = "gamble";
        SM_TT_WATER = "water";
        SM_TT_PESTS = "pests";
        // Each text carries its own index, which exposes how the tooltip computes it: three texts
        // to a spell, then the level on offer. Spell 0 at level 1 gives 0 * 3 + 1, "spell1"; spell
        // 1 at level 0 gives 1 * 3 + 0, "spell3".
        for (int i = 0; i < kSmSpellTextsSize; ++i) SmSpellTexts[i] = "spell" + std::to_string(i);
    }
};

// Returns the whole price row, from which the rules pick by the level on offer: for the chest 700,
// 1500 and 3000 at levels 0, 1 and 2. The slot is used as an index unchecked, so the button must
// have a row in the table.
std::array<int, 3> PricesOf(int button_id) {
    const int slot = Shop_SlotOfButton(button_id);
    const ShopSlotRow& row = kShopSlotRows[slot];
    return {row.price[0], row.price[1], row.price[2]};
}

// Five ints in a row can be swapped without a word from the compiler. Counters(kNone, 0, 6, 79, 0,
// 9999) means treasure level 0, game level 6, 79 mana, mana level 0 and 9999 coins.
ShopCounters Counters(std::array<int, 8> spells, int treasure, int level, int mana, int mana_level, int money) {
    ShopCounters c;
    c.spell_level = spells;
    c.treasure_level = treasure;
    c.level = level;
    c.mana = mana;
    c.mana_level = mana_level;
    c.money = money;
    return c;
}

// -1 stands for a spell not owned, 0 to 2 for the level owned. The level on offer is one higher,
// so -1 offers level 0, and 2 leads to 3, which is sold out.
constexpr std::array<int, 8> kNone = {-1, -1, -1, -1, -1, -1, -1, -1};
constexpr std::array<int, 8> kFirstOnly = {0, -1, -1, -1, -1, -1, -1, -1};
constexpr std::array<int, 8> kAllFirst = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, 8> kAllTop = {2, 2, 2, 2, 2, 2, 2, 2};

using Line = ShopTipLine;

// In a sold-out row the reasons, price, enabled and alpha fields are filler that the loop skips;
// level, tip and line are compared in every row.
struct RuleCase {
    const char* what;
    int button;
    ShopCounters in;
    bool sold_out;
    int level, reasons, price;
    bool enabled;
    float alpha;
    const char* tip;
    Line line;
};

TEST_F(ShopRules, EachButtonsOfferReasonsAlphaAndTooltip) {
    // Lack of money disables a button without setting a reason bit, so such rows have reasons 0
    // and enabled false. A reason bit disables it however much money there is. Mana counts as full
    // one below its cap: at mana level 0 the cap is 80, so 79 is refused and 78 can still buy.
    const RuleCase cases[] = {
        {"spell 0 ahead of unowned spells", kSmSpell0, Counters(kFirstOnly, 0, 3, 0, 0, 9999), false, 1,
         kReasonSpellAhead, 400, false, 0.25f, "after:1", Line::None},
        {"spell 0 once every spell is owned", kSmSpell0, Counters(kAllFirst, 0, 3, 0, 0, 9999), false, 1, 0, 400,
         true, 1.0f, "spell1", Line::Buy},
        {"an unowned spell beside spell 0 is not ahead", kSmSpell0 + 1, Counters(kFirstOnly, 0, 3, 0, 0, 400), false,
         0, 0, 400, true, 1.0f, "spell3", Line::Buy},
        {"too dear by one coin", kSmSpell0 + 1, Counters(kFirstOnly, 0, 3, 0, 0, 399), false, 0, 0, 400, false,
         1.0f, "spell3", Line::TooDear},
        {"a spell at its last level is sold out", kSmSpell0 + 5, Counters(kAllTop, 0, 3, 0, 0, 9999), true, 3, 0, 0,
         false, 1.0f, "", Line::None},
        {"first chest, money exactly the price", kSmTreasure, Counters(kNone, 0, 3, 0, 0, 700), false, 0, 0, 700,
         true, 1.0f, "chest<650>", Line::Buy},
        {"last chest on offer, too dear", kSmTreasure, Counters(kNone, 2, 3, 0, 0, 2999), false, 2, 0, 3000, false,
         1.0f, "chest<1500>", Line::TooDear},
        {"loaded with the largest chest", kSmTreasure, Counters(kNone, 3, 3, 0, 0, 9999), true, 3, 0, 0, false,
         1.0f, "chest-biggest", Line::None},
        {"mana before level 6", kSmMana, Counters(kNone, 0, 5, 0, 0, 9999), false, 0, kReasonManaEarly, 150, false,
         1.0f, "mana-later", Line::None},
        {"mana one below the cap is full", kSmMana, Counters(kNone, 0, 6, 79, 0, 9999), false, 0, kReasonManaFull,
         150, false, 1.0f, "mana-full", Line::None},
        {"early and full: the level is named first", kSmMana, Counters(kNone, 0, 5, 79, 0, 9999), false, 0,
         kReasonManaEarly | kReasonManaFull, 150, false, 1.0f, "mana-later", Line::None},
        {"mana two below the cap", kSmMana, Counters(kNone, 0, 6, 78, 0, 150), false, 0, 0, 150, true, 1.0f, "mana",
         Line::Buy},
        {"the highest mana level's cap", kSmMana, Counters(kNone, 0, 40, 158, 2, 150), false, 0, 0, 150, true, 1.0f,
         "mana", Line::Buy},
        {"a life short of money", kSmLife, Counters(kNone, 0, 3, 0, 0, 699), false, 0, 0, 700, false, 1.0f, "life",
         Line::TooDear},
        {"the gamble", kSmGamble, Counters(kNone, 0, 3, 0, 0, 200), false, 0, 0, 200, true, 1.0f, "gamble",
         Line::Buy},
        {"water", kSmWater, Counters(kNone, 0, 3, 0, 0, 30), false, 0, 0, 30, true, 1.0f, "water", Line::Buy},
        {"pesticide", kSmPests, Counters(kNone, 0, 3, 0, 0, 29), false, 0, 0, 30, false, 1.0f, "pests",
         Line::TooDear},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopOffer offer = Shop_Offer(c.button, c.in, PricesOf(c.button));
        EXPECT_EQ(offer.sold_out, c.sold_out);
        EXPECT_EQ(offer.level, c.level);
        if (c.sold_out) {
            // The sold-out rows have 9999 coins, so the refusal comes from the level and not from
            // the money.
            EXPECT_FALSE(Shop_CanPay(c.button, c.in, PricesOf(c.button)));
        } else {
            EXPECT_EQ(offer.reasons, c.reasons);
            EXPECT_EQ(offer.price, c.price);
            EXPECT_EQ(offer.enabled, c.enabled);
            // Alpha depends on the reasons alone. Only the spell-ahead reason dims a button, to
            // 0.25; one that is too dear or held back by mana stays at 1.0.
            EXPECT_FLOAT_EQ(Shop_RestAlpha(offer.reasons), c.alpha);
        }
        // A sold-out button stays disabled from its refresh, with no reason bit.
        const bool enabled = !c.sold_out && offer.enabled;
        // A sold-out button arrives here with the same flags as one that is too dear, enabled
        // false and reasons 0. Shop_Tooltip must therefore tell them apart by the counters:
        // treasure level 3 gives "chest-biggest" with no line about money, while level 2 with 2999
        // coins gives the TooDear line.
        const ShopTip tip = Shop_Tooltip(c.button, c.in, enabled, c.sold_out ? 0 : offer.reasons);
        EXPECT_EQ(tip.text, c.tip);
        EXPECT_EQ(tip.line, c.line);
    }
}

TEST_F(ShopRules, TheBackButtonHasNoTooltipAndIsNothingToPay) {
    const ShopCounters c = Counters(kAllFirst, 0, 10, 0, 0, 9999);
    EXPECT_EQ(Shop_Tooltip(kSmBack, c, true, 0).text, "");
    // Prices of zero and 9999 coins would pass a bare comparison of money, so the refusal has to
    // come from the button itself.
    EXPECT_FALSE(Shop_CanPay(kSmBack, c, {0, 0, 0}));
}

// The enabled bit may be stale (the rule stands still during a tutorial
// step, and one step enables every button), so a purchase asks again.
TEST_F(ShopRules, APurchaseIsPaidOnlyWhenItsOwnConditionsHoldNow) {
    struct Case {
        const char* what;
        int button;
        ShopCounters in;
        bool can_pay;
    };
    // Payment and offer differ in one point: a spell ahead of the others is shown disabled, yet
    // with 400 coins it can be paid. The mana conditions, the last levels and the money block
    // both.
    const Case cases[] = {
        {"the largest chest cannot grow past the cap table", kSmTreasure, Counters(kNone, 3, 3, 0, 0, 99999), false},
        {"a chest the money cannot pay", kSmTreasure, Counters(kNone, 1, 3, 0, 0, 1499), false},
        {"a chest the money pays", kSmTreasure, Counters(kNone, 1, 3, 0, 0, 1500), true},
        {"a life the money cannot pay", kSmLife, Counters(kNone, 0, 3, 0, 0, 699), false},
        {"a spell past its last level", kSmSpell0 + 2, Counters(kAllTop, 0, 3, 0, 0, 99999), false},
        {"a spell ahead of the others still pays", kSmSpell0, Counters(kFirstOnly, 0, 3, 0, 0, 400), true},
        {"mana before level 6", kSmMana, Counters(kNone, 0, 5, 0, 0, 9999), false},
        {"mana at the top", kSmMana, Counters(kNone, 0, 9, 109, 1, 9999), false},
        {"mana below the top", kSmMana, Counters(kNone, 0, 9, 108, 1, 150), true},
        {"the gamble short of money", kSmGamble, Counters(kNone, 0, 3, 0, 0, 199), false},
        {"water in debt", kSmWater, Counters(kNone, 0, 3, 0, 0, -5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shop_CanPay(c.button, c.in, PricesOf(c.button)), c.can_pay);
    }
}

// Needs none of the marker texts, so it runs without the fixture.
TEST(ShopTooltipPlace, StaysOnTheScreenAtEveryEdge) {
    struct Case {
        const char* what;
        int mx, my;
        int x, y;
    };
    // The box is 260 by 150 on a screen of 800 by 600. It starts at the pointer's x unless it
    // would cross the right edge: 540 + 260 is exactly 800 and stays, while 700 flips to 700 - 260
    // = 440. Its y is the pointer's minus 150, held between 5 and 450, so a pointer at 100 gives 5
    // instead of -50, and one at 700 gives 450 instead of 550.
    const Case cases[] = {
        {"above the pointer", 400, 300, 400, 150},
        {"left of the pointer at the right edge", 700, 300, 440, 150},
        {"the right edge itself", 540, 300, 540, 150},
        {"pushed down at the top", 400, 100, 400, 5},
        {"top right corner", 790, 20, 530, 5},
        {"kept above the bottom", 100, 700, 100, 450},
        {"the left edge", 0, 400, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopTipPlace p = Shop_TooltipPlace(c.mx, c.my, 260, 150, 800, 600);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

}  // namespace
