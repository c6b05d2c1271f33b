// FitFont over the game's font table (kept apart so wrapping needs no font table).
#include "core/font_table.h"
#include "core/text_layout.h"
#include "core/text_pen.h"

namespace {
class FontTable final : public FontChoice {
public:
    int Count() override { return kFontCount; }
    int SizeOf(int index) override { return Font_SizeOf(index); }
    int FamilyOf(int index) override { return FontFamilyOf(index); }
    void Select(int index) override { Font_Select(index); }
};
}  // namespace

int FitFont(std::string_view text, int font, int width, int height) {
    PlatformPen pen;
    FontTable fonts;
    return FitFontWith(fonts, pen, text, font, width, height);
}
