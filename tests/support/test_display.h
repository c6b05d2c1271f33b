// A dummy-driver display for suites that draw without running the whole game.
#pragma once
#include <cstdint>
#include <vector>

namespace testing_support {

// Brings the platform up and opens the 800 x 600 display with pacing off.
bool OpenTestDisplay();
void CloseTestDisplay();

// The screen square at (x, y) read back row by row, alpha left out (the grab
// makes it opaque).
std::vector<std::uint32_t> ScreenSquare(int x, int y, int side);

}  // namespace testing_support
