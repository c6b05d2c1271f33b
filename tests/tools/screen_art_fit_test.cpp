// Pictures that the game draws over or beside other pictures end where they
// should: the loading logo lies in the loading screen's own colour around the
// squares that screen paints over it, the top bar's plaques hold their counts
// clear of the side panel, no ruled line of a panel crosses the rows written
// over it, and castle layers that begin part-way across the screen are clear
// along that inner edge instead of ending in a cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/font_table.h"
#include "meta/castle_cities.h"
#include "platform/font.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ArtFitBytes(const std::string& name) {
    std::ifstream in(fs::path(ORV_ASSET_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

plat::PixelBuffer ArtFitPicture(const std::string& name) {
    const std::vector<std::uint8_t> bytes = ArtFitBytes(name);
    auto px = plat::DecodeImage(plat::Bytes{bytes.data(), bytes.size()});
    EXPECT_TRUE(px) << name;
    return px ? px->Converted(plat::PixelFormat::BGRA32) : plat::PixelBuffer{};
}

// An entry of the game's font table, from the TrueType file of its family.
plat::FontRef ArtFitFont(int index) {
    static const char* const kFamilyFiles[4] = {"fonts/l_10646.ttf", "fonts/possum saltare nf.ttf", "fonts/cataneon.ttf",
                                                "fonts/possum saltare nf.ttf"};
    static std::vector<std::vector<std::uint8_t>> kept;  // the font reads its file for as long as it lives
    kept.push_back(ArtFitBytes(kFamilyFiles[Font_FamilyOf(index)]));
    return plat::Font_Load({kept.back().data(), kept.back().size()}, Font_SizeOf(index),
                           plat::kFontBold | plat::kFontSmooth);
}

// Mean brightness of one row of a picture between x0 and x1.
double ArtFitRowLuma(const plat::PixelBuffer& px, int y, int x0, int x1) {
    double sum = 0;
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = px.ReadPixel(x, y);
        sum += (299 * (p >> 16 & 255) + 587 * (p >> 8 & 255) + 114 * (p & 255)) / 1000.0;
    }
    return sum / (x1 - x0);
}

struct ArtFitRect {
    int x, y, w, h;
};

TEST(ScreenArtFit, LoadingLogoIsTheSquaresColourAroundThem) {
    // What the loading screen paints over the logo, flat in 140, 121, 99: the
    // two plant beds and the bar's backing (the enjoyment bar's size).
    const plat::PixelBuffer logo = ArtFitPicture("images/gui/loading_logo.jpg");
    const plat::PixelBuffer bar = ArtFitPicture("images/gui/garden/gm_enjoy_bar_bg.png");
    ASSERT_EQ(logo.width, 800);
    const ArtFitRect squares[] = {{20, 430, 150, 150}, {580, 430, 150, 150}, {222, 500, bar.width, bar.height}};
    for (const ArtFitRect& r : squares) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
        int worst = 0;
        // A band two to four pixels outside each edge: a step there is the square's edge showing.
        for (int d = 2; d <= 4; ++d) {
            std::vector<std::pair<int, int>> ring;
            for (int x = r.x - d; x <= r.x + r.w - 1 + d; ++x) ring.insert(ring.end(), {{x, r.y - d}, {x, r.y + r.h - 1 + d}});
            for (int y = r.y - d; y <= r.y + r.h - 1 + d; ++y) ring.insert(ring.end(), {{r.x - d, y}, {r.x + r.w - 1 + d, y}});
            for (const auto& [x, y] : ring) {
                const std::uint32_t p = logo.ReadPixel(x, y);
                const int dr = std::abs(static_cast<int>(p >> 16 & 255) - 140);
                const int dg = std::abs(static_cast<int>(p >> 8 & 255) - 121);
                const int db = std::abs(static_cast<int>(p & 255) - 99);
                worst = std::max({worst, dr, dg, db});
            }
        }
        EXPECT_LE(worst, 8) << "the logo around the square differs from its colour by " << worst;
    }
}

TEST(ScreenArtFit, TopBarPlaquesHoldTheirCountsClearOfTheSidePanel) {
    // The play screen centres its counts on these points of the top bar, in
    // font 36; the side panel covers the bar from x 630.
    constexpr int kCountY = 12, kSidePanelX = 630;
    const int centres[] = {80, 210, 354, 507, 606};
    const plat::PixelBuffer bar = ArtFitPicture("images/gui/ingame/igi_03_bg_top.png");
    ASSERT_EQ(bar.width, 800);
    plat::FontRef font = ArtFitFont(36);
    ASSERT_TRUE(font);
    plat::SetFont(font);
    const int half_count = (plat::TextWidth("8888") + 1) / 2;  // four digits of resources or money
    // Inside a plaque the bar is dark lapis; its gold rim and the sandstone are light.
    const auto dark = [&](int x) {
        const std::uint32_t p = bar.ReadPixel(x, kCountY);
        return (299 * (p >> 16 & 255) + 587 * (p >> 8 & 255) + 114 * (p & 255)) / 1000 < 90;
    };
    for (int c : centres) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(dark(c)) << "no plaque under the count";
        int left = c, right = c;
        while (left > 0 && dark(left - 1)) --left;
        while (right < bar.width - 1 && dark(right + 1)) ++right;
        EXPECT_LT(right, kSidePanelX - 1) << "the plaque runs under the side panel";
        EXPECT_LE(left, c - half_count);
        EXPECT_GE(right, c + half_count);
    }
}

TEST(ScreenArtFit, NoRuledLineCrossesTheHighScoreRows) {
    // The high-score screen writes its eight rows in font 28 over the options
    // frame, from y 175 of the frame, one text height apart, name at x 56.
    const plat::PixelBuffer frame = ArtFitPicture("images/gui/dlgs/opt_frame.png");
    plat::FontRef font = ArtFitFont(28);
    ASSERT_TRUE(font);
    plat::SetFont(font);
    const int top = 175, bottom = top + 8 * plat::TextHeight();
    double worst = 0;
    for (int y = top; y < bottom; ++y) {
        const double step = ArtFitRowLuma(frame, y + 1, 56, 290) - ArtFitRowLuma(frame, y, 56, 290);
        worst = std::max(worst, std::abs(step));
    }
    EXPECT_LT(worst, 6) << "a line in the frame runs through the rows";
}

TEST(ScreenArtFit, PlayersListRulesLieBetweenItsRows) {
    // The players list writes ten rows in font 25 from y 107 of the panel, one
    // text height apart; the panel's ruled lines must fall on those seams.
    const plat::PixelBuffer panel = ArtFitPicture("images/gui/dlgs/players_bg.png");
    plat::FontRef font = ArtFitFont(25);
    ASSERT_TRUE(font);
    plat::SetFont(font);
    const int row = plat::TextHeight();
    const auto ruled = [&](int y) {
        return ArtFitRowLuma(panel, y, 234, 336) < ArtFitRowLuma(panel, y - 2, 234, 336) - 6;
    };
    int lines = 0;
    for (int y = 108; y < 107 + 10 * row; ++y) {
        if (!ruled(y)) continue;
        ++lines;
        const int into_row = (y - 107) % row;
        EXPECT_TRUE(into_row <= 1 || into_row >= row - 1) << "a rule at y " << y << " crosses a row " << row << " high";
    }
    EXPECT_GE(lines, 9);
}

TEST(ScreenArtFit, CastleLayersAreClearAlongTheirInnerEdges) {
    for (const cities::CityDef& city : cities::All()) {
        for (std::size_t l = 1; l < city.layers.size(); ++l) {
            const cities::LayerDef& layer = city.layers[l];
            const std::string name = std::string("images/castles/") + city.file_stem + "_layer" + std::to_string(l) + ".png";
            SCOPED_TRACE(name);
            const plat::PixelBuffer px = ArtFitPicture(name);
            ASSERT_EQ(px.width, 800 - layer.x);
            ASSERT_EQ(px.height, 600 - layer.y);
            int top = 0, left = 0;
            for (int x = 0; x < px.width && layer.y > 0; ++x) top = std::max(top, static_cast<int>(px.ReadPixel(x, 0) >> 24));
            for (int y = 0; y < px.height && layer.x > 0; ++y) left = std::max(left, static_cast<int>(px.ReadPixel(0, y) >> 24));
            // A haze over the whole layer may reach the edge, faintly.
            EXPECT_LE(top, 8) << "the art is cut along the layer's top";
            EXPECT_LE(left, 8) << "the art is cut along the layer's left edge";
        }
    }
}

}  // namespace
