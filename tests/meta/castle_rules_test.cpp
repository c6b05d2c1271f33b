// Prices, affordability, payment, garden enjoyment and completion money, as
// tables of the cases a player meets.
#include <gtest/gtest.h>

#include <vector>

#include "meta/castle_rules.h"

namespace {

// Checks the castle's money and garden arithmetic with literal cases whose results can be worked
// out by hand. Small helpers build the price lists, rules and plant lists, which go straight into
// the functions under test with no game state behind them. This one drops the result of Add, so it
// suits lists short enough to fit.
PriceList Colours(std::initializer_list<int> amounts) {
    PriceList p;
    for (int a : amounts) p.Add(kPriceColour0, a);
    return p;
}

TEST(CastlePrices, RefuseAnEntryTheyCannotHold) {
    PriceList p;
    // Cycling through the seven colours shows that the limit is on the number of entries, not on
    // repeats of one kind.
    for (int i = 0; i < kPriceEntries; ++i) EXPECT_TRUE(p.Add(kPriceColour0 + i % 7, 1));
    EXPECT_FALSE(p.Add(kPriceColour0, 1));
    EXPECT_EQ(p.count, kPriceEntries);
    PriceList q;
    EXPECT_FALSE(q.Add(9, 5));
    EXPECT_FALSE(q.Add(-2, 5));
    // The accepted kinds run from -1 to 8, tested at both ends and one step beyond each.
    EXPECT_TRUE(q.Add(-1, 5));
    EXPECT_TRUE(q.Add(8, 5));
}

// The brc amount is a single pool that pays for the colours together, and score pays for the score
// entries. The expected answer is 0 or 1.
struct AffordCase {
    const char* what;
    PriceList prices;
    int brc, score;
    int affordable;
};

TEST(CastlePrices, AffordabilityFromOnePool) {
    PriceList score_twice;
    score_twice.Add(kPriceScore, 300);
    score_twice.Add(kPriceScore, 300);
    // Kinds -1 and 1 are passed over, so their 999s cost nothing and a pool of 10 just covers the
    // one colour entry.
    PriceList skipped;
    skipped.Add(-1, 999);
    skipped.Add(1, 999);
    skipped.Add(kPriceColour0 + 3, 10);
    const AffordCase cases[] = {
        {"400 from 100 + 350", Colours({400}), 450, 0, 1},
        {"300 and 200 from 450", Colours({300, 200}), 450, 0, 0},
        {"300 and 150 from 450", Colours({300, 150}), 450, 0, 1},
        {"nothing owed", PriceList{}, 0, 0, 1},
        {"score prices summed: 600 from 500", score_twice, 0, 500, 0},
        {"score prices summed: 600 from 600", score_twice, 0, 600, 1},
        {"empty and skipped entries", skipped, 10, 0, 1},
    };
    for (const AffordCase& c : cases) EXPECT_EQ(Prices_IsAffordable(c.prices, c.brc, c.score), c.affordable) << c.what;
}

// Score is paid on the spot through the reference, 80 - 50 = 30, while the colours are only added
// up and returned, 300 + 200 = 500.
TEST(CastlePrices, PaymentTakesScoreAndAddsUpColours) {
    PriceList p = Colours({300, 200});
    p.Add(kPriceScore, 50);
    int score = 80;
    std::vector<std::string> log;
    EXPECT_EQ(Prices_ColourTotal(p, score, log), 500);
    EXPECT_EQ(score, 30);
    EXPECT_TRUE(log.empty());
}

GardenJoyRules Rules(int target) { return {{20, 30, 40}, {1.1f, 1.2f, 1.3f}, target}; }

// When with_extra is set, extra gives the points of one more plant to be previewed; otherwise it
// is a filler. The target caps the result.
struct JoyCase {
    const char* what;
    std::vector<GardenPlantJoy> plants;
    bool with_extra;
    int extra;
    int target;
    float joy;
};

// Makes n equal plants at health 5, which counts in full.
std::vector<GardenPlantJoy> Many(int n, int points) { return std::vector<GardenPlantJoy>(n, {points, 5}); }

// Joy is the sum of points times health over 5, multiplied by the number of plants up to 15, then
// by the bonus, and capped by the target. Half health: 10 + 0 + 20 * 2 / 5 = 18, times 3 plants,
// is 54. Sixteen plants of 10 still multiply by 15, and twenty reach the first threshold and gain
// 1.1.
TEST(GardenEnjoyment, Examples) {
    const JoyCase cases[] = {
        {"empty garden", {}, false, -1, 9000, 0},
        {"three plants 10, 20, 30", {{10, 5}, {20, 5}, {30, 5}}, false, -1, 9000, 180},
        {"capped by the target", {{10, 5}, {20, 5}, {30, 5}}, false, -1, 100, 100},
        {"15 plants of 20", Many(15, 20), false, -1, 100000, 300 * 15},
        {"16 plants, no bonus yet", Many(16, 10), false, -1, 100000, 160 * 15},
        {"20 plants get 1.1", Many(20, 10), false, -1, 100000, 200 * 1.1f * 15},
        {"half health counts half", {{10, 5}, {10, 0}, {20, 2}}, false, -1, 9000, (10 + 0 + 8) * 3},
        {"a kind the city does not offer counts, adds nothing", {{-1, 5}, {10, 5}}, false, -1, 9000, 20},
        {"preview on an empty garden", {}, true, 27, 9000, 27},
        {"preview of a kind not offered", {{10, 5}}, true, -1, 9000, 20},
    };
    for (const JoyCase& c : cases)
        EXPECT_FLOAT_EQ(Garden_Enjoyment(Rules(c.target), c.plants, c.with_extra, c.extra), c.joy) << c.what;
}

TEST(CastleCompletion, HalvesEachCounterTruncated) {
    // Each counter is halved before adding: 3 gives 1 and 1 gives 0, so the result is 1, where
    // halving the sum of 4 would give 2.
    EXPECT_EQ(Castle_CompletionMoney({3, 0, 0, 0, 0, 0, 1}), 1);
    EXPECT_EQ(Castle_CompletionMoney({400, 51, 0, 0, 0, 0, 0}), 225);
    EXPECT_EQ(Castle_CompletionMoney({}), 0);
}

}  // namespace
