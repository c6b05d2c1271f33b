// Helpers of the interface tests, and weak stand-ins for the text table and
// text helpers of the application frame: wherever the real definitions are
// linked they take over.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace ui_fakes {

// A blank image of the given size.
plat::ImageRef FakeImage(int w, int h);

// Registers a blank PNG of that size in the embedded store under this name.
void ProvideImage(const std::string& name, int w, int h);

// Texts drawn through the text helpers, in order.
struct DrawnText {
    std::string text;
    int x, y;
};
std::vector<DrawnText>& TextLog();

// Game-flow calls the tests record.
std::vector<std::string>& FlowLog();

// Puts the per-frame mouse state at (x, y) with no edges.
void MouseAt(int x, int y);
// Clears keys, mouse, dialogs, boxes, hooks and logs between tests.
void ResetUi();

}  // namespace ui_fakes
