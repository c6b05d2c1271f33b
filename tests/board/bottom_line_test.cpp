// Bottom-line pieces: where they leave the board, how they fly off the top,
// and what they leave behind.
#include <gtest/gtest.h>

#include <ostream>

#include "board/board_ops.h"
#include "board/pieces.h"
#include "board/specials.h"
#include "board_picture.h"

namespace {

using boardtest::Make;
using boardtest::Picture;

// Follows bottom-line pieces from rest in a cell until they are gone, in steps of 16 ms. In state2
// a piece goes from 0, waiting, to 1, turning, and to 2, rising; it gives up its cell on the first
// change. The table cases run whole frames through Frame, while the other tests mostly call a
// single step, so that one rule can be checked without the rest of the board moving.
constexpr float kMs = 16.0f;

// One board frame with the bottom-line pass after the motion, as in play.
void Frame(Board& b) {
    PointerInput none;
    Pieces_ClearUnderProxy(b);
    Board_UpdateCells(b, kMs);
    Board_UpdateHover(b, -1, -1);
    Swap_Update(b, none);
    Pieces_Update(b, kMs, kMs / 1000.0f);
    // Runs after the motion, so it sees where pieces ended up in this frame, and before matches
    // are resolved.
    Pieces_UpdateBottomLine(b, kMs / 1000.0f);
    Board_ResolveMatches(b);
    Board_EndFrame(b);
}

int BottomLinePieces(const Board& b) {
    int n = 0;
    b.Pieces.ForEachLive([&](const Piece* p) { n += p->color == kKindBottomLine; });
    return n;
}

// When leaves is true, the after picture is taken in the frame the last such piece goes. No cell
// is marked as a spawn cell, so gaps stay empty: "1U2" becomes "1.2".
struct LeaveCase {
    const char* name;
    std::vector<std::string> rows;
    bool leaves;
    std::vector<std::string> after;  // the board once it has settled (or the piece left)
};
// GoogleTest finds this by argument type and prints the case name instead of the raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase kLeaveCases[] = {
    {"in the bottom row", {"1U2"}, true, {"1.2"}},
    {"after falling to the bottom", {"U", ".", "."}, true, {".", ".", "."}},
    {"above a void cell", {"U", "#", "."}, true, {".", "#", "."}},
    {"falls onto a void cell and leaves there", {"U", ".", "#"}, true, {".", ".", "#"}},
    {"resting on a gem it stays", {"U", "1"}, false, {"U", "1"}},
    {"two in a column leave one after the other", {"U", "U"}, true, {".", "."}},
};

class BottomLineLeaves : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(BottomLineLeaves, OnlyFromTheBottomRowOrAboveAHole) {
    const LeaveCase& c = GetParam();
    auto t = Make(c.rows);
    Board& b = t->b();
    // The loop ends early once the pieces are gone. The case that stays runs all 1200 frames,
    // about 19 seconds of play.
    for (int f = 0; f < 60 * 20 && BottomLinePieces(b) > 0; ++f) Frame(b);
    EXPECT_EQ(BottomLinePieces(b) == 0, c.leaves);
    EXPECT_EQ(Picture(b), c.after);
    EXPECT_EQ(boardtest::CheckInvariants(b, false), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BottomLineLeaves, ::testing::ValuesIn(kLeaveCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest accepts only letters, digits and underscores here, so "in the bottom row" becomes
    // in_the_bottom_row. Names must stay distinct after this.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(BottomLine, LiftsOutWithPuffsAndTheMapEffect) {
    auto t = Make({"...", ".U."});
    Board& b = t->b();
    int puffs = 0, maps = 0, bursts = 0;
    // Connected after Make, so effects from creating the piece are not counted.
    b.asks.specialEffect = [&](const SpecialEffectCall& c) {
        puffs += c.effect == SpecialEffect::BottomPuff;
        maps += c.effect == SpecialEffect::BottomLineMap;
        bursts += c.effect == SpecialEffect::ShardBurst;
    };
    // The pointer is taken now because the first pass empties the cell while the piece lives on.
    Piece* p = b.Cell(1, 1).piece_id;
    Pieces_UpdateBottomLine(b, kMs / 1000.0f);
    EXPECT_EQ(p->state2, 1);
    EXPECT_EQ(b.Cell(1, 1).piece_id, nullptr);
    EXPECT_EQ(b.Cell(1, 1).busy, &b.CellReservedMarker);  // the cell waits like any cleared cell
    EXPECT_EQ(p->speed, 0.0f);
    EXPECT_GE(p->accel, 100.0f);
    EXPECT_LT(p->accel, 200.0f);
    EXPECT_EQ(p->angle, 90.0f);
    EXPECT_TRUE(p->x_dir == 1 || p->x_dir == -1);
    EXPECT_FLOAT_EQ(p->Fade_speed, -0.25f);
    EXPECT_EQ(puffs, 16);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(bursts, 0);
    Pieces_UpdateBottomLine(b, kMs / 1000.0f);
    EXPECT_GT(bursts, 0);  // the trail
}

TEST(BottomLine, TurnsUntilHeadingStraightUpThenRisesOffTheTop) {
    for (int dir : {1, -1}) {
        auto t = Make({".", "U"});
        Board& b = t->b();
        Piece* p = b.Cell(0, 1).piece_id;
        // A step of zero seconds lifts the piece without turning it, so the heading is still 90
        // when the direction, otherwise either one, is forced below.
        BottomLine_Step(b, p, 0.0f);
        ASSERT_EQ(p->state2, 1);
        p->x_dir = dir;
        p->y = 3000;  // far below the top, so the whole turn shows
        p->yr = 3000.0f;
        bool rose = false;
        float lastAngle = p->angle;
        int frames = 0;
        // No Board_EndFrame runs in this test, and p is still read after the piece has died.
        while (p->alive && frames < 60 * 60) {
            BottomLine_Step(b, p, kMs / 1000.0f);
            ++frames;
            if (p->state2 == 1) {
                EXPECT_EQ(p->angle > lastAngle, dir == 1);
                lastAngle = p->angle;
            }
            // The value -1000 marks the turn as already checked, so the limits are tested once.
            // From 90 degrees, half a turn ends at 270 one way and at -90 the other.
            if (p->state2 == 2 && lastAngle != -1000.0f) {
                // The turn ends the frame the heading passes straight up.
                if (dir == 1) EXPECT_GT(p->angle, 270.0f);
                else EXPECT_LT(p->angle, -90.0f);
                lastAngle = -1000.0f;
                rose = true;
            }
        }
        EXPECT_FALSE(p->alive) << "direction " << dir;
        EXPECT_LT(p->y + p->image_dy, 0);
        EXPECT_TRUE(rose);
        // Two seconds of turning (180 degrees at 90 a second), then the climb.
        EXPECT_GT(frames, 125);
    }
}

// Each block is set alone and then cleared. The last step, with neither set, shows that nothing
// else held the piece back.
TEST(BottomLine, WaitsWhileInASwapOrFalling) {
    auto t = Make({"U2"});
    Board& b = t->b();
    Piece* p = b.Cell(0, 0).piece_id;
    p->swap_state = 3;
    BottomLine_Step(b, p, 0.0f);
    EXPECT_EQ(p->state2, 0);
    p->swap_state = 0;
    p->falling = 1;
    BottomLine_Step(b, p, 0.0f);
    EXPECT_EQ(p->state2, 0);
    p->falling = 0;
    BottomLine_Step(b, p, 0.0f);
    EXPECT_EQ(p->state2, 1);
}

TEST(BottomLine, StaysFadedOutOnceTheFadeRunsOut) {
    auto t = Make({"U"});
    Board& b = t->b();
    Piece* p = b.Cell(0, 0).piece_id;
    BottomLine_Step(b, p, 0.0f);
    p->Fade = 0.0f;  // what the drawing leaves once the fade has gone below 0
    BottomLine_Step(b, p, kMs / 1000.0f);
    EXPECT_FLOAT_EQ(p->Fade, 0.01f);
}

TEST(BottomLine, CreationTellsTheTutorialAndShines) {
    auto t = Make({"1", "2"});
    Board& b = t->b();
    int shines = 0;
    // Starts at -1, so a call that never comes cannot pass for cell 0,0.
    Point told{-1, -1};
    b.asks.specialEffect = [&](const SpecialEffectCall& c) { shines += c.effect == SpecialEffect::PieceShine; };
    b.asks.tutBottomLineAppear = [&](int x, int y) { told = Point{x, y}; };
    Piece* p = Piece_CreateBottomLine(b, 0, 0);
    EXPECT_EQ(b.Cell(0, 0).piece_id, p);
    EXPECT_EQ(shines, 1);
    EXPECT_EQ(told.x, 0);
    EXPECT_EQ(told.y, 0);
}

}  // namespace
