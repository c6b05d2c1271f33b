// Removing matches: scores, tile layers, chains, tar, lasers, time credit,
// and the single detach routine that leaves nothing pointing at a removed piece.
#include <gtest/gtest.h>

#include <stdexcept>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// Removes matches and single pieces from drawn boards and checks what is left and what was
// reported. The match tests search first and then remove, while Tally hooks into the board's
// callbacks to record scores, money and events. The detach tests take pieces out in the middle of
// a fall, a swap or a walk over the piece list, where other cells or pieces still refer to them. A
// removed piece keeps its slot until Board_EndFrame, so tests that count pieces or reuse slots
// call that first.
struct Tally {
    int scoreAdd = 0, scoreMult = 0, hammer = 0, money = 0, chainEvents = 0, tiles = 0;
    std::vector<int> colours;
    // The callbacks hold a pointer to this Tally, so it must stay alive and in place for as long
    // as the board may call them.
    void Connect(Board& b) {
        b.asks.scoreAdd = [this](int p) { scoreAdd += p; };
        b.asks.scoreAddMultiplied = [this](int p) { scoreMult += p; };
        b.asks.hammerOnMatch = [this](int) { ++hammer; };
        b.asks.moneyAdd = [this](int m) { money += m; };
        b.asks.tutChainRemoved = [this] { ++chainEvents; };
        b.asks.tutTileRemoved = [this](int, int) { ++tiles; };
        b.asks.colorResAdd = [this](int c, int) { colours.push_back(c); };
    }
};

// Board_RemoveMatches takes no position or swap flag: it works from what the search just before it
// left in the board. That is how fromSwap reaches the removal and decides, for instance, whether
// tar restores layers or strips them.
void MatchAndRemove(Board& b, int x, int y, int fromSwap) {
    Board_FindMatchAt(b, x, y, fromSwap, 0);
    Board_RemoveMatches(b);
}

std::vector<int> Layers(const Board& b, int row) {
    std::vector<int> v;
    for (int x = 0; x < b.TableDX; ++x) v.push_back(b.Cell(x, row).background);
    return v;
}

TEST(Removal, AMatchScoresStripsLayersAndPaysMoney) {
    auto t = Make({"1114"}, {"2 2 "});
    Board& b = t->b();
    Tally tally;
    tally.Connect(b);
    MatchAndRemove(b, 0, 0, 0);
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...4"}));
    EXPECT_EQ(tally.scoreMult, 30);
    EXPECT_EQ(tally.hammer, 1);
    // This event comes once for the match, although no gem on this board has a chain.
    EXPECT_EQ(tally.chainEvents, 1);
    // The row starts with layers 2, 1, 2, 1. Each matched cell loses one, and the unmatched 4
    // keeps its own.
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{1, 0, 1, 1}));
    // Each cell pays its layer count from before the strip, so the cells drawn with 2 pay 2
    // although only one layer goes.
    EXPECT_EQ(tally.money, 2 + 1 + 2);
    // One call per gem, with the colour counted from 0: gems drawn as 1 are reported as 0.
    EXPECT_EQ(tally.colours, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(b.Cell(1, 0).Cycle_Cnt, 1);
    EXPECT_EQ(b.HintTimer, 8000);
}

TEST(Removal, AChainedGemLosesAChainAndKeepsItsLayer) {
    auto t = Make({"111"}, {" d "});
    Board& b = t->b();
    MatchAndRemove(b, 0, 0, 0);
    ASSERT_NE(b.Cell(1, 0).piece_id, nullptr);
    // The mark d stands for two chains. The match uses up one, and the gem stays where it is and
    // protects the layer below it.
    EXPECT_EQ(b.Cell(1, 0).piece_id->shields_count, 1);
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{0, 1, 0}));
}

TEST(Removal, TarMadeByTheSwapRestoresLayersAndScoresNothing) {
    auto t = Make({"TTT4"}, {"2222"});
    Board& b = t->b();
    // Lowering the three matched cells from 2 to 1 gives the tar something to restore. The fourth
    // cell stays at 2 for comparison.
    for (int x = 0; x < 3; ++x) b.Cell(x, 0).background = 1;
    Tally tally;
    tally.Connect(b);
    MatchAndRemove(b, 0, 0, 1);
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(tally.scoreAdd + tally.scoreMult, 0);
    EXPECT_EQ(tally.hammer, 0);
}

TEST(Removal, TarMadeByACascadeScores500AndStrips) {
    auto t = Make({"TTT4"});
    Board& b = t->b();
    Tally tally;
    tally.Connect(b);
    // Zero marks the match as a cascade: the same three tar pieces now strip their layers and
    // score through the plain callback, not the multiplied one.
    MatchAndRemove(b, 0, 0, 0);
    EXPECT_EQ(tally.scoreAdd, 500);
    EXPECT_EQ(tally.scoreMult, 0);
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{0, 0, 0, 1}));
}

TEST(Removal, ALaserInTheMatchFiresAndKeepsEveryLayer) {
    auto t = Make({"111", "234"}, {" l ", "   "});
    Board& b = t->b();
    MatchAndRemove(b, 0, 0, 0);
    Board_EndFrame(b);
    // One laser spares the layers of the whole match, including those under the two plain gems
    // beside it.
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...", "2.4"}));  // its ray went down the column
}

TEST(Removal, ABombWithOneLayerLeftTakesIt) {
    auto t = Make({"111", "234"}, {" b ", "   "});
    Board& b = t->b();
    MatchAndRemove(b, 0, 0, 0);
    Board_EndFrame(b);
    // Unlike the laser, the bomb does not spare the layers of its match: all three cells go from 1
    // to 0.
    EXPECT_EQ(Layers(b, 0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Picture(b), (std::vector<std::string>{"...", "..."}));  // it went off among its neighbours
}

TEST(Removal, NeighboursLoseAnOverlayAndThaw) {
    auto t = Make({"2111", "3453"}, {"P   ", "  f "});
    Board& b = t->b();
    // A freeze of 2 tells a single step from a full thaw, as one match next to it must leave 1.
    b.Cell(2, 1).piece_id->frozen = 2;
    MatchAndRemove(b, 1, 0, 0);
    EXPECT_EQ(b.Cell(0, 0).proxy, 0);
    EXPECT_EQ(b.Cell(2, 1).piece_id->frozen, 1);  // two matches to thaw a freeze of 2
}

TEST(Removal, AGoldenPieceAddsTenMillisecondsUpToTheTotal) {
    auto t = Make({"111"}, {"g  "});
    Board& b = t->b();
    b.level.TimeTotal = 100000;
    // Times are in microseconds: 95000 + 10000 would be 105000, which is cut to the total of
    // 100000.
    b.TimeLeft = 95000;
    MatchAndRemove(b, 0, 0, 0);
    EXPECT_EQ(b.TimeLeft, 100000);
}

TEST(Removal, TimeCreditByMatchSize) {
    // From 15 pieces on, the rows equal a flat rate per piece: 500 up to 17, 1000 for 18 to 21 and
    // 2000 from 22. One more piece can therefore double the credit and more, from 21000 for 21 to
    // 44000 for 22.
    const struct {
        int count;
        std::int64_t micros;
    } table[] = {{3, 0}, {6, 0}, {7, 2000}, {8, 2250}, {9, 3000}, {10, 3500}, {14, 5500},
                 {15, 7500}, {17, 8500}, {18, 18000}, {21, 21000}, {22, 44000}, {40, 80000}};
    for (auto row : table) EXPECT_EQ(TimeBonus_ValueForCount(row.count, 0), row.micros) << row.count;
    EXPECT_EQ(TimeBonus_ValueForCount(30, 1), 0);  // bacteria earn nothing

    auto t = Make({"1111111"});
    Board& b = t->b();
    b.level.TimeTotal = 10000000;
    // Seven gems are worth 2000, but only 1500 of the total has been spent, so the credit stops at
    // 1500.
    b.TimeLeft = b.level.TimeTotal - 1500;  // only 1.5 ms spent
    b.TimeCredit = 0;
    MatchAndRemove(b, 0, 0, 0);
    EXPECT_EQ(b.TimeCredit, 1500);
}

TEST(Removal, RemovingFromAnEmptyCellIsAnError) {
    auto t = Make({"1.."});
    // An empty cell raises an exception instead of being skipped, so a caller has to know that the
    // cell holds a piece.
    EXPECT_THROW(Board_RemovePieceAt(t->b(), 1, 0), std::runtime_error);
}

TEST(Removal, AClickRemovalOutsideAMatchIgnoresTheLastMatch) {
    // The last match was a tar swap; a click on a golden piece must still strip its layer.
    auto t = Make({"TTTG"}, {"2222"});
    Board& b = t->b();
    Board_FindMatchAt(b, 0, 0, 1, 0);
    ASSERT_EQ(b.MatchHasTar, 1);
    // Called without a new search, so the tar flag from the swap is still set. Going by that flag
    // would keep the layer count at 2, while a click has to bring it down to 1.
    Board_RemoveMatchedPiece(b, 3, 0);
    EXPECT_EQ(b.Cell(3, 0).piece_id, nullptr);
    EXPECT_EQ(b.Cell(3, 0).background, 1);
    EXPECT_EQ(b.Cell(3, 0).busy_delay, 30);
}

TEST(Detach, ARemovedFallingPieceLeavesNoReservation) {
    auto t = Make({"1", ".", "."});
    Board& b = t->b();
    Board_Frame(b, 16, 0.016f, PointerInput{});
    Piece* p = b.Cell(0, 0).piece_id;
    // A falling piece is referred to twice: its own cell still holds it while the cell below
    // reserves it through busy. Destroying it must clear both, or the reservation would point at a
    // freed piece.
    ASSERT_EQ(b.Cell(0, 1).busy, p);
    Board_DestroyPiece(b, p, 0, 0);
    EXPECT_EQ(b.Cell(0, 1).busy, nullptr);
    EXPECT_EQ(b.Cell(0, 0).piece_id, nullptr);
    Board_EndFrame(b);
    EXPECT_EQ(b.Pieces.LiveCount(), 0u);
    EXPECT_GT(boardtest::Settle(b), 0);  // after the 120 ms reservation of the destroyed cell
    EXPECT_EQ(boardtest::CheckInvariants(b, true), "");
}

TEST(Detach, RemovingOneSideOfASwapSnapsTheOtherBack) {
    for (int removeLeader = 0; removeLeader <= 1; ++removeLeader) {
        auto t = Make({"12", "34"});
        Board& b = t->b();
        Board_Frame(b, 16, 0.016f, PointerInput{});
        Piece* lead = b.Cell(0, 0).piece_id;
        Piece* partner = b.Cell(1, 0).piece_id;
        PointerInput in;
        in.hit1 = 1;
        // Cells are 48 wide, so 24 is the middle of column 0 and 72 the middle of column 1. The
        // button stays down over both frames, which drags the first piece onto its neighbour.
        in.x = 24;
        in.y = 24;
        Board_Frame(b, 16, 0.016f, in);
        in.x = 72;
        Board_Frame(b, 16, 0.016f, in);
        Board_Frame(b, 16, 0.016f, PointerInput{});
        ASSERT_EQ(lead->swap_state, 1);
        ASSERT_NE(lead->x, 0);  // under way
        Piece* gone = removeLeader ? lead : partner;
        Piece* stays = removeLeader ? partner : lead;
        Board_DestroyPiece(b, gone, removeLeader ? 0 : 1, 0);
        EXPECT_EQ(stays->swap_state, 0);
        EXPECT_EQ(stays->swap_pair, nullptr);
        // Neither piece has changed cells yet, so the one that stays returns to its own column: 48
        // for the partner, 0 for the leader.
        EXPECT_EQ(stays->x, removeLeader ? 48 : 0);
        Board_EndFrame(b);
        ASSERT_GT(boardtest::Settle(b), 0);
        EXPECT_EQ(boardtest::CheckInvariants(b, true), "") << removeLeader;
    }
}

TEST(Detach, PiecesRemovedDuringTheWalkAreSkippedAndFreedAfterIt) {
    auto t = Make({"1", "2", "3"});
    Board& b = t->b();
    Piece* first = b.Pieces.At(0);
    Piece* second = b.Pieces.At(1);
    std::vector<Piece*> visited;
    // The size is read again on each pass, so a piece added during the walk is reached as well.
    // The visits are the first, the third and the new piece, which makes three.
    for (std::size_t i = 0; i < b.Pieces.Size(); ++i) {
        Piece* p = b.Pieces.At(i);
        if (!p->alive) continue;
        visited.push_back(p);
        if (p == first) {
            // Detaching only marks the piece as dead. Its slot remains, so the indexes of the walk
            // do not shift and the pointer can still be read below.
            Board_DetachPiece(b, second);
            Piece_CreateGem(b, 0, 0, 5);  // created during the walk: visited too
        }
    }
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_FALSE(second->alive);
    Board_EndFrame(b);
    EXPECT_EQ(b.Pieces.Size(), 3u);
    // The freed slot is reused only now.
    Piece* again = Piece_CreateGem(b, 0, 0, 6);
    // The new piece gets the old address, so a pointer kept past Board_EndFrame would silently
    // refer to a different piece.
    EXPECT_EQ(again, second);
}

}  // namespace
