/*
 * Keeps a list of text lines and a list of key handlers that other code can add to, and runs both
 * once per call of the frame function. A line holds a function rather than a string, so its text
 * is built anew at each drawing and shows the current value.
 */
#include "debug_overlay.h"

#include <vector>

#include "core/frame_timer.h"
#include "core/screen.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"

namespace {

struct Line {
    int x;
    int y;
    DebugLineFn text;
};

std::string FpsLine() { return "inst FPS=" + std::to_string(FpsInst); }
std::string AvgLine() { return "Avg FPS=" + std::to_string(FpsWindow); }
std::string LowLine() { return "Low FPS mode=" + std::to_string(LowFpsMode); }
std::string DriverLine() { return UseOpenGL ? "video driver = OpenGL" : "video driver = DirectX"; }

// Built on first use, so a registration made during wiring, before the first frame, already finds
// the built-in lines.
std::vector<Line>& Lines() {
    static std::vector<Line> lines = {
        {2, 50, FpsLine},
        {2, 68, AvgLine},
        {200, 68, LowLine},
        {0, 310, DriverLine},
    };
    return lines;
}

std::vector<void (*)()>& KeyHandlers() {
    static std::vector<void (*)()> handlers;
    return handlers;
}

}  // namespace

// The position is the line's identity: (0, 310) would replace the driver line, while (20, 130)
// adds a new one.
void DebugOverlay_SetLine(int x, int y, DebugLineFn text) {
    for (Line& l : Lines()) {
        if (l.x == x && l.y == y) {
            l.text = text;
            return;
        }
    }
    Lines().push_back({x, y, text});
}

void DebugOverlay_AddKeys(void (*handler)()) { KeyHandlers().push_back(handler); }

void DebugOverlay_Frame() {
    if (plat::KeyDown(plat::vk::kF1) && plat::KeyDown('1')) {
        plat::SetScale(1.0f, 1.0f);
        plat::SetBlend(plat::kBlendSolid);
        plat::SetColor(255, 255, 255);
        plat::FontRef previous = plat::GetFont();
        plat::SetFont(plat::Font_Default());
        for (const Line& l : Lines()) plat::DrawText(l.text(), static_cast<float>(l.x), static_cast<float>(l.y));
        plat::SetFont(previous);
    }
    // Outside the key test above, so handlers run even when the lines are not shown.
    for (auto handler : KeyHandlers()) handler();
}
