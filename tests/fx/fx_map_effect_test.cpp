// Map effects over small fixture maps: column sweeps, row runs, the band
// limits, start delays and maps that are not 24-bit RGB.
#include "fx/fx_map_effect.h"

#include <set>

#include "fx/fx_board_link.h"

#include "fx/fx_images.h"
#include "fx/fx_test_support.h"

namespace {

// One callback's view of the sweep, copied when it was called. The run length matters for row
// sweeps only.
struct Spawn {
    int band, x, y;
    float intensity;
    int run;
};
std::vector<Spawn> spawns;
int endings = 0;

// Callbacks take no arguments: the sweep leaves position, intensity and run length in globals that
// the next pixel overwrites, so they are copied at once.
void Band1() { spawns.push_back({1, MapFxX, MapFxY, MapFxIntensity, MapFxRun}); }
void Band2() { spawns.push_back({2, MapFxX, MapFxY, MapFxIntensity, MapFxRun}); }
void Band3() { spawns.push_back({3, MapFxX, MapFxY, MapFxIntensity, MapFxRun}); }
void Ending() { ++endings; }

class MapFxTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        spawns.clear();
        endings = 0;
    }
    // A map of the given size whose every pixel has one brightness.
    plat::ImageRef Map(int w, int h, int value) {
        plat::ImageRef img = FakeImage();
        canvas.pixels[img.get()] = RedMap(std::vector<std::vector<int>>(h, std::vector<int>(w, value)));
        return img;
    }
    // The canvas finds pixels by the image's address, so the returned reference must be kept or
    // handed on for the entry to stay meaningful.
    plat::ImageRef Map(const std::vector<std::vector<int>>& rows) {
        plat::ImageRef img = FakeImage();
        canvas.pixels[img.get()] = RedMap(rows);
        return img;
    }
    // Makes a column sweep: the 1 after Ending selects it, where row sweeps pass 2. A tick covers
    // steps + 1 columns, so 0 means one column per tick. The raw pointer is good only while the
    // effect is in MapEffectList or shared elsewhere.
    static MapEffect_obj* Columns(const plat::ImageRef& img, int steps, float scanlimit = 0, int timer = 0,
                                  int density = 1, float x = 0, float y = 0, float scale = 1) {
        return MapEffect_Create(img, 100, 200, 255, Band1, Band2, Band3, Ending, 1, x, y, 0, 0, scale, 0, density,
                                steps, 1, 0, scanlimit, timer);
    }
};

}  // namespace

TEST_F(MapFxTest, ColumnSweepOfTenColumnsInStepsOfFiveEndsOnItsSecondTick) {
    // Steps of 4 take five columns of three pixels per tick: 15 spawns, then 30. The end is
    // reported in the tick that takes the last column, not one later.
    Columns(Map(10, 3, 50), 4);
    MapEffect_UpdateAll();
    EXPECT_EQ(spawns.size(), 15u);
    EXPECT_EQ(endings, 0);
    MapEffect_UpdateAll();
    EXPECT_EQ(spawns.size(), 30u);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(MapEffectList.empty());
    // A finished effect has left the list, so a further tick must not report its end again.
    MapEffect_UpdateAll();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(spawns.back().x, 9 * 1 + 0);  // last column, scale 1
}

TEST_F(MapFxTest, ScanLimitEndsTheSweepEarly) {
    MapEffect_obj* fx = Columns(Map(40, 1, 50), 0, 0.5f);
    // The effect leaves the list when it ends; this share keeps it alive so that ScanX can be read
    // through the raw pointer afterwards.
    auto keep = MapEffectList.back();
    // Half of 40 columns is 20 ticks; the cap of 100 turns a sweep that never ends into a failure
    // instead of a hang.
    for (int i = 0; i < 100 && !MapEffectList.empty(); ++i) MapEffect_UpdateAll();
    EXPECT_EQ(fx->ScanX, 20.0f);
    EXPECT_EQ(spawns.size(), 20u);
    EXPECT_EQ(endings, 1);
}

TEST_F(MapFxTest, BandLimitsThemselvesSpawnNothing) {
    // bands 100 / 200 / 255
    Columns(Map({{0, 1, 99, 100, 101, 199, 200, 201, 255}}), 8);
    MapEffect_UpdateAll();
    std::vector<int> bands;
    for (const Spawn& s : spawns) bands.push_back(s.band);
    // 0, 100 and 200 spawn nothing, while the top value 255 still counts as band 3. Intensity is
    // the pixel over its band's upper limit: 1 / 100, 101 / 200 and 255 / 255.
    EXPECT_EQ(bands, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_FLOAT_EQ(spawns.back().intensity, 1.0f);
    EXPECT_FLOAT_EQ(spawns[0].intensity, 0.01f);
    EXPECT_FLOAT_EQ(spawns[2].intensity, 101.0f / 200.0f);
}

TEST_F(MapFxTest, ColumnsLandRotatedAndScaledOnScreen) {
    MapEffect_obj* fx = MapEffect_Create(Map(2, 2, 50), 100, 200, 255, Band1, Band2, Band3, Ending, 1, 100, 50, 90, 0,
                                         3, 0, 1, 1, 1, 0, 0, 0);
    (void)fx;
    // Steps of 1 cover both columns in this one tick. Pixels come column by column, top row first,
    // so spawn 1 is the next row and spawn 2 the next column, each 3 pixels away.
    MapEffect_UpdateAll();
    ASSERT_EQ(spawns.size(), 4u);
    // Angle 90: columns advance downward, rows go left.
    EXPECT_EQ(spawns[0].x, 100);
    EXPECT_EQ(spawns[0].y, 50);
    EXPECT_EQ(spawns[1].x, 97);
    EXPECT_EQ(spawns[1].y, 50);
    EXPECT_EQ(spawns[2].x, 100);
    EXPECT_EQ(spawns[2].y, 53);
}

TEST_F(MapFxTest, RowRunsSpawnByThePixelThatEndsTheRun) {
    MapEffect_Create(Map({{0, 0, 80, 90, 16, 0},    // run 2..3 ends on 16: band 1
                          {0, 50, 60, 0, 0, 0},     // run ends on 0: nothing
                          {0, 0, 0, 0, 0, 0},       // no run
                          {0, 0, 0, 0, 120, 130}}), // run reaches the row's end: last row, nothing
                     100, 200, 255, Band1, Band2, Band3, Ending, 2, 10, 20, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0);
    // A row sweep handles the whole map in one update, so the end is reported here as well.
    MapEffect_UpdateAll();
    ASSERT_EQ(spawns.size(), 1u);
    // The pixel after the run, 16, lies below 100 and picks band 1.
    EXPECT_EQ(spawns[0].band, 1);
    EXPECT_EQ(spawns[0].run, 2);
    // The spawn sits at the run's middle: start 2 plus half of the length 2, times scale 2, plus
    // the origin 10, which is 16.
    EXPECT_EQ(spawns[0].x, static_cast<int>((2 + 1.0f) * 2 + 10));
    EXPECT_EQ(spawns[0].y, 20);
    EXPECT_FLOAT_EQ(spawns[0].intensity, 80.0f / 100.0f) << "intensity of the run's first pixel";
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(MapEffectList.empty());
}

TEST_F(MapFxTest, RowStepZeroStillEnds) {
    // The step is 0 here; a row loop that added it unchanged would never move on.
    MapEffect_Create(Map(4, 4, 50), 100, 200, 255, Band1, Band2, Band3, Ending, 2, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0);
    MapEffect_UpdateAll();
    EXPECT_EQ(endings, 1);
}

TEST_F(MapFxTest, StartDelayThenOneTickPerFrame) {
    Columns(Map(100, 1, 50), 0, 0, 150);
    FrameMs = 50.0f;
    MapEffect_UpdateAll();
    MapEffect_UpdateAll();
    EXPECT_TRUE(spawns.empty());
    // The tick that uses up the delay also does the first step: 50 and 100 ms spawn nothing, 150
    // ms gives the first column.
    MapEffect_UpdateAll();  // 150 ms elapsed
    EXPECT_EQ(spawns.size(), 1u);
    MapEffect_UpdateAll();
    EXPECT_EQ(spawns.size(), 2u);
}

TEST_F(MapFxTest, MapsThatAreNotRgbWaitAndNeverSpawn) {
    plat::ImageRef img = Map(4, 4, 200);
    canvas.pixels[img.get()].format = plat::PixelFormat::BGRA32;
    // An image without an entry in the canvas's pixel table, next to one whose format does not
    // fit.
    plat::ImageRef missing = FakeImage();
    Columns(img, 0);
    Columns(missing, 0);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) MapEffect_UpdateAll();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not PF_RGB888! fmt=5"), std::string::npos);
    EXPECT_TRUE(spawns.empty());
    // Neither effect ends on a map it cannot read. Both stay listed until they are cleared, and
    // each lock taken on the way must have been given back.
    EXPECT_EQ(MapEffectList.size(), 2u);
    EXPECT_EQ(canvas.locks, canvas.unlocks);
    Gfx_ClearAll();
    EXPECT_TRUE(MapEffectList.empty());
}

namespace {
void ClearFromCallback() { MapEffect_ClearAll(); }
void AddFromCallback() {
    // The long start delay keeps this effect waiting, so its null map and null callbacks are not
    // reached during the test.
    MapEffect_Create(nullptr, 1, 2, 3, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 100000);
}
}  // namespace

TEST_F(MapFxTest, CallbacksMayClearOrGrowTheList) {
    // The first spawn empties the list that is being walked, with a second effect still due. The
    // update must neither go on with the removed effects nor touch the list by its old size.
    MapEffect_Create(Map(3, 1, 50), 100, 200, 255, ClearFromCallback, Band2, Band3, Ending, 1, 0, 0, 0, 0, 1, 0, 1, 0,
                     1, 0, 0, 0);
    Columns(Map(3, 1, 50), 0);
    MapEffect_UpdateAll();
    EXPECT_TRUE(MapEffectList.empty());

    // Here the list grows from the end callback, just before the finished effect is taken out;
    // removal must hit that one and not the newcomer.
    MapEffect_Create(Map(1, 1, 50), 100, 200, 255, Band1, Band2, Band3, AddFromCallback, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1,
                     0, 0, 0);
    MapEffect_UpdateAll();
    EXPECT_EQ(MapEffectList.size(), 1u) << "the finished one leaves, the new one stays";
}

TEST_F(MapFxTest, WinCaptionSpawnsSparksThatStealAndLoseCaptionSparksThatDoNot) {
    FxImgWinText[0] = Map(3, 3, 255);
    FxImgWinText[1] = Map(3, 3, 250);
    FxImgLoseText[0] = Map(3, 3, 255);
    FxImgLoseText[1] = Map(3, 3, 255);
    Gfx_WinTextEffect();
    ASSERT_EQ(MapEffectList.size(), 4u);
    EXPECT_EQ(MapEffectList[0]->X, 50.0f);
    EXPECT_EQ(MapEffectList[1]->X, 600.0f);
    EXPECT_EQ(MapEffectList[0]->Y, 45.0f);
    MapEffect_UpdateAll();
    // Slots named 51 are the sparks. Two captions of 3 x 3 pixels make 18; the other effects in
    // the list add none of that name in this tick.
    int sparks = 0;
    for (auto& slot : GfxPool)
        if (slot && slot->name == 51) ++sparks;
    EXPECT_EQ(sparks, 18) << "density 1: every pixel of both captions";
    while (Gfx_LiveCount() < kGfxPoolSize) Gfx_Alloc(kGfxAllocFree)->name = 1;
    // The pool is now filled up with slots named 1, and the win sweeps are dropped so that they
    // cannot add to the next count.
    MapEffect_ClearAll();
    Gfx_LoseTextEffect();
    MapEffect_UpdateAll();
    sparks = 0;
    for (auto& slot : GfxPool)
        if (slot && slot->name == 51) ++sparks;
    EXPECT_EQ(sparks, 18) << "a full pool takes no lose sparks";
    MapEffect_ClearAll();
    int last_spark = 0;
    for (int i = 0; i < kGfxPoolSize; ++i)
        if (GfxPool[i]->name == 51) last_spark = i;
    // A new spark that replaced an old one would leave the count unchanged. With the cursor well
    // past the last old spark the stolen slots are fillers, and 18 + 18 gives 36.
    GfxPoolCursor = (last_spark + 100) % kGfxPoolSize;  // steal among the others
    Gfx_WinTextEffect();
    MapEffect_UpdateAll();
    EXPECT_EQ(Gfx_LiveCount(), kGfxPoolSize);
    sparks = 0;
    for (auto& slot : GfxPool)
        if (slot && slot->name == 51) ++sparks;
    EXPECT_EQ(sparks, 36) << "win sparks steal slots";
}

// The effects the map sweeps spawn, fired together and run frame by frame:
// each type ends by itself.
TEST_F(MapFxTest, SpawnedEffectsEndByThemselves) {
    // Static because the hook below captures nothing yet has to return it.
    static plat::ImageRef tiles = FakeImage();
    GfxBoard.gem_tile_strip = [](int colour, int* frames) {
        EXPECT_GE(colour, 1);
        EXPECT_LE(colour, 7);
        *frames = 8;
        return tiles;
    };
    GfxBoard.time_stop_left = 0;  // the time stop is over: rings fade
    auto spawn_all = [] {
        // Stands in for a sweep: the spawners called directly read their place, intensity and run
        // length from these globals.
        MapFxX = 300;
        MapFxY = 200;
        MapFxIntensity = 0.8f;
        MapFxRun = 12;
        WinText_SpawnSpark();
        WinText_SpawnTile();
        LoseText_SpawnSpark();
        Hourglass_SpawnPuff();
        TimeStop_SpawnRing();
        Fireball_SpawnEmber();
        Fireball_SpawnSpark();
    };
    spawn_all();
    // Steps of 35 allow 36 columns a tick, so a single update takes in all four columns and spawns
    // every puff.
    MapEffect_Create(Map(4, 4, 250), 245, 254, 255, BottomPiece_SpawnPuff, BottomPiece_SpawnPuff,
                     BottomPiece_SpawnPuff, nullptr, 1, 300, 300, 0, 0, 1.5f, 0, 1, 35, 1, 0, 0, 0);
    MapEffect_UpdateAll();
    std::set<int> types;
    for (auto& slot : GfxPool)
        if (slot) types.insert(slot->name);
    EXPECT_EQ(types, (std::set<int>{15, 18, 43, 44, 51}));
    int frames = 0;
    // An hour's worth of seconds at 60 frames each would be far more; 3600 frames is the limit,
    // after which a stuck effect fails the check below rather than looping for ever.
    while (Gfx_LiveCount() > 0 && frames < 60 * 60) {
        PlayFrame();
        ++frames;
    }
    EXPECT_EQ(Gfx_LiveCount(), 0) << "after " << frames << " frames";
    EXPECT_FALSE(canvas.draws.empty());
    // The board hooks are global; resetting them keeps this test's lambda and time-stop value from
    // reaching later tests.
    GfxBoard = FxBoardLink{};
}
