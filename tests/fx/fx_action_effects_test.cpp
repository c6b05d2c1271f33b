// The effects of level end, hammers, spells and castles: how many each
// creator makes and how it starts, and how each type lives and ends.
#include <functional>
#include <map>
#include <set>

#include "fx/fx_action_effects.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_intro_effects.h"
#include "fx/fx_rules.h"
#include "fx/fx_test_support.h"
#include "platform/draw.h"

namespace {

// The pointers belong to the pool and go stale once a slot is freed. They come in slot order, and
// tests that index the result count on an emptied pool being filled in creation order.
std::vector<Gfx_Obj*> OfType(int type) {
    std::vector<Gfx_Obj*> out;
    for (auto& slot : GfxPool)
        if (slot && slot->name == type) out.push_back(slot.get());
    return out;
}

int Live() { return Gfx_LiveCount(); }

class FxActionTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        GfxBoard = FxBoardLink{};
        // Real handles for the images the creators name (the canvas never dereferences them).
        for (ImageRef* img : {&FxImgSpark4, &FxImgSpark6, &FxImgSpark8, &FxImgSpark9, &FxImgSpark17, &FxImgSpark18,
                              &FxImgSpark19, &FxImgHalo1, &FxImgFlashes, &FxImgTilePart1, &FxImgSquareHighlight,
                              &FxImgPuffball, &FxImgDrop, &FxImgPest, &FxImgWateringCan, &FxImgPestCan,
                              &FxImgPreviewJoy, &FxImgNourishSpark, &FxImgNourishDigits, &FxImgDust, &FxImgIntroRock,
                              &FxImgIntroFog, &FxImgFallingFlake0})
            *img = FakeImage();
        for (auto& p : FxImgFallingPetal) p = FakeImage();
        for (auto& l : FxImgFallingLeaf) l = FakeImage();
    }

    // A board of w by h cells of 48 pixels whose first cell lies at (100, 60); column 14 therefore
    // starts at 100 + 14 * 48 = 772.
    FxTileField Field(int w, int h) {
        FxTileField f;
        f.table_x0 = 100;
        f.table_y0 = 60;
        f.cell_dx = f.cell_dy = 48;
        f.table_dx = w;
        f.table_dy = h;
        f.tile_empty = FakeImage();
        return f;
    }
};

}  // namespace

TEST_F(FxActionTest, CreatorsMakeTheirCountOfTheirTypeOnTheirLayer) {
    struct Case {
        const char* what;
        int fps;
        std::function<void()> fire;
        int type;
        // -1 stands for more than 100, where the exact number is not fixed.
        int count;
        // 0 means the layer is not compared.
        int layer;
    };
    const std::vector<int> parts = {40, 40, 40, 40};
    // Several counts include both ends: steps of 8 from 0 to 360 give 46 objects, and a hammer
    // count of 4 gives 5 sparks a cell, 15 for three cells. Others follow the frame rate, such as
    // 31 firework sparks at 60 fps and 1 at 1 fps.
    const Case cases[] = {
        {"firework at 60 fps", 60, [] { Gfx_EndLevelSparks(); }, 11, 31, -10},
        {"firework at 1 fps", 1, [] { Gfx_EndLevelSparks(); }, 11, 1, -10},
        {"end glows at 60 fps", 60, [] { Gfx_EndLevelGlows(); }, 15, 3, -10},
        {"end glows at 10 fps", 10, [] { Gfx_EndLevelGlows(); }, 15, 1, -10},
        {"flying tiles: every visible cell of a 3 x 2 board", 60, [this] { Gfx_BoardTilesFlyAway(Field(3, 2)); }, 14, 6, -10},
        {"hammer sparks: count + 1 per matched cell", 60,
         [] { Gfx_HammerPointSparks(1.0f, 4, {{{200, 200}, {248, 200}, {296, 200}}, 3, {650, 400}}); }, 19, 15, -1},
        {"no matched cell, no hammer spark", 60, [] { Gfx_HammerPointSparks(1.0f, 4, {{}, 3, {650, 400}}); }, 19, 0, -1},
        {"unlock sparks", 60, [] { Gfx_UnlockSparks(400, 300, 12); }, 18, 144, 12},
        {"puff ring", 60, [] { Gfx_PuffRing(400, 300, 12, 255, 100, 50); }, 18, 36, 12},
        {"castle sparks: one per part", 60, [&parts] { Gfx_CastleElemSparks(2000, parts); }, 38, 4, 40},
        {"colour sparks: at least three", 1, [] { Gfx_ColourSparkBurst(300, 300, 0.3f, 33); }, 40, 3, 33},
        {"colour sparks at 60 fps", 60, [] { Gfx_ColourSparkBurst(300, 300, 0.3f, 33); }, 40, 18, 33},
        {"square highlight n 3", 60, [] { Gfx_SquareHighlight(300, 300, 3); }, 46, 4, -10},
        {"nourish ring: 0 to 360 by 8", 60, [] { Gfx_NourishSparkRing(300, 300, -1); }, 53, 46, -1},
        {"dust over the ground", 60, [] { Intro_DustEmitter(5, 7); }, 62, -1, 0},
        {"petals", 60, [] { Intro_PetalEmitter(8); }, 63, 81, 8},
        {"leaves", 60, [] { Intro_LeafEmitter(8); }, 63, 81, 8},
        {"boulders: count + 1", 60, [] { Intro_BoulderEmitter(6, 8, 80); }, 63, 81, 0},
        {"fog banks: count + 1 on layer 8", 60, [] { Intro_FogEmitter(400, 350, 300, 200, 50); }, 63, 51, 8},
    };
    for (const Case& c : cases) {
        // Petals, leaves, boulders and fog banks share type 63, so the pool is emptied between
        // cases; otherwise one case's objects would be counted in the next.
        Gfx_ClearAll();
        FpsInst = c.fps;
        // A fixed seed makes the random parts repeat from run to run.
        plat::GameRandom().Seed(7);
        c.fire();
        auto made = OfType(c.type);
        if (c.count >= 0) {
            EXPECT_EQ(static_cast<int>(made.size()), c.count) << c.what;
        } else {
            EXPECT_GT(made.size(), 100u) << c.what;
        }
        EXPECT_EQ(Live(), static_cast<int>(made.size())) << c.what << ": only its own type";
        for (Gfx_Obj* o : made) {
            if (c.layer != 0) {
                EXPECT_EQ(o->z_order, c.layer) << c.what;
            }
        }
    }
}

TEST_F(FxActionTest, StartValuesOfTheCreators) {
    FpsInst = 60;
    Gfx_EndLevelSparks();
    for (Gfx_Obj* o : OfType(11)) {
        EXPECT_FLOAT_EQ(o->zr, 200) << "every spark starts at the burst's depth";
        EXPECT_EQ(o->image, FxImgSpark4);
        EXPECT_GE(o->alpha, 0.75f);
        EXPECT_LE(o->delay_start, 10);
    }
    Gfx_ClearAll();
    // An argument of 2 gives 2 + 1 highlights. They start at alpha 0.5, 0.4 and 0.3, so which one
    // sits in which slot matters to the checks below.
    Gfx_SquareHighlight(300, 300, 2);
    auto hl = OfType(46);
    ASSERT_EQ(hl.size(), 3u);
    EXPECT_FLOAT_EQ(hl[0]->alpha, 0.5f);
    EXPECT_FLOAT_EQ(hl[1]->alpha, 0.4f);
    EXPECT_FLOAT_EQ(hl[2]->alpha, 0.3f);
    EXPECT_FLOAT_EQ(hl[1]->zoom_x, hl[0]->zoom_x + 0.12f);
    EXPECT_EQ(hl[2]->delay_start, 600);
    EXPECT_FLOAT_EQ(hl[2]->Red, 235);
    EXPECT_FLOAT_EQ(hl[2]->Green, 195);
    EXPECT_FLOAT_EQ(hl[2]->Blue, 155);
    Gfx_ClearAll();
    Gfx_LightningBolt(0.5f, 30, 400, 300);
    auto bolt = OfType(42);
    // The first object is the large one and moves at 0.01; the 10 to 16 after it move at 1 and are
    // smaller.
    ASSERT_GE(bolt.size(), 11u);
    ASSERT_LE(bolt.size(), 17u);
    EXPECT_FLOAT_EQ(bolt[0]->scale, 0.5f);
    EXPECT_FLOAT_EQ(bolt[0]->move_speed, 0.01f);
    for (std::size_t i = 1; i < bolt.size(); ++i) {
        EXPECT_FLOAT_EQ(bolt[i]->move_speed, 1);
        EXPECT_GE(bolt[i]->scale, 0.1f);
        EXPECT_LE(bolt[i]->scale, 0.22f);
    }
}

TEST_F(FxActionTest, FlyingTilesStealFromAFullPoolAndSkipCellsOffScreen) {
    // The pool is filled with objects of another type, so a tile can appear just by taking a slot
    // over.
    for (int i = 0; i < kGfxPoolSize; ++i) Gfx_Alloc(kGfxAllocFree)->name = 1;
    FxTileField f = Field(20, 3);  // columns from x 100 on: 15 inside the screen
    f.is_void = [](int x, int y) { return x == 0 && y == 0; };
    Gfx_BoardTilesFlyAway(f);
    // 15 columns in 3 rows make 45 cells, less the one void cell at (0, 0): 44. Columns 15 to 19
    // start at 820 or beyond and get no tile.
    EXPECT_EQ(OfType(14).size(), 15u * 3 - 1);
    EXPECT_EQ(Live(), kGfxPoolSize);
    for (Gfx_Obj* o : OfType(14)) {
        EXPECT_EQ(o->delay_start, 0) << "a stolen slot starts fresh";
        EXPECT_EQ(o->image, f.tile_empty);
    }
}

TEST_F(FxActionTest, EveryTypeFreesItsSlotWithItsLayerDrawn) {
    struct Case {
        const char* what;
        std::function<void()> fire;
        int layer;
    };
    const std::vector<int> parts = {40};
    // The layer has to be the one the objects are drawn on, since some types end in the draw step:
    // an object on a layer that is not drawn could live until the frame limit.
    const Case cases[] = {
        {"firework", [] { Gfx_EndLevelSparks(); }, -10},
        {"flying tiles", [this] { Gfx_BoardTilesFlyAway(Field(4, 4)); }, -10},
        {"end glows", [] { Gfx_EndLevelGlows(); }, -10},
        {"hammer sparks", [] { Gfx_HammerPointSparks(1.0f, 2, {{{200, 200}}, 2, {650, 400}}); }, -1},
        {"directed sparks", [] { Gfx_CreateDirSpark(300, 300, 45, 100, 10, 3, 1, 0.001f, 1, -1, 0); }, -1},
        {"unlock sparks", [] { Gfx_UnlockSparks(400, 300, -1); }, -1},
        {"puff ring", [] { Gfx_PuffRing(400, 300, -1, 200, 200, 200); }, -1},
        {"chroma sparks", [] { Gfx_ChromaSpark(300, 300, nullptr); }, -5},
        {"halo burst", [] { Gfx_HaloBurst(FxImgHalo1, 300, 300, 1, 0.5f, 10, 500, -5); }, -5},
        {"lightning", [] { Gfx_LightningBolt(0.5f, 0, 300, 300); }, -1},
        {"bomb shards", [] { Gfx_BombShard(300, 300, 20, 1, 2, 0.5f); }, -5},
        {"square highlight", [] { Gfx_SquareHighlight(300, 300, 4); }, -10},
        {"bomb halo", [] { Gfx_CreateDrifting(FxImgHalo1, 47, 300, 300, 0, 0, 300, 1, 0.5f, -1, 1); }, -1},
        {"ring particle", [] { Gfx_CreateParticle(49, FxImgSpark9, nullptr, 300, 300, 1, 0.3f, 0, 0, 0, 0, 0, 0, 0.8f, 20, 255, 255, 255, -1); }, -1},
        {"castle sparks and their bursts", [&parts] { Gfx_CastleElemSparks(100, parts); }, 40},
        {"nourish ring", [] { Gfx_NourishSparkRing(300, 300, -1); }, -1},
        {"value popup", [] { Gfx_ValuePopup(300, 300, -250, 2); }, -5},
        {"plant puff", [] { Gfx_PlantPuff(300, 500, 0, -1, 1, 1, 0, -30); }, -1},
        {"plant pest", [] { Gfx_PlantPest(300, 300, -1, 1, 1, 0); }, -1},
        {"plant drop", [] { Gfx_PlantWaterDrop(300, 300, -1, 1, 1); }, -1},
        {"watering can and its spray", [] { Gfx_WateringCan(300, 300, -1, 43); }, -1},
        {"pesticide can and its spray", [] { Gfx_PesticideCan(300, 300, -1, 48); }, -1},
        {"joy preview", [] { Gfx_JoyPreview(300, 300, 120); }, -1},
        {"dust", [] { Gfx_DustCloud(300, 300, -1, 0, 0.5f, 0.6f, 1); }, -1},
        {"petals", [] { Intro_PetalEmitter(-1); }, -1},
        {"boulders", [] { Intro_BoulderEmitter(-1, -1, 5); }, -1},
        {"fog", [] { Intro_FogEmitter(400, 350, 300, 200, 3); }, 8},
    };
    for (int frame_ms : {16, 200}) {
        for (const Case& c : cases) {
            Gfx_ClearAll();
            // The three clock values are set together so that they agree: 16 ms gives 0.016 s, 62
            // fps and at most 15000 frames, 200 ms gives 0.2 s, 5 fps and 1200 frames.
            FrameMs = static_cast<float>(frame_ms);
            FrameSec = FrameMs / 1000.0f;
            FpsInst = 1000 / frame_ms;
            plat::GameRandom().Seed(3);
            c.fire();
            // Without this, a creator that made nothing would get through the loop below at once.
            ASSERT_GT(Live(), 0) << c.what;
            int frames = 0;
            const int limit = 240000 / frame_ms;  // four minutes of play
            while (Live() > 0 && frames < limit) {
                // Moving and drawing are both needed: a firework spark reaching the eye ends in
                // Gfx_MoveAll, a faded castle spark in Gfx_DrawLayer.
                Gfx_MoveAll();
                Gfx_DrawLayer(c.layer);
                // The comparisons keep a layer from being drawn twice in a frame, which would run
                // a fade made in the draw step at double speed.
                if (c.layer != -5) Gfx_DrawLayer(-5);  // trails and popups land on the middle layer
                if (c.layer != -1) Gfx_DrawLayer(-1);
                ++frames;
            }
            EXPECT_EQ(Live(), 0) << c.what << " at " << frame_ms << " ms frames";
        }
    }
}

TEST_F(FxActionTest, HammerSparkFadesNearTheGaugeAndShowsAgainPastIt) {
    // A count of 0 still makes one spark for the cell. The gauge centre is the given point plus
    // (33, 45): 467 + 33 = 500 and 255 + 45 = 300.
    Gfx_HammerPointSparks(1.0f, 0, {{{100, 300}}, 1, {467, 255}});  // gauge at (500, 300)
    auto sparks = OfType(19);
    ASSERT_EQ(sparks.size(), 1u);
    Gfx_Obj& s = *sparks[0];
    // The start values are overwritten so the path is exact: 600 * 0.01 s = 6 px to the right per
    // update, level with the gauge.
    s.delay_start = 0;
    s.xr = 100;
    s.yr = 300;
    s.spd_x = 1;
    s.spd_y = 0;
    s.move_speed = 600;
    FrameSec = 0.01f;
    FrameMs = 10;
    Gfx_MoveAll();  // 6 px on: 394 px from the gauge
    // The expected alphas are the distance to the gauge over 2000: 394 / 2000 = 0.197, then 0 at x
    // 500, then 200 / 2000 = 0.1 at x 700.
    EXPECT_NEAR(s.alpha, 0.197f, 0.001f) << "far";
    s.xr = 494;
    Gfx_MoveAll();
    EXPECT_NEAR(s.alpha, 0.0f, 0.001f) << "at the gauge";
    s.xr = 694;
    Gfx_MoveAll();
    EXPECT_NEAR(s.alpha, 0.1f, 0.001f) << "past it, growing visible again";
    EXPECT_EQ(Live(), 1) << "still flying while on screen";
}

TEST_F(FxActionTest, HammerSparkTintsByMatchColour) {
    // The tint is three ints, red, green and blue. A sum of 765 is 3 * 255, full white.
    const int* white = Gfx_HammerSparkTint(9);
    EXPECT_EQ(white[0] + white[1] + white[2], 765);
    const int* red = Gfx_HammerSparkTint(2);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 60);
    EXPECT_EQ(Gfx_HammerSparkTint(6)[2], 250);
}

TEST_F(FxActionTest, AFadedCastleSparkLeavesAHaloAndColourSparks) {
    FpsInst = 1;  // the burst's least count
    // A part's number is the layer of its spark, here 44, and what the spark leaves behind has to
    // land on the same layer.
    Gfx_CastleElemSparks(1, {44});
    auto spark = OfType(38);
    ASSERT_EQ(spark.size(), 1u);
    spark[0]->delay_start = 0;
    // State 0 with almost no alpha left puts the spark one step before its end, so a single draw
    // finishes it. spark[0] must not be used after that, as its slot has been freed.
    spark[0]->state = 0;
    spark[0]->alpha = 0.01f;
    Gfx_DrawLayer(44);
    EXPECT_TRUE(OfType(38).empty());
    auto halo = OfType(32);
    ASSERT_EQ(halo.size(), 1u);
    EXPECT_EQ(halo[0]->z_order, 44);
    EXPECT_NEAR(halo[0]->alpha, 0.5f, 0.05f) << "drawn once in the same walk";
    auto colour = OfType(40);
    EXPECT_GE(colour.size(), 3u);
    for (Gfx_Obj* o : colour) EXPECT_EQ(o->z_order, 44);
}

TEST_F(FxActionTest, AFireworkSparkReachingTheEyeEnds) {
    Gfx_EndLevelSparks();
    auto sparks = OfType(11);
    ASSERT_FALSE(sparks.empty());
    Gfx_Obj* s = sparks[0];
    s->delay_start = 0;
    // 5 - 10 takes the depth below 0, so the spark has to end before the depth is divided by. The
    // freed object is not read again; just the count is compared.
    s->zr = 5;
    s->step_z = -1;  // 10 nearer per update
    Gfx_MoveAll();
    EXPECT_TRUE(OfType(11).size() == sparks.size() - 1) << "ended instead of dividing by nothing";
}

TEST_F(FxActionTest, DegenerateArgumentsMakeNothing) {
    Gfx_BombShard(300, 300, 0, 1, 1, 1);
    Gfx_BombShard(300, 300, -3, 1, 1, 1);
    EXPECT_EQ(Live(), 0);
}

TEST_F(FxActionTest, TheScreenShowsAtMostFullColourAndFullAlpha) {
    FxCanvas& c = Gfx_PlatformCanvas();
    // The canvas limits each channel to the range 0 to 255 on its own: 300 becomes 255, -20
    // becomes 0 and 150 passes through.
    c.SetColor(150, 300, -20);
    int r, g, b;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r, 150);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
    c.SetAlpha(2);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 1);
    // Colour and alpha are state of the platform layer, so they are put back to opaque white for
    // whatever draws next.
    c.SetAlpha(1);
    c.SetColor(255, 255, 255);
}

TEST_F(FxActionTest, EndGlowsFadeInHoldASecondAndFadeOut) {
    // At 1 fps the creator makes a single glow, so one pointer is enough to follow.
    FpsInst = 1;
    Gfx_EndLevelGlows();
    auto glows = OfType(15);
    ASSERT_EQ(glows.size(), 1u);
    Gfx_Obj* g = glows[0];
    g->delay_start = 0;
    FrameMs = 100;
    FrameSec = 0.1f;
    float peak = 0;
    int frames = 0, full = 0;
    while (!OfType(15).empty() && frames < 100) {
        Gfx_MoveAll();
        Gfx_DrawLayerBack();
        // g may be read only while its slot is in use; the move or draw of this frame can have
        // freed it.
        if (!OfType(15).empty()) {
            peak = std::max(peak, g->alpha);
            full += g->alpha >= 1 ? 1 : 0;
        }
        ++frames;
    }
    EXPECT_FLOAT_EQ(peak, 1);
    // Frames last 100 ms: 10 at full alpha are the second of hold, and over 5 for each fade bring
    // the total to at least 20.
    EXPECT_GE(full, 10) << "a second at full light";
    EXPECT_GE(frames, 20) << "fades of over half a second each way";
    EXPECT_LT(frames, 100);
}
