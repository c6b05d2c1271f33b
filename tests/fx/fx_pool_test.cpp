// The effect pool: allocation modes, the full-pool rule, walks that survive
// effects freeing themselves, the doubled start delay, layers and FxOff.
#include "fx/fx_pool.h"

#include "fx/fx_test_support.h"

namespace {

// Fills every slot with a live effect of a type that has no behaviour.
void FillPool(int type = 1) {
    // Needs an empty pool, as the fixture leaves it: exactly kGfxPoolSize allocations must
    // succeed. A failed ASSERT here leaves only this helper, not the calling test.
    for (int i = 0; i < kGfxPoolSize; ++i) {
        Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
        ASSERT_NE(o, nullptr);
        // A fresh object carries -1, so the type written here is how later checks tell an old
        // occupant from a new object.
        o->name = type;
    }
}

// Shared by every callback below and not reset by the fixture, so a test sets it to 0 before it
// counts.
int calls = 0;
int CountCall(Gfx_Obj&) {
    ++calls;
    return 0;
}

}  // namespace

TEST_F(FxTest, AllocTakesFreshObjectsAndWrapsTheCursorAtTheLastSlot) {
    // The cursor names the slot tried last, and allocation steps forward before it looks. Starting
    // at size - 2, the first call gives size - 1 and the second wraps to 0.
    GfxPoolCursor = kGfxPoolSize - 2;
    Gfx_Obj* a = Gfx_Alloc(kGfxAllocFree);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Part_number, kGfxPoolSize - 1);
    EXPECT_EQ(a->name, -1);
    a->name = 5;
    Gfx_Obj* b = Gfx_Alloc(kGfxAllocFree);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Part_number, 0);
    EXPECT_EQ(GfxPoolCursor, 0);
}

TEST_F(FxTest, FullPoolRefusesModeZeroButModesOneAndTwoAlwaysSteal) {
    FillPool();
    int cursor = GfxPoolCursor;
    EXPECT_EQ(Gfx_Alloc(kGfxAllocFree), nullptr);
    // The refused call still moves the cursor by its two tries. The modulo is needed because the
    // cursor may stand on one of the last two slots.
    EXPECT_EQ(GfxPoolCursor, (cursor + 2) % kGfxPoolSize) << "two tries per attempt";
    EXPECT_EQ(Gfx_LiveCount(), kGfxPoolSize);

    Gfx_Obj* stolen = Gfx_Alloc(kGfxAllocSteal);
    ASSERT_NE(stolen, nullptr);
    // The name is still 1, not the -1 of a fresh object, so a creator that steals cannot count on
    // default fields.
    EXPECT_EQ(stolen->name, 1) << "a stolen effect keeps what it was until its creator retypes it";

    for (int start : {10, 11}) {  // next slot even, then odd
        // Allocation steps first, so cursor 9 makes slot 10 the next one and cursor 10 makes it
        // slot 11. With every slot taken, both starts must end on an even slot.
        GfxPoolCursor = start - 1;
        Gfx_Obj* o = Gfx_Alloc(kGfxAllocEven);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Part_number % 2, 0);
    }
}

TEST_F(FxTest, ModeTwoTakesAFreeOddSlot) {
    FillPool();
    Gfx_Free(21);
    // Makes the free slot 21 the next candidate. The even rule holds for stealing only: a free
    // slot is taken whatever its parity, and the name -1 shows that nothing was stolen.
    GfxPoolCursor = 20;
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocEven);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Part_number, 21);
    EXPECT_EQ(o->name, -1);
}

TEST_F(FxTest, FreedSlotYieldsANewObject) {
    Gfx_Obj* a = Gfx_Create(9, 1, 2);
    ASSERT_NE(a, nullptr);
    // Any value other than the default will do; it would show up in the next occupant if the slot
    // recycled its old object.
    a->alpha = 0.5f;
    int slot = a->Part_number;
    Gfx_Free(slot);
    EXPECT_EQ(GfxPool[slot], nullptr);
    // Puts the freed slot next in line, so that the new object lands in the very slot that was
    // emptied.
    GfxPoolCursor = slot - 1;
    Gfx_Obj* b = Gfx_Alloc(kGfxAllocFree);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->alpha, 0.0f);
    EXPECT_EQ(b->name, -1);
}

TEST_F(FxTest, CreatorsDropEffectsOnAFullPoolWithoutTouchingLiveOnes) {
    FillPool(1);
    std::vector<Gfx_Obj*> before;
    // Raw pointers serve as identities and own nothing. The name is compared as well, because a
    // steal could keep the object in place and only retype it.
    for (auto& slot : GfxPool) before.push_back(slot.get());
    Gfx_CreateBezier(4, 0, 0, 0, -5);
    EXPECT_EQ(Gfx_Create(9, 0, 0), nullptr);
    for (int i = 0; i < kGfxPoolSize; ++i) {
        ASSERT_EQ(GfxPool[i].get(), before[i]);
        ASSERT_EQ(GfxPool[i]->name, 1);
    }
}

// Callbacks that free their own slot, reuse it, or clear the whole pool
// while the walk is on them.
namespace {
int SelfFreeAndWrite(Gfx_Obj& o) {
    ++calls;
    Gfx_End(o);
    o.alpha = 0.25f;  // still alive: the walk holds it
    return 0;
}
int ReuseOwnSlot(Gfx_Obj& o) {
    ++calls;
    int slot = o.Part_number;
    Gfx_End(o);
    // Aims the next allocation at the slot just given up, so the newcomer takes it while the walk
    // is still inside this callback.
    GfxPoolCursor = slot - 1;
    Gfx_Obj* fresh = Gfx_Alloc(kGfxAllocFree);
    fresh->name = 77;
    // The slot now belongs to the newcomer, so ending must go by the object and not by the slot
    // number alone.
    Gfx_End(o);  // ending twice must not free the newcomer
    return 0;
}
int ClearEverything(Gfx_Obj&) {
    ++calls;
    Gfx_ClearAll();
    return 0;
}
}  // namespace

TEST_F(FxTest, UpdateWalkSurvivesEffectsFreeingThemselves) {
    calls = 0;
    for (int i = 0; i < 10; ++i) {
        Gfx_Obj* o = Gfx_Create(1, 0, 0);
        // Odd effects free themselves and even ones stay, so ten calls must leave five alive. A
        // walk that skipped the neighbour of a freed slot would count fewer than ten.
        o->move_fn = i % 2 ? SelfFreeAndWrite : CountCall;
    }
    Gfx_MoveAll();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(Gfx_LiveCount(), 5);

    Gfx_Obj* r = Gfx_Create(1, 0, 0);
    r->move_fn = ReuseOwnSlot;
    int slot = r->Part_number;
    calls = 0;
    Gfx_MoveAll();
    // The newcomer must outlast both the second Gfx_End and whatever the walk does once the
    // callback returns.
    ASSERT_NE(GfxPool[slot], nullptr);
    EXPECT_EQ(GfxPool[slot]->name, 77);
}

TEST_F(FxTest, WalksSurviveAnEffectThatClearsThePool) {
    calls = 0;
    for (int i = 0; i < 4; ++i) Gfx_Create(1, 0, 0)->move_fn = ClearEverything;
    Gfx_MoveAll();
    // The first effect clears the pool, so the other three are gone before their turn and must not
    // be called.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Gfx_LiveCount(), 0);

    calls = 0;
    // The same through the draw walk. An effect from Gfx_Create has to be in the middle layer by
    // default, or no callback would run here.
    for (int i = 0; i < 4; ++i) Gfx_Create(1, 0, 0)->draw_fn = ClearEverything;
    Gfx_DrawLayerMid();
    EXPECT_EQ(calls, 1);
}

TEST_F(FxTest, StartDelayRunsDownTwiceAsFastInADrawnLayer) {
    FrameMs = 10.0f;
    Gfx_Obj* drawn = Gfx_CreateBezier(1, 0, 0, 100, kGfxLayerMid);
    // Layer 42 is drawn by none of the three passes in PlayFrame, so only the move pass counts
    // this delay down: 100 / 10 = 10 frames. The drawn effect loses another 10 in its draw pass,
    // 20 a frame, and is done after 5.
    Gfx_Obj* hidden = Gfx_CreateBezier(1, 0, 0, 100, 42);
    int frames_drawn = 0, frames_hidden = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        PlayFrame();
        // The second condition keeps the first frame at which the delay had run out; later frames
        // do not overwrite it.
        if (drawn->delay_start <= 0 && !frames_drawn) frames_drawn = frame;
        if (hidden->delay_start <= 0 && !frames_hidden) frames_hidden = frame;
    }
    EXPECT_EQ(frames_drawn, 5);
    EXPECT_EQ(frames_hidden, 10);
}

TEST_F(FxTest, LayerFunctionsDrawOnlyTheirLayerInSlotOrderAndKeepTheAlpha) {
    struct Case {
        int layer;
        void (*draw)();
    };
    const Case cases[] = {{kGfxLayerBack, Gfx_DrawLayerBack}, {kGfxLayerMid, Gfx_DrawLayerMid},
                          {kGfxLayerFront, Gfx_DrawLayerFront}};
    std::map<int, std::vector<plat::ImageRef>> images;
    for (int round = 0; round < 3; ++round) {
        // Layers alternate from slot to slot, so a pass has to pick its three effects from between
        // the others. One of the four values belongs to no pass.
        for (int layer : {-10, -5, -1, 3}) {
            Gfx_Obj* o = Gfx_CreateBezier(43, 10, 10, 0, layer);  // type 43: a plain fading sprite
            o->image = FakeImage();
            o->alpha = 1;
            images[layer].push_back(o->image);
        }
    }
    for (const Case& c : cases) {
        canvas.draws.clear();
        // Odd values on purpose: the pass must hand the alpha back as it found it, but leave the
        // blend at 3 whatever it was before.
        canvas.SetAlpha(0.3f);
        canvas.SetBlend(4);
        c.draw();
        EXPECT_FLOAT_EQ(canvas.GetAlpha(), 0.3f);
        EXPECT_EQ(canvas.GetBlend(), 3);
        ASSERT_EQ(canvas.draws.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(canvas.draws[i].image, images[c.layer][i].get());
    }
}

TEST_F(FxTest, BuiltInDrawsLeaveTheResetState) {
    Gfx_Obj* o = Gfx_CreateBezier(35, 10, 10, 0, kGfxLayerMid);  // gem explosion: tint, spin, light blend
    o->image = FakeImage();
    o->alpha = 0.75f;
    o->zoom_x = o->zoom_y = 1;
    o->Red = 10;
    o->img_count = 40;
    o->state = 1;
    Gfx_DrawLayerMid();
    // Zero is not a valid outcome, so a GetScale that wrote nothing would fail the check.
    float sx = 0, sy = 0;
    canvas.GetScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(canvas.GetBlend(), 3);
    EXPECT_EQ(canvas.Rotation(), 0.0f);
    EXPECT_EQ(canvas.Color(0), 255);
}

TEST_F(FxTest, FxOffFreesEveryDrawnEffectUndrawn) {
    for (int i = 0; i < 5; ++i) {
        Gfx_Obj* o = Gfx_CreateBezier(43, 10, 10, 0, kGfxLayerMid);
        o->image = FakeImage();
        o->alpha = 1;
    }
    // Lives in a layer that is not drawn here. FxOff acts inside the draw pass of a layer, so this
    // effect must remain as the one survivor.
    Gfx_Obj* other = Gfx_CreateBezier(43, 10, 10, 0, kGfxLayerFront);
    other->alpha = 1;
    FxOff = 1;
    Gfx_DrawLayerMid();
    EXPECT_TRUE(canvas.draws.empty());
    EXPECT_EQ(Gfx_LiveCount(), 1) << "only the layer that was drawn is freed";
}

TEST_F(FxTest, CallbacksReplaceTheBuiltInBehaviour) {
    calls = 0;
    Gfx_Obj* o = Gfx_CreateBezier(43, 10, 10, 0, kGfxLayerMid);
    o->image = FakeImage();
    o->alpha = 1;
    o->draw_fn = CountCall;
    o->move_fn = CountCall;
    PlayFrame();
    // One frame has one move pass and one draw of the effect's layer, hence two calls. The
    // unchanged alpha below shows that the built-in fade of type 43 did not run as well.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(canvas.draws.empty());
    EXPECT_EQ(o->alpha, 1.0f);
}

TEST_F(FxTest, AnEmptyPoolBeforeStartUpGivesNothing) {
    // Removes the slots themselves, where Gfx_ClearAll only empties them. Even the stealing mode
    // has nothing to give then, and the two walks pass by simply returning.
    GfxPool.clear();
    EXPECT_EQ(Gfx_Alloc(kGfxAllocSteal), nullptr);
    Gfx_MoveAll();
    Gfx_DrawLayerMid();
}
