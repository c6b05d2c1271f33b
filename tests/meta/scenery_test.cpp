// Scenery on a made-up castle: how many butterflies a garden keeps, when a
// surplus one leaves, frames and phases after one very long frame, clouds
// re-entering, and the menu's objects moving only in the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "meta/castle.h"
#include "meta/plant.h"
#include "meta/scenery.h"
#include "platform/random.h"
#include "play/game_counters.h"

namespace {

// Drives the scenery rules on one made-up castle with blank pictures held in memory. SetUp builds
// the type table, which has to exist before a picture can be put into it, and fixes the random
// seed; each test then creates Scenery or lets Scenery::UpdateAll create it, and reads the public
// fields back. Movement is forced either through UpdateAll, which also tops up the garden's
// butterflies, or by placing one object and calling its Update. Sceneries, Plants, Castles,
// CastleCrt and GameState are globals that outlive a test, so TearDown empties or resets them.
class SceneryGarden : public ::testing::Test {
protected:
    void SetUp() override {
        Plant::DestroyAll();
        // Walks a copy of the list, because a destroyed object leaves Sceneries and that would
        // upset a loop over the list itself. The copied pointers also keep each object alive until
        // its Destroy has returned.
        for (const auto& s : std::vector<std::shared_ptr<Scenery>>(Sceneries)) s->Destroy();
        Castles.clear();
        Castle::Create("Testcity", 1);
        Castle& c = *Castles[0];
        c.plants_map_read = true;  // no map: the band is set here
        c.plant_y_min = 300;
        c.plant_y_max = 560;
        CastleCrt = 0;
        SceneryType::CreateAll();
        // Pictures in memory: a 32-frame butterfly strip, a cloud, a frond.
        for (int k : {kButterflyA, kButterflyB}) SceneryTypes[k].img = plat::Image_Create(64, 64, 32, 0);
        for (int k = 5; k <= 9; ++k) SceneryTypes[k].img = plat::Image_Create(200, 90, 1, 0);
        for (int k = 17; k <= 24; ++k) SceneryTypes[k].img = plat::Image_Create(256, 160, 1, 0);
        SceneryTypes[27].img = plat::Image_Create(262, 260, 1, 0);
        for (int k : {kButterflyA, kButterflyB, 17, 18, 19, 20}) SceneryTypes[k].img_mirror = SceneryTypes[k].img;
        plat::GameRandom().Seed(11);
        FrameSec = 0.016f;
        FrameMs = 16;
        GameState = kStateGarden;
    }
    void TearDown() override {
        for (const auto& s : std::vector<std::shared_ptr<Scenery>>(Sceneries)) s->Destroy();
        Plant::DestroyAll();
        Castles.clear();
        CastleCrt = 0;
        GameState = kStateNone;
    }
    static int Butterflies() {
        int n = 0;
        for (const auto& s : Sceneries) n += s->stype == kButterflyA || s->stype == kButterflyB;
        return n;
    }
    // Fills Plants directly instead of planting through the game. castle_id 0 ties the flowers to
    // the castle from SetUp, and life_state 2 is the state the butterfly target counts as in
    // bloom.
    static void MaturePlants(int n) {
        Plant::DestroyAll();
        for (int i = 0; i < n; ++i) {
            auto p = std::make_shared<Plant>();
            GObj_Init(*p, kGObjPlant);
            p->castle_id = 0;
            p->life_state = 2;
            Plants.push_back(p);
        }
    }
};

TEST_F(SceneryGarden, TheGardenKeepsButterfliesByItsFlowersInBloom) {
    // The pairs catch the steps of the target: going from 5 to 6 flowers raises it from 3 to 4,
    // and from 12 to 13 raises it from 6 to 7. A garden without flowers still keeps one.
    const std::pair<int, int> cases[] = {{0, 1}, {2, 2}, {5, 3}, {6, 4}, {12, 6}, {13, 7}};
    for (auto [mature, target] : cases) {
        EXPECT_EQ(Butterflies_Target(mature), target) << mature;
        for (const auto& s : std::vector<std::shared_ptr<Scenery>>(Sceneries)) s->Destroy();
        MaturePlants(mature);
        // The list is empty here, so a single call has to make the whole number at once, 7 of them
        // for 13 flowers.
        Scenery::UpdateAll();
        EXPECT_EQ(Butterflies(), target) << mature << " mature flowers";
        for (const auto& s : Sceneries) {
            EXPECT_GE(s->z, 29);
            EXPECT_LE(s->z, 49);
            EXPECT_GE(s->y, 300);
            EXPECT_LE(s->y, 560);
            EXPECT_TRUE(s->CheckAlreadyInList());
        }
    }
    // Outside the garden none are made.
    for (const auto& s : std::vector<std::shared_ptr<Scenery>>(Sceneries)) s->Destroy();
    GameState = kStatePlay;
    Scenery::UpdateAll();
    EXPECT_EQ(Butterflies(), 0);
}

TEST_F(SceneryGarden, ASurplusButterflyLeavesOnlyAtAWrapAfterTenSeconds) {
    Scenery* b = Scenery::Create(0, kButterflyA, 0, 0, 40, 0, 0, 0);
    // Relies on Create appending to the list. Without this second owner the raw pointer b would
    // dangle once Update destroys the butterfly, and the checks below read it after that.
    const std::shared_ptr<Scenery> keep = Sceneries.back();  // the list lets go of it when it leaves
    b->VisibleSet(1);
    // Puts the butterfly one pixel past the right edge, heading at 0 degrees and so further right,
    // which makes the next Update a wrap.
    auto wrap = [&] {
        b->x = static_cast<float>(ScreenW) + 1;
        b->move_angle = 0;
        b->Update();
    };
    b->timer_die = 5000;
    wrap();
    EXPECT_FALSE(b->destroyed) << "young: it comes back on the other side";
    EXPECT_LT(b->x, 0);
    b->timer_die = 0;
    b->x = 400;
    b->Update();
    EXPECT_FALSE(b->destroyed) << "old, but still on screen";
    wrap();
    // It goes although it is the only butterfly and the target without flowers is 1, so a timer at
    // zero and a wrap are enough here.
    EXPECT_TRUE(b->destroyed);
    EXPECT_EQ(Butterflies(), 0);
    EXPECT_FALSE(b->CheckAlreadyInList());
    // The garden makes a new one at its next frame.
    Scenery::UpdateAll();
    EXPECT_EQ(Butterflies(), 1);
}

TEST_F(SceneryGarden, OneVeryLongFrameKeepsFramesAndPhasesInRange) {
    Scenery* b = Scenery::Create(0, kButterflyB, 0, 0, 35, 0, 0, 0);
    Scenery* branch = Scenery::Create(0, 17, -65, -2, 20, 26, 132, kScenerySwings);
    Scenery* ray = Scenery::Create(0, 27, 709, -160, 20, 131, 130, kScenerySwings);
    // A step longer than a full cycle stays out of range if the phase is wrapped by subtracting
    // one cycle only once. The upper bounds below are exclusive: frame 32 would lie past a strip
    // whose frames run from 0 to 31.
    FrameSec = 5.0f;
    FrameMs = 200;
    for (int i = 0; i < 20; ++i) {
        // Held in mid-screen, since a long step could carry it over an edge, where a wrap may
        // destroy it and leave b dangling.
        b->x = 400;
        b->Update();
        branch->Update();
        ray->Update();
        EXPECT_GE(b->img_id, 0.0f);
        EXPECT_LT(b->img_id, 32.0f);
        EXPECT_GE(branch->rot_acc, 0.0f);
        EXPECT_LT(branch->rot_acc, 360.0f);
        EXPECT_LE(std::fabs(branch->rot_angle), 8.0f);
        EXPECT_GE(ray->rot_angle, 0.0f);
        EXPECT_LT(ray->rot_angle, 360.0f);
        EXPECT_FLOAT_EQ(ray->size, 3.0f);
    }
}

TEST_F(SceneryGarden, ACloudHeadingLeftReentersOnTheRightWithinItsBand) {
    CloudsSide = 1;  // clouds made now head left
    Scenery* c = Scenery::Create(0, 6, 100, 0, 98, 0, 0, 0);
    EXPECT_LT(std::cos(c->move_angle * 3.14159f / 180), 0) << "heading left";
    EXPECT_EQ(c->y_min, -90);
    EXPECT_EQ(c->y_max, 100);
    for (int i = 0; i < 5; ++i) {
        // The cloud picture is 200 wide, so at -201 all of it is beyond the left edge. It comes
        // back at ScreenW, just out of sight on the right, and five rounds give its height several
        // chances to leave the band.
        c->x = -201;
        c->Update();
        EXPECT_FLOAT_EQ(c->x, static_cast<float>(ScreenW));
        EXPECT_GE(c->y, -90);
        EXPECT_LT(c->y, 100);
    }
}

TEST_F(SceneryGarden, EachCastleMovesOnlyItsOwnScenery) {
    Scenery* menu_cloud = Scenery::Create(-1, 5, 300, 20, 98, 0, 0, 0);
    Scenery* castle_cloud = Scenery::Create(0, 5, 300, 20, 98, 0, 0, 0);
    const float menu_x = menu_cloud->x, castle_x = castle_cloud->x;
    CastleCrt = -1;  // the main menu
    GameState = kStateMainMenu;
    // Only CastleCrt tells the two clouds apart: at -1 the cloud made for castle -1 drifts and the
    // one of castle 0 must not move at all.
    for (int i = 0; i < 30; ++i) Scenery::UpdateAll();
    EXPECT_NE(menu_cloud->x, menu_x);
    EXPECT_FLOAT_EQ(castle_cloud->x, castle_x);
    EXPECT_EQ(Butterflies(), 0) << "no butterflies in the menu";
}

}  // namespace
