// The player's swap: presses and drags, swaps that match or return, and the
// special pieces long matches leave behind.
#include <gtest/gtest.h>

#include "board/board_ops.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;
using boardtest::Settle;

// Cells are 48 pixels square, so adding 24 aims at the middle of one: cell (1, 0) is pressed at
// (72, 24). A press lasts for this one input.
PointerInput PressAt(int cx, int cy) {
    PointerInput in;
    in.x = cx * 48 + 24;
    in.y = cy * 48 + 24;
    in.hit1 = 1;
    return in;
}

void Frame(Board& b, PointerInput in) { Board_Frame(b, 16, 0.016f, in); }

// Sends the press alone, with no release after it, so the first Click of a pair also leaves a drag
// in progress. The dragging test relies on that.
void Click(Board& b, int cx, int cy) { Frame(b, PressAt(cx, cy)); }

// Swapping column 0 turns the rows into "1113" and "2345". The three 1s match and go, while the 3
// stays in the top row because the 5 holds it up.
TEST(Swap, AMatchingSwapIsNotReturned) {
    auto t = Make({"2113", "1345"});
    Board& b = t->b();
    int points = 0;
    b.asks.scoreAddMultiplied = [&](int p) { points += p; };
    Click(b, 0, 1);
    EXPECT_EQ(b.SelectionActive, 1);
    Click(b, 0, 0);
    EXPECT_EQ(b.SelectionActive, 0);
    // An ASSERT, since the picture and the points below mean nothing unless Settle succeeded.
    ASSERT_GT(Settle(b), 0);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...3", "2345"}));
    EXPECT_EQ(points, 30);
    EXPECT_EQ(b.Cell(0, 0).background, 0);
    EXPECT_EQ(boardtest::CheckInvariants(b, true), "");
}

// The swap would give "21" over "34", which lines nothing up. Pieces are followed by pointer, so
// the end check proves that the same two pieces came home, not just equal numbers.
TEST(Swap, ASwapWithoutMatchReturns) {
    auto t = Make({"12", "34"});
    Board& b = t->b();
    Piece* a = b.Cell(0, 0).piece_id;
    Piece* c = b.Cell(1, 0).piece_id;
    Click(b, 0, 0);
    Click(b, 1, 0);
    EXPECT_EQ(a->swap_state, 1);
    EXPECT_EQ(c->swap_state, 3);
    // Half-way back and forth: the leader goes out one cell and back one cell.
    bool wentBack = false;
    // The limit of 100 frames, 1.6 seconds of game time, turns a swap that never ends into a
    // failed check instead of a hang.
    for (int f = 0; f < 100 && (a->swap_state || c->swap_state); ++f) {
        Frame(b, PointerInput{});
        wentBack = wentBack || a->swap_state == 2;
    }
    EXPECT_TRUE(wentBack);
    EXPECT_EQ(b.Cell(0, 0).piece_id, a);
    EXPECT_EQ(b.Cell(1, 0).piece_id, c);
    // Column 1 starts at pixel 48, so both pieces must have landed exactly on their cells.
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(c->x, 48);
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

// The press lands at (24, 72) in row 1, and moving to y = 20 crosses into row 0. That frame
// carries only a move, no new press, yet must end as the two presses do in the first test.
TEST(Swap, DraggingOntoANeighbourSwaps) {
    auto t = Make({"2113", "1345"});
    Board& b = t->b();
    Click(b, 0, 1);
    EXPECT_EQ(b.DragActive, 1);
    PointerInput move;
    move.x = 24;
    move.y = 20;
    move.moved = 1;
    Frame(b, move);
    EXPECT_EQ(b.DragActive, 0);
    EXPECT_EQ(b.SelectionActive, 0);
    ASSERT_GT(Settle(b), 0);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...3", "2345"}));
}

// One board with its marks, then the two cells pressed in order: (ax, ay) first, (bx, by) second.
struct RefusedCase {
    const char* name;
    std::vector<std::string> rows, marks;
    int ax, ay, bx, by;
};

TEST(Swap, RefusedSwaps) {
    const RefusedCase cases[] = {
        {"chained piece cannot be selected", {"21", "13"}, {"  ", "c "}, 0, 1, 0, 0},
        {"frozen piece cannot be selected", {"21", "13"}, {"  ", "f "}, 0, 1, 0, 0},
        {"no swap into an overlay", {"21", "13"}, {"P ", "  "}, 0, 1, 0, 0},
        {"no swap with a chained partner", {"21", "13"}, {"c ", "  "}, 0, 1, 0, 0},
        {"no swap with a frozen partner", {"21", "13"}, {"f ", "  "}, 0, 1, 0, 0},
        {"no diagonal swap", {"21", "13"}, {}, 0, 1, 1, 0},
        {"no swap with an empty cell", {"2.", "13"}, {}, 0, 0, 1, 0},
    };
    for (const RefusedCase& c : cases) {
        auto t = Make(c.rows, c.marks);
        Board& b = t->b();
        Frame(b, PointerInput{});  // pieces come to rest
        Click(b, c.ax, c.ay);
        Click(b, c.bx, c.by);
        // Looked at straight after the second press, because an accepted swap sets swap_state at
        // once and a swap without a match clears it again when it returns.
        bool swapping = false;
        b.Pieces.ForEachLive([&](const Piece* p) { swapping = swapping || p->swap_state != 0; });
        EXPECT_FALSE(swapping) << c.name;
    }
}

struct SpecialCase {
    int level;
    std::vector<std::string> settled;
};

// At level 5 the launcher stays in the upper row because the multicolour piece below supports it.
// At level 4 nothing is left below, so the multicolour piece drops a row.
TEST(Swap, LongSwapMatchesLeaveSpecialsByLevel) {
    // Selecting the 1 below the 2 makes five 1s above and five 2s below.
    const SpecialCase cases[] = {
        {3, {".....", "....."}},
        {4, {".....", "..W.."}},  // multicolour in the destination (it falls later)
        {5, {"..L..", "..W.."}},  // launcher in the destination, multicolour in the source
        {6, {"..L..", "..L.."}},
    };
    for (const SpecialCase& c : cases) {
        auto t = Make({"11211", "22122"});
        Board& b = t->b();
        b.LevelCrt = c.level;
        Frame(b, PointerInput{});
        Click(b, 2, 1);
        Click(b, 2, 0);
        ASSERT_GT(Settle(b, 16, 4000), 0);
        EXPECT_EQ(Picture(b), c.settled) << "level " << c.level;
        // The specials left behind must be waiting on the board, not already set off by the match
        // that made them.
        b.Pieces.ForEachLive([&](const Piece* p) { EXPECT_EQ(p->triggered, 0); });
    }
}

// Each board completes its run in the top row: "12113" over "31456" becomes "11113", a run of
// four. The same run reserves its cells for 120 at level 3 and 960 at level 4, so both size and
// level count.
TEST(Swap, SwapMatchesReserveTheirCellsByLevelAndSize) {
    struct Case {
        int level;
        std::vector<std::string> rows;
        int column;  // of the 2 that the 1 below swaps with
        int delay;
    };
    const Case cases[] = {
        {1, {"1213", "3145"}, 1, 120},
        {6, {"1213", "3145"}, 1, 120},
        {3, {"12113", "31456"}, 1, 120},
        {4, {"12113", "31456"}, 1, 960},     // four from level 4
        {5, {"112113", "341567"}, 2, 960},   // five below level 6
        {6, {"112113", "341567"}, 2, 1440},  // five from level 6
    };
    for (const Case& c : cases) {
        auto t = Make(c.rows);
        Board& b = t->b();
        b.LevelCrt = c.level;
        Frame(b, PointerInput{});
        Click(b, c.column, 1);
        Click(b, c.column, 0);
        int seen = 0;
        // Stops at the first non-zero delay. If none turns up in 60 frames, seen stays 0 and the
        // check fails.
        for (int f = 0; f < 60 && seen == 0; ++f) {
            Frame(b, PointerInput{});
            // The cell to the right of the swapped column holds a 1 that belongs to the run in
            // every case.
            seen = b.Cell(c.column + 1, 0).busy_delay;
        }
        EXPECT_EQ(seen, c.delay) << "level " << c.level;
    }
}

// The swap makes the top row "11W22", where the wildcard completes 1 1 W and W 2 2 at the same
// time.
TEST(Swap, WildcardSwapTakesBothPairs) {
    auto t = Make({"11322", "45W67"});
    Board& b = t->b();
    Frame(b, PointerInput{});
    Click(b, 2, 1);
    Click(b, 2, 0);
    ASSERT_GT(Settle(b), 0);
    // The wildcard and both pairs went; the 3 came down into the wildcard's old cell.
    EXPECT_EQ(Picture(b), (std::vector<std::string>{".....", "45367"}));
}

}  // namespace
