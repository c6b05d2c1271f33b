// The text helpers bound to the platform's current font.
#include "core/text_layout.h"
#include "core/text_pen.h"

void DrawTextCentered(std::string_view text, int x, int y) {
    PlatformPen pen;
    DrawTextCenteredWith(pen, text, x, y);
}

int DrawTextWrapped(std::string_view text, int x, int y, int width, int measure_only, int centred) {
    PlatformPen pen;
    return DrawTextWrappedWith(pen, text, x, y, width, measure_only, centred);
}
