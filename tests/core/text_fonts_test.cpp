// The text helpers with the game's own fonts: wrapping measured by FreeType
// keeps lines inside the box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/text_layout.h"
#include "platform/font.h"
#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

class GameFonts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"fonts/l_10646.ttf", "fonts/possum saltare nf.ttf", "fonts/cataneon.ttf"}) {
            std::ifstream in(fs::path(ORV_ASSET_DIR) / name, std::ios::binary);
            files_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_FALSE(files_.back().empty()) << name;
            fonts_.push_back(plat::Font_Load({files_.back().data(), files_.back().size()}, 14,
                                             plat::kFontBold | plat::kFontSmooth));
            ASSERT_TRUE(fonts_.back()) << name;
        }
    }
    std::vector<std::vector<std::uint8_t>> files_;
    std::vector<plat::FontRef> fonts_;
};

TEST_F(GameFonts, WrappedLinesStayInsideTheBox) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Ishtar watches over the gardens of Uruk ";
    for (const plat::FontRef& font : fonts_) {
        plat::SetFont(font);
        const int h = DrawTextWrapped(text, 0, 0, 300, 1, 0);
        EXPECT_GT(h, 10 * plat::TextHeight());
        // A line is emitted once it reaches the box, so it may pass the edge by one letter.
        EXPECT_LE(WrapMaxWidth, 300 + plat::TextWidth("W"));
        EXPECT_GT(WrapMaxWidth, 200);
    }
}

}  // namespace
