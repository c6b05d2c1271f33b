// The integer screen point shared by the board, the effects and the flight paths.
#pragma once
#include <memory>

struct Point {
    int x = 0;
    int y = 0;
};

// Points are shared by reference: every piece of one removal flies to the same exit point.
using PointRef = std::shared_ptr<Point>;
