// A finished garden drawn by the running game without its garden screen:
// the city fully built with its water running, flowers of every kind and
// stage planted where its plants map allows, butterflies and fronds moving.
#pragma once
#include <vector>

namespace testing_support {

struct GardenSceneReport {
    std::vector<int> kinds_planted;  // one entry per flower, its kind
    int mature = 0;
    int butterflies = 0;
    int waters_shown = 0;
};

// Makes `city` current and plants it; then runs `frames` garden frames (the
// scenery, water, flowers and effects move) and draws the last one into the
// back buffer. `withered` adds a dry and a pest-ridden flower.
GardenSceneReport GardenScene_Show(int city, int frames, bool withered = true);

}  // namespace testing_support
