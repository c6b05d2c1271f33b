// Pictures that the game draws over or beside other pictures end where they
// should: the loading logo lies in the loading screen's own colour around the
// squares that screen paints over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

}  // namespace
