// The wallpaper screen's walk over the castle chain and its letterbox.
#include <gtest/gtest.h>

#include "meta/wallpaper_screen.h"

namespace {

// 2 -> 0 -> 5 -> 1 -> 3 -> 6 -> 4, the end.
WallChain Chain() {
    WallChain c;
    c.first = 2;
    // Indexed by castle: next[2] is 0, next[0] is 5, and the -1 at castle 4 ends the chain.
    c.next = {5, 3, 0, 6, -1, 1, 4};
    return c;
}

TEST(WallChain, NextAndPrevWrapRoundTheChain) {
    const WallChain c = Chain();
    const int order[7] = {2, 0, 5, 1, 3, 6, 4};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Wall_ChainNext(c, order[i]), order[(i + 1) % 7]) << order[i];
        // At i = 6 the modulo pairs castle 4 with castle 2, so the wrap is checked both ways.
        EXPECT_EQ(Wall_ChainPrev(c, order[(i + 1) % 7]), order[i]) << order[i];
    }
}

TEST(WallChain, ACastleOffTheChainStepsBackToTheLastNotPastTheEnd) {
    WallChain c = Chain();
    c.next[1] = -1;  // the chain ends at 1: 3, 6 and 4 are off it
    EXPECT_EQ(Wall_ChainPrev(c, 6), 1);
    // next[6] still holds 4, but a castle the walk from first can't reach goes to the first one,
    // not along its own link.
    EXPECT_EQ(Wall_ChainNext(c, 6), 2);
    EXPECT_EQ(Wall_ChainPrev(c, 2), 1);
}

TEST(WallChain, ALoopInTheLinksEndsTheWalk) {
    WallChain c;
    c.first = 0;
    // No -1 between 0, 1 and 2: the walk must stop at the repeat, which makes 2 the last castle.
    c.next = {1, 2, 0, -1, -1, -1, -1};
    EXPECT_EQ(Wall_ChainNext(c, 2), 0);
    EXPECT_EQ(Wall_ChainPrev(c, 0), 2);
    std::array<bool, kCastleCount> unlocked{};
    unlocked[3] = true;  // off the chain: never reached
    EXPECT_EQ(Wall_FirstUnlocked(c, unlocked), -1);
}

TEST(WallChain, FirstUnlockedGoesInChainOrder) {
    std::array<bool, kCastleCount> unlocked{};
    EXPECT_EQ(Wall_FirstUnlocked(Chain(), unlocked), -1);
    unlocked[6] = unlocked[1] = true;
    EXPECT_EQ(Wall_FirstUnlocked(Chain(), unlocked), 1);  // 1 comes before 6 in the chain
}

TEST(WallLetterbox, KeepsThePicturesProportions) {
    struct Case { int w, h; WallRect want; };
    // 1920x1080 is bound by width: 800/1920 makes it 450 high, leaving 75 above and below. 600x800
    // is bound by height: 600/800 makes it 450 wide, leaving 175 each side.
    for (Case c : {Case{1920, 1080, {0, 75, 800, 450}}, {600, 800, {175, 0, 450, 600}}, {800, 600, {0, 0, 800, 600}},
                   {1024, 768, {0, 0, 800, 600}}}) {
        const WallRect r = Wall_Letterbox(c.w, c.h, 800, 600);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

}  // namespace
