// Contour tiles of holes, and the level-refresh step that stores them.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/cont_tiles.h"
#include "board/level_design.h"
#include "board/level_file.h"
#include "board/level_refresh.h"
#include "board_picture.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

using boardtest::Make;

// Checks how a hole in the board gets its contour tile from its neighbours, the lookup tables
// behind that choice, and the refresh step that recomputes the tiles in stored level files. The
// tile tests fill the shared ContTiles tables with ContTiles_Init before they compute or inspect
// anything. The refresh tests work in a temporary folder: they write level files, add the empty
// trigger file, run the refresh once, then compare bytes, counts and log lines. The last test
// checks designed levels directly, without files.
TEST(ContTiles, MasksOfTheNeighbours) {
    ContTiles_Init();
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int x, y, tile;
    } cases[] = {
        {"solid east, south-east and south", {"#1", "11"}, 0, 0, 0},
        {"solid west, south-west and south", {"1#", "11"}, 1, 0, 3},
        {"four solid sides, no corner (mask 85)", {"#1#", "1#1", "#1#"}, 1, 1, 8},
        {"four solid sides and corners: the fallback", {"111", "1#1", "111"}, 1, 1, 8},
        {"a board corner counts the outside as void", {"#1", "11"}, 0, 0, 0},
        {"void all round", {"###", "###", "###"}, 1, 1, -1},
        {"solid north only: no tile", {"1", "#"}, 0, 1, -1},
    };
    for (const Case& c : cases) {
        auto tb = Make(c.rows);
        // The 3 is there to be overwritten: the computation must set the background to 0 even
        // where it finds no tile (-1).
        tb->b().Cell(c.x, c.y).background = 3;
        ContTile_ComputeCell(tb->b(), c.x, c.y);
        EXPECT_EQ(tb->b().Cell(c.x, c.y).ContTile, c.tile) << c.what;
        EXPECT_EQ(tb->b().Cell(c.x, c.y).background, 0) << c.what;
    }
}

TEST(ContTiles, TheTablesAsBuilt) {
    ContTiles_Init();
    EXPECT_FLOAT_EQ(ContTiles.tiles[1].rotation, 270);
    EXPECT_FLOAT_EQ(ContTiles.tiles[3].rotation, 90);
    EXPECT_EQ(ContTiles.tiles[6].img_tile, 1);
    EXPECT_EQ(ContTiles.tiles[8].img_tile, 2);
    // A negative entry counts as a mask without a tile. The total catches a mask gained or lost,
    // but not which one.
    int mapped = 0;
    for (int m : ContTiles.byMask) mapped += m >= 0;
    EXPECT_EQ(mapped, 33);
}

struct RefreshFolder : ::testing::Test {
    std::filesystem::path dir;
    std::vector<std::string> log;
    void SetUp() override {
        // The test name keeps the folders of this fixture's tests apart.
        dir = std::filesystem::temp_directory_path() /
              ("orv_refresh_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since a leftover trigger or level would
        // change the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "levels");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Level(int n) { return (dir / "levels" / LevelRefresh_FileName(n)).string(); }
    void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(plat::File_WriteAtomic(path, bytes.data(), bytes.size()));
    }
    LevelRefreshReport Run() {
        // The fixed seed makes each run draw the same random numbers.
        plat::Random rng(7);
        return LevelRefresh_Run(dir.string(), rng, [this](const std::string& l) { log.push_back(l); });
    }
};

TEST_F(RefreshFolder, NothingHappensWithoutTheTrigger) {
    Write(Level(1), LevelFile_Write(LevelDesign_Make(1)));
    EXPECT_FALSE(Run().triggered);
    EXPECT_TRUE(log.empty());
}

TEST_F(RefreshFolder, ShippedLevelsComeBackByteIdentical) {
    std::vector<std::vector<std::uint8_t>> shipped;
    // These levels already carry correct contours, so recomputing them must reproduce each file
    // byte for byte.
    for (int n : {1, 17, 64, 150}) {
        shipped.push_back(LevelFile_Write(LevelDesign_Make(n)));
        Write(Level(n), shipped.back());
    }
    Write((dir / "levels" / "refresh_levels").string(), {});
    const LevelRefreshReport r = Run();
    EXPECT_TRUE(r.triggered);
    EXPECT_EQ(r.rewritten, 4);
    EXPECT_EQ(r.skipped, kRefreshLevelCount - 4) << "missing files are skipped, not fatal";
    EXPECT_FALSE(plat::File_Exists((dir / "levels" / "refresh_levels").string())) << "the trigger is used up";
    int i = 0;
    for (int n : {1, 17, 64, 150}) EXPECT_EQ(*plat::File_ReadAll(Level(n)), shipped[static_cast<std::size_t>(i++)]) << n;
}

TEST_F(RefreshFolder, StaleContoursAreRecomputedAndBadFilesSkipped) {
    LevelFile f;
    int holes = 0;
    // Stops at the first level from 2 on that has a hole and leaves it in f. Whatever its number,
    // it is stored below as level 2.
    for (int n = 2; n <= kLevelCount && holes == 0; ++n) {
        f = LevelDesign_Make(n);
        for (const auto& c : f.cells) holes += c.void_ != 0;
    }
    ASSERT_GT(holes, 0);
    const std::vector<std::uint8_t> good = LevelFile_Write(f);
    // Spoils the contour of every hole after the good bytes were taken, so only a real
    // recomputation can bring them back.
    for (auto& c : f.cells)
        if (c.void_) c.ContTile = 5;
    Write(Level(2), LevelFile_Write(f));
    // Five bytes cannot hold even a header; the file must be skipped, left untouched and named in
    // the log.
    Write(Level(3), {1, 2, 3, 4, 5});
    Write((dir / "levels" / "refresh_levels").string(), {});
    const LevelRefreshReport r = Run();
    EXPECT_EQ(r.rewritten, 1);
    EXPECT_EQ(*plat::File_ReadAll(Level(2)), good);
    EXPECT_EQ(*plat::File_ReadAll(Level(3)), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    bool named = false;
    for (const auto& l : log) named |= l.find(LevelRefresh_FileName(3)) != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(ContTiles, ShippedLevelsCarryTheirContours) {
    int holes = 0, tiled = 0;
    for (int n = 1; n <= kLevelCount; n += 7) {
        const LevelFile f = LevelDesign_Make(n);
        for (const auto& c : f.cells)
            if (c.void_) {
                ++holes;
                // A hole may rightly have no tile, so tiled holes are counted rather than demanded
                // one by one.
                tiled += c.ContTile >= 0;
                EXPECT_EQ(c.background, 0);
            } else {
                EXPECT_EQ(c.ContTile, -1);
            }
    }
    // Without these two checks the test would pass on levels that have no holes or no contours at
    // all.
    EXPECT_GT(holes, 0);
    EXPECT_GT(tiled, 0);
}

}  // namespace
