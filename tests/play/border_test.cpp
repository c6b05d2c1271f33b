// The board's frame: which corner picture and which sides each hole and each
// frame cell gets, for the shapes the frame must handle.
#include <gtest/gtest.h>

#include "board_picture.h"
#include "play/border.h"

namespace {

using boardtest::Make;

// An index below 0 means the codes match no template. Such a corner prints as a dash, so an empty
// corner shows up in the expected strings instead of being left out.
std::string Name(const BorderSlot& s) {
    const int t = BorderSlot_Template(s);
    return t < 0 ? "-" : BorderTemplates[static_cast<std::size_t>(t)].name;
}

// "nw ne sw se | sides" of a void cell.
std::string Hole(const Board& b, int x, int y) {
    const Table_cell& c = b.Cell(x, y);
    return Name(c.border_nw) + " " + Name(c.border_ne) + " " + Name(c.border_sw) + " " + Name(c.border_se) + " | " +
           std::to_string(c.border_sides);
}
// Prints the same layout as Hole, so frame cells and holes can be read side by side: four corners
// first, then the side bits as one number.
std::string Frame(const BorderTable& t) {
    return Name(t.nw) + " " + Name(t.ne) + " " + Name(t.sw) + " " + Name(t.se) + " | " + std::to_string(t.sides);
}

// Looking up a template's own codes has to give its own index back. If two templates shared a
// hash, one of the lookups would return the other's index and fail here, so the loop also covers
// templates added later.
TEST(Border, TemplatesHashApart) {
    for (int i = 0; i < kBorderTemplates; ++i) {
        const BorderSlot& c = BorderTemplates[static_cast<std::size_t>(i)].codes;
        EXPECT_EQ(BorderSlot_Template(c), i);
    }
    EXPECT_EQ(BorderSlot_ComputeHash(1, 1, -1, -1), 18);
    EXPECT_EQ(BorderSlot_ComputeHash(0, 1, -1, 1), 26);
    BorderSlot s;
    BorderSlot_SetOnTable(s, 6);
    // The second call merges with what the first left in s and does not replace it.
    BorderSlot_SetOnTable(s, 3);
    EXPECT_EQ(Name(s), "c2_esw") << "an unset code takes the other's, 0 wins over 1";
}

// The top and bottom rows are two cells wider than the board: a width of 3 uses indexes 0 to 4,
// where 0 and 4 are the corners and index i lies over column i - 1. The left and right columns are
// indexed by the board row itself, without that shift.
TEST(Border, ABoardWithoutHolesGetsOnlyItsOuterFrame) {
    auto tb = Make({"123", "231", "312"});
    BorderFrame f;
    Border_ComputeHoles(tb->b(), f);
    EXPECT_EQ(Frame(f.top[0]), "- - - c1_nw | 0");
    EXPECT_EQ(Frame(f.top[4]), "- - c1_ne - | 0");
    EXPECT_EQ(Frame(f.bottom[0]), "- c1_sw - - | 0");
    EXPECT_EQ(Frame(f.bottom[4]), "c1_se - - - | 0");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(f.top[static_cast<std::size_t>(i)].sides, BORDER_DRAW_S_SIDE | kBorderFullS) << i;
        EXPECT_EQ(f.bottom[static_cast<std::size_t>(i)].sides, BORDER_DRAW_N_SIDE | kBorderFullN) << i;
    }
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(f.left[static_cast<std::size_t>(y)].sides, BORDER_DRAW_E_SIDE | kBorderFullE) << y;
        EXPECT_EQ(f.right[static_cast<std::size_t>(y)].sides, BORDER_DRAW_W_SIDE | kBorderFullW) << y;
    }
    EXPECT_EQ(Frame(f.top[5]), "- - - - | 0") << "beyond the board nothing";
}

// '#' makes a hole. The side bits add up: a single hole has 1 + 2 + 4 + 8 = 15. Of two holes side
// by side, the left one loses the bit of the shared edge, 15 - 8 = 7, and so does the right one,
// 15 - 2 = 13.
TEST(Border, HolesOfEveryShape) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> cells;
        std::vector<std::string> expected;  // per cell: nw ne sw se | sides
    } cases[] = {
        {"a single hole: four plain sides, four inner corners",
         {"123", "2#1", "312"}, {{1, 1}}, {"c3_nw c3_ne c3_sw c3_se | 15"}},
        {"a one-high run: full top and bottom on its inner cell",
         {"12312", "2###1", "31231"}, {{2, 1}}, {"c2_enw c2_enw c2_esw c2_esw | 85"}},
        {"two holes side by side: straight continuations on the shared edge",
         {"1231", "2##1", "3123"}, {{1, 1}, {2, 1}},
         {"c3_nw c2_enw c3_sw c2_esw | 7", "c2_enw c3_ne c2_esw c3_se | 13"}},
        {"a hole in the board's corner takes the missing neighbours as absent",
         {"#23", "231", "312"}, {{0, 0}}, {"- c2_nes c2_esw c3_se | 9"}},
    };
    for (const Case& c : cases) {
        auto tb = Make(c.rows);
        BorderFrame f;
        Border_ComputeHoles(tb->b(), f);
        // expected[i] belongs to cells[i], so both lists of a case must have the same length.
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(Hole(tb->b(), c.cells[i].first, c.cells[i].second), c.expected[i]) << c.what;
    }
}

TEST(Border, BothSideColumnsStayInsideTheirRows) {
    // A 48-high board: the first and last rows have no frame cell above or below.
    std::vector<std::string> rows(48, "12");
    auto tb = Make(rows);
    BorderFrame f;
    Border_ComputeHoles(tb->b(), f);
    for (int y = 0; y < 48; ++y) {
        EXPECT_EQ(Frame(f.left[static_cast<std::size_t>(y)]), "- c2_nes - c2_nes | " + std::to_string(BORDER_DRAW_E_SIDE | kBorderFullE)) << y;
        EXPECT_EQ(Frame(f.right[static_cast<std::size_t>(y)]), "c2_nws - c2_nws - | " + std::to_string(BORDER_DRAW_W_SIDE | kBorderFullW)) << y;
    }
    EXPECT_EQ(Frame(f.top[0]), "- - - c1_nw | 0");
    // On a board 2 wide the last corner is at index 2 + 1 = 3.
    EXPECT_EQ(Frame(f.bottom[3]), "c1_se - - - | 0");
}

// Corner codes merge when they are set, so a second pass over the same board must not build on
// what the first one left in the cells.
TEST(Border, ComputingTwiceChangesNothing) {
    auto tb = Make({"1#31", "##21", "3#23"});
    BorderFrame f;
    Border_ComputeHoles(tb->b(), f);
    std::vector<std::string> first;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            if (tb->b().Cell(x, y).void_) first.push_back(Hole(tb->b(), x, y));
    Border_ComputeHoles(tb->b(), f);
    std::vector<std::string> second;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            if (tb->b().Cell(x, y).void_) second.push_back(Hole(tb->b(), x, y));
    EXPECT_EQ(first, second);
}

}  // namespace
