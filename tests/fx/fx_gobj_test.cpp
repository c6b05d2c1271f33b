// Display lists: drawing order by depth and insertion, list checks, emptying,
// the effect layers among the lists, and objects that leave while drawn.
#include "fx/fx_gobj.h"

#include <stdexcept>

#include "core/log.h"
#include "fx/fx_test_support.h"

namespace {

// Names in the order they were drawn, shared by all objects of a test; a test that draws more than
// once clears it in between when it wants each pass alone.
std::vector<std::string> drawn;

// An object that logs its name when drawn and then runs an optional hook. The hook runs inside the
// list walk, which lets a test unlink objects at the worst moment.
class Recorded : public GObj {
public:
    Recorded(std::string name, int depth) : name_(std::move(name)) {
        GObj_Init(*this, kGObjScenery);
        // Set after GObj_Init so that the test's depth stands whatever the initialisation puts
        // there.
        z = depth;
    }
    std::function<void(Recorded&)> on_draw;
    void Draw() override {
        drawn.push_back(name_);
        if (on_draw) on_draw(*this);
    }

private:
    std::string name_;
};

// Objects are made as shared pointers because the lists hold a share of what is linked into them.
std::shared_ptr<Recorded> Make(const std::string& name, int depth) { return std::make_shared<Recorded>(name, depth); }

class GObjTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        // The lists are global, so they are emptied before and after each test; otherwise objects
        // of one test would be drawn in another.
        GObj_RemoveAll();
        drawn.clear();
    }
    void TearDown() override {
        GObj_RemoveAll();
        FxTest::TearDown();
    }
};

}  // namespace

TEST_F(GObjTest, TailIsDrawnFirstAndHeadLast) {
    struct Case {
        void (GObj::*insert)();
        std::vector<std::string> order;
    };
    // Appending A, B, C leaves C at the tail, and the walk starts there: C, B, A. Inserting at the
    // head leaves A at the tail, so the order is that of insertion.
    const Case cases[] = {{&GObj::Insert_ZList_Last, {"C", "B", "A"}}, {&GObj::Insert_ZList_First, {"A", "B", "C"}}};
    for (const Case& c : cases) {
        GObj_RemoveAll();
        drawn.clear();
        for (const char* name : {"A", "B", "C"}) {
            auto o = Make(name, 10);
            ((*o).*c.insert)();
        }
        GObj_DrawAll();
        EXPECT_EQ(drawn, c.order);
    }
}

TEST_F(GObjTest, DeeperListsAreDrawnFirst) {
    for (int depth : {4, 127, 5, 0, 6}) Make(std::to_string(depth), depth)->Insert_ZList_Last();
    GObj_DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"127", "6", "5", "4", "0"}));
}

TEST_F(GObjTest, BadDepthIsLoggedAndChangesNothing) {
    Log_Capture(true);
    for (int depth : {128, -1}) {
        auto o = Make("X", depth);
        o->Insert_ZList_Last();
        o->Insert_ZList_First();
        EXPECT_EQ(o->z_next, nullptr);
    }
    const auto& lines = Log_Captured();
    ASSERT_GE(lines.size(), 4u);
    // Each bad depth logs two lines, Last before First, so the four lines end with -1's First and
    // begin with 128's Last. They are counted from the end because the capture may hold earlier
    // lines.
    EXPECT_EQ(lines[lines.size() - 4], "GObj.Insert_ZList_Last: z not good=128");
    EXPECT_EQ(lines[lines.size() - 1], "GObj.Insert_ZList_First: z not good=-1");
    Log_Capture(false);
    for (int depth = 0; depth < kGObjDepths; ++depth) EXPECT_EQ(GObjZFirst[depth], nullptr);
}

TEST_F(GObjTest, InsertingTwiceMovesTheObject) {
    auto a = Make("A", 3), b = Make("B", 3);
    a->Insert_ZList_Last();
    b->Insert_ZList_Last();
    // A has to be unlinked before it goes to the tail. The list is then B, A, which draws A first;
    // linking it again without unlinking would leave A in two places.
    a->Insert_ZList_Last();
    GObj_DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(GObjZLast[3], a.get());
    EXPECT_EQ(a->CheckAlreadyInList(), 1);
}

TEST_F(GObjTest, TypeNames) {
    EXPECT_EQ(GObj::TypeToName(100), "Castle Elem");
    EXPECT_EQ(GObj::TypeToName(102), "Castle Blds Ghost");
    EXPECT_EQ(GObj::TypeToName(106), "Scenery");
    EXPECT_EQ(GObj::TypeToName(107), "Unknown type = 107");
}

TEST_F(GObjTest, RemoveAllEmptiesEveryListAndUnlinksEveryObject) {
    std::vector<std::shared_ptr<Recorded>> all;
    // Five objects in each of the depths 0 to 3, so unlinking is tried on lists with several
    // members.
    for (int i = 0; i < 20; ++i) {
        all.push_back(Make("o", i % 4));
        all.back()->Insert_ZList_First();
    }
    GObj_RemoveAll();
    for (int depth = 0; depth < kGObjDepths; ++depth) {
        EXPECT_EQ(GObjZFirst[depth], nullptr);
        EXPECT_EQ(GObjZLast[depth], nullptr);
    }
    for (auto& o : all) {
        EXPECT_EQ(o->z_next, nullptr);
        EXPECT_EQ(o->z_prev, nullptr);
        EXPECT_EQ(o.use_count(), 1) << "the lists let go of their objects";
    }
}

TEST_F(GObjTest, ListsKeepTheirObjectsAlive) {
    std::weak_ptr<Recorded> watch;
    {
        auto o = Make("kept", 2);
        o->Insert_ZList_Last();
        watch = o;
    }
    ASSERT_FALSE(watch.expired());
    GObj_DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"kept"}));
    // The temporary share from lock() keeps the object alive until the call has returned; then the
    // last share goes and the weak pointer expires.
    watch.lock()->Remove_From_ZList();
    EXPECT_TRUE(watch.expired());
}

TEST_F(GObjTest, EffectLayersShowAmongTheListsWhileTheTimerRuns) {
    // The drawing function below captures nothing and reaches the log through this static pointer.
    static std::vector<std::string>* order = &drawn;
    Gfx_Obj* fx = Gfx_CreateBezier(1, 0, 0, 0, 5);
    fx->draw_fn = [](Gfx_Obj&) {
        order->push_back("fx5");
        return 0;
    };
    Make("z6", 6)->Insert_ZList_Last();
    Make("z5", 5)->Insert_ZList_Last();
    Make("z4", 4)->Insert_ZList_Last();
    // The timer drops by 16 before the layers are drawn: 84, 68, 52, 36, 20, 4 show them, six
    // frames. The seventh reaches -12, shows none, and the timer then stays there.
    GfxLayerTimer = 100;
    FrameMs = 16;
    int frames_with_layers = 0;
    for (int frame = 0; frame < 10; ++frame) {
        drawn.clear();
        GObj_DrawAll();
        if (drawn.size() == 4) {
            ++frames_with_layers;
            // An effect layer comes after the deeper list 6 and before the list of its own number.
            EXPECT_EQ(drawn, (std::vector<std::string>{"z6", "fx5", "z5", "z4"}));
        }
    }
    EXPECT_EQ(frames_with_layers, 6);
    EXPECT_EQ(GfxLayerTimer, -12);
}

TEST_F(GObjTest, FxOffDrawsNothing) {
    Make("A", 1)->Insert_ZList_Last();
    // The flag holds back ordinary scenery too, although A is still linked.
    FxOff = 1;
    GObj_DrawAll();
    EXPECT_TRUE(drawn.empty());
}

// Objects that leave, move or vanish during the drawing of their own depth.
TEST_F(GObjTest, RemovalsWhileDrawingDoNotDerailTheWalk) {
    auto a = Make("A", 7), b = Make("B", 7), c = Make("C", 7), d = Make("D", 7);
    for (auto& o : {a, b, c, d}) o->Insert_ZList_First();  // drawn A, B, C, D
    b->on_draw = [](Recorded& self) { self.Remove_From_ZList(); };
    // B leaves by itself, while C removes the object that is next in line. A walk that merely
    // noted its next object before drawing would survive B but still draw D.
    c->on_draw = [&](Recorded&) { d->Remove_From_ZList(); };
    GObj_DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "C"})) << "B's exit keeps C; D, removed by C, is not drawn";
    drawn.clear();
    // C's hook removes D a second time here, so removing an object that is in no list must do no
    // harm.
    GObj_DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "C"}));
}

TEST_F(GObjTest, AnObjectWhoseLastOwnerIsItsListMayRemoveItselfWhileDrawn) {
    std::weak_ptr<Recorded> watch;
    {
        auto o = Make("gone", 9);
        o->on_draw = [](Recorded& self) {
            self.Remove_From_ZList();
            self.obj_type2 = 1;  // still alive until the walk lets go
        };
        o->Insert_ZList_Last();
        watch = o;
    }
    // A second, shallower list shows that the walk carries on after the object has gone.
    Make("after", 8)->Insert_ZList_Last();
    GObj_DrawAll();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(drawn, (std::vector<std::string>{"gone", "after"}));
}

TEST_F(GObjTest, ACorruptListStopsWithARuntimeError) {
    auto a = Make("A", 11), b = Make("B", 11), c = Make("C", 11);
    for (auto& o : {a, b, c}) o->Insert_ZList_Last();
    // B now names C as its predecessor though C follows it. Both the check and the removal must
    // throw rather than relink along the bad pointer.
    b->z_prev = c.get();  // broken back link
    Log_Capture(true);
    EXPECT_THROW(GObj::ValidateList(11), std::runtime_error);
    EXPECT_THROW(b->Remove_From_ZList(), std::runtime_error);
    Log_Capture(false);
    // With the link restored the list validates again, so the failed removal changed nothing, and
    // TearDown can empty a sound list.
    b->z_prev = a.get();
    EXPECT_EQ(GObj::ValidateList(11), 1);
}
