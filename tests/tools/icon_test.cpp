// The program's icon at every size it ships in: square at its size, a
// rounded tile (clear corners), and at each size the gold star stands out
// from the lapis sky and the terraces below read as terracotta.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

struct Rgba {
    int r, g, b, a;
    int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

class Icon {
public:
    explicit Icon(int size) : size_(size) {
        std::ifstream in(fs::path(ORV_ASSET_DIR) / "images/icon" / ("orvelanda_" + std::to_string(size) + ".png"),
                         std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (auto px = plat::DecodeImage(plat::Bytes{bytes_.data(), bytes_.size()})) pixels_ = *px;
    }
    const plat::PixelBuffer& Pixels() const { return pixels_; }
    // A point of the 48-unit layout the icon is drawn on.
    Rgba At(double x, double y) const {
        const std::uint32_t p = pixels_.ReadPixel(static_cast<int>(x * size_ / 48), static_cast<int>(y * size_ / 48));
        return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255),
                static_cast<int>(p >> 24)};
    }

private:
    int size_;
    std::vector<std::uint8_t> bytes_;
    plat::PixelBuffer pixels_;
};

TEST(ProgramIcon, ReadsAtEverySizeItShipsIn) {
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const Icon icon(size);
        ASSERT_EQ(icon.Pixels().width, size);
        ASSERT_EQ(icon.Pixels().height, size);
        EXPECT_LT(icon.At(0, 0).a, 64) << "the tile's corners are rounded off";
        EXPECT_LT(icon.At(47.9, 47.9).a, 64);
        const Rgba star = icon.At(24, 12.5), sky = icon.At(6, 16), terrace = icon.At(24, 41);
        for (const Rgba& inside : {star, sky, terrace}) EXPECT_EQ(inside.a, 255);
        EXPECT_GT(star.r, 220);
        EXPECT_GT(star.g, 170);
        EXPECT_GT(sky.b, sky.r + 40) << "lapis sky";
        EXPECT_GT(star.Luma() - sky.Luma(), 110) << "the star stands out of the sky";
        EXPECT_GT(terrace.r, terrace.b + 40) << "terracotta terraces";
    }
}

}  // namespace
