// Flight paths: the curve's points, the exit side of a removal and the
// shared exit point.
#include "fx/fx_bezier.h"

#include <gtest/gtest.h>

#include "platform/random.h"

TEST(FxBezier, CurvePointsAtTheEndsAndTheMiddle) {
    Bezier_Init();
    const Point p0{0, 0}, p1{0, 100}, p2{100, 0}, p3{100, 100};
    struct Case {
        float t;
        int x, y;
    };
    // The middle case follows from the cubic weights 1/8, 3/8, 3/8, 1/8 at t = 0.5: x is 3/8 of
    // 100 plus 1/8 of 100, which is 50, and y gets the same sum from p1 and p3.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{0.5f, 50, 50}, Case{1.0f, 100, 100}}) {
        Bezier_Point(p0, p1, p2, p3, c.t);
        EXPECT_EQ(BezierResult->x, c.x) << c.t;
        EXPECT_EQ(BezierResult->y, c.y) << c.t;
    }
    // Uneven and negative ends must come back exactly at t = 0 and t = 1, whatever the two inner
    // points are; a sum cut off just short of -64 would show up here as -63.
    const Point q0{37, -12}, q3{-64, 664};
    Bezier_Point(q0, Point{5, 9}, Point{300, 2}, q3, 0.0f);
    EXPECT_EQ(BezierResult->x, 37);
    EXPECT_EQ(BezierResult->y, -12);
    Bezier_Point(q0, Point{5, 9}, Point{300, 2}, q3, 1.0f);
    EXPECT_EQ(BezierResult->x, -64);
    EXPECT_EQ(BezierResult->y, 664);
    EXPECT_FLOAT_EQ(BezierStep, 0.001f);
}

TEST(FxBezier, PiecesLeaveOnTheFarSideOfTheirMatch) {
    Bezier_Init();
    struct Case {
        std::vector<Point> match;
        int exit_x, exit_y;
    };
    const Case cases[] = {
        {{{500, 400}, {520, 400}, {540, 400}}, -64, -64},       // right and low: leave up-left
        {{{10, 10}, {20, 10}, {30, 10}}, 600 + 64, 400 + 64},  // left and high: leave down-right
        {{{300, 200}}, 600 + 64, 400 + 64},                     // exactly the middle: right and down
        {{{299, 201}, {302, 201}}, 664, -64},  // centre 300 (whole-number mean): right, but low: up
    };
    for (const Case& c : cases) {
        // The field is 600 by 400, so its middle is 300, 200. A mean beyond the middle exits at
        // -64, any other at the field's size plus 64, each axis on its own.
        Bezier_SetupGroup(c.match.data(), static_cast<int>(c.match.size()), 600, 400);
        EXPECT_EQ(BezierExit->x, c.exit_x);
        EXPECT_EQ(BezierExit->y, c.exit_y);
        EXPECT_TRUE(BezierRoute == 1 || BezierRoute == 2);
    }
}

TEST(FxBezier, FlightsShareTheExitPointOfTheLatestRemoval) {
    Bezier_Init();
    plat::GameRandom().Seed(7);
    const Point first[] = {{500, 400}};
    Bezier_SetupGroup(first, 1, 600, 400);
    // The setup may pick route 1 or 2, so the test overwrites it to get known inner points: (0,
    // 80) then (120, 0) on route 1, swapped on route 2.
    BezierRoute = 1;
    BezierFlight a;
    Piece_StartBezier(a, 120, 80);
    EXPECT_EQ(a.bz_pt0->x, 120);
    EXPECT_EQ(a.bz_pt1->x, 0);
    EXPECT_EQ(a.bz_pt1->y, 80);
    EXPECT_EQ(a.bz_pt2->x, 120);
    EXPECT_EQ(a.bz_pt2->y, 0);
    EXPECT_EQ(a.moving_on_bezier, 1);
    EXPECT_EQ(a.bz_t, 0.0f);
    BezierRoute = 2;
    BezierFlight b;
    Piece_StartBezier(b, 120, 80);
    EXPECT_EQ(b.bz_pt1->y, 0);
    EXPECT_EQ(b.bz_pt2->x, 0);

    const Point second[] = {{10, 10}};
    Bezier_SetupGroup(second, 1, 600, 400);
    // Flight a began while the exit was at -64 and is not restarted, yet reads 664: its last point
    // refers to the shared exit and is no copy.
    EXPECT_EQ(a.bz_pt3->x, 664) << "the first removal's pieces now head for the new exit";
    EXPECT_EQ(a.bz_pt3, b.bz_pt3);
}
