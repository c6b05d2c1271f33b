// The hint: its period after the last match, the swap it picks (nearest the
// pointer, first found on a tie) and where its marker goes.
#include <gtest/gtest.h>

#include <vector>

#include "board/board_ops.h"
#include "board/hints.h"
#include "board_picture.h"

namespace {

using boardtest::Make;

struct Marker {
    int x, y, vertical;
    bool operator==(const Marker&) const = default;
};

struct Markers {
    std::vector<Marker> shown;
    void Connect(Board& b) {
        b.hint.showMarker = [this](int x, int y, int v) { shown.push_back({x, y, v}); };
    }
};

TEST(Hints, TheFirstHintComesOnePeriodAfterTheLastMatch) {
    struct Case {
        int fails, periodMs;
    };
    const Case cases[] = {{0, 8000}, {1, 7000}, {3, 5000}, {4, 4000}, {9, 4000}};
    for (const Case& c : cases) {
        // A match of three is removed; a move stays on the board.
        auto t = Make({"1114", "2352", "5225"});
        Board& b = t->b();
        b.LevelFailCount = c.fails;
        Markers m;
        m.Connect(b);
        Board_FindMatchAt(b, 0, 0, 0, 0);
        Board_RemoveMatches(b);
        ASSERT_EQ(b.HintTimer, c.periodMs) << c.fails << " failures";
        int elapsed = 0;
        std::vector<int> shownAt;
        for (; elapsed < 3 * c.periodMs; elapsed += 10) {
            const std::size_t before = m.shown.size();
            Hint_Update(b, 0, 0, 3, 10);
            if (m.shown.size() != before) shownAt.push_back(elapsed);
        }
        // The countdown reaches 0 after one period; the next frame searches.
        ASSERT_EQ(shownAt.size(), 2u) << c.fails << " failures";
        EXPECT_EQ(shownAt[0], c.periodMs) << c.fails << " failures";
        // Then again every period (plus the searching frame) while nothing is matched.
        EXPECT_EQ(shownAt[1], 2 * c.periodMs + 10) << c.fails << " failures";
    }
}

TEST(Hints, TheSearchRestartsTheTimerAndTruncatesNothingOfIt) {
    auto t = Make({"112", "341"});
    Board& b = t->b();
    b.HintTimer = 0;
    Hint_Update(b, 0, 0, 3, 16);
    EXPECT_EQ(b.HintTimer, 8000);
    Hint_Update(b, 0, 0, 3, 17);
    EXPECT_EQ(b.HintTimer, 7983);
}

struct HintPickCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
    int cell, x0, y0;      // geometry
    int px, py;            // pointer
    int best[4];           // expected first cell, second cell
    Marker marker;
};

const HintPickCase kPicks[] = {
    // The only swap is (2,0)-(2,1); both cells' corners are 24 px from the pointer.
    {"a tie goes to the upper cell", {"112", "341"}, {}, 48, 0, 0, 96, 24, {2, 0, 2, 1}, {120, 48, 1}},
    {"one pixel nearer the lower cell", {"112", "341"}, {}, 48, 0, 0, 96, 25, {2, 1, 2, 0}, {120, 48, 1}},
    {"a tie with the board moved", {"112", "341"}, {}, 40, 100, 50, 180, 70, {2, 0, 2, 1}, {200, 90, 1}},
    {"a pair side by side", {"13", "14", "31"}, {}, 40, 100, 50, 0, 0, {0, 2, 1, 2}, {140, 150, 0}},
    {"side by side, nearer the right cell", {"13", "14", "31"}, {}, 40, 100, 50, 200, 200, {1, 2, 0, 2}, {140, 150, 0}},
    // From (1,1) the swaps left, up, right and down all work: left is tried first.
    {"same first cell: left before the rest", {"121", "314", "151"}, {}, 48, 0, 0, 48, 48, {1, 1, 0, 1}, {48, 72, 0}},
    // Left of (1,1) is chained: right comes next.
    {"same first cell: right before up", {"121", "314", "151"}, {"   ", "c  ", "   "}, 48, 0, 0, 48, 48, {1, 1, 2, 1},
     {96, 72, 0}},
    // Left and right are chained: up comes before down.
    {"same first cell: up before down", {"121", "314", "151"}, {"   ", "c c", "   "}, 48, 0, 0, 48, 48, {1, 1, 1, 0},
     {72, 48, 1}},
    // The nearest swap wins over one found earlier.
    {"nearest wins", {"112", "341", "567", "756", "113", "441"}, {}, 48, 0, 0, 96, 200, {2, 4, 2, 5}, {120, 240, 1}},
    // A special piece or a chained gem is never the hinted partner, a frozen one never moves.
    {"the special next to the pointer is passed over", {"112", "341", "567", "756", "11W", "341"}, {}, 48, 0, 0, 96,
     200, {2, 1, 2, 0}, {120, 48, 1}},
    {"a chained gem next to the pointer is passed over", {"112", "341", "567", "756", "112", "341"},
     {"   ", "   ", "   ", "   ", "  c", "   "}, 48, 0, 0, 96, 200, {2, 1, 2, 0}, {120, 48, 1}},
    {"a frozen gem next to the pointer is passed over", {"112", "341", "567", "756", "112", "341"},
     {"   ", "   ", "   ", "   ", "   ", "  f"}, 48, 0, 0, 96, 200, {2, 1, 2, 0}, {120, 48, 1}},
};

TEST(Hints, TheSwapNearestThePointerIsMarked) {
    for (const HintPickCase& c : kPicks) {
        auto t = Make(c.rows, c.marks);
        Board& b = t->b();
        Board_SetGeometry(b, c.cell, c.x0, c.y0);
        Markers m;
        m.Connect(b);
        Hint_Update(b, c.px, c.py, 3, 16);
        const HintSearch& h = b.hint;
        ASSERT_NE(h.HintBestDist, -1) << c.name;
        EXPECT_EQ(std::vector<int>(h.HintBest, h.HintBest + 4), std::vector<int>(c.best, c.best + 4)) << c.name;
        const int dx = c.px - (c.x0 + c.best[0] * c.cell), dy = c.py - (c.y0 + c.best[1] * c.cell);
        EXPECT_EQ(h.HintBestDist, dx * dx + dy * dy) << c.name;
        ASSERT_EQ(m.shown.size(), 1u) << c.name;
        EXPECT_EQ(m.shown[0], c.marker) << c.name;
    }
}

TEST(Hints, TrialSwapsLeaveTheBoardAsItWas) {
    auto t = Make({"121", "314", "151"}, {"   ", "c  ", "   "});
    Board& b = t->b();
    const std::vector<std::string> before = boardtest::Picture(b);
    std::vector<const Piece*> pieces;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) pieces.push_back(b.Cell(x, y).piece_id);
    Hint_Update(b, 0, 0, 3, 16);
    EXPECT_EQ(boardtest::Picture(b), before);
    for (int y = 0, i = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x, ++i) {
            const Piece* p = b.Cell(x, y).piece_id;
            EXPECT_EQ(p, pieces[static_cast<std::size_t>(i)]);
            EXPECT_EQ(p->x, x * 48);
            EXPECT_EQ(p->y, y * 48);
        }
}

TEST(Hints, TheMinimumLengthComesFromTheCaller) {
    // A swap makes three but not four.
    auto t = Make({"112", "341"});
    Board& b = t->b();
    Markers m;
    m.Connect(b);
    Hint_Update(b, 0, 0, 4, 16);
    EXPECT_EQ(b.hint.HintBestDist, -1);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(b.HintTimer, 8000);
}

TEST(Hints, AutoMovePutsTheHintedSwapUnderThePointerAndSwaps) {
    auto t = Make({"112", "341"});
    Board& b = t->b();
    ASSERT_TRUE(Hint_AutoMove(b, 96, 24));
    EXPECT_EQ(b.HoveredCell, (Point{2, 0}));
    EXPECT_EQ(b.SelectedCell, (Point{2, 1}));
    PointerInput in{-1, -1, 1, 0, 0};
    Piece* lower = b.Cell(2, 1).piece_id;
    Swap_Update(b, in);
    EXPECT_EQ(lower->swap_state, 1);
    boardtest::Settle(b);
    EXPECT_EQ(boardtest::Picture(b)[0], "...");

    auto none = Make({"123", "456"});
    EXPECT_FALSE(Hint_AutoMove(none->b(), 0, 0));
}

}  // namespace
