// TrueType fonts through FreeType. Every Latin-1 glyph of a font is rendered
// once, the first time the font draws, into one atlas image; text is then
// drawn glyph by glyph from it with the global draw state. Measuring before
// that renders only the glyphs it meets.
#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/font_data.h"
#include "platform/frame_record.h"
#include "platform/sdl_context.h"

namespace plat {
namespace {

// Turns one byte per character into sprites cut from a per-font atlas. A font starts as an open
// face with no glyphs; measuring rasterises characters one at a time into a temporary list, and
// the first draw completes that list, packs it and frees it. From then on measuring and drawing
// both read the packed glyph table, so the two stages give the same widths. The FreeType library,
// the current font and the built-in font are shared globals, created on demand without locking.
FT_Library g_freetype = nullptr;
FontRef g_current;
FontRef g_default;

constexpr int kAtlasWidth = 512;
constexpr FT_Fixed kItalicShear = 0x3333;  // 0.2 in 16.16

FT_Library FreeType() {
    if (!g_freetype && FT_Init_FreeType(&g_freetype) != 0) g_freetype = nullptr;
    return g_freetype;
}

// Control codes 0-31 and 127-159 stay blank with no advance, so in a FreeType font a newline
// neither draws nor breaks the line.
bool Printable(int c) { return c >= 32 && !(c >= 127 && c < 160); }

// Needs font.ascent set and any italic transform already on the face. Each early return gives an
// empty glyph with zero advance.
RasterGlyph RenderGlyph(FontData& font, int code) {
    RasterGlyph out;
    FT_Face face = font.face;
    const bool smooth = font.style & kFontSmooth;
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    // Index 0 means the charmap has no such character; other than for a space, nothing is
    // rendered.
    if (!index && code != 32) return out;
    const FT_Int32 load = FT_LOAD_NO_BITMAP | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, load) != 0) return out;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    if ((font.style & kFontBold) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // One 24th of the em, in 26.6 units: at 24 pixels the em is 1536, so extra is 64, one
        // pixel. The advance below grows by as much, so thickened letters keep their spacing.
        extra = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, extra);
    }
    if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return out;
    const FT_Bitmap& bm = slot->bitmap;
    // Adding 32 rounds 26.6 to the nearest pixel: 600 + 64 + 32 = 696, shifted to 10.
    out.advance = static_cast<int>((slot->advance.x + extra + 32) >> 6);
    out.left = slot->bitmap_left;
    // FreeType measures up from the baseline, the atlas table down from the line's top: ascent 15
    // and bitmap_top 12 give 3.
    out.top = font.ascent - slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
            // One-bit rows hold eight pixels a byte, leftmost in the high bit: x = 10 reads byte
            // 1, bit 5.
            const std::uint8_t v = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = v;
        }
    }
    return out;
}

void KnowLine(FontData& font) {
    if (font.line_known) return;
    font.line_known = true;
    const FT_Size_Metrics& m = font.face->size->metrics;
    font.ascent = static_cast<int>((m.ascender + 63) >> 6);
    font.line_height = static_cast<int>((m.height + 63) >> 6);
}

// Call only before the atlas is built: packing empties the raster list but leaves the rendered
// flags set, so a later call would return blanks. The list is sized to 256 once, which keeps
// returned references valid while more glyphs are added.
const RasterGlyph& Rendered(FontData& font, int code) {
    KnowLine(font);  // a glyph's top is taken from the ascent
    if (font.raster.empty()) font.raster.resize(256);
    if (!font.rendered[code]) {
        // Marked before rendering, so a glyph that fails is not tried again.
        font.rendered[code] = true;
        if (Printable(code)) {
            if (font.style & kFontItalic) {
                // Moves x by 0.2 of the height: a point 10 pixels up shifts 2 to the right.
                // FreeType applies it while loading the glyph, and it stays on the face until
                // reset.
                FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
                FT_Set_Transform(font.face, &shear, nullptr);
            }
            font.raster[code] = RenderGlyph(font, code);
            FT_Set_Transform(font.face, nullptr, nullptr);
        }
    }
    return font.raster[code];
}

void BuildFreeTypeGlyphs(FontData& font) {
    for (int c = 0; c < 256; ++c) Rendered(font, c);
    PackGlyphs(font, font.raster);
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    std::vector<RasterGlyph>().swap(font.raster);
}

// Whether measuring can skip building the atlas.
bool MeasuresAlone(const FontData& d) { return !d.built && !d.builtin; }

FontData& Ready(Font& f) {
    FontData& d = f.Data();
    if (!d.built) {
        d.built = true;
        if (d.builtin)
            BuildBuiltinGlyphs(d);
        else
            BuildFreeTypeGlyphs(d);
    }
    return d;
}

// Falls back to the built-in font without making it current, unlike GetFont. The globals own the
// result, so the pointer must not be kept across SetFont.
Font* CurrentFont() {
    if (g_current) return g_current.get();
    return Font_Default().get();
}

}  // namespace

// Works in two passes: the first places glyphs, which settles the atlas height, and the second
// copies their coverage. Glyphs without pixels keep only their metrics and a zero size.
void PackGlyphs(FontData& font, const std::vector<RasterGlyph>& raster) {
    // Shelf packing, one pixel apart so filtering never bleeds between glyphs.
    int x = 1, y = 1, shelf = 0;
    for (std::size_t c = 0; c < raster.size() && c < 256; ++c) {
        const RasterGlyph& g = raster[c];
        GlyphInfo& info = font.glyphs[c];
        info.advance = g.advance;
        info.left = g.left;
        info.top = g.top;
        if (g.width <= 0 || g.height <= 0) continue;
        // At x = 500 a glyph 11 wide still fits (512), while one 12 wide starts a new shelf.
        if (x + g.width + 1 > kAtlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        info.x = x;
        info.y = y;
        // A glyph wider than 510 loses its right-hand columns, so the copy below must step rows by
        // g.width, not info.w.
        info.w = std::min(g.width, kAtlasWidth - 2);
        info.h = g.height;
        x += info.w + 1;
        shelf = std::max(shelf, g.height);
    }
    PixelBuffer atlas = PixelBuffer::Make(kAtlasWidth, y + shelf + 1, PixelFormat::BGRA32);
    for (std::size_t c = 0; c < raster.size() && c < 256; ++c) {
        const RasterGlyph& g = raster[c];
        const GlyphInfo& info = font.glyphs[c];
        for (int gy = 0; gy < info.h; ++gy)
            for (int gx = 0; gx < info.w; ++gx) {
                const std::uint32_t a = g.coverage[static_cast<std::size_t>(gy) * g.width + gx];
                // Empty pixels are white too, so filtering does not darken glyph edges.
                atlas.WritePixel(info.x + gx, info.y + gy, (a << 24) | 0xFFFFFFu);
            }
    }
    const bool smooth = font.builtin ? false : (font.style & kFontSmooth) != 0;
    font.atlas = Image_FromPixels(atlas, smooth ? kImgFiltered : 0);
}

// Runs before the members are destroyed, so the bytes in `owned` still exist while FreeType closes
// the face.
FontData::~FontData() {
    if (face) FT_Done_Face(face);
}

Font::Font(std::unique_ptr<FontData> data) : data_(std::move(data)) {}
// Defined here because the header only declares FontData, and unique_ptr needs the full type to
// delete it.
Font::~Font() = default;
int Font::PixelSize() const { return data_->pixel_size; }

FontRef Font_Load(Bytes ttf, int pixel_size, int style) {
    if (!ttf.data || ttf.size == 0 || pixel_size <= 0 || pixel_size > 512 || !FreeType()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(g_freetype, ttf.data, static_cast<FT_Long>(ttf.size), 0, &face) != 0) return nullptr;
    // Latin-1 bytes equal their Unicode code points, so they index this charmap directly. Without
    // one, the font's first charmap is used as it is.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0)
        FT_Set_Charmap(face, face->charmaps[0]);
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0) {
        // Nothing owns the face yet; once stored in FontData, its destructor closes it.
        FT_Done_Face(face);
        return nullptr;
    }
    auto data = std::make_unique<FontData>();
    data->bytes = ttf;
    data->pixel_size = pixel_size;
    data->style = style;
    data->face = face;
    return std::make_shared<Font>(std::move(data));
}

FontRef Font_LoadFile(const std::string& path, int pixel_size, int style) {
    auto bytes = File_ReadAll(path);
    if (!bytes || bytes->empty()) return nullptr;
    std::vector<std::uint8_t> owned = std::move(*bytes);
    FontRef font = Font_Load(Bytes{owned.data(), owned.size()}, pixel_size, style);
    if (font) font->Data().owned = std::move(owned);  // moving keeps the storage FreeType points at
    return font;
}

FontRef Font_Default() {
    if (!g_default) {
        auto data = std::make_unique<FontData>();
        data->builtin = true;
        data->pixel_size = 10;
        g_default = std::make_shared<Font>(std::move(data));
    }
    return g_default;
}

// Null returns to the built-in font.
void SetFont(const FontRef& font) { g_current = font; }

const FontRef& GetFont() {
    if (!g_current) g_current = Font_Default();
    return g_current;
}

int TextWidth(std::string_view text) {
    FontData& font = CurrentFont()->Data();
    int w = 0;
    if (MeasuresAlone(font)) {
        // Unsigned, so bytes from 128 up index the upper half of the table instead of going
        // negative.
        for (unsigned char c : text) w += Rendered(font, c).advance;
        return w;
    }
    const FontData& d = Ready(*CurrentFont());
    for (unsigned char c : text) w += d.glyphs[c].advance;
    return w;
}

int TextHeight() {
    FontData& font = CurrentFont()->Data();
    if (MeasuresAlone(font)) {
        // Line metrics come from the face alone, so no glyph is rendered.
        KnowLine(font);
        return font.line_height;
    }
    return Ready(*CurrentFont()).line_height;
}

void DrawText(std::string_view text, float x, float y, bool centre_x, bool centre_y) {
    Font* font = CurrentFont();
    FontData& d = Ready(*font);
    if (!d.atlas) return;
    // Leaves before any draw state is touched; the whole text counts as one hidden call.
    if (detail::Record_Hiding() && detail::Record_Active()) return detail::Record_Hide(d.atlas.get());
    float sx, sy;
    GetScale(sx, sy);
    // Widths are unscaled: 40 font pixels at scale 2 move x left by 40.
    if (centre_x) x -= TextWidth(text) * sx * 0.5f;
    if (centre_y) y -= d.line_height * sy * 0.5f;
    // Glyphs drawn without blending would show as boxes: solid text is
    // alpha-tested instead.
    const int blend = GetBlend();
    if (blend == kBlendSolid) SetBlend(kBlendMask);
    const float rotation = GetRotation();
    SetRotation(0);
    float pen = x;
    for (unsigned char c : text) {
        const GlyphInfo& g = d.glyphs[c];
        // A space has no pixels but still moves the pen.
        if (g.w > 0)
            detail::Draw_Region(d.atlas.get(), 0, g.x, g.y, g.w, g.h, pen + g.left * sx, y + g.top * sy, 0, 0);
        pen += g.advance * sx;
    }
    // Puts back the caller's blend and rotation, changed above for the glyphs only.
    SetBlend(blend);
    SetRotation(rotation);
}

}  // namespace plat
