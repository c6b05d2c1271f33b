// Test stand-ins for what the interface needs from the platform and the
// application frame, plus a few helpers. The stand-ins are weak: wherever the
// real definition is linked it takes over.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace ui_fakes {

// An image of the given size that is never drawn for real.
plat::ImageRef FakeImage(int w, int h);

// Makes Image_Load / Image_LoadAnim find a fake image under this name.
void ProvideImage(const std::string& name, int w, int h);

// Texts drawn through the text helpers, in order.
struct DrawnText {
    std::string text;
    int x, y;
};
std::vector<DrawnText>& TextLog();
// Images drawn, in order.
std::vector<const plat::Image*>& ImageLog();

// Game-flow calls seen by the stand-ins ("state 1" for SetGameState(1)).
std::vector<std::string>& FlowLog();

// Puts the per-frame mouse state at (x, y) with no edges.
void MouseAt(int x, int y);
// Clears keys, mouse, dialogs, boxes, hooks and logs between tests.
void ResetUi();

}  // namespace ui_fakes
