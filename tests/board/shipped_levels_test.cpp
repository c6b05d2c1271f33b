// The 150 designed levels: ranges, what the tutorial needs, a move at the
// start, tar only over bare ground, and a difficulty that grows over the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/level_design.h"
#include "board/level_file.h"
#include "board/piece.h"
#include "platform/random.h"

namespace {

const std::vector<LevelFile>& Levels() {
    static const std::vector<LevelFile> levels = [] {
        std::vector<LevelFile> v;
        for (int n = 1; n <= kLevelCount; ++n) v.push_back(LevelDesign_Make(n));
        return v;
    }();
    return levels;
}

TEST(ShippedLevels, EveryLevelPassesTheDesignChecks) {
    for (int n = 1; n <= kLevelCount; ++n) {
        std::string why;
        EXPECT_TRUE(LevelDesign_Check(Levels()[static_cast<std::size_t>(n - 1)], n, why)) << why;
    }
}

TEST(ShippedLevels, EveryLevelReadsBackAsWritten) {
    plat::Random r(1);
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelFile& f = Levels()[static_cast<std::size_t>(n - 1)];
        auto bytes = LevelFile_Write(f);
        ASSERT_EQ(bytes.size(), 192u + static_cast<std::size_t>(f.header.table_dx * f.header.table_dy) * 64u);
        LevelFile back;
        LevelReadResult res = LevelFile_Read({bytes.data(), bytes.size()}, "level", r, back);
        ASSERT_TRUE(res.ok) << n << ": " << res.error;
        EXPECT_TRUE(res.warnings.empty());
        EXPECT_EQ(LevelFile_Write(back), bytes) << n;
    }
}

TEST(ShippedLevels, TheDesignerIsDeterministic) {
    for (int n : {1, 17, 88, 150}) EXPECT_EQ(LevelFile_Write(LevelDesign_Make(n)), LevelFile_Write(Levels()[static_cast<std::size_t>(n - 1)]));
}

int Layers(const LevelFile& f) {
    int n = 0;
    for (const auto& c : f.cells) n += c.void_ ? 0 : c.background;
    return n;
}

TEST(ShippedLevels, LayersGrowOverTheGameAndShapesVary) {
    // Average tile layers rise from each city to the next.
    double previous = 0;
    for (int city = 0; city < 7; ++city) {
        const int first = city * kLevelCount / 7 + 1, last = (city + 1) * kLevelCount / 7;
        double sum = 0;
        for (int n = first; n <= last; ++n) sum += Layers(Levels()[static_cast<std::size_t>(n - 1)]);
        const double average = sum / (last - first + 1);
        EXPECT_GT(average, previous) << "city " << city;
        if (city == 6) {
            EXPECT_GT(average, 2.0 * (Layers(Levels()[0]) + 30));
        }
        previous = average;
    }
    int withHoles = 0, deep = 0, shapes = 0;
    std::vector<std::vector<std::uint8_t>> seen;
    for (const auto& f : Levels()) {
        bool hole = false, two = false;
        std::vector<std::uint8_t> mask;
        for (const auto& c : f.cells) {
            hole = hole || c.void_;
            two = two || c.background == 2;
            mask.push_back(static_cast<std::uint8_t>(c.void_));
        }
        withHoles += hole;
        deep += two;
        if (std::find(seen.begin(), seen.end(), mask) == seen.end()) {
            seen.push_back(mask);
            ++shapes;
        }
    }
    EXPECT_GT(withHoles, 80);
    EXPECT_GT(deep, 80);
    EXPECT_GT(shapes, 40);
}

}  // namespace

// Rows a bottom-line piece at the top of column x falls before it leaves (at
// the bottom row or above a void cell); -1 when the column cannot take one.
int FallFromTop(const LevelFile& f, int x) {
    int y = 0;
    while (y < f.header.table_dy && f.At(x, y).void_) ++y;
    if (y == f.header.table_dy || !f.At(x, y).autospawn) return -1;
    int fall = 0;
    for (int yy = y; yy + 1 < f.header.table_dy && !f.At(x, yy + 1).void_; ++yy, ++fall)
        if (f.At(x, yy).proxy || f.At(x, yy).locks || f.At(x, yy + 1).proxy || f.At(x, yy + 1).locks) return -1;
    return fall;
}

TEST(ShippedLevels, BottomLinePiecesGetALongFallOnlyWhenNoShortOneIsLeft) {
    // Under a long fall the rows below a piece can settle where no swap
    // reaches them, and it never gets out.
    int levels_with_pieces = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelFile& f = Levels()[static_cast<std::size_t>(n - 1)];
        const int W = f.header.table_dx, short_fall = std::max(4, f.header.table_dy / 2);
        bool long_one = false, short_free = false;
        for (int x = 0; x < W; ++x) {
            const int fall = FallFromTop(f, x);
            bool flagged = false;
            for (int y = 0; y < f.header.table_dy; ++y) flagged = flagged || f.At(x, y).bottom_line;
            if (flagged) long_one = long_one || fall > short_fall;
            else short_free = short_free || (fall >= 0 && fall <= short_fall);
        }
        levels_with_pieces += std::any_of(f.cells.begin(), f.cells.end(), [](const LevelDataCell& c) { return c.bottom_line; });
        EXPECT_FALSE(long_one && short_free) << "level " << n;
    }
    EXPECT_GE(levels_with_pieces, 45);
}

// Cells a run can reach only one way: across (a column stretch under three)
// or down (a row stretch under three).
int Stretch(const LevelFile& f, int x, int y, int dx, int dy) {
    auto open = [&](int cx, int cy) {
        return cx >= 0 && cy >= 0 && cx < f.header.table_dx && cy < f.header.table_dy && !f.At(cx, cy).void_;
    };
    int n = 1;
    for (int k = 1; open(x + k * dx, y + k * dy); ++k) ++n;
    for (int k = 1; open(x - k * dx, y - k * dy); ++k) ++n;
    return n;
}

TEST(ShippedLevels, TheDesignCheckRefusesALayerOnACellReachedOneWayOnly) {
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        bool tried = false;
        for (int n = 1; n <= kLevelCount && !tried; ++n) {
            LevelFile f = Levels()[static_cast<std::size_t>(n - 1)];
            for (int i = 0; i < static_cast<int>(f.cells.size()) && !tried; ++i) {
                const int x = i % f.header.table_dx, y = i / f.header.table_dx;
                if (f.At(x, y).void_ || Stretch(f, x, y, dx, dy) >= 3) continue;
                f.At(x, y).background = f.At(x, y).bg_initial = 1;
                std::string why;
                EXPECT_FALSE(LevelDesign_Check(f, n, why)) << "level " << n << " cell " << x << "," << y;
                EXPECT_NE(why.find("too short for a run"), std::string::npos) << why;
                tried = true;
            }
        }
        EXPECT_TRUE(tried) << "no shipped level has a cell reached only " << (dx ? "down" : "across");
    }
}

namespace {

bool HasTar(const LevelFile& f) {
    return std::any_of(f.cells.begin(), f.cells.end(), [](const LevelDataCell& c) { return !c.void_ && c.color == kKindTar; });
}

TEST(ShippedLevels, TarComesOnTheTutorialsLevelAndThenOnAShareOfLevelsWithoutBottomLinePieces) {
    int first = 0, with_tar = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelFile& f = Levels()[static_cast<std::size_t>(n - 1)];
        if (!HasTar(f)) continue;
        if (first == 0) first = n;
        ++with_tar;
        EXPECT_FALSE(std::any_of(f.cells.begin(), f.cells.end(), [](const LevelDataCell& c) { return c.bottom_line; }))
            << "level " << n << ": a bottom-line piece swapped over a tar could never leave";
    }
    EXPECT_EQ(first, 10);  // within the first levels the tutorial campaign plays
    EXPECT_GE(with_tar, 40);
}

// A tar piece is matched only by other tar, so a layer under the column it
// sinks down would stay for good: the check refuses one anywhere below a tar.
TEST(ShippedLevels, TheDesignCheckRefusesALayerWhereTarMaySink) {
    int tried = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelFile& shipped = Levels()[static_cast<std::size_t>(n - 1)];
        const int W = shipped.header.table_dx, H = shipped.header.table_dy;
        for (int i = 0; i < W * H; ++i) {
            if (shipped.cells[static_cast<std::size_t>(i)].color != kKindTar) continue;
            const int x = i % W;
            for (int y = i / W; y < H && !shipped.At(x, y).void_; ++y) {
                LevelFile f = shipped;
                f.At(x, y).background = f.At(x, y).bg_initial = 1;
                std::string why;
                EXPECT_FALSE(LevelDesign_Check(f, n, why)) << "level " << n << " cell " << x << "," << y;
                EXPECT_NE(why.find("tar"), std::string::npos) << why;
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 100);
}

}  // namespace
