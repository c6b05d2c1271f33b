// Lasers, bombs and the hammers' blast: which cells they reach and what they
// leave behind.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_ops.h"
#include "board/specials.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// Checks which cells lasers, bombs and blasts clear and what they leave, on boards built from rows
// of text. Table-driven tests run one action per case and compare the resulting picture; the
// single tests look at tile layers, effect order and specials set off by a match. In the pictures
// '#' is a void cell and '.' an empty one, and points are column first, then row, both from 0.
std::string CaseName(std::string n) {
    // GoogleTest allows only letters, digits and underscores in these names, so "a corner has
    // three" becomes "a_corner_has_three".
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// The marks line up with the rows cell by cell and add overlays, chains, specials or tile layers;
// an empty list adds nothing.
struct AreaCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
    Point at;
    std::vector<std::string> after;
};
// GoogleTest finds this overload by itself and prints the case's name instead of its raw bytes.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

// The firing cell keeps its piece: in the first case the 6 at (1, 1) stays while its row and
// column are cleared. In the second, the ray going left from the 7 takes the 3 and stops at '#',
// so 1 and 2 survive.
const AreaCase kLaserCases[] = {
    {"four rays to the edges", {"1234", "5671", "2345"}, {}, {1, 1}, {"1.34", ".6..", "2.45"}},
    {"a ray stops at the first void cell", {"12#3745"}, {}, {4, 0}, {"12#.7.."}},
    {"a void neighbour stops the ray at once", {"1#7", "2#3"}, {}, {2, 0}, {"1#7", "2#."}},
    {"pieces under overlays are destroyed", {"173"}, {"P  "}, {1, 0}, {".7."}},
    {"chains do not protect", {"173"}, {"c d"}, {1, 0}, {".7."}},
};

class Laser : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Laser, Rays) {
    const AreaCase& c = GetParam();
    auto t = Make(c.rows, c.marks);
    Board& b = t->b();
    Board_FireLaser(b, c.at.x, c.at.y);
    Board_EndFrame(b);
    EXPECT_EQ(Picture(b), c.after);
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Laser, ::testing::ValuesIn(kLaserCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(Laser, OverlaysAndTileLayersStay) {
    auto t = Make({"17", "23"}, {"P2", "2 "});
    Board& b = t->b();
    Board_FireLaser(b, 1, 0);
    EXPECT_EQ(b.Cell(0, 0).proxy, 1);
    // A blank mark stands for one tile layer, so 1 here means the ray took none.
    EXPECT_EQ(b.Cell(1, 1).background, 1);
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
    EXPECT_EQ(b.Cell(1, 1).piece_id, nullptr);
    // (0, 1) lies diagonally from the laser at (1, 0), off both of its rays.
    EXPECT_EQ(b.Cell(0, 1).piece_id->color, 2);
}

// The bomb's own cell is spared, as the 5 in the first case shows. In the fourth, the 3 carries a
// bomb and is destroyed, yet the 4 beside it stays, so no chain reaction follows.
const AreaCase kBombCases[] = {
    {"the eight neighbours", {"123", "456", "712"}, {}, {1, 1}, {"...", ".5.", "..."}},
    {"a corner has three", {"123", "456", "712"}, {}, {0, 0}, {"1.3", "..6", "712"}},
    {"an edge has five", {"123", "456", "712"}, {}, {1, 0}, {".2.", "...", "712"}},
    {"a neighbour's bomb does not go off", {"1234"}, {"  b "}, {1, 0}, {".2.4"}},
    {"void and empty cells are skipped", {"1#3", ".5."}, {}, {1, 1}, {".#.", ".5."}},
};

class Bomb : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Bomb, Neighbours) {
    const AreaCase& c = GetParam();
    auto t = Make(c.rows, c.marks);
    Board& b = t->b();
    Board_BombAround(b, c.at.x, c.at.y);
    Board_EndFrame(b);
    EXPECT_EQ(Picture(b), c.after);
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Bomb, ::testing::ValuesIn(kBombCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(Bomb, NeighboursInTheirFixedOrderWithShardsAndTwoLayers) {
    auto t = Make({"123", "456", "712"}, {"2  ", "   ", "  0"});
    Board& b = t->b();
    std::vector<Point> order;
    std::vector<float> densities;
    b.asks.specialEffect = [&](const SpecialEffectCall& c) {
        // Other effects are skipped, so both lists get one entry per shard burst, in the order the
        // cells are hit.
        if (c.effect != SpecialEffect::ShardBurst) return;
        // Cells are 48 pixels wide, and the division drops the offset within one: x = 120 gives
        // column 2.
        order.push_back(Point{static_cast<int>(c.x) / 48, static_cast<int>(c.y) / 48});
        densities.push_back(c.density);
    };
    Board_BombAround(b, 1, 1);
    // The side neighbours come first, left, right, below and above, then the corners. A changed
    // visiting order fails here even if the same cells are cleared.
    const std::vector<Point> expected = {{0, 1}, {2, 1}, {1, 2}, {1, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(densities.size(), 8u);
    // Indexes follow the order above: entry 4 is (0, 0), marked with two layers, and entry 6 is
    // (2, 2), marked '0'.
    EXPECT_FLOAT_EQ(densities[4], 0.1f);  // (0, 0) had layers
    EXPECT_FLOAT_EQ(densities[6], 0.0f);  // (2, 2) had none
    EXPECT_EQ(b.Cell(0, 0).background, 0);  // both of its layers went
    EXPECT_EQ(b.Cell(2, 0).background, 0);
}

TEST(Bomb, InAMatchItDestroysItsNeighbours) {
    auto t = Make({"111", "234"}, {"b  ", "   "});
    Board& b = t->b();
    // The match is the top row, and its first piece carries the bomb. Removing it also clears the
    // 2 and 3 next to that corner; the 4 is two columns away and stays.
    Board_FindMatchAt(b, 0, 0, 0, 0);
    ASSERT_EQ(b.MatchCount, 3);
    Board_RemoveMatches(b);
    Board_EndFrame(b);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...", "..4"}));
}

TEST(Laser, InAMatchItFiresFromThePiece) {
    auto t = Make({"5", "1", "1", "1", "6"}, {" ", " ", "l", " ", " "});
    Board& b = t->b();
    // The match is the three 1s in the column, with the laser in the middle one. The 5 and 6 are
    // not part of it, so only the vertical ray can clear them.
    Board_FindMatchAt(b, 0, 1, 0, 0);
    ASSERT_EQ(b.MatchCount, 3);
    Board_RemoveMatches(b);
    Board_EndFrame(b);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{".", ".", ".", ".", "."}));
}

struct BlastCase {
    const char* name;
    Point at;
    BlastRect rect;
};
void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

// The blast covers one cell each way, 3 by 3, cut at the edges of a 9 by 9 board: at (8, 8) it
// starts at 7 and is 2 wide. (7, 7) still gets the full 3, as columns 6 to 8 exist.
const BlastCase kBlastCases[] = {
    {"middle", {4, 4}, {3, 3, 3, 3}},
    {"top left corner", {0, 0}, {0, 0, 2, 2}},
    {"bottom right corner", {8, 8}, {7, 7, 2, 2}},
    {"left edge", {0, 4}, {0, 3, 2, 3}},
    {"right edge", {8, 4}, {7, 3, 2, 3}},
    {"top edge", {4, 0}, {3, 0, 3, 2}},
    {"bottom edge", {4, 8}, {3, 7, 3, 2}},
    {"next to the edge", {7, 7}, {6, 6, 3, 3}},
};

class Blast : public ::testing::TestWithParam<BlastCase> {};

TEST_P(Blast, ClippedToTheBoard) {
    const BlastCase& c = GetParam();
    // Two tile layers everywhere, so the test can tell a blast that takes them all from one that
    // takes a single layer.
    auto t = Make(std::vector<std::string>(9, "123456712"), std::vector<std::string>(9, "222222222"));
    Board& b = t->b();
    const BlastRect r = Board_BlastRect(b, c.at.x, c.at.y);
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.width, r.height}),
              (std::vector<int>{c.rect.left, c.rect.top, c.rect.width, c.rect.height}));
    Board_BlastAround(b, c.at.x, c.at.y);
    Board_EndFrame(b);
    // Inside the rectangle the pieces and every tile layer are gone; outside all stays.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // The right and bottom limits are exclusive: left 7 with width 2 covers columns 7 and
            // 8.
            const bool inside = x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
            // Compares both ways, so a piece left inside fails just as one lost outside does.
            EXPECT_EQ(b.Cell(x, y).piece_id == nullptr, inside) << x << "," << y;
            EXPECT_EQ(b.Cell(x, y).background, inside ? 0 : 2) << x << "," << y;
        }
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

TEST(Blast, ABoardOneCellWideKeepsTheBlastOnIt) {
    auto t = Make({"1", "2", "3"});
    Board& b = t->b();
    // The column is cut on both sides and the bottom row below, leaving rows 1 and 2; the top
    // piece is out of reach.
    Board_BlastAround(b, 0, 2);
    Board_EndFrame(b);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"1", ".", "."}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Blast, ::testing::ValuesIn(kBlastCases),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
