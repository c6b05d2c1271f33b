// The spells' aim: area squares at corners and on small boards, and which
// cell contents each cell test accepts.
#include <gtest/gtest.h>

#include <ostream>

#include "spell_fixture.h"

namespace {

// The side n of the square is centred on the cell (hx, hy), and -1 stands for the whole board. The
// expected rect is x, y, width and height after the cut.
struct AreaCase {
    const char* name;
    int w, h, n, hx, hy;
    CellRect rect;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// AreaCase; a failure then shows the case name.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

// The cut keeps the overlap and does not shift the square. Side 7 around (8, 8) would span 5 to
// 11, and a 9-cell side leaves 5 to 8, so the rect starts at 5 and is 4 wide.
const AreaCase kAreas[] = {
    {"middle", 9, 9, 3, 4, 4, {3, 3, 3, 3}},
    {"top left corner", 9, 9, 5, 0, 0, {0, 0, 3, 3}},
    {"bottom right corner", 9, 9, 7, 8, 8, {5, 5, 4, 4}},
    {"narrower board than the square", 2, 9, 5, 1, 4, {0, 2, 2, 5}},
    {"lower board than the square", 9, 1, 7, 4, 0, {1, 0, 7, 1}},
    {"one cell board", 1, 1, 7, 0, 0, {0, 0, 1, 1}},
    {"whole board", 6, 4, -1, 2, 2, {0, 0, 6, 4}},
};

class Area : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Area, CutToTheBoard) {
    const AreaCase& c = GetParam();
    spelltest::Table t(std::vector<std::string>(static_cast<std::size_t>(c.h), std::string(static_cast<std::size_t>(c.w), '1')));
    EXPECT_EQ(SpellArea_Square(t.b(), c.n, c.hx, c.hy), c.rect);
}

// GoogleTest takes only letters, digits and underscores in these names, so CaseName replaces the
// rest; two cases must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Cases, Area, ::testing::ValuesIn(kAreas),
                         [](const auto& info) { return spelltest::CaseName(info.param.name); });

// One cell of each kind of content, then which tests take it.
enum Content { kGem, kChained, kFrozen, kFalling, kSwapping, kBottomLine, kEmpty, kOverlayEmpty, kUnderOverlay, kVoid };
struct TestRow {
    const char* name;
    SpellCellTest test;
    // Indexed by Content, which is also the column of the one-row board in EachContent. A new kind
    // needs a place in the enum, in each row here and on that board.
    bool accepts[10];
};

const TestRow kTests[] = {
    //                                   gem   chain  frozen fall  swap   bottom empty  ovl-e  under  void
    {"shuffle", SpellTest_Shuffle, {true, false, false, false, false, true, false, false, false, false}},
    {"lightning", SpellTest_ChainLightning, {true, true, true, true, true, false, false, false, true, false}},
    {"strike", SpellTest_LightningStrike, {true, true, false, true, true, true, false, false, false, false}},
    {"bomb", SpellTest_Bomb, {true, true, true, false, false, false, false, true, true, false}},
    {"fireball", Fireball_ValidateCell, {true, true, true, true, true, false, true, true, true, false}},
    {"path clear", SpellTest_PathClear, {true, true, true, false, false, true, false, false, true, false}},
    {"chain destroy", SpellTest_ChainDestroy, {false, true, false, false, false, false, false, false, false, false}},
};

TEST(CellTests, EachContent) {
    spelltest::Table u({"11111U..1#"}, {" c     P  "});
    Board& c = u.b();
    c.Cell(2, 0).piece_id->frozen = 1;
    c.Cell(3, 0).piece_id->falling = 1;
    c.Cell(4, 0).piece_id->swap_state = 1;
    c.Cell(7, 0).proxy = 1;
    c.Cell(8, 0).proxy = 1;
    // Column 8 differs from column 7 by having a piece beneath its overlay, and that piece carries
    // a flag of its own.
    c.Cell(8, 0).piece_id->under_proxy = 1;
    for (const TestRow& row : kTests)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(row.test(c, i, 0), row.accepts[i]) << row.name << " content " << i;
    EXPECT_FALSE(SpellTest_PathClear(c, 10, 0)) << "outside the board";
    EXPECT_FALSE(SpellTest_ChainDestroy(c, -1, 0));
}

TEST(CellTests, ForEachCellInRectStopsAtTheFirst) {
    spelltest::Table t({"..1", "...", "1.."});
    int visits = 0;
    // The lambda captures nothing, so it can convert to a plain function pointer. It can still
    // reach a static local, which is how it counts its visits.
    static int* counter = nullptr;
    counter = &visits;
    auto test = [](const Board& b, int x, int y) {
        ++*counter;
        return b.Cell(x, y).piece_id != nullptr;
    };
    EXPECT_EQ(Board_ForEachCellInRect(t.b(), test, 0, 0, 3, 3), 1);
    EXPECT_EQ(visits, 3) << "rows top to bottom, stopping at (2, 0)";
    EXPECT_EQ(Board_ForEachCellInRect(t.b(), test, 0, 1, 3, 1), 0);
}

}  // namespace
