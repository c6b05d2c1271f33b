// Inside a Font: the glyphs of one face at one size and style, packed into
// a single atlas image the first time the font draws. Platform files only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"

typedef struct FT_FaceRec_* FT_Face;

namespace plat {

struct GlyphInfo {
    int x = 0, y = 0, w = 0, h = 0;  // place in the atlas
    int left = 0;                    // from the pen to the first column
    int top = 0;                     // from the top of the line to the first row
    int advance = 0;
};

// A glyph as rendered, before packing: one coverage byte per pixel.
struct RasterGlyph {
    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    std::vector<std::uint8_t> coverage;
};

struct FontData {
    std::vector<std::uint8_t> owned;  // file contents, for fonts loaded from a path
    Bytes bytes;
    int pixel_size = 0;
    int style = 0;
    bool builtin = false;
    FT_Face face = nullptr;

    bool built = false;
    int ascent = 0;
    int line_height = 0;
    std::array<GlyphInfo, 256> glyphs{};
    ImageRef atlas;
    // Before the atlas is built, measuring renders only the glyphs the text
    // asks for (a font tried for fit may never draw); they are kept for it.
    bool line_known = false;
    std::array<bool, 256> rendered{};
    std::vector<RasterGlyph> raster;

    ~FontData();
};

// Packs rendered glyphs into the font's atlas (white, alpha = coverage).
void PackGlyphs(FontData& font, const std::vector<RasterGlyph>& raster);
void BuildBuiltinGlyphs(FontData& font);

}  // namespace plat
