// Bezier flight paths: removed pieces fly off the board along a cubic curve
// that leaves the screen on the side away from their match.
#pragma once
#include <memory>

#include "core/point.h"

struct PointFloat {
    float x = 0, y = 0, Scale = 0, Angle = 0;
};
using PointFloatRef = std::shared_ptr<PointFloat>;

extern PointRef BezierResult;
extern float BezierStep;
extern PointRef BezierExit;
extern PointRef BezierCentre;
extern int BezierRoute;
extern PointFloatRef BoardSway;  // made by Gfx_Init, used by the end-of-level screen

// What a flying piece keeps; the board's piece record embeds one.
struct BezierFlight {
    PointRef bz_pt0, bz_pt1, bz_pt2, bz_pt3;
    float bz_t = 0;
    int moving_on_bezier = 0;
};

void Bezier_Init();
void Bezier_Point(const Point& p0, const Point& p1, const Point& p2, const Point& p3, float t);
// The match removal passes the screen positions of its matched pieces.
void Bezier_SetupGroup(const Point* match_positions, int match_count, int view_w, int view_h);
void Piece_StartBezier(BezierFlight& flight, int x, int y);
