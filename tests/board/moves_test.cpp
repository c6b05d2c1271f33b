// The move finder: which boards have a swap that makes a match.
#include <gtest/gtest.h>

#include "board/board_ops.h"
#include "board_picture.h"

namespace {

using boardtest::Make;

// Checks Board_HasMove in two ways: against small boards with a known answer, and against a trial
// of every neighbouring swap on random boards. The random test also counts how often a move
// exists, so that agreement on one-sided boards cannot pass for proof.
struct MoveCase {
    const char* name;
    std::vector<std::string> rows, marks;
    bool hasMove;
};

// In 112 over 341, swapping the two cells of column 2 brings the 1 up and makes 111. The marks
// hold one cell of that board at a time, so each case shows whether that cell had to move or only
// to join.
const MoveCase kMoveCases[] = {
    {"a swap down makes a row", {"112", "341"}, {}, true},
    {"a swap across makes a column", {"13", "14", "31"}, {}, true},
    {"no move at all", {"123", "456", "712"}, {}, false},
    {"the moving piece is frozen", {"112", "341"}, {"   ", "  f"}, false},
    {"the partner is frozen", {"112", "341"}, {"  f", "   "}, false},
    {"a frozen piece in the run", {"112", "341"}, {"f  ", "   "}, false},
    {"a chained piece cannot move but joins", {"112", "341"}, {"c  ", "   "}, true},
    {"the chained piece would have to move", {"112", "341"}, {"   ", "  c"}, false},
    {"an overlay blocks the move", {"112", "341"}, {"  P", "   "}, false},
    {"only a wildcard would help", {"11W", "342"}, {}, false},
    {"a void breaks the run", {"1#21", "3451"}, {}, false},
    {"a move between two runs", {"1213", "3141"}, {}, true},
};

TEST(Moves, FinderMatchesTheDrawnBoards) {
    for (const MoveCase& c : kMoveCases) {
        auto t = Make(c.rows, c.marks);
        EXPECT_EQ(Board_HasMove(t->b()), c.hasMove) << c.name;
    }
}

// The fast finder must agree with trying every swap through the match search.
TEST(Moves, FastFinderAgreesWithTrialSwaps) {
    plat::Random r(4242);
    int withMove = 0;
    for (int game = 0; game < 400; ++game) {
        const int w = r.Int(3, 9), h = r.Int(3, 9), kinds = r.Int(3, 6);
        std::vector<std::string> rows, marks;
        for (int y = 0; y < h; ++y) {
            std::string row, mark;
            for (int x = 0; x < w; ++x) {
                int roll = r.Int(1, 100);
                // Rolls 1 to 4 give a void, 5 to 7 a wildcard and the rest a colour. The colour is
                // drawn only for the rest, so changing these branches shifts every later board of
                // the seed.
                row += roll <= 4 ? '#' : (roll <= 7 ? 'W' : static_cast<char>('0' + r.Int(1, kinds)));
                int m = r.Int(1, 100);
                mark += m <= 5 ? 'f' : (m <= 10 ? 'c' : (m <= 13 ? 'P' : ' '));
            }
            rows.push_back(row);
            marks.push_back(mark);
        }
        auto t = Make(rows, marks);
        Board& b = t->b();
        bool brute = false;
        for (int y = 0; y < h && !brute; ++y)
            for (int x = 0; x < w && !brute; ++x) {
                // At the rim the partner lies off the board, such as column -1 for x = 0, so the
                // trial is also called with such coordinates.
                const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                for (const auto& o : d)
                    if (Board_TrySwapMakesMatch(b, x, y, x + o[0], y + o[1], 3)) brute = true;
            }
        ASSERT_EQ(Board_HasMove(b), brute) << "game " << game;
        withMove += brute;
    }
    // Both answers must turn up often enough to mean something: at least 51 of the 400 boards with
    // a move and at least 11 without.
    EXPECT_GT(withMove, 50);
    EXPECT_LT(withMove, 390);
}

}  // namespace
