// The 150 designed levels: ranges, what the tutorial needs, a move at the
// start, and a difficulty that grows over the game.
#include <gtest/gtest.h>

#include "board/level_design.h"
#include "board/level_file.h"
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
    // Average tile layers of each city's levels rise from the first city to the last.
    double first = 0, last = 0;
    for (int n = 1; n <= 21; ++n) first += Layers(Levels()[static_cast<std::size_t>(n - 1)]);
    for (int n = 130; n <= 150; ++n) last += Layers(Levels()[static_cast<std::size_t>(n - 1)]);
    EXPECT_GT(last, first * 2.5);
    int withHoles = 0, deep = 0;
    for (const auto& f : Levels()) {
        bool hole = false, two = false;
        for (const auto& c : f.cells) {
            hole = hole || c.void_;
            two = two || c.background == 2;
        }
        withHoles += hole;
        deep += two;
    }
    EXPECT_GT(withHoles, 80);
    EXPECT_GT(deep, 100);
}

}  // namespace
