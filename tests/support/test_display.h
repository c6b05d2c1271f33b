// A dummy-driver display for suites that draw without running the whole game.
#pragma once

namespace testing_support {

// Brings the platform up and opens the 800 x 600 display with pacing off.
bool OpenTestDisplay();
void CloseTestDisplay();

}  // namespace testing_support
