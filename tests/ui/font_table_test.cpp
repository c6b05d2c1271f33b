// The font table's entries and its loading from the embedded TrueType files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/font_table.h"
#include "platform/font.h"
#include "platform/store.h"

namespace {

TEST(FontTable, EntriesHaveTheirFamilyAndSize) {
    // Most rows sit at the edges of a family: 16 and 17, 34 and 35, 49 and 50, and 61 as the last
    // entry.
    struct Row {
        int index, family, size;
    } rows[] = {
        {0, 0, 6},   {16, 0, 40}, {17, 1, 6},  {31, 1, 24}, {32, 1, 36}, {33, 1, 32}, {34, 1, 40},
        {35, 2, 12}, {49, 2, 30}, {50, 3, 24}, {55, 3, 12}, {59, 3, 6},  {61, 3, 32},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Font_FamilyOf(r.index), r.family) << r.index;
        EXPECT_EQ(Font_SizeOf(r.index), r.size) << r.index;
    }
    // The family is used as an index, so each entry must give 0 to 3. The four counts add up to 17
    // + 18 + 15 + 12 = 62, which also pins kFontCount.
    int per_family[4] = {};
    for (int i = 0; i < kFontCount; ++i) ++per_family[Font_FamilyOf(i)];
    EXPECT_EQ(per_family[0], 17);
    EXPECT_EQ(per_family[1], 18);
    EXPECT_EQ(per_family[2], 15);
    EXPECT_EQ(per_family[3], 12);
}

TEST(FontTable, IndicesOutsideTheTableGiveNothing) {
    // kFontCount itself is the first index past the end, so an off-by-one in the range check shows
    // here.
    for (int i : {-1, kFontCount, 1000}) {
        EXPECT_EQ(Font_Get(i), nullptr);
        EXPECT_EQ(Font_SizeOf(i), 0);
        EXPECT_EQ(Font_FamilyOf(i), -1);
    }
}

TEST(FontTable, MissingFontFileEndsLoading) {
    // With the store empty the very first file cannot be found, and the message must name it.
    plat::Store_Clear();
    try {
        Fonts_Load();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Font_Load: failed loading .\\fonts\\l_10646.ttf");
    }
}

// With a real font renderer linked, the three names load and entry 55 is current.
TEST(FontTable, LoadsFromTheEmbeddedFilesAndSelectsEntry55) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    if (!in) GTEST_SKIP() << "no system font to stand in for the embedded ones";
    // Static, so the bytes stay valid whether or not the store and the fonts keep pointing into
    // them. The extra parentheses keep the line from being read as a function declaration.
    static std::vector<std::uint8_t> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A trial load tells a build without a renderer, where every load gives null, from a real
    // failure in Fonts_Load.
    if (!plat::Font_Load(plat::Bytes{ttf.data(), ttf.size()}, 12, 5)) GTEST_SKIP() << "no font renderer linked";
    plat::Store_Clear();
    for (const char* name : {".\\fonts\\l_10646.ttf", ".\\fonts\\possum saltare nf.ttf", ".\\fonts\\cataneon.ttf"})
        plat::Store_Register(name, ttf.data(), ttf.size());
    Fonts_Load();
    for (int i = 0; i < kFontCount; ++i) ASSERT_NE(Font_Get(i), nullptr) << i;
    // Entry 33 is 32 pixels in the table, so the size asked for has to reach the renderer.
    EXPECT_EQ(Font_Get(33)->PixelSize(), 32);
    EXPECT_EQ(plat::GetFont(), Font_Get(55));
    plat::Store_Clear();
}

}  // namespace
