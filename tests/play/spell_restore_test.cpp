// A match saved while spells wait or run resumes them where they stood, and a
// saved slot that cannot stand on the resumed board is left idle.
#include <gtest/gtest.h>

#include "spell_fixture.h"

namespace {

using spelltest::Table;
using Pic = std::vector<std::string>;
// Six columns by four rows, with no two side-by-side or stacked cells alike, so the starting board
// holds no ready match.
const Pic kRestoreRows = {"123456", "234561", "345612", "456123"};

// Saves the slots, starts the level afresh (as a resume does) and restores them.
std::vector<std::string> SaveAndResume(Table& t) {
    // A copy, taken before Spells_StopAll, so stopping the spells cannot change what is restored.
    // The strings returned are the notices about refused slots; none means that every slot was
    // accepted.
    const auto saved = t.book.SpellDataTable;
    Spells_StopAll(t.book);
    return Spells_Restore(t.book, saved);
}

TEST(Resume, EachSpellStateCarriesOn) {
    struct Case {
        const char* name;
        int spell, level;
        Point at;
        // Zero leaves the spell waiting for its click; a higher number clicks first and then runs
        // that many frames before the save.
        int framesBefore;
        Pic after;
    };
    // The bomb at 1,1 empties the 3 x 3 block around it; the fireball at 0,0 empties its whole row
    // and column.
    const Case kCases[] = {
        {"a waiting bomb", kSpellBomb, 0, {1, 1}, 0, {"...456", "...561", "...612", "456123"}},
        {"a running fireball", kSpellFireball, 2, {0, 0}, 3, {"......", ".34561", ".45612", ".56123"}},
        {"a running lightning", kSpellChainLightning, 2, {0, 0}, 4, {".23456", "234561", "345612", "456123"}},
    };
    for (const Case& c : kCases) {
        Table t(kRestoreRows);
        t.Own(c.spell, c.level);
        t.Point(c.at.x, c.at.y);
        Spells_CastFromPanel(t.book, c.spell, false);
        if (c.framesBefore > 0) Spells_OnTableClick(t.book);
        for (int i = 0; i < c.framesBefore; ++i) t.Frame();
        const int running = t.book.SpellsRuning, waiting = t.book.SpellsSticked;
        EXPECT_TRUE(SaveAndResume(t).empty()) << c.name;
        EXPECT_EQ(t.book.SpellsRuning, running) << c.name;
        EXPECT_EQ(t.book.SpellsSticked, waiting) << c.name;
        // A spell saved while waiting gets its click only now, which shows that the restored slot
        // still answers the table.
        if (waiting > 0) Spells_OnTableClick(t.book);
        t.RunOut();
        // For lightning only the struck cell is checked, not the rest of the board.
        if (c.spell == kSpellChainLightning) {
            EXPECT_EQ(t.Picture()[0][0], '.') << c.name;
            continue;
        }
        EXPECT_EQ(t.Picture(), c.after) << c.name;
    }
}

TEST(Resume, ARunningTimeStopStopsTheClockAgain) {
    Table t(kRestoreRows);
    t.Own(kSpellTimeStop, 1);
    Spells_CastFromPanel(t.book, kSpellTimeStop, false);
    // Ten frames of 100 use up 1000 of the 40000, leaving 39000. At 100 a frame that is the 390
    // frames RunOut must count after the resume.
    for (int i = 0; i < 10; ++i) t.Frame(100);
    SaveAndResume(t);
    EXPECT_EQ(t.book.TimeStopActive, 1);
    EXPECT_FLOAT_EQ(t.book.TimeStopTotal, 40000);
    EXPECT_FLOAT_EQ(t.book.TimeStopLeft, 39000);
    EXPECT_EQ(t.RunOut(100, 1000), 390);
    EXPECT_EQ(t.book.TimeStopActive, 0);
}

TEST(Resume, SlotsThatCannotStandAreLeftIdle) {
    struct Bad {
        const char* name;
        int slot;
        void (*spoil)(SpellData&);
    };
    // The path cell packs two numbers into one int: 9 in the low 16 bits and 2 above them, 131081
    // in all. A 9 lies beyond both the six columns and the four rows.
    const Bad kBad[] = {
        {"fireball centre off the board", 15, [](SpellData& d) { d.runing = 1, d.data1 = 40, d.data2 = 2; }},
        {"bomb area off the board", 12, [](SpellData& d) { d.mouse_sticked = 1, d.data1 = 4, d.data3 = 5, d.data4 = 1; }},
        {"path cell off the board", 18, [](SpellData& d) { d.runing = 1, d.data1 = 2, d.d[1] = 9 + 65536 * 2; }},
        {"path too long", 18, [](SpellData& d) { d.runing = 1, d.data1 = 12; }},
        {"flags out of range", 3, [](SpellData& d) { d.runing = 7; }},
        {"owned level out of range", 0, [](SpellData& d) { d.level_crt = 5; }},
        {"record of another slot", 9, [](SpellData& d) { d.spell = 1; }},
        {"lightning strike cell off the board", 3, [](SpellData& d) { d.runing = 1, d.data1 = -1; }},
    };
    for (const Bad& c : kBad) {
        Table t(kRestoreRows);
        auto saved = t.book.SpellDataTable;
        // The slot is first made owned and then spoiled. The order matters: the case that sets
        // level_crt to 5 would otherwise be overwritten.
        saved[static_cast<std::size_t>(c.slot)].level_crt = c.slot % 3 == 0 ? 1 : 0;
        saved[static_cast<std::size_t>(c.slot)].d[0] = 1;
        c.spoil(saved[static_cast<std::size_t>(c.slot)]);
        const auto notices = Spells_Restore(t.book, saved);
        // Exactly one notice: the spoiled slot is reported, and the untouched slots raise none.
        ASSERT_EQ(notices.size(), 1u) << c.name;
        const SpellData& d = t.Data(c.slot);
        EXPECT_EQ(d.runing, 0) << c.name;
        EXPECT_EQ(d.mouse_sticked, 0) << c.name;
        EXPECT_EQ(t.book.SpellsRuning, 0) << c.name;
        EXPECT_EQ(t.book.SpellsSticked, 0) << c.name;
        EXPECT_FALSE(t.Frame()) << c.name;
    }
}

}  // namespace
