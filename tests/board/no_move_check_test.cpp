// The no-move repair: a settled board where no swap makes a match gets one
// gem replaced at a time, every 32nd frame, until a swap makes one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_ops.h"
#include "board/hints.h"
#include "board_picture.h"
#include "support/piece_ids.h"

namespace {

using boardtest::Make;
using boardtest::Picture;
using testing_support::PieceIds;
using testing_support::PiecesChanged;

// A board of five colours laid out so that no swap makes a run of three.
std::vector<std::string> NoMovePattern(int w, int h) {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) row += static_cast<char>('1' + (x + 2 * y) % 5);
        rows.push_back(row);
    }
    return rows;
}

// Runs the check over frames 0..frames-1 and returns how many pieces changed at each frame.
std::vector<int> ChangesPerFrame(Board& b, int frames) {
    std::vector<int> changes;
    for (int f = 0; f < frames; ++f) {
        const std::vector<int> before = PieceIds(b);
        Board_CheckNoMoves(b, f);
        b.Pieces.EndFrame();
        changes.push_back(PiecesChanged(before, PieceIds(b)));
    }
    return changes;
}

TEST(NoMoveCheck, ABlockedBoardIsRepairedOnePieceAtATimeUntilAMoveExists) {
    auto t = Make(NoMovePattern(8, 8));
    Board& b = t->b();
    ASSERT_FALSE(Board_HasMove(b));
    const std::vector<int> changes = ChangesPerFrame(b, 32 * 400);
    int replaced = 0, lastChange = -1;
    for (int f = 0; f < static_cast<int>(changes.size()); ++f) {
        if (changes[static_cast<std::size_t>(f)] == 0) continue;
        EXPECT_EQ(f % 32, 0) << "frame " << f;
        EXPECT_EQ(changes[static_cast<std::size_t>(f)], 1) << "frame " << f;
        replaced += 1;
        lastChange = f;
    }
    EXPECT_TRUE(Board_HasMove(b));
    EXPECT_GE(replaced, 1);
    // Nothing more once a move exists.
    EXPECT_LT(lastChange, 32 * 399);
    // The new pieces are plain gems that rest in their cells.
    b.Pieces.ForEachLive([&](const Piece* p) {
        EXPECT_TRUE(Piece_IsGem(p->color));
        EXPECT_EQ(p->shields_count + p->golden + p->bomb + p->laser, 0);
    });
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            const Piece* p = b.Cell(x, y).piece_id;
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->x, x * 48);
            EXPECT_EQ(p->y, y * 48);
        }
    EXPECT_EQ(b.Pieces.LiveCount(), 64u);
}

TEST(NoMoveCheck, ABoardWithAMoveIsLeftAlone) {
    auto t = Make({"112", "341"});
    Board& b = t->b();
    const std::vector<std::string> before = Picture(b);
    const std::vector<int> changes = ChangesPerFrame(b, 32 * 40);
    for (int c : changes) ASSERT_EQ(c, 0);
    EXPECT_EQ(Picture(b), before);
}

// What keeps the check from replacing anything on a blocked board.
struct HoldCase {
    const char* name;
    std::function<void(Board&)> set;
};

TEST(NoMoveCheck, NothingIsReplacedDuringTheRevealOrWhileAnythingMoves) {
    const HoldCase cases[] = {
        {"the reveal runs", [](Board& b) { b.RevealActive = 1; }},
        {"a piece falls", [](Board& b) { b.Cell(3, 3).piece_id->falling = 1; }},
        {"a piece slides", [](Board& b) { b.Cell(0, 5).piece_id->falling = 2; }},
        {"a piece swaps", [](Board& b) { b.Cell(2, 2).piece_id->swap_state = 3; }},
        {"a piece enters", [](Board& b) { b.Cell(4, 0).piece_id->entering_table = 1; }},
        {"the latest search found a match", [](Board& b) { b.MatchCount = 3; }},
    };
    for (const HoldCase& c : cases) {
        auto t = Make(NoMovePattern(6, 6));
        Board& b = t->b();
        c.set(b);
        const std::vector<int> changes = ChangesPerFrame(b, 32 * 60);
        int total = 0;
        for (int n : changes) total += n;
        EXPECT_EQ(total, 0) << c.name;
    }
}

TEST(NoMoveCheck, RunsOnlyOnEvery32ndFrame) {
    auto t = Make(NoMovePattern(6, 6));
    Board& b = t->b();
    int replaced = 0;
    for (int f = 1; f < 32 * 50; ++f) {
        if (f % 32 == 0) continue;
        const std::vector<int> before = PieceIds(b);
        Board_CheckNoMoves(b, f);
        replaced += PiecesChanged(before, PieceIds(b));
    }
    EXPECT_EQ(replaced, 0);
}

// Boards whose only swap needs a piece the player cannot move, or a wildcard:
// no move, so the check repairs them, and no hint is shown on them.
struct BlockedCase {
    const char* name;
    std::vector<std::string> rows, marks;
};

const BlockedCase kBlocked[] = {
    {"only a wildcard would make the run", {"11W", "342"}, {}},
    {"the moving piece is chained", {"112", "341"}, {"   ", "  c"}},
    {"the partner is chained", {"112", "341"}, {"  c", "   "}},
    {"the moving piece is frozen", {"112", "341"}, {"   ", "  f"}},
    {"the partner is frozen", {"112", "341"}, {"  f", "   "}},
    {"the partner is under an overlay", {"112", "341"}, {"  P", "   "}},
    {"the multicolour piece would have to move", {"WW2", "34W"}, {}},
    {"the tar piece would have to move", {"TT2", "34T"}, {}},
    {"the bacterium would have to move", {"BB2", "34B"}, {}},
    {"the water piece would have to move", {"ww2", "34w"}, {}},
    {"the partner is a launcher", {"11L", "341"}, {}},
    {"the partner is a coin", {"11C", "341"}, {}},
    {"the partner is a golden piece", {"11G", "341"}, {}},
};

TEST(NoMoveCheck, BoardsWhoseOnlySwapIsNotAllowedAreRepaired) {
    for (const BlockedCase& c : kBlocked) {
        auto t = Make(c.rows, c.marks);
        Board& b = t->b();
        const std::vector<int> changes = ChangesPerFrame(b, 32 * 20);
        int total = 0;
        for (int n : changes) total += n;
        EXPECT_GT(total, 0) << c.name;
    }
}

TEST(NoMoveCheck, BoardsWhoseOnlySwapIsNotAllowedShowNoHint) {
    for (const BlockedCase& c : kBlocked) {
        auto t = Make(c.rows, c.marks);
        Board& b = t->b();
        int shown = 0;
        b.hint.showMarker = [&](int, int, int) { ++shown; };
        Hint_Update(b, 0, 0, 3, 16);
        EXPECT_EQ(shown, 0) << c.name;
        EXPECT_EQ(b.hint.HintBestDist, -1) << c.name;
    }
}

TEST(NoMoveCheck, ChainedFixedAndStarredPiecesAreNeverReplaced) {
    // Every gem but the one in the corner is held: only that one may change.
    auto t = Make(NoMovePattern(4, 4));
    Board& b = t->b();
    int i = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x, ++i) {
            if (x == 3 && y == 3) continue;
            Piece* p = b.Cell(x, y).piece_id;
            if (i % 3 == 0) p->shields_count = 1;
            else if (i % 3 == 1) p->antigrav = 1;
            else p->gstar = 1;
        }
    const std::vector<int> start = PieceIds(b);
    ChangesPerFrame(b, 32 * 60);
    const std::vector<int> end = PieceIds(b);
    for (std::size_t c = 0; c + 1 < start.size(); ++c) EXPECT_EQ(start[c], end[c]) << "cell " << c;
    EXPECT_NE(start.back(), end.back());
}

TEST(NoMoveCheck, RepairsFromTheTopLeftWithOneDrawPerPiece) {
    // With every draw succeeding, the first replaceable piece in reading order goes.
    auto t = Make(NoMovePattern(4, 4));
    Board& b = t->b();
    b.Cell(0, 0).piece_id->shields_count = 1;
    const std::vector<int> start = PieceIds(b);
    for (int seed = 1; seed < 200; ++seed) {
        plat::Random r(seed);
        b.rng = &r;
        // The first draw that succeeds decides; find where for this seed.
        plat::Random probe(seed);
        int expected = -1;
        for (int c = 1; c < 16 && expected < 0; ++c)
            if (probe.Int(1, 5) == 1) expected = c;
        const std::vector<int> before = PieceIds(b);
        Board_CheckNoMoves(b, 0);
        b.Pieces.EndFrame();
        const std::vector<int> after = PieceIds(b);
        int changed = -1;
        for (int c = 0; c < 16; ++c)
            if (before[static_cast<std::size_t>(c)] != after[static_cast<std::size_t>(c)]) changed = c;
        b.rng = &t->random;
        ASSERT_EQ(changed, expected) << "seed " << seed;
        if (Board_HasMove(b)) break;
    }
}

}  // namespace
