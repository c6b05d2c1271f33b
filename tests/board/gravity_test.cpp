// Gravity, slides and refill: boards drawn before and after they settle.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_ops.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;
using boardtest::Settle;

// Tests how pieces fall, slide past blocked columns and refill. The table cases draw a board as
// text, with pieces in rows and overlays, chains, frost and spawn cells in marks at the same
// positions, let it settle and compare the resulting picture. The later tests step Board_Frame by
// 16 ms instead, to check what a settled picture cannot show: when a cell is reserved, when a
// piece passes from one cell to the next, and how long the spawn and removal delays last.
struct SettleCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
    std::vector<std::string> settled;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }


// In "slides left when the right is taken", the void at (0, 0) seals column 0, so the 3 slides
// from (1, 0) to (0, 1) and falls on to (0, 2). In "cascade after a fall", the upper 1 lands on
// the other two, the three vanish and only the 3 stays.
const SettleCase kSettleCases[] = {
    {"a piece falls to the bottom", {"1", ".", "."}, {}, {".", ".", "1"}},
    {"a column falls together", {"1", "2", ".", "."}, {}, {".", ".", "1", "2"}},
    {"a piece lands on another", {"1", ".", "2"}, {}, {".", "1", "2"}},
    {"a void cell stops the fall", {"1", "#", "."}, {}, {"1", "#", "."}},
    {"an overlay below stops the fall", {"1", ".", "."}, {" ", "P", " "}, {"1", ".", "."}},
    {"slides past a void above the target", {"1#", "2."}, {}, {".#", "21"}},
    {"slides left when the right is taken", {"#3", ".2", ".4"}, {}, {"#.", ".2", "34"}},
    {"no slide while the column above is open", {"1.", "2."}, {}, {"1.", "2."}},
    {"an overlay above the target allows a slide", {"1.", "2."}, {" P", "  "}, {"..", "21"}},
    {"a chained piece above the target allows a slide", {"13", "2."}, {" c", "  "}, {".3", "21"}},
    {"a chained piece does not fall", {"1", "."}, {"c", " "}, {"1", "."}},
    {"a frozen piece does not fall", {"1", "."}, {"f", " "}, {"1", "."}},
    {"a piece under an overlay does not fall", {"1", "."}, {"P", " "}, {"1", "."}},
    {"a frozen piece seals the column above a slide target", {"13", "2."}, {" f", "  "}, {".3", "21"}},
    {"a void row with cells below stays empty without spawns", {"12", "##", ".."}, {}, {"12", "##", ".."}},
    {"cascade after a fall", {"1", ".", "1", "1", "3"}, {}, {".", ".", ".", ".", "3"}},
};

class Gravity : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Gravity, SettlesInto) {
    const SettleCase& c = GetParam();
    auto t = Make(c.rows, c.marks);
    Board& b = t->b();
    // The picture means something only once the board has come to rest, so a result that is not
    // positive ends the test here.
    ASSERT_GT(Settle(b), 0);
    EXPECT_EQ(Picture(b), c.settled);
    EXPECT_EQ(boardtest::CheckInvariants(b, true), "");
}

// Test names may hold only letters, digits and underscores, so everything else becomes an
// underscore. Case names must still differ after that, as duplicate test names are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, Gravity, ::testing::ValuesIn(kSettleCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Gravity, PiecesMoveAtTheirSpeedAndLandExactly) {
    auto t = Make({"1", ".", "."});
    Board& b = t->b();
    Piece* p = b.Cell(0, 0).piece_id;
    p->speed = 1000;
    PointerInput none;
    Board_Frame(b, 16, 0.016f, none);  // the fall starts
    EXPECT_EQ(p->falling, 1);
    EXPECT_EQ(b.Cell(0, 1).busy, p);  // the cell below is reserved
    EXPECT_EQ(p->y, 0);
    Board_Frame(b, 16, 0.016f, none);
    EXPECT_EQ(p->y, 16);  // 1000 px/s for 16 ms
    // At 16 px a frame the piece is at 32, short of the 48 px of a row; the next frame brings it
    // to 48.
    Board_Frame(b, 16, 0.016f, none);
    EXPECT_EQ(b.Cell(0, 0).piece_id, p);  // not yet in row 1
    Board_Frame(b, 16, 0.016f, none);
    // Reaching row 1 it hands over to the cell and goes on to row 2.
    EXPECT_EQ(b.Cell(0, 1).piece_id, p);
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
    ASSERT_GT(Settle(b), 0);
    // Row 2 starts at 2 * 48 = 96. The piece must stop exactly there with its speed cleared, even
    // if its last step would carry it further.
    EXPECT_EQ(p->y, 96);
    EXPECT_EQ(p->speed, 0);
    EXPECT_EQ(b.Cell(0, 2).piece_id, p);
}

TEST(Gravity, SpawnCellRefills100MsAfterItEmpties) {
    auto t = Make({".", "."}, {"S", " "});
    Board& b = t->b();
    PointerInput none;
    // Six frames make 96 ms, just short of the 100 ms delay, so the cell must still be empty after
    // each of them.
    for (int f = 0; f < 6; ++f) {
        Board_Frame(b, 16, 0.016f, none);
        ASSERT_EQ(b.Cell(0, 0).piece_id, nullptr) << f;
    }
    Board_Frame(b, 16, 0.016f, none);  // 112 ms
    ASSERT_NE(b.Cell(0, 0).piece_id, nullptr);
    ASSERT_GT(Settle(b), 0);
    EXPECT_NE(b.Cell(0, 1).piece_id, nullptr);
    EXPECT_NE(b.Cell(0, 0).piece_id, nullptr);
    // With the cell filled and the board at rest, the timer is back at its full 100 ms for the
    // next refill.
    EXPECT_EQ(b.Cell(0, 0).autospawn_timer, 100);
}

TEST(Gravity, ACascadeCellStaysReserved30Ms) {
    auto t = Make({"4", "1", "1", "1"});
    Board& b = t->b();
    PointerInput none;
    Board_Frame(b, 16, 0.016f, none);  // the cascade check removes the three
    // The marker stands in for a piece in busy: it keeps the 4 above from entering the emptied
    // cell.
    EXPECT_EQ(b.Cell(0, 1).busy, &b.CellReservedMarker);
    EXPECT_EQ(b.Cell(0, 1).busy_delay, 30);
    Piece* p = b.Cell(0, 0).piece_id;
    // 30 - 16 leaves 14 ms, so the cell is still closed; the next frame uses up the rest and the 4
    // starts to fall.
    Board_Frame(b, 16, 0.016f, none);
    EXPECT_EQ(p->falling, 0);
    Board_Frame(b, 16, 0.016f, none);
    EXPECT_EQ(p->falling, 1);
}

TEST(Gravity, AnEndingRemovalDelayKeepsAMovingPiecesReservation) {
    // A delay without the removal marker (a rocket's) must not free a cell
    // that a falling piece has reserved meanwhile.
    auto t = Make({"1", ".", "."});
    Board& b = t->b();
    // The delay is 4 ms after the first frame and runs out in the second, while the piece is on
    // its way.
    b.Cell(0, 1).busy_delay = 20;
    PointerInput none;
    Board_Frame(b, 16, 0.016f, none);
    Piece* p = b.Cell(0, 0).piece_id;
    ASSERT_EQ(b.Cell(0, 1).busy, p);
    Board_Frame(b, 16, 0.016f, none);
    EXPECT_EQ(b.Cell(0, 1).busy_delay, 0);
    // Either state is right: the piece is still coming or has already arrived. A cell that has
    // lost both would be open to a second piece.
    EXPECT_TRUE(b.Cell(0, 1).busy == p || b.Cell(0, 1).piece_id == p);
}

}  // namespace
