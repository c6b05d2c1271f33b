// The integer point used for board cells, match lists, flight paths and plant positions.
#pragma once
#include <cstdint>
#include <memory>

class Point {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;

    Point() = default;
    Point(std::int32_t px, std::int32_t py) : x(px), y(py) {}
    bool operator==(const Point&) const = default;
};

// Points are shared by reference: every piece of one removal flies to the same exit point.
using PointRef = std::shared_ptr<Point>;
