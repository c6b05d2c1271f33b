// Scene effect objects: leaves landing on the garden ground by depth,
// droplets thrown up and falling back, waves, and the list walk.
#include "fx/fx_scene_objects.h"
#include "fx/fx_test_support.h"

namespace {

// Writes the grey to the first byte of each pixel only, which is blue in BGRA; the other three
// bytes stay 0.
plat::PixelBuffer GreyMap(int w, int h, int grey) {
    plat::PixelBuffer p;
    p.format = plat::PixelFormat::BGRA32;
    p.width = w;
    p.height = h;
    p.pitch = w * 4;
    p.data.assign(static_cast<std::size_t>(p.pitch) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.data[static_cast<std::size_t>(y) * p.pitch + x * 4] = static_cast<std::uint8_t>(grey);
    return p;
}

// The hook hands out the address of this one buffer, so a test changes the ground for existing
// objects by assigning a new map.
plat::PixelBuffer TheMap;
const plat::PixelBuffer* MapNow() { return &TheMap; }

// Grey that gives `depth` between 29 (255) and 49 (129).
int GreyFor(int depth) { return 255 - (depth - 29) * 126 / 20; }

class SceneObjects : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        // The object list is global and outlives a test, so it is emptied both before and after
        // each one.
        GfxObj_DestroyAll();
        GfxObjPlantsMap = MapNow;
        for (auto& img : GfxObjFallingImg) img = FakeImage();
        GfxObjDropletImg = FakeImage();
        for (auto& img : GfxObjWaveImg) img = FakeImage();
    }
    void TearDown() override {
        GfxObj_DestroyAll();
        GfxObjPlantsMap = nullptr;
        FxTest::TearDown();
    }
    GfxObj* Leaf(int depth) {
        GfxObj* o = GfxObj_CreateFallingLeaf();
        // The depth lists are indexed by z, so the leaf has to leave its list before z changes and
        // join the new one afterwards. Changing z while it is linked would leave it under the
        // wrong depth.
        o->Remove_From_ZList();
        o->z = depth;
        o->Insert_ZList_Last();
        o->x = 400;
        o->y = 100;
        return o;
    }
    static void Run(int frames) {
        // Advances by the current FrameMs and FrameSec. Both have to be set to the same length of
        // time before the call.
        for (int i = 0; i < frames; ++i) GfxObj::MoveAll();
    }
};

}  // namespace

TEST_F(SceneObjects, DepthFromThePlantsMapAndSizeFromDepth) {
    TheMap = GreyMap(4, 4, 255);
    EXPECT_FLOAT_EQ(Plant_ComputeZ(TheMap, 1, 1, 29, 49), 29);
    TheMap = GreyMap(4, 4, 129);
    EXPECT_FLOAT_EQ(Plant_ComputeZ(TheMap, -5, 99, 29, 49), 49) << "clamped onto the map";
    // Size runs against depth: the nearest depth, 29, gives the largest size and the farthest, 49,
    // the smallest.
    EXPECT_FLOAT_EQ(Plant_ComputeSizeFromZ(49, 29, 49, 0.15f, 0.3f), 0.15f);
    EXPECT_FLOAT_EQ(Plant_ComputeSizeFromZ(29, 29, 49, 0.15f, 0.3f), 0.3f);
    // The straight line would give 0.3 - 0.15 * 31 / 20, about 0.07, at depth 60, so the result
    // has to be held at 0.15.
    EXPECT_FLOAT_EQ(Plant_ComputeSizeFromZ(60, 29, 49, 0.15f, 0.3f), 0.15f) << "below the minimum gives the minimum";
}

TEST_F(SceneObjects, ALeafLandsOnNearerGroundAndFallsPastGroundBehindIt) {
    struct Case {
        const char* what;
        int ground_depth;  // 0: a black map
        bool lands;
    };
    const Case cases[] = {{"45 over 40 lands", 40, true}, {"45 over 47 falls on", 47, false}, {"black rows", 0, false}};
    for (const Case& c : cases) {
        GfxObj_DestroyAll();
        // GreyFor(40) is 255 - 69 = 186 and GreyFor(47) is 255 - 113 = 142. A smaller depth is
        // nearer, so a leaf at 45 lands on the first and passes in front of the second.
        TheMap = GreyMap(800, 600, c.ground_depth ? GreyFor(c.ground_depth) : 0);
        GfxObj* o = Leaf(45);
        FrameMs = 100;
        FrameSec = 0.1f;
        Run(1);
        // Must hold before o is read: an object that has left the list is destroyed and the
        // pointer dangles.
        ASSERT_EQ(GfxObjList.size(), 1u) << c.what;
        EXPECT_EQ(o->state == 1, c.lands) << c.what;
        if (!c.lands) {
            // Even at 25 px a second, 40 seconds carry the leaf 1000 px down from y 100, well past
            // the 600 rows.
            Run(400);  // about forty seconds at 25..34 px a second
            EXPECT_TRUE(GfxObjList.empty()) << c.what << ": it falls out of the screen";
        } else {
            // 51 frames of 100 ms are 5.1 seconds, one frame more than the fade needs.
            Run(51);
            EXPECT_TRUE(GfxObjList.empty()) << c.what << ": it fades away in five seconds";
        }
    }
}

TEST_F(SceneObjects, ALeafOverABlackPixelTakesTheDepthOfItsRow) {
    TheMap = GreyMap(800, 600, 0);
    // Only the right end of row 100 has ground, while the leaf stands at x 400 over black. In 10
    // ms it falls less than a pixel, so it is still in that row when the depth is looked up.
    for (int x = 700; x < 800; ++x) TheMap.data[static_cast<std::size_t>(100) * TheMap.pitch + x * 4] = GreyFor(40);
    GfxObj* o = Leaf(45);
    FrameMs = 10;
    FrameSec = 0.01f;
    Run(1);
    EXPECT_EQ(o->state, 1);
}

TEST_F(SceneObjects, ADropletRisesSlowsFallsBackAndFades) {
    GfxObj* o = GfxObj_CreateWaterPart(400, 300, 40, -90);
    // The throw may stray 18 degrees to either side of the requested -90.
    EXPECT_GE(o->angle, -108.0f);
    EXPECT_LE(o->angle, -72.0f);
    EXPECT_LT(o->spd_y, 0) << "thrown upward";
    FrameMs = 100;
    FrameSec = 0.1f;
    float top = o->y;
    bool fell_back = false;
    float last_sx = o->spd_x;
    for (int i = 0; i < 200 && !GfxObjList.empty(); ++i) {
        GfxObj::MoveAll();
        // The droplet may have been destroyed in this very step, so the list is checked before o
        // is touched again.
        if (GfxObjList.empty()) break;
        top = std::min(top, o->y);
        // y grows downwards, so a droplet more than a pixel below its highest point is falling.
        // The top is updated first, and the pixel of slack keeps rounding from counting as a fall.
        fell_back = fell_back || o->y > top + 1;
        if (last_sx == 0) {
            EXPECT_EQ(o->spd_x, 0) << "once stopped sideways, it stays";
        }
        last_sx = o->spd_x;
        EXPECT_LE(o->size, 1.5f);
    }
    EXPECT_TRUE(fell_back);
    EXPECT_TRUE(GfxObjList.empty()) << "faded out";
}

TEST_F(SceneObjects, AWaveAnimatesThenFades) {
    GfxObj_CreateWaterWave(300, 300, 40, 0, 10);
    FrameMs = 100;
    FrameSec = 0.1f;
    int frames = 0;
    while (!GfxObjList.empty() && frames < 100) {
        GfxObj::MoveAll();
        ++frames;
    }
    // 26 to 30 frames of 100 ms are 2.6 to 3.0 seconds, around the expected 2.8. The limit of 100
    // in the loop only stops a wave that never ends.
    EXPECT_GE(frames, 26);
    EXPECT_LE(frames, 30) << "about 1.4 s animating and 1.4 s fading";
}

TEST_F(SceneObjects, DegenerateLinesMakeNothingAndTheWalkSurvivesSelfDestruction) {
    // A last argument of 0 or below could never reach the end of the line, so nothing may be made.
    // With 5, a length of 50 gives 50 / 5 = 10 droplets.
    GfxObj_WaterPartsLine(100, 100, 40, 0, 50, 0);
    GfxObj_WaterPartsLine(100, 100, 40, 0, 50, -2);
    EXPECT_TRUE(GfxObjList.empty());
    GfxObj_WaterPartsLine(100, 100, 40, 0, 50, 5);
    EXPECT_EQ(GfxObjList.size(), 10u);
    for (auto& o : GfxObjList) o->MoveFn = [](GfxObj& self) { self.Destroy(); };
    GfxObj::MoveAll();
    EXPECT_TRUE(GfxObjList.empty());
    // A destroyed object must leave its depth list as well as the main list, or a head here would
    // point to freed memory.
    for (int z = 0; z < kGObjDepths; ++z) EXPECT_EQ(GObjZFirst[z], nullptr) << z;
}
