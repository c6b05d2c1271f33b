// The text pen over the platform's current font.
#pragma once
#include "core/text_layout.h"
#include "platform/font.h"

// Forwards each text measurement and draw straight to the platform, keeping no state of its own;
// pixel positions widen from int to float.
class PlatformPen final : public TextPen {
public:
    int Width(std::string_view text) override { return plat::TextWidth(text); }
    int LineHeight() override { return plat::TextHeight(); }
    void Draw(std::string_view text, int x, int y) override {
        plat::DrawText(text, static_cast<float>(x), static_cast<float>(y));
    }
};
