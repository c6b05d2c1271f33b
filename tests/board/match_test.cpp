// Match searches drawn as pictures: which cells a search from one start cell finds.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_ops.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::MatchPicture;

// Runs each drawn board through one search and compares the cells found with a drawn answer. Make
// builds the board, Board_FindMatchAt leaves its result in the board itself, and MatchPicture
// turns that result back into rows of text. The plain tests at the end read the result fields
// directly, for the kinds of piece met and for many searches on one board.
struct MatchCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
    int sx, sy;
    // With 1 a wildcard may join other colours, so 11W22 searched from the W gives all five cells;
    // with 0 the same row gives none.
    int fromSwap;
    // With 1 a chained start piece finds nothing, although a chained piece can still be part of a
    // run in an ordinary search.
    int checkShields;
    std::vector<std::string> expected;  // 'x' = in the match; none = no match
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }


// Starts are column then row, from the top left. In the dropped run cases the 11 in the top row is
// too short, but columns 0 and 1 and the bottom row are each three long: 3 + 3 + 1 = 7 cells.
const MatchCase kCases[] = {
    {"row of three", {"1112", "2323"}, {}, 0, 0, 0, 0, {"xxx.", "...."}},
    {"column of four", {"12", "12", "12", "13"}, {}, 0, 0, 0, 0, {"x.", "x.", "x.", "x."}},
    {"two is no match", {"113", "232"}, {}, 0, 0, 0, 0, {"...", "..."}},
    {"L shape of five is one match", {"1..", "1..", "111"}, {}, 0, 0, 0, 0, {"x..", "x..", "xxx"}},
    {"T shape of five", {"111", ".1.", ".1."}, {}, 2, 0, 0, 0, {"xxx", ".x.", ".x."}},
    {"cross counts its centre once", {".1.", "111", ".1."}, {}, 1, 0, 0, 0, {".x.", "xxx", ".x."}},
    {"diagonal neighbours stay separate", {"111...", "...111"}, {}, 0, 0, 0, 0, {"xxx...", "......"}},
    // A run dropped for being short must not cost a later run its cells.
    {"dropped run keeps nothing from later runs", {"112", "113", "111"}, {}, 0, 0, 0, 0, {"xx.", "xx.", "xxx"}},
    {"dropped run seen from the other end", {"112", "113", "111"}, {}, 2, 2, 0, 0, {"xx.", "xx.", "xxx"}},
    {"flood through two rows and a column", {"1113", "2124", "3111"}, {}, 0, 0, 0, 0, {"xxx.", ".x..", ".xxx"}},
    {"wildcard joins a red and a blue pair in a swap", {"11W22"}, {}, 2, 0, 1, 0, {"xxxxx"}},
    {"wildcard side too short is left out", {"1W22"}, {}, 1, 0, 1, 0, {".xxx"}},
    {"wildcard is no wildcard outside a swap", {"11W22"}, {}, 0, 0, 0, 0, {"....."}},
    {"wildcard cannot start a cascade search", {"WWW"}, {}, 0, 0, 0, 0, {"..."}},
    {"three wildcards match in a swap", {"WWW"}, {}, 0, 0, 1, 0, {"xxx"}},
    {"wildcard beside two reds in a cascade", {"W11"}, {}, 1, 0, 0, 0, {"..."}},
    {"wildcard extends a swap run", {"1W1"}, {}, 0, 0, 1, 0, {"xxx"}},
    {"frozen piece breaks a run", {"111"}, {".f."}, 0, 0, 0, 0, {"..."}},
    {"frozen piece cannot start a search", {"1111"}, {"f..."}, 0, 0, 0, 0, {"...."}},
    {"frozen piece cannot start a swap search", {"111"}, {"f.."}, 0, 0, 1, 0, {"..."}},
    {"void cell breaks a run", {"11#1"}, {}, 0, 0, 0, 0, {"...."}},
    {"overlay breaks a run", {"111"}, {"..P"}, 0, 0, 0, 0, {"..."}},
    {"chained pieces join runs", {"111"}, {".c."}, 0, 0, 0, 0, {"xxx"}},
    {"chained piece cannot start a hint search", {"111"}, {"c.."}, 0, 0, 0, 1, {"..."}},
    {"launcher never joins", {"1L11"}, {}, 2, 0, 0, 0, {"...."}},
    {"coins never join", {"CCC"}, {}, 0, 0, 0, 0, {"..."}},
    {"tar joins tar", {"TTT"}, {}, 1, 0, 0, 0, {"xxx"}},
};

class MatchSearch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchSearch, FindsExactlyTheCellsDrawn) {
    const MatchCase& c = GetParam();
    auto t = Make(c.rows, c.marks);
    Board& b = t->b();
    Board_InitMatch(b);
    Board_FindMatchAt(b, c.sx, c.sy, c.fromSwap, c.checkShields);
    bool expectMatch = false;
    for (const auto& r : c.expected) expectMatch = expectMatch || r.find('x') != std::string::npos;
    // A failed search is judged by its count alone, so cells left over from a run that is too
    // short do not matter.
    if (!expectMatch) {
        EXPECT_LT(b.MatchCount, b.MatchMinLen);
    } else {
        EXPECT_EQ(MatchPicture(b), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchSearch, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores here, and names must still differ
    // after the change. The cast matters because isalnum is undefined for negative char values.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(MatchSearch, FlagsTarBacteriaAndLaser) {
    auto t = Make({"TTT", "BBB", "111"}, {"...", "...", ".l."});
    Board& b = t->b();
    Board_FindMatchAt(b, 0, 0, 0, 0);
    EXPECT_EQ(b.MatchHasTar, 1);
    Board_FindMatchAt(b, 0, 1, 0, 0);
    EXPECT_EQ(b.MatchHasBacteria, 1);
    // A search without tar puts the flag back to -1, not 0, so it has to be compared with 1 rather
    // than tested for non-zero.
    EXPECT_EQ(b.MatchHasTar, -1);
    Board_FindMatchAt(b, 0, 2, 0, 0);
    EXPECT_EQ(b.MatchHasLaser, 1);
}

TEST(MatchSearch, ManySearchesInARowNeedNoClearing) {
    // The scratch is stamped per search; old marks must never leak into a new search.
    auto t = Make({"1112", "2221", "1112"});
    Board& b = t->b();
    // Walks the nine cells of columns 0 to 2 in reading order, over and over. Each lies in a row
    // of three with the other colour above and below, so a count other than 3 means marks were
    // carried over.
    for (int i = 0; i < 1000; ++i) {
        Board_FindMatchAt(b, i % 3, (i / 3) % 3, 0, 0);
        ASSERT_EQ(b.MatchCount, 3);
    }
}

}  // namespace
