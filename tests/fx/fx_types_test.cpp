// The effect types of level play: burst sizes by frame rate, kind colours,
// the table lookups their angles need, and the life of every type from
// creation until it frees its slot.
#include <cmath>
#include <functional>
#include <set>

#include "fx/fx_board_link.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_rules.h"
#include "fx/fx_showcase.h"
#include "fx/fx_tables.h"
#include "fx/fx_test_support.h"

namespace {

// Empty slots are skipped, and the conditional covers the whole && expression, so a slot adds 1
// only if it is filled and of this type.
int CountType(int type) {
    int n = 0;
    for (auto& slot : GfxPool) n += slot && slot->name == type ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(FxTest, BurstSizesFollowTheMeasuredFrameRate) {
    struct Case {
        const char* what;
        std::function<void()> fire;
        int type;
        int fps;
        int expected;
    };
    // Most counts are a factor times the frame rate, cut to a whole number: 0.5 * 60 = 30, and 0.3
    // * 3 = 0.9 gives 0. Limits come on top: piece flashes at 200 fps would be 100 but stop at 50,
    // and chain links at 30 fps would be 9 but are raised to 20. The fixed counts run at 5 fps to
    // show that the rate does not matter.
    const Case cases[] = {
        {"shard burst 0.5", [] { Gfx_BurstAtCell(100, 100, 0.5f, 40); }, 5, 60, 30},
        {"shard burst at 0 fps still one", [] { Gfx_BurstAtCell(100, 100, 0.5f, 40); }, 5, 0, 1},
        {"cell sparks 0.25", [] { Gfx_SparksAtCell(100, 100, 0.25f); }, 9, 40, 10},
        {"piece flashes capped at 50", [] { Gfx_PieceShatter(100, 100); }, 17, 200, 50},
        {"piece flashes half the rate", [] { Gfx_PieceShatter(100, 100); }, 17, 30, 15},
        {"piece shards always 8", [] { Gfx_PieceShatter(100, 100); }, 16, 5, 8},
        {"tile shards always 16", [] { Gfx_TileBreak(100, 100); }, 61, 5, 16},
        {"overlay shards 0.3", [] { Gfx_OverlayBreak(100, 100); }, 48, 60, 18},
        {"no overlay shards below 4 fps", [] { Gfx_OverlayBreak(100, 100); }, 48, 3, 0},
        {"chain links at least 20", [] { Gfx_ChainLinksBreak(100, 100); }, 20, 30, 20},
        {"chain links 0.3 above", [] { Gfx_ChainLinksBreak(100, 100); }, 20, 100, 30},
        {"combo flashes", [] { Gfx_ComboFlash(100, 100, 0.05f); }, 22, 60, 3},
        {"spark ring", [] { Gfx_SparkRing(100, 100); }, 23, 60, 30},
        {"spark spiral", [] { Gfx_SparkSpiral(100, 100, 3); }, 23, 60, 240},
        {"piece shine has no piece: three rays anyway", [] { Gfx_PieceShine(nullptr); }, 37, 60, 3},
        {"shine rays", [] { Gfx_ShineRays(400, 300); }, 25, 60, 3},
    };
    for (const Case& c : cases) {
        // Several cases share a type and the count covers the whole pool, so leftovers of the case
        // before would be added in.
        Gfx_ClearAll();
        FpsInst = c.fps;
        c.fire();
        EXPECT_EQ(CountType(c.type), c.expected) << c.what;
    }
}

TEST_F(FxTest, ComboFlashesStartOneAfterAnother) {
    FpsInst = 60;
    Gfx_ComboFlash(0, 0, 0.05f);
    std::vector<int> delays;
    for (auto& slot : GfxPool)
        if (slot && slot->name == 22) delays.push_back(slot->delay_start);
    // The k-th flash waits k * 150 ms, the first one included. Delays are read in slot order, so
    // the flashes must also have been allocated in ascending slots.
    EXPECT_EQ(delays, (std::vector<int>{150, 300, 450}));
}

TEST_F(FxTest, AFullPoolEndsABurstAtTheFirstRefusal) {
    // Leaves three free slots right after the cursor. At the fixture's 60 fps the burst wants 1.0
    // * 60 = 60 shards, gets three, and must neither steal nor go on.
    for (int i = 0; i < kGfxPoolSize - 3; ++i) Gfx_Alloc(kGfxAllocFree)->name = 1;
    Gfx_BurstAtCell(100, 100, 1.0f, 40);
    EXPECT_EQ(CountType(5), 3);
    EXPECT_EQ(CountType(1), kGfxPoolSize - 3);
}

TEST_F(FxTest, KindColoursFromTheTableOrRandomForOtherKinds) {
    // Row 0 is a filler, so that a kind indexes its own row directly.
    const int expected[8][3] = {{0, 0, 0},     {255, 255, 255}, {150, 55, 5},  {200, 150, 5},
                                {255, 255, 5}, {96, 233, 84},   {5, 155, 255}, {200, 5, 205}};
    for (int kind = 1; kind <= 7; ++kind) {
        Gfx_SetKindColour(kind);
        EXPECT_EQ(GfxKindR, expected[kind][0]);
        EXPECT_EQ(GfxKindG, expected[kind][1]);
        EXPECT_EQ(GfxKindB, expected[kind][2]);
    }
    for (int kind : {0, 8, 22, -3}) {
        // Colours of other kinds are random, so one draw proves little; fifty make a value outside
        // 1 to 200 likely to show.
        for (int draw = 0; draw < 50; ++draw) {
            Gfx_SetKindColour(kind);
            for (int channel : {GfxKindR, GfxKindG, GfxKindB}) {
                EXPECT_GE(channel, 1);
                EXPECT_LE(channel, 200);
            }
        }
    }
}

TEST_F(FxTest, SpiralAnglesBeyondAFullTurnWrapIntoTheTables) {
    // One call makes 240 sparks, 3 degrees apart, which is 720 degrees or two turns. Spark 120
    // stands at 360 and must read the same table entries as spark 0, so the positions are compared
    // for exact equality.
    Gfx_SparkSpiral(200, 200, 1);
    std::vector<Gfx_Obj*> sparks;
    for (auto& slot : GfxPool)
        if (slot && slot->name == 23) sparks.push_back(slot.get());
    ASSERT_EQ(sparks.size(), 240u);
    // The n-th spark stands at angle 3n; the second turn repeats the first.
    for (int n = 0; n < 120; ++n) {
        EXPECT_EQ(sparks[n]->x, sparks[n + 120]->x);
        EXPECT_EQ(sparks[n]->y, sparks[n + 120]->y);
    }
    // Spark 30 has its whole radius of 40 in y and none in x.
    EXPECT_EQ(sparks[30]->x, 200);  // 90 degrees
    EXPECT_EQ(sparks[30]->y, 240);
}

TEST_F(FxTest, CellMarkHoldsItsSlotAboutTwoAndAHalfSecondsUndrawn) {
    Gfx_CellMark(100, 100);
    int frames = 0;
    while (Gfx_LiveCount() > 0 && frames < 1000) {
        PlayFrame();
        ++frames;
    }
    EXPECT_TRUE(canvas.draws.empty());
    // At the fixture's 16 ms a frame, 2400 ms are 150 frames; the tolerance allows about six
    // frames either way.
    EXPECT_NEAR(frames * 16, 2400, 100);
}

TEST_F(FxTest, HintMarkerShowsItsThirtyTwoFramesAndEnds) {
    FxImgAvailMoveH = FakeImage();
    Gfx_HintMarker(10, 20, 0);
    FrameMs = 5.0f;  // 50 ms per frame step
    int draws = 0;
    while (Gfx_LiveCount() > 0 && draws < 10000) {
        PlayFrame();
        ++draws;
    }
    ASSERT_FALSE(canvas.draws.empty());
    // Frames count from 0, so 31 is the last of the 32.
    EXPECT_EQ(canvas.draws.back().frame, 31);
    EXPECT_EQ(canvas.draws.front().image, FxImgAvailMoveH.get());
    // Allows 55 ms for each step, one 5 ms frame more than the nominal 50: 32 * 55 = 1760 ms, give
    // or take 200.
    EXPECT_NEAR(draws * 5, 32 * 55, 200);
}

TEST_F(FxTest, TrailsOnlyWhereThePositionChanged) {
    Gfx_Obj* coin = Gfx_Create(24, 300, 300);
    coin->state = 6;
    coin->alpha = 1;
    coin->img_count = 1;
    // Without acceleration or a step the coin keeps its position, so ten moves must leave no
    // trail.
    coin->move_accel = 0;  // stands still
    for (int i = 0; i < 10; ++i) Gfx_MoveAll();
    EXPECT_EQ(CountType(23), 0);
    // Now a move shifts the coin by 3, which is enough for exactly one trail.
    coin->step_x = 3;
    Gfx_MoveAll();
    EXPECT_EQ(CountType(23), 1);
    FpsInst = 20;  // too slow for trails
    Gfx_MoveAll();
    // The one counted here is the trail of the move before, still alive; the slow frame must add
    // no second.
    EXPECT_EQ(CountType(23), 1);
}

TEST_F(FxTest, PieceShineFollowsItsPieceAndEndsWithoutOne) {
    // Static, so that the capture-free hooks below can read them and the test can move the piece
    // between draws.
    static int piece_x = 100, piece_y = 50;
    GfxBoard.piece_x = [](const Piece*) { return piece_x; };
    GfxBoard.piece_y = [](const Piece*) { return piece_y; };
    GfxBoard.piece_fade = [](const Piece*) { return 0.0f; };
    Piece* piece = reinterpret_cast<Piece*>(&piece_x);
    Gfx_PieceShine(piece);
    Gfx_DrawLayerBack();
    ASSERT_EQ(canvas.draws.size(), 3u);
    // The ray is drawn 24 px right of the piece: 100 + 24 here, and 200 + 24 once the piece has
    // moved.
    EXPECT_EQ(canvas.draws[0].x, 124.0f);
    piece_x = 200;
    canvas.draws.clear();
    for (int i = 0; i < 100; ++i) Gfx_DrawLayerBack();
    EXPECT_EQ(canvas.draws.back().x, 224.0f);
    EXPECT_EQ(CountType(37), 3) << "rays last until the pool is cleared";
    // Cuts the rays loose from their piece; the next draw of their layer has to free all three.
    for (auto& slot : GfxPool)
        if (slot) slot->Mother_pc = nullptr;
    Gfx_DrawLayerBack();
    EXPECT_EQ(Gfx_LiveCount(), 0);
    // The board link is global and the fixture does not restore it, so later tests would otherwise
    // still call these hooks.
    GfxBoard = FxBoardLink{};
}

// Every type of level play fired together, run frame by frame: each one
// ends by itself except the rays, which wait for the pool to be cleared.
TEST_F(FxTest, EveryTypeEndsByItself) {
    FxImgCombo = FakeImage();
    plat::ImageRef coin = FakeImage();
    const std::function<void()> creators[] = {
        [] { Gfx_CellMark(200, 200); },
        [] { Gfx_BurstAtCell(200, 200, 0.2f, 60); },
        [] { Gfx_SparksAtCell(200, 200, 0.2f); },
        [] { Gfx_PieceShatter(200, 200); },
        [] { Gfx_TileBreak(200, 200); },
        [] { Gfx_OverlayBreak(200, 200); },
        [] { Gfx_ChainLinksBreak(200, 200); },
        [] { Gfx_ComboFlash(200, 200, 0.05f); },
        [] { Gfx_GemExplode(200, 200, 3, 100); },
        [] { Gfx_HintMarker(200, 200, 1); },
        [&] { Gfx_ThrownSprite(200, 200, coin, 8, -1); },
        [] { Gfx_SparkToPanel(200, 400); },
        [] { Gfx_KindPuffBurst(200, 200, 5); },
        [] { Gfx_BottomPiecePuff(200, 200, 50); },
        [] { Gfx_SparkRing(200, 200); },
        [] { Gfx_SparkSpiral(200, 200, 2); },
    };
    std::set<int> types_seen;
    // All creators fire into one pool before any frame runs, so the set of types below holds only
    // what they make directly.
    for (const auto& create : creators) create();
    for (auto& slot : GfxPool)
        if (slot) types_seen.insert(slot->name);
    EXPECT_EQ(types_seen, (std::set<int>{4, 5, 9, 16, 17, 20, 22, 23, 24, 25, 35, 48, 50, 52, 61}));

    std::set<int> spawned;
    // Caps the run at 1800 frames, about 29 seconds at 16 ms, so that an effect that never ends
    // fails the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && Gfx_LiveCount() > 0; ++frame) {
        PlayFrame();
        // Looks after every frame, because types 10 and 45 are not in the first set: they come
        // only from other effects while those run, and may be gone again by the end.
        for (auto& slot : GfxPool)
            if (slot) spawned.insert(slot->name);
    }
    EXPECT_EQ(Gfx_LiveCount(), 0);
    EXPECT_TRUE(spawned.count(10)) << "sub-sparks";
    EXPECT_TRUE(spawned.count(45)) << "tinted trails";
    EXPECT_FALSE(canvas.draws.empty());
}

TEST_F(FxTest, ShowcaseFiresEveryTypeOfLevelPlayAndOfTheMapSweeps) {
    Gfx_ShowcaseFire();
    std::set<int> types;
    for (auto& slot : GfxPool)
        if (slot) types.insert(slot->name);
    // Checked before any frame runs, so each type has to be created by the call itself. Compared
    // with the set of the test above, 18, 43, 44 and 51 are added. A type dropped because the pool
    // ran full would fail here too.
    EXPECT_EQ(types, (std::set<int>{4, 5, 9, 16, 17, 18, 20, 22, 23, 24, 25, 35, 43, 44, 48, 50, 51, 52, 61}));
}
