// Image fonts made from TrueType data through FreeType: glyphs are rendered
// once per font into a texture atlas on first use, then drawn as sprites with
// the global draw state. Texts are Latin-1 bytes.
#pragma once
#include <memory>
#include <string_view>

#include "platform/store.h"

namespace plat {

enum FontStyle : int { kFontBold = 1, kFontItalic = 2, kFontSmooth = 4 };

struct FontData;

class Font {
public:
    explicit Font(std::unique_ptr<FontData> data);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    FontData& Data() { return *data_; }
    int PixelSize() const;

private:
    std::unique_ptr<FontData> data_;
};

using FontRef = std::shared_ptr<Font>;

// Null when the data is not a font FreeType can read. The bytes must outlive
// the font. Style bits: bold emboldens the outlines, italic shears them,
// smooth antialiases (else one-bit glyphs).
FontRef Font_Load(Bytes ttf, int pixel_size, int style);
FontRef Font_LoadFile(const std::string& path, int pixel_size, int style);

// The platform's small built-in font (debug overlay, placeholder state): 5 x 7
// pixel glyphs for ASCII in 6 x 10 cells; other Latin-1 letters show as '?'.
FontRef Font_Default();

void SetFont(const FontRef& font);
const FontRef& GetFont();

// Draws with the current font (the default one when none is set) and the
// draw state's colour, alpha, scale and blend; (x, y) is the top-left of the
// line. Centre flags centre the text on x and/or y. Text is never rotated,
// and under the solid blend glyphs are alpha-tested so they do not show as boxes.
void DrawText(std::string_view text, float x, float y, bool centre_x = false, bool centre_y = false);
// Sizes in font pixels, before the draw state's scale.
int TextWidth(std::string_view text);
int TextHeight();  // line height of the current font

}  // namespace plat
