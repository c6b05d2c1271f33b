// The side panel's rules: the orb's frames, its pulse, the chest, the spell
// buttons' states and where the tooltip goes.
#include <gtest/gtest.h>

#include "play/panel_rules.h"
#include "spell_fixture.h"
#include "ui/gui_btn.h"

namespace {

TEST(Orb, FramesFromEmptyToBrim) {
    // The frames run from 0 to 32, and the orb is full one point short of the ceiling: 79 of 80
    // already gives 32. Values outside the range are held at its ends, and a ceiling of 0 gives
    // frame 0 instead of a division by it.
    EXPECT_EQ(Panel_OrbFrame(0, 80), 0);
    EXPECT_EQ(Panel_OrbFrame(79, 80), 32) << "the ceiling less one";
    EXPECT_EQ(Panel_OrbFrame(159, 160), 32);
    EXPECT_EQ(Panel_OrbFrame(40, 80), 16);
    EXPECT_EQ(Panel_OrbFrame(-30, 80), 0) << "mana less a cost it cannot pay";
    EXPECT_EQ(Panel_OrbFrame(500, 80), 32);
    EXPECT_EQ(Panel_OrbFrame(10, 0), 0);
}

TEST(Orb, SixPulsesThenSteady) {
    ManaPulse p;
    EXPECT_FLOAT_EQ(Panel_UpdatePulse(p, 0.016f), 1.0f);
    Panel_ManaPulse(p, 6);
    int frames = 0, dips = 0;
    bool wasLow = false;
    while (p.left > 0 && frames < 10000) {
        const float a = Panel_UpdatePulse(p, 0.016f);
        // Counting only the step into the low range makes several low frames in a row one dip. The
        // alpha moves 6 * 0.016 = 0.096 a frame, so six blinks of down and up take about 12 /
        // 0.096 = 125 frames.
        if (a < 0.05f && !wasLow) ++dips;
        wasLow = a < 0.05f;
        ++frames;
    }
    EXPECT_EQ(dips, 6);
    // Each blink is one second's worth of 6-per-second travel down and up.
    EXPECT_NEAR(frames, 6 * 2 / (6 * 0.016), 14);
    EXPECT_FLOAT_EQ(Panel_UpdatePulse(p, 0.016f), 1.0f);
}

TEST(Chest, FillsThenClosesOnceAndRests) {
    ChestState c;
    EXPECT_EQ(Panel_ChestFrame(c, 0, 400, true, 20, 16), 0);
    EXPECT_EQ(Panel_ChestFrame(c, 399, 400, true, 20, 16), 4);
    std::vector<int> frames;
    // The amount stays at 400 while the state in c moves the frame on: reaching the goal starts at
    // 5, one past the last filling frame, and ends at 19, the last of 20. A later amount must not
    // start it again.
    for (int i = 0; i < 60; ++i) frames.push_back(Panel_ChestFrame(c, 400, 400, true, 20, 16));
    EXPECT_EQ(frames.front(), 5);
    EXPECT_EQ(frames.back(), 19);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_EQ(Panel_ChestFrame(c, 401, 400, true, 20, 16), 19);
    ChestState plain;
    EXPECT_EQ(Panel_ChestFrame(plain, 400, 400, false, 20, 16), 4);
}

TEST(Tooltip, StaysOnTheScreen) {
    struct Case {
        int px, py;
        TooltipBox box;
    };
    // Text of 100 by 20 gives a box of 116 by 36, placed above the pointer: 300 - 36 = 264. It is
    // then held on the screen, with x at most 800 - 116 = 684 and y at most 600 - 36 = 564.
    const Case kCases[] = {
        {300, 300, {300, 264, 116, 36}},  // above the pointer
        {790, 300, {684, 264, 116, 36}},  // right edge
        {-5, 300, {0, 264, 116, 36}},     // left edge
        {700, 10, {684, 0, 116, 36}},     // top right corner
        {10, 620, {10, 564, 116, 36}},    // below the screen
    };
    for (const Case& c : kCases) {
        const TooltipBox b = Panel_TooltipBox(c.px, c.py, 100, 20, 800, 600);
        EXPECT_EQ(b.x, c.box.x) << c.px << "," << c.py;
        EXPECT_EQ(b.y, c.box.y) << c.px << "," << c.py;
        EXPECT_EQ(b.w, c.box.w);
        EXPECT_EQ(b.h, c.box.h);
    }
    EXPECT_FALSE(Panel_TooltipHit(10, 10, 54, 54, 20, 10)) << "top edge left out";
    EXPECT_TRUE(Panel_TooltipHit(10, 10, 54, 54, 54, 54));
}

TEST(SpellButtons, StatesByOwnershipManaWaitingAndChains) {
    spelltest::Table t({"123", "456"});
    Spells_ResetLevels(t.book);
    SpellButtonFacts f;
    f.mana = 100;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellBomb, 0, f), kBtnDisabled | kBtnHidden) << "not owned: hidden";
    Spell_SetLevel(t.book, kSpellBomb, 2);
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellBomb, kBtnHidden, f), 0) << "owned and affordable: shown";
    // The bomb at level 2 costs 90: 89 leaves the button dark and 90 lights it. The third argument
    // is the button's former state, so passing a set flag checks that it is cleared.
    f.mana = 89;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellBomb, 0, f), kBtnDisabled);
    EXPECT_EQ(t.Data(14).enabled, 0);
    f.mana = 90;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellBomb, kBtnDisabled, f), 0);
    EXPECT_EQ(t.Data(14).enabled, 1);
    f.anyWaiting = true;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellBomb, 0, f), kBtnDisabled);
    EXPECT_EQ(t.Data(14).enabled, 1) << "nothing else changes while a spell waits";
    f.anyWaiting = false;
    // Level 0 already counts as owned, so the button is dark but not hidden.
    Spell_SetLevel(t.book, kSpellChainDestroy, 0);
    f.mana = 200;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellChainDestroy, 0, f), kBtnDisabled) << "a board without chains";
    f.anyChains = true;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellChainDestroy, kBtnDisabled, f), 0);
}

TEST(SpellButtons, ARunningSpellStaysDarkButTimeStopMayRestart) {
    spelltest::Table t({"123", "456"});
    SpellButtonFacts f;
    f.mana = 200;
    const int fb = t.Own(kSpellFireball, 0);
    const int ts = t.Own(kSpellTimeStop, 0);
    t.Data(fb).runing = 1;
    t.Data(ts).runing = 1;
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellFireball, 0, f), kBtnDisabled);
    EXPECT_EQ(Panel_SpellButtonStates(t.book, kSpellTimeStop, 0, f), 0);
}

}  // namespace
