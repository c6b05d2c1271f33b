// What the hint search keeps between frames: where the pointer was when the
// search began, the best swap found so far and how the marker is shown.
#pragma once
#include <functional>

#include "core/point.h"

struct HintSearch {
    Point HintPointer;
    int HintMinLen = 3;
    int HintBestDist = -1;   // squared pixels; -1 no candidate
    int HintBest[4] = {0, 0, 0, 0};  // first cell x, y, second cell x, y
    // Shows the marker at a screen position (the game wires the effect; unset draws nothing).
    std::function<void(int x, int y, int vertical)> showMarker;
};
