// Casting as the player meets it: which spells wait for a target, which
// targets they take, what a right release does and what mana is left.
#include <gtest/gtest.h>

#include <ostream>

#include "spell_fixture.h"

namespace {

using spelltest::Table;

// The last row holds the two special targets: '#' at (2, 4) is the void cell and 'U' at (4, 4) the
// bottom-line piece. The cases aim at them by coordinates, so a change to these rows means
// checking the targets too.
const std::vector<std::string> kRows = {"12345", "23451", "34512", "45123", "51#3U"};
// The one chain sits at (0, 0). The area around (1, 1) reaches it and the one around (3, 3) does
// not, which decides the two Chain Destroy cases that wait.
const std::vector<std::string> kMarks = {"c    ", "     ", "     ", "     ", "     "};

// level counts from 0, one less than the number in the case names, and -1 stands for a spell that
// is not owned. Without waits no board click follows, and taken and stillWaiting are not looked
// at.
struct CastCase {
    const char* name;
    int spell, level, mana;
    bool waits;         // the press sticks it to the pointer
    Point target;       // where the board click lands (when it waits)
    bool taken;         // the click is accepted
    int manaAfter;      // after the press and the click
    bool stillWaiting;  // after the click
};
// GoogleTest finds this overload through the argument's type and prints the case name. Without it
// a failure would show the raw bytes of the struct.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

// manaAfter is the starting mana less the price for that level: Shuffle at level 0 costs 10, so
// 100 becomes 90, and Chain Destroy at level 2 costs 55, so 45 is left. A refused target costs
// nothing. Bomb at level 2 costs 90, which is why its case starts with 89.
const CastCase kCases[] = {
    {"shuffle 1 takes an area", kSpellShuffle, 0, 100, true, {2, 2}, true, 90, false},
    {"shuffle 3 starts at once and pays at send-off", kSpellShuffle, 2, 100, false, {}, false, 100, false},
    {"lightning refuses a bottom-line piece", kSpellChainLightning, 0, 100, true, {4, 4}, false, 100, true},
    {"lightning refuses a void cell", kSpellChainLightning, 1, 100, true, {2, 4}, false, 100, true},
    {"lightning takes a gem", kSpellChainLightning, 1, 100, true, {1, 1}, true, 80, false},
    {"chroma frenzy casts at once", kSpellChromaFrenzy, 0, 100, false, {}, false, 85, false},
    {"time stop starts at once", kSpellTimeStop, 2, 100, false, {}, false, 70, false},
    {"bomb takes an area", kSpellBomb, 0, 100, true, {2, 2}, true, 70, false},
    {"bomb 3 without the mana does nothing", kSpellBomb, 2, 89, false, {}, false, 89, false},
    {"fireball refuses a void centre", kSpellFireball, 0, 100, true, {2, 4}, false, 100, true},
    {"fireball takes a gem", kSpellFireball, 0, 100, true, {2, 2}, true, 60, false},
    {"path clear starts and keeps waiting", kSpellPathClear, 0, 100, true, {0, 0}, true, 85, true},
    {"chain destroy refuses an area without chains", kSpellChainDestroy, 0, 100, true, {3, 3}, false, 100, true},
    {"chain destroy takes a chained area", kSpellChainDestroy, 1, 100, true, {1, 1}, true, 80, false},
    {"chain destroy 3 casts at once", kSpellChainDestroy, 2, 100, false, {}, false, 45, false},
    {"a spell not owned does nothing", kSpellBomb, -1, 100, false, {}, false, 100, false},
};

class Casting : public ::testing::TestWithParam<CastCase> {};

TEST_P(Casting, PressThenClick) {
    const CastCase& c = GetParam();
    Table t(kRows, kMarks);
    t.mana = c.mana;
    t.Own(c.spell, c.level);
    t.Point(c.target.x, c.target.y);
    Spells_CastFromPanel(t.book, c.spell, false);
    EXPECT_EQ(t.book.SpellsSticked == 1, c.waits);
    if (c.waits) {
        // One frame runs between the press and the click, so the waiting spell is updated once
        // with the pointer already over the target.
        t.Frame();
        EXPECT_EQ(Spells_OnTableClick(t.book), 0) << "a click while a spell waits never reaches the board";
        EXPECT_EQ(t.book.SpellsSticked == 1, c.stillWaiting);
        // A refused click leaves the spell waiting with nothing running, so both sides are false.
        // SpellsSticked alone would not do for Path Clear: its click is taken while it goes on
        // waiting, and SpellsRuning is what shows that.
        EXPECT_EQ(t.book.SpellsSticked == 0 || t.book.SpellsRuning > 0, c.taken || !c.stillWaiting);
    }
    EXPECT_EQ(t.mana, c.manaAfter);
    t.Frame();  // one more frame: the counters still match the slots
    // The two counters are stored apart from the flags in the slots. Summing the flags catches a
    // change that sets a flag and forgets its counter.
    int running = 0, waiting = 0;
    for (const SpellData& d : t.book.SpellDataTable) running += d.runing, waiting += d.mouse_sticked;
    EXPECT_EQ(t.book.SpellsRuning, running);
    EXPECT_EQ(t.book.SpellsSticked, waiting);
}

// GoogleTest allows only ASCII letters, digits and underscores in these names, so the readable
// case names go through CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, Casting, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return spelltest::CaseName(info.param.name); });

TEST(Casting, RightReleaseCancelsUnpaid) {
    // At level 0 each of these spells waits for a target, which the ASSERT below relies on.
    for (int spell : {kSpellShuffle, kSpellChainLightning, kSpellBomb, kSpellFireball, kSpellPathClear}) {
        Table t(kRows, kMarks);
        t.mana = 100;
        t.Own(spell, 0);
        t.Point(1, 1);
        Spells_CastFromPanel(t.book, spell, false);
        ASSERT_EQ(t.book.SpellsSticked, 1) << spell;
        // The release is acted on in the next Frame. Nothing has been paid while the spell waits,
        // so the mana must still be 100 afterwards.
        t.book.pointer.rightUp = true;
        t.Frame();
        EXPECT_EQ(t.book.SpellsSticked, 0) << spell;
        EXPECT_EQ(t.book.SpellsRuning, 0) << spell;
        EXPECT_EQ(t.mana, 100) << spell;
        EXPECT_EQ(Spells_OnTableClick(t.book), 1) << "the board has its clicks back";
    }
}

TEST(Casting, NothingWhileAnotherWaitsOrTheHammersAreLocked) {
    Table t(kRows, kMarks);
    t.Own(kSpellBomb, 0);
    t.Own(kSpellChromaFrenzy, 0);
    // The last argument tells that the hammers are locked. 150 is the mana the Table starts with,
    // so the refused press took nothing.
    Spells_CastFromPanel(t.book, kSpellChromaFrenzy, true);
    EXPECT_EQ(t.mana, 150) << "level 1 locks the spells with the hammers";
    Spells_CastFromPanel(t.book, kSpellBomb, false);
    // Bomb is waiting and still unpaid. A Chroma Frenzy that got through would cost 15 and show as
    // 135.
    Spells_CastFromPanel(t.book, kSpellChromaFrenzy, false);
    EXPECT_EQ(t.mana, 150);
    EXPECT_EQ(t.book.SpellsSticked, 1);
}

TEST(Casting, ARunningSpellIsNotHaltedByASecondPress) {
    Table t({"123456", "234561", "345612"});
    const int slot = t.Own(kSpellFireball, 2);
    t.Point(0, 0);
    Spells_CastFromPanel(t.book, kSpellFireball, false);
    Spells_OnTableClick(t.book);
    ASSERT_EQ(t.Data(slot).runing, 1);
    // The second press must neither stop the slot nor put the spell back on the pointer. RunOut
    // then lets the cast finish, and the emptied top row shows that it went on working.
    Spells_CastFromPanel(t.book, kSpellFireball, false);
    EXPECT_EQ(t.Data(slot).runing, 1);
    EXPECT_EQ(t.book.SpellsSticked, 0);
    EXPECT_GT(t.RunOut(), 1);
    EXPECT_EQ(t.Picture()[0], "......");
}

TEST(Casting, TimeStopRestartsAndCountsOnce) {
    Table t(kRows);
    const int slot = t.Own(kSpellTimeStop, 0);
    Spells_CastFromPanel(t.book, kSpellTimeStop, false);
    // 100 frames of 100 ms take 10000 off the 30000 of level 0.
    for (int i = 0; i < 100; ++i) t.Frame(100);
    EXPECT_FLOAT_EQ(t.book.TimeStopLeft, 20000);
    Spells_CastFromPanel(t.book, kSpellTimeStop, false);
    // Two casts at 30 bring the mana from 150 to 90, yet the spell counts as running once. Counted
    // twice, it would leave SpellsRuning above 0 after its end.
    EXPECT_EQ(t.book.SpellsRuning, 1);
    EXPECT_EQ(t.mana, 90) << "the restart pays again";
    EXPECT_EQ(t.Data(slot).data1, 30000);
    // 300 frames of 100 ms are the full 30000: the restart sets the time anew. Added to the 20000
    // left, it would take 500 frames.
    EXPECT_EQ(t.RunOut(100, 1000), 300);
    EXPECT_EQ(t.book.SpellsRuning, 0);
    EXPECT_EQ(t.book.TimeStopActive, 0);
}

TEST(Casting, ABoardClickActsOnTheCellUnderThePointerThen) {
    Table t({"1234", "2345", "3456", "45U6"});
    const int slot = t.Own(kSpellChainLightning, 0);
    Spells_CastFromPanel(t.book, kSpellChainLightning, false);
    t.Point(0, 0);
    t.Frame();  // the preview recorded (0, 0)
    t.Point(2, 3);  // the pointer moved onto a bottom-line piece before the press
    // Acting on the recorded (0, 0) would hit a gem the spell accepts and leave 135 mana. The
    // click has to look at the pointer again, find the 'U' and refuse.
    Spells_OnTableClick(t.book);
    EXPECT_EQ(t.Data(slot).runing, 0);
    EXPECT_EQ(t.book.SpellsSticked, 1);
    EXPECT_EQ(t.mana, 150);
}

TEST(Levels, TablesAndOwnership) {
    SpellBook book;
    EXPECT_EQ(Spell_GetLevel(book, 3), 0) << "building the tables on demand";
    EXPECT_EQ(Spell_GetLevel(book, 8), -1);
    EXPECT_EQ(Spell_GetLevel(book, -1), -1);
    EXPECT_EQ(Spell_SetLevel(book, 9, 1), -1);
    EXPECT_EQ(Spell_GetIndex(book, 12), -1);
    Spells_ResetLevels(book);
    for (int s = 0; s < kSpellCount; ++s) EXPECT_EQ(Spell_GetIndex(book, s), -1);
    Spell_SetLevel(book, kSpellBomb, 2);
    // The table holds three levels per spell in a row: Bomb is spell 4, so its level 2 is entry 4
    // * 3 + 2 = 14.
    EXPECT_EQ(Spell_GetIndex(book, kSpellBomb), 14);
    EXPECT_EQ(ManaCap_For(0), 80);
    EXPECT_EQ(ManaCap_For(2), 160);
    EXPECT_EQ(ManaCap_For(3), 160) << "debug keys reach mana level 3";
    EXPECT_EQ(ManaCap_For(-1), 80);
    struct Cost {
        int spell;
        int mana[3];
        int data1[3];
    };
    const Cost kTable[] = {{0, {10, 20, 30}, {5, 7, -1}},   {1, {15, 20, 35}, {6, 10, 15}},
                           {2, {15, 20, 30}, {12, 20, 30}}, {3, {30, 30, 30}, {30000, 40000, 50000}},
                           {4, {30, 55, 90}, {3, 5, 7}},    {5, {40, 55, 70}, {4, 6, -1}},
                           {6, {15, 20, 30}, {5, 7, 11}},   {7, {15, 20, 55}, {3, 5, -1}}};
    for (const Cost& c : kTable)
        for (int l = 0; l < 3; ++l) {
            const SpellType& t = book.SpellTypeTable[static_cast<std::size_t>(c.spell * 3 + l)];
            EXPECT_EQ(t.mana, c.mana[l]) << c.spell << "/" << l;
            EXPECT_EQ(t.data1, c.data1[l]) << c.spell << "/" << l;
            EXPECT_EQ(t.level_max, 3);
        }
    // Entries 6 and 8 are the lowest and the highest level of spell 2.
    EXPECT_EQ(book.SpellTypeTable[6].data2, 1);
    EXPECT_EQ(book.SpellTypeTable[8].data2, 0);
}

TEST(LevelStart, EverySlotAndTheGlobalsAreCleared) {
    Table t(kRows);
    const int ts = t.Own(kSpellTimeStop, 0);
    t.Own(kSpellBomb, 0);
    Spells_CastFromPanel(t.book, kSpellTimeStop, false);
    // Little mana left: the panel turns the Time Stop button dark while it runs.
    t.Data(ts).enabled = 0;
    Spells_CastFromPanel(t.book, kSpellBomb, false);
    // At this point one spell runs with its button dark and another waits. A stop that passed over
    // slots with enabled at 0 would leave Time Stop running into the next level.
    Spells_StopAll(t.book);
    for (const SpellData& d : t.book.SpellDataTable) {
        EXPECT_EQ(d.runing, 0);
        EXPECT_EQ(d.mouse_sticked, 0);
        EXPECT_EQ(d.enabled, 0);
    }
    EXPECT_EQ(t.book.SpellsRuning, 0);
    EXPECT_EQ(t.book.SpellsSticked, 0);
    EXPECT_EQ(t.book.TimeStopActive, 0);
    EXPECT_EQ(Spell_GetLevel(t.book, kSpellTimeStop), 0) << "the levels owned survive";
    EXPECT_FALSE(t.Frame());
}

}  // namespace
