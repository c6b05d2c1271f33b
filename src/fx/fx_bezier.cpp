// Curve evaluation, the shared exit point of one removal and a piece's flight set-up.
#include "fx/fx_bezier.h"

#include <cmath>

#include "fx/fx_rules.h"

// Sets up the cubic curves along which removed pieces leave the screen and evaluates points on
// them. A removal first calls the group set-up, which averages the match's positions and picks an
// exit and a route; each piece then takes its four control points from that shared state.
// Evaluation writes into one shared result point, so a caller must use or copy it before the next
// evaluation.
PointRef BezierResult;
float BezierStep = 0.001f;
PointRef BezierExit;
PointRef BezierCentre;
int BezierRoute = 1;
PointFloatRef BoardSway;

// Makes new point objects instead of resetting the old ones, so flights under way keep the exit
// they already hold.
void Bezier_Init() {
    BezierResult = std::make_shared<Point>();
    BezierExit = std::make_shared<Point>();
    BezierCentre = std::make_shared<Point>();
    BezierStep = 0.001f;
}

void Bezier_Point(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t) {
    if (!BezierResult) BezierResult = std::make_shared<Point>();
    float u = 1.0f - t;
    float w0 = std::pow(u, 3.0f);
    float w1 = 3.0f * t * std::pow(u, 2.0f);
    float w2 = 3.0f * std::pow(t, 2.0f) * u;
    float w3 = std::pow(t, 3.0f);
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The cast
    // drops the fraction toward zero.
    auto mix = [&](float a, float b, float c, float d) { return static_cast<int>(a * w0 + b * w1 + c * w2 + d * w3); };
    BezierResult->x = mix(static_cast<float>(p0.x), static_cast<float>(p1.x), static_cast<float>(p2.x),
                          static_cast<float>(p3.x));
    BezierResult->y = mix(static_cast<float>(p0.y), static_cast<float>(p1.y), static_cast<float>(p2.y),
                          static_cast<float>(p3.y));
}

void Bezier_SetupGroup(const Point* match_positions, int match_count, int view_w, int view_h) {
    if (!BezierCentre) Bezier_Init();
    // Without positions the previous centre is kept, and the exit is worked out from that.
    if (match_count >= 1 && match_positions) {
        long long sx = 0, sy = 0;
        for (int i = 0; i < match_count; ++i) {
            sx += match_positions[i].x;
            sy += match_positions[i].y;
        }
        BezierCentre->x = static_cast<int>(sx / match_count);
        BezierCentre->y = static_cast<int>(sy / match_count);
    }
    // Leave on the far side from the match; a centre exactly at the half exits right or down.
    BezierExit->x = BezierCentre->x > view_w / 2 ? -64 : view_w + 64;
    // In a view 600 high, a centre at 400 exits at -64 and one at 300 exits at 664.
    BezierExit->y = BezierCentre->y > view_h / 2 ? -64 : view_h + 64;
    BezierRoute = FxRandI(1, 2);
}

void Piece_StartBezier(BezierFlight& flight, int x, int y) {
    if (!BezierExit) Bezier_Init();
    flight.bz_pt0 = std::make_shared<Point>(Point{x, y});
    // The two routes use the same control points in opposite order: route 1 is first drawn toward
    // the left edge, the other toward the top edge.
    if (BezierRoute == 1) {
        flight.bz_pt1 = std::make_shared<Point>(Point{0, y});
        flight.bz_pt2 = std::make_shared<Point>(Point{x, 0});
    } else {
        flight.bz_pt1 = std::make_shared<Point>(Point{x, 0});
        flight.bz_pt2 = std::make_shared<Point>(Point{0, y});
    }
    flight.bz_pt3 = BezierExit;  // shared: a later removal in the same frame moves it for all
    flight.bz_t = 0;
    flight.moving_on_bezier = 1;
}
