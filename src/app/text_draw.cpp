// The text helpers bound to the platform's current font and the font table.
#include "app/text_layout.h"
#include "platform/font.h"
#include "ui/font_table.h"

namespace {

// Holds no font of its own: widths, heights and drawing follow whatever font the platform has
// current at the moment of the call.
class PlatformPen final : public TextPen {
public:
    int Width(std::string_view text) override { return plat::TextWidth(text); }
    int LineHeight() override { return plat::TextHeight(); }
    void Draw(std::string_view text, int x, int y) override {
        plat::DrawText(text, static_cast<float>(x), static_cast<float>(y));
    }
};

// Gives the fitting code the font table by index. Select acts on shared state through Font_Select,
// not on this object.
class FontTable final : public FontChoice {
public:
    int Count() override { return kFontCount; }
    int SizeOf(int index) override { return Font_SizeOf(index); }
    int FamilyOf(int index) override { return FontFamilyOf(index); }
    void Select(int index) override { Font_Select(index); }
};

}  // namespace

// The pen has no fields, so making a new one for each call loses nothing.
void DrawTextCentered(std::string_view text, int x, int y) {
    PlatformPen pen;
    DrawTextCenteredWith(pen, text, x, y);
}

int DrawTextWrapped(std::string_view text, int x, int y, int width, int measure_only, int centred) {
    PlatformPen pen;
    return DrawTextWrappedWith(pen, text, x, y, width, measure_only, centred);
}

// Needs both adapters: the table to choose among fonts and the pen to measure the text.
int FitFont(std::string_view text, int font, int width, int height) {
    PlatformPen pen;
    FontTable fonts;
    return FitFontWith(fonts, pen, text, font, width, height);
}
