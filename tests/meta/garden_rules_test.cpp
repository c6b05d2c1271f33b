// The garden menus' arithmetic: part button places, the level rules, the
// enjoyment bar's widths and the tool rings' test points.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "meta/garden_rules.h"

namespace {

TEST(GardenRules, PartButtonsAreCentredOnTheScreenByTheirCount) {
    const struct {
        int count;
        std::vector<int> xs;
    } cases[] = {
        {1, {335}},
        {2, {270, 400}},
        {3, {205, 335, 465}},
        {4, {140, 270, 400, 530}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(GB_PartButtonX(c.count, i, 400), c.xs[i]) << c.count << " buttons";
}

TEST(GardenRules, LevelsOpenThePlantMenuAtThreeTheShopAtSixAndChargesAtFour) {
    const struct {
        int level;
        bool plant, shop, charges;
    } cases[] = {
        {1, false, false, false}, {2, false, false, false}, {3, true, false, false},
        {4, true, false, true},   {5, true, false, true},   {6, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GM_PlantMenuOpen(c.level), c.plant) << c.level;
        EXPECT_EQ(GM_ShopOpen(c.level), c.shop) << c.level;
        EXPECT_EQ(GP_ChargesForSale(c.level), c.charges) << c.level;
    }
}

TEST(GardenRules, EnjoyBarFillsBy174PixelsOverTheTarget) {
    const struct {
        float joy;
        int target;
        float fraction;
        bool full;
        int width, blink;
    } cases[] = {
        {5, 10, 0, false, 87, 0},      // half way
        {9.9f, 10, 0, false, 156, 0},  // truncated to 9
        {0, 10, 0, false, 0, 0},       // empty
        {10, 10, 0, true, 0, 0},       // reached
        {12, 10, 0, true, 0, 0},
        {10, 20, 0.5f, false, 43, 43},  // half of it just planted: it blinks
        {0.5f, 20, 0.9f, false, 8, 3},  // the part before planting is at least 1
        {5, 0, 0, true, 0, 0},          // no target: counts as reached
        {5, -3, 0.5f, true, 0, 0},
    };
    for (const auto& c : cases) {
        const EnjoyBarFill f = EnjoyBar_Fill(c.joy, c.target, c.fraction);
        EXPECT_EQ(f.full, c.full) << c.joy << " of " << c.target;
        if (c.full) continue;
        EXPECT_EQ(f.width, c.width) << c.joy << " of " << c.target;
        EXPECT_EQ(f.blink, c.blink) << c.joy << " of " << c.target;
    }
    EXPECT_EQ(EnjoyBar_PreviewWidth(2.5f, 10), 43);
    EXPECT_EQ(EnjoyBar_PreviewWidth(2.5f, 0), 0);
}

TEST(GardenRules, RingsReachTheRadiusInTenPixelStepsAboutSixteenPixelsApart) {
    EXPECT_EQ(GCursor_AngleStep(10), 91);
    EXPECT_EQ(GCursor_AngleStep(80), 11);
    // Far rings would step by 0 degrees and never close.
    EXPECT_EQ(GCursor_AngleStep(1000), 1);
    EXPECT_EQ(GCursor_AngleStep(5000), 1);

    // Radius 72: rings 10 to 70, none at 80.
    const std::vector<Point> pts = GCursor_RingPoints(400, 300, 72);
    int farthest = 0;
    for (const Point& p : pts) {
        const int d2 = (p.x - 400) * (p.x - 400) + (p.y - 300) * (p.y - 300);
        farthest = std::max(farthest, d2);
        EXPECT_NE(p, Point(400, 300)) << "the mouse point itself is not tested";
    }
    EXPECT_LE(farthest, 71 * 71);  // truncation may add a pixel
    EXPECT_GE(farthest, 69 * 69);
    // Radius 80: eight rings, about 150 points.
    EXPECT_EQ(GCursor_RingPoints(0, 0, 80).size(), 146u);
    // A huge radius ends: 200 rings, at most 360 points each.
    const std::size_t huge = GCursor_RingPoints(0, 0, 2000).size();
    EXPECT_GT(huge, 200u * 4);
    EXPECT_LE(huge, 200u * 360);
}

}  // namespace
