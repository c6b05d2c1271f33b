// The whole game, headless: a city fully built with its water running,
// flowers of every kind and stage in its garden and butterflies over them.
// With ORV_CAPTURE_DIR set it writes every city's garden for review by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "meta/castle.h"
#include "meta/scenery.h"
#include "meta/water.h"
#include "support/garden_scene.h"
#include "support/harness.h"
#include "support/test_display.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::GameHarness;
using testing_support::GardenScene_Show;

class GardenScene : public ::testing::Test {
protected:
    void SetUp() override {
        Dlg_CloseAll();
        ASSERT_TRUE(h.Start());
        h.RunFrames(5);
        h.EnterLevel(1);
    }
    GameHarness h;
};

TEST_F(GardenScene, AFullGardenGrowsEveryKindWithButterfliesAndRunningWater) {
    const int city = 1;  // Anki: a pool and a waterfall with spray and mist
    const auto report = GardenScene_Show(city, 90);
    const std::set<int> kinds(report.kinds_planted.begin(), report.kinds_planted.end());
    EXPECT_EQ(kinds.size(), 16u) << "every kind found room";
    EXPECT_EQ(report.butterflies, Butterflies_Target(report.mature));
    EXPECT_EQ(report.waters_shown, Castles[city]->water_count);
    // The pool's work image holds water where its mask does.
    const Water* pool = Water_ById(Castles[city]->cwaters[0]);
    ASSERT_NE(pool, nullptr);
    const plat::PixelBuffer* fx = pool->img_fx->Lock(0);
    ASSERT_NE(fx, nullptr);
    int wet = 0;
    for (int y = 0; y < fx->height; ++y)
        for (int x = 0; x < fx->width; ++x) wet += (fx->ReadPixel(x, y) >> 24) > 0;
    pool->img_fx->Unlock(0);
    EXPECT_GT(wet, fx->width * fx->height / 10);
}

TEST_F(GardenScene, CapturesEveryCityPlanted) {
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    if (!dir) GTEST_SKIP() << "set ORV_CAPTURE_DIR to write the captures";
    for (const auto& castle : Castles) {
        GardenScene_Show(castle->id, 120);
        const std::string name = std::string(dir) + "/" + castle->name + "_garden.png";
        EXPECT_TRUE(h.Capture(name)) << name;
    }
}

}  // namespace
