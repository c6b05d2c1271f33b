// Freezing: thawing by neighbouring matches, and the random freeze of levels
// with a freeze period.
#include <gtest/gtest.h>

#include <map>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board_picture.h"

namespace {

using boardtest::Make;

// Three gems of one colour in row 0 from column x, matched and removed.
void MatchThreeAt(Board& b, int x) {
    for (int i = 0; i < 3; ++i) {
        Piece* p = Piece_CreateGem(b, Board_CellLeft(b, x + i), Board_CellTop(b, 0), 1);
        p->speed = 0;
        Board_SetCellPiece(b, x + i, 0, p);
        // Leaves the cell without a reservation before the match is looked for.
        b.Cell(x + i, 0).busy = nullptr;
    }
    Board_FindMatchAt(b, x, 0, 0, 0);
    ASSERT_EQ(b.MatchCount, 3);
    Board_RemoveMatches(b);
    // Ends the frame after the removal, so that the next call can fill the same three cells again.
    Board_EndFrame(b);
}

TEST(Frozen, SetAndClear) {
    auto t = Make({"1"});
    Piece* p = t->b().Cell(0, 0).piece_id;
    // Starts from 0, so the 3 expected below can only come from Piece_SetFrozen.
    p->frozen_timer = 0;
    Piece_SetFrozen(p, 1);
    EXPECT_EQ(p->frozen, 1);
    EXPECT_EQ(p->frozen_timer, 3);
    Piece_SetFrozen(p, 0);
    EXPECT_EQ(p->frozen, 0);
}

// The match covers columns 1 to 3 of row 0, so its last gem lies directly above the frozen piece
// at (3, 1). Each match takes one layer, 2 to 1 to 0, and asks for one ChainBreak effect. The
// third match finds nothing to take and asks for none.
TEST(Frozen, AFreezeOfTwoNeedsTwoNeighbouringMatches) {
    auto t = Make({"....", "...5"});
    Board& b = t->b();
    Piece* p = b.Cell(3, 1).piece_id;
    p->frozen = 2;
    int breaks = 0;
    b.asks.effect = [&](BoardEffect e, float, float, float, int) { breaks += e == BoardEffect::ChainBreak; };
    MatchThreeAt(b, 1);
    EXPECT_EQ(p->frozen, 1);
    EXPECT_FALSE(Piece_IsIdle(p));
    MatchThreeAt(b, 1);
    EXPECT_EQ(p->frozen, 0);
    EXPECT_EQ(breaks, 2);
    MatchThreeAt(b, 1);
    EXPECT_EQ(p->frozen, 0);  // never below 0
    EXPECT_EQ(breaks, 2);
}

struct PickCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> marks;
};

// Each board holds exactly one cell that may be frozen: (1, 0).
const PickCase kPickCases[] = {
    {"void and empty cells", {"#1."}, {}},
    {"an overlay", {"21"}, {"P "}},
    {"a frozen piece", {"21"}, {"f "}},
    {"a bottom-line piece", {"U1"}, {}},
};

TEST(Frozen, PicksOnlyPiecesThatMayFreeze) {
    for (const PickCase& c : kPickCases) {
        auto t = Make(c.rows, c.marks);
        Board& b = t->b();
        // One draw could hit the right cell by luck. With one wrong candidate of equal chance, 20
        // right draws in a row happen about once in a million.
        for (int i = 0; i < 20; ++i) {
            const Point p = Board_PickRandomPiece(b);
            EXPECT_EQ(p, (Point{1, 0})) << c.name;
        }
    }
    // One piece is falling and the other frozen, so no candidate is left and the answer is (-1,
    // -1).
    auto t = Make({"12"});
    Board& b = t->b();
    b.Cell(0, 0).piece_id->falling = 1;
    b.Cell(1, 0).piece_id->frozen = 1;
    EXPECT_EQ(Board_PickRandomPiece(b), (Point{-1, -1}));
}

TEST(Frozen, PicksEveryCandidateAlike) {
    auto t = Make({"123", "456"});
    Board& b = t->b();
    std::map<int, int> seen;
    for (int i = 0; i < 6000; ++i) {
        const Point p = Board_PickRandomPiece(b);
        // Numbers the cells 0 to 5 row by row: (2, 1) becomes 2 + 3 * 1 = 5.
        seen[p.x + 3 * p.y] += 1;
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [cell, n] : seen) {
        // An even choice gives 6000 / 6 = 1000 per cell with a standard deviation of about 29, so
        // the bounds lie some five deviations away.
        EXPECT_GT(n, 850) << cell;
        EXPECT_LT(n, 1150) << cell;
    }
}

TEST(Frozen, TheLevelFreezesAPieceEveryPeriod) {
    auto t = Make({"12", "34"});
    Board& b = t->b();
    b.level.FrozenGenPeriod = 2;
    Frozen_ResetTimer(b);
    EXPECT_FLOAT_EQ(b.FrozenSpawnTimer, 2.0f);
    auto frozenCount = [&] {
        int n = 0;
        b.Pieces.ForEachLive([&](const Piece* p) { n += p->frozen != 0; });
        return n;
    };
    // Steps of an eighth of a second add up exactly: 16 bring the timer to 0, not below.
    for (int f = 0; f < 16; ++f) Frozen_UpdateSpawn(b, 0.125f);
    EXPECT_EQ(frozenCount(), 0);
    // The 17th step takes the timer below 0, which triggers the freeze. The timer then restarts at
    // the full 2 seconds; the eighth overshot is not carried over.
    Frozen_UpdateSpawn(b, 0.125f);
    EXPECT_EQ(frozenCount(), 1);
    EXPECT_FLOAT_EQ(b.FrozenSpawnTimer, 2.0f);
    for (int f = 0; f < 17; ++f) Frozen_UpdateSpawn(b, 0.125f);
    EXPECT_EQ(frozenCount(), 2);
}

TEST(Frozen, WithNothingToFreezeItTriesAgainNextFrame) {
    auto t = Make({"12"}, {"ff"});
    Board& b = t->b();
    b.level.FrozenGenPeriod = 1;
    Frozen_ResetTimer(b);
    // The timer goes from 1 to -0.5. As both pieces are frozen, it is not restarted and stays
    // negative, so the next short step can freeze as soon as a piece is free.
    Frozen_UpdateSpawn(b, 1.5f);
    EXPECT_LT(b.FrozenSpawnTimer, 0.0f);
    b.Cell(1, 0).piece_id->frozen = 0;
    Frozen_UpdateSpawn(b, 0.016f);
    EXPECT_EQ(b.Cell(1, 0).piece_id->frozen, 1);
    EXPECT_FLOAT_EQ(b.FrozenSpawnTimer, 1.0f);
}

TEST(Frozen, NoPeriodNoFreezing) {
    auto t = Make({"12"});
    Board& b = t->b();
    b.level.FrozenGenPeriod = 0;
    Frozen_ResetTimer(b);
    // A period of 0 switches the freeze off, however much time passes.
    for (int f = 0; f < 100; ++f) Frozen_UpdateSpawn(b, 1.0f);
    EXPECT_EQ(b.Cell(0, 0).piece_id->frozen + b.Cell(1, 0).piece_id->frozen, 0);
}

}  // namespace
