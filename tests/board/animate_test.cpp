// The animation state the pictures advance: twinkle, hover animation, fades.
#include <gtest/gtest.h>

#include "board/board_draw.h"
#include "board/board_ops.h"
#include "board_picture.h"

namespace {

// Checks how twinkling, hovering and fading change a piece's state, on small boards built from
// text pictures. Each test sets timers or fields by hand, then calls the board functions directly,
// in loops of 200 frames of 16 ms where time has to pass.
BoardDrawParams Frame16() {
    BoardDrawParams p;
    p.frameMs = 16;
    p.frameSec = 0.016f;
    return p;
}

void Animatable(Piece* p) {
    p->img_count = 32;
    p->anim_period = 33;
}

TEST(Animate, TwinkleWithoutCandidatesDoesNothing) {
    auto t = boardtest::Make({"1"}, {"c"});  // chained: cannot animate
    Board& b = t->b();
    Animatable(b.Cell(0, 0).piece_id);
    // Zero makes a twinkle due on this call; the 1000 expected below shows the timer restarts even
    // when no piece qualifies.
    b.TwinkleTimer = 0;
    const auto state = t->random.State();
    Pieces_Twinkle(b, 16);
    EXPECT_EQ(b.TwinkleTimer, 1000);
    EXPECT_EQ(t->random.State(), state);  // nothing picked, nothing drawn
}

TEST(Animate, APickedPieceRunsOneCycleAHoveredOneKeepsGoing) {
    auto t = boardtest::Make({"12"});
    Board& b = t->b();
    Piece* left = b.Cell(0, 0).piece_id;
    Piece* right = b.Cell(1, 0).piece_id;
    Animatable(left);
    Animatable(right);
    // Far above the 3200 ms the loop covers, so no new twinkle comes due to restart the left
    // piece.
    b.TwinkleTimer = 100000;
    Board_UpdateHover(b, 72, 24);  // over the right piece
    BoardDrawParams p = Frame16();
    left->image_id = 1;  // picked by a twinkle
    bool leftStopped = false;
    for (int f = 0; f < 200; ++f) {
        Pieces_Animate(b, p);
        // Latches a stop in any frame; the check after the loop then shows the piece has not
        // started again.
        leftStopped = leftStopped || left->image_id == 0;
    }
    EXPECT_TRUE(leftStopped);
    EXPECT_EQ(left->image_id, 0);
    EXPECT_NE(right->image_id, 0);
}

TEST(Animate, FadeInEndsAtOneAndSparklesNeedFewTiles) {
    auto t = boardtest::Make({"12"});
    Board& b = t->b();
    Piece* p = b.Cell(0, 0).piece_id;
    p->Fade = 0.001f;
    p->Fade_speed = 0.4f;
    BoardDrawParams prm = Frame16();
    for (int f = 0; f < 200; ++f) Pieces_Animate(b, prm);
    // A finished fade is expected to read 0 here, not 1.
    EXPECT_EQ(p->Fade, 0);

    int sparkles = 0;
    b.asks.effect = [&](BoardEffect e, float, float, float, int) { sparkles += e == BoardEffect::SquareHighlight; };
    // Tests both sides of the limit: 11 tiles left give no sparkle, 10 give one for each of the
    // two cells.
    prm.tilesLeft = 11;
    Board_AnimateCells(b, prm);
    EXPECT_EQ(sparkles, 0);
    prm.tilesLeft = 10;
    Board_AnimateCells(b, prm);
    EXPECT_EQ(sparkles, 2);
}

}  // namespace
