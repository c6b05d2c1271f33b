// The font table: every entry's family and size, loaded from the three
// embedded TrueType files. Families 1 and 3 share a file but stay apart for
// fitting.
#include "core/font_table.h"

#include <stdexcept>
#include <string>

#include "core/log.h"
#include "platform/store.h"

namespace {

// Fonts_Load walks the constant rows, turns each family into a file path and has Font_Load build
// the font into g_fonts. Lookups go through InTable, so a bad index gives a neutral answer instead
// of reading past the arrays. Sizes and families come from the rows and are available before any
// font is loaded.
constexpr int kStyle = plat::kFontBold | plat::kFontSmooth;

// Indexed by FontRow's family, so the order here must match the numbers in the rows.
const char* const kFamilyFiles[4] = {
    ".\\fonts\\l_10646.ttf",
    ".\\fonts\\possum saltare nf.ttf",
    ".\\fonts\\cataneon.ttf",
    ".\\fonts\\possum saltare nf.ttf",
};

struct FontRow {
    int family;
    int size;
};

// Entry by entry, as the screens name them.
constexpr FontRow kFontRows[kFontCount] = {
    {0, 6},  {0, 8},  {0, 10}, {0, 10}, {0, 12}, {0, 14}, {0, 16}, {0, 18}, {0, 22}, {0, 23}, {0, 24},
    {0, 26}, {0, 28}, {0, 30}, {0, 32}, {0, 36}, {0, 40},  // 0..16
    {1, 6},  {1, 7},  {1, 8},  {1, 9},  {1, 10}, {1, 10}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14},
    {1, 15}, {1, 18}, {1, 22}, {1, 24}, {1, 36}, {1, 32}, {1, 40},  // 17..34
    {2, 12}, {2, 14}, {2, 16}, {2, 18}, {2, 20}, {2, 22}, {2, 24}, {2, 26}, {2, 27}, {2, 28}, {2, 29},
    {2, 30}, {2, 30}, {2, 30}, {2, 30},  // 35..49
    {3, 24}, {3, 22}, {3, 17}, {3, 16}, {3, 14}, {3, 12}, {3, 10}, {3, 10}, {3, 8},  {3, 6},  {3, 28},
    {3, 32},  // 50..61
};

plat::FontRef g_fonts[kFontCount];

bool InTable(int index) { return index >= 0 && index < kFontCount; }

}  // namespace

void Font_Load(int index, int family, const std::string& path, int size) {
    // A bad index is ignored silently, before the file is looked up.
    if (!InTable(index)) return;
    auto bytes = plat::Store_Find(path);
    // A missing file and a font that cannot be built both end as null and throw below.
    plat::FontRef font = bytes ? plat::Font_Load(*bytes, size, kStyle) : nullptr;
    if (!font) {
        Log("Font_Load: failed loading " + path);
        throw std::runtime_error("Font_Load: failed loading " + path);
    }
    (void)family;
    g_fonts[index] = font;
}

void Fonts_Load() {
    for (int i = 0; i < kFontCount; ++i) Font_Load(i, kFontRows[i].family, kFamilyFiles[kFontRows[i].family], kFontRows[i].size);
    // Selection waits until the entries exist; entry 55 is family 3 at size 12.
    Font_Select(55);
}

plat::FontRef Font_Get(int index) { return InTable(index) ? g_fonts[index] : nullptr; }

int Font_SizeOf(int index) { return InTable(index) ? kFontRows[index].size : 0; }

// Zero is a real family, so -1 marks a bad index.
int Font_FamilyOf(int index) { return InTable(index) ? kFontRows[index].family : -1; }

void Font_Select(int index) {
    // An empty or invalid entry leaves the current font as it was.
    if (plat::FontRef f = Font_Get(index)) plat::SetFont(f);
}
