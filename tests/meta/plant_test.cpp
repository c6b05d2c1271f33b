// The garden's flowers on a small made-up castle: health to life state and
// enjoyment, growth and ageing over won levels, where a held flower may be
// planted, paying, care, hover on the hit mask, the tooltip's ratings, the
// save record both ways and what destroying a flower lets go of.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/config_bin.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "fx/fx_pool.h"
#include "meta/castle.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/plant_rules.h"
#include "meta/plant_types.h"
#include "meta/tutorial.h"
#include "platform/random.h"
#include "play/game_counters.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

constexpr int kKind = 0;
// PlantAt spends this much each time, so the 1000 of SetUp pay for 25 flowers.
constexpr int kPrice = 40;

// A 20 x 20 flower rooted at (10, 18) whose footprint is a 6 x 3 block at
// the base (collide pixels 2..7, 6..8) and whose hit mask is its left half.
void MakeKind() {
    PlantTypes = {};
    PlantType::Create(kKind, "testflower", 20, 20, 10, 18, 7, 2, 10, 10);
    PlantType& t = PlantTypes[kKind];
    // The footprint map has half the flower's resolution: column 2 stands for flower pixel 4,
    // which is 6 pixels left of the root at 10. On screen the 6 x 3 block is thus 12 x 6 pixels.
    t.collide = plat::PixelBuffer::Make(10, 10);
    for (int i = 6; i < 9; ++i)
        for (int j = 2; j < 8; ++j) t.collide.WritePixel(j, i, 0xFF00FF00u);
    t.has_collide = true;
    // One mask for each of the seven frames, all alike, so hovering gives the same answer
    // whichever frame a flower shows.
    for (int f = 0; f < 7; ++f) {
        plat::PixelBuffer m = plat::PixelBuffer::Make(20, 20);
        for (int yy = 0; yy < 20; ++yy)
            for (int xx = 0; xx < 10; ++xx) m.WritePixel(xx, yy, 0xFFFFFFFFu);
        t.mouse_hit.push_back(m);
    }
    // The pictures were made here by hand, so the kind is marked as loaded without any file being
    // read.
    t.images_loaded = true;
}

class GardenPlants : public ::testing::Test {
protected:
    // Points into Castles, which owns it; not to be used once that list is cleared.
    Castle* castle = nullptr;

    void SetUp() override {
        // Flowers go before their castles, here and in TearDown, because a planted flower's
        // footprint lies on its castle's collision map.
        Plant::DestroyAll();
        Castles.clear();
        Castle::Create("Testcity", 1);
        castle = Castles[0].get();
        castle->plants_map_pixels = plat::PixelBuffer::Make(800, 600);
        // Grey 200 everywhere makes the whole screen plantable, so a test needs SetGrey only where
        // the ground matters to it.
        SetGrey(0, 0, 800, 600, 200);
        // Marks the map as read, as the pixels are supplied here.
        castle->plants_map_read = true;
        castle->enjoyment_target = 1000;
        CastlePlantInfo_Create(*castle, kKind, kPrice, 10, 3.0f, 3.0f, 1.0f, 1.0f, 1);
        CastleCrt = 0;
        MakeKind();
        // Kinds of bloom and sizes are drawn at random; a fixed seed makes each run draw the same
        // ones.
        plat::GameRandom().Seed(7);
        Money = 1000;
        WaterCharges = PesticideCharges = 0;
        LevelCrt = 5;
        GardenPlantCount = 0;
        // No frame loop runs here, so the frame time is set by hand and a test can lengthen it to
        // hurry a fade along.
        FrameSec = 0.016f;
        FrameMs = 16;
        Gfx_CreatePool();
        // The goddess has met the player and given her early gift, and no
        // tutorial step is on show: a planting only counts for her.
        IshtarMood = kIshtarNone;
        IshtarPlantedCnt = 0;
        IshtarEarlyHappyCnt = 1;
        IshtarFirstTimeTriggered = ishtarVeryfirsttimetriggered = 1;
        TutCrt = -1;
    }
    void TearDown() override {
        Plant::DestroyAll();
        Dlg_CloseAll();
        IshtarMood = kIshtarNone;
        Castles.clear();
        CastleCrt = 0;
        PlantHeld = 0;
        Gfx_ClearAll();
    }

    // Writes the same value to red, green and blue. The value must lie in 0 to 255, or its bits
    // would run into the next channel.
    void SetGrey(int x0, int y0, int w, int h, int g) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                castle->plants_map_pixels.WritePixel(x, y, 0xFF000000u | (g << 16) | (g << 8) | g);
    }

    // A flower taken on the mouse at (x, y), drawn facing as asked, at scale 1.
    Plant* Hold(int x, int y, bool mirrored = false) {
        // The mouse is moved first, since UpdateWithMouse places the flower by it and judges the
        // ground there.
        MouseX = x;
        MouseY = y;
        // The castle is -1 while the flower is only held; planting gives it the current one.
        Plant* p = Plant::Create(-1, kKind, x, y, 0, 600, kPlantZFront, kPlantZBack, 1.0f, 1.0f);
        // Set after the creation so that the facing does not hang on a random draw, and before the
        // update so that the spot is judged with the right footprint.
        p->X_symmetry = mirrored ? 1 : 0;
        p->UpdateWithMouse();
        return p;
    }
    Plant* PlantAt(int x, int y, bool mirrored = false) {
        Plant* p = Hold(x, y, mirrored);
        EXPECT_EQ(p->Planted(0), 1) << "at " << x << "," << y;
        return p;
    }
    // A planted flower with the given health, as a mature one.
    Plant* Mature(float water, float pests, int x = 100) {
        // Planted in the normal way first and then changed, because planting sets its own health
        // and growth. The shown and the next frame are made equal so that no cross-fade is under
        // way. Enjoyment is not worked out again here. A second one at the same x needs the first
        // destroyed, or the ground is taken.
        Plant* p = PlantAt(x, 300);
        p->life_state = 2;
        p->img_crt = p->img_crt_set = 3;
        p->water = water;
        p->pests = pests;
        // With 0 as the last level watered, any level the tests use comes later, so ageing is not
        // held back.
        p->last_level_watered = 0;
        return p;
    }
};

TEST_F(GardenPlants, HealthGivesLifeStateNextFrameAndEnjoyment) {
    struct Case {
        float water, pests;
        int state, next;  // next -2: one of the mature frames
        float joy;
    };
    // The expected joy is 5 less half the missing water and half the pests: water 3 with pests 1
    // gives 5 - 1 - 0.5 = 3.5. Water of 2, 1 and 0 leads to frames 5, 6 and then -1, the way out.
    // Pests of exactly 5 still show frame 6, and only above 5 does the flower go.
    const Case cases[] = {
        {2.0f, 0, 3, 5, 3.5f},  {1.0f, 0, 3, 6, 3.0f},  {0.0f, 0, 3, -1, 2.5f}, {5, 4.0f, 3, 5, 3.0f},
        {5, 5.0f, 3, 6, 2.5f},  {5, 5.01f, 3, -1, 2.49f}, {3, 1, 2, -2, 3.5f},  {5, 0, 2, -2, 5.0f},
    };
    for (const Case& c : cases) {
        Plant* p = Mature(c.water, c.pests);
        p->img_crt = 0;  // not yet a mature frame: a mature one is chosen
        p->ComputeEnjoyment();
        p->UpdateLifeState();
        EXPECT_EQ(p->life_state, c.state) << c.water << "/" << c.pests;
        if (c.next == -2)
            EXPECT_TRUE(p->img_crt_set == 3 || p->img_crt_set == 4) << c.water << "/" << c.pests;
        else
            EXPECT_EQ(p->img_crt_set, c.next) << c.water << "/" << c.pests;
        EXPECT_NEAR(p->enjoyment, c.joy, 0.01f) << c.water << "/" << c.pests;
        // Frees the spot, since the next case plants at the same place.
        p->Destroy();
    }
}

TEST_F(GardenPlants, CareBringsAWitheringFlowerBackBeforeItsFadeEnds) {
    WaterCharges = 1;
    Plant* p = Mature(0.5f, 0);
    p->UpdateLifeState();
    ASSERT_EQ(p->img_crt_set, 6);
    // Stops the cross-fade half-way, the moment at which care must still be able to call it off.
    p->alpha_transition = 0.5f;
    ASSERT_EQ(p->Watered(), 1);
    EXPECT_EQ(p->life_state, 2);
    // The next frame goes back to the one on show, so the fade towards the withered frame has no
    // target left.
    EXPECT_EQ(p->img_crt_set, p->img_crt) << "it keeps its bloom";
}

TEST_F(GardenPlants, MatureFlowersAgeFromLevelFourOrWhenForced) {
    struct Case {
        int level, forced;
        float water, pests;
    };
    // Level 3 ages a flower only when forced, and then takes water without bringing pests. From
    // level 4 both change, and forcing adds nothing on top: water 5 falls to 4 and pests rise to 1
    // either way.
    const Case cases[] = {{3, 0, 5, 0}, {3, 1, 4, 0}, {4, 0, 4, 1}, {4, 1, 4, 1}};
    for (const Case& c : cases) {
        Plant* p = Mature(5, 0);
        LevelCrt = c.level;
        p->UpdateOnLevelWin(c.forced);
        EXPECT_FLOAT_EQ(p->water, c.water) << "level " << c.level << " forced " << c.forced;
        EXPECT_FLOAT_EQ(p->pests, c.pests) << "level " << c.level << " forced " << c.forced;
        p->Destroy();
    }
    Plant* p = Mature(5, 0);
    // Watered at level 9 but the won level is 8, so even a forced ageing has to leave it alone.
    p->last_level_watered = 9;
    LevelCrt = 8;
    p->UpdateOnLevelWin(1);
    EXPECT_FLOAT_EQ(p->water, 5) << "a level before it was watered does not age it";
}

TEST_F(GardenPlants, AFullGardenAgesMoreSlowly) {
    // Up to four flowers age at full speed; the factor then falls to 0.3 at 21 and goes no lower,
    // as the case with 40 shows.
    const std::pair<int, float> cases[] = {{3, 1.0f}, {4, 1.0f}, {7, 0.9667f}, {21, 0.3f}, {40, 0.3f}};
    for (auto [n, f] : cases) EXPECT_NEAR(Plant_AgeingFactor(n), f, 0.001f) << n << " plants";
    Plant* p = Mature(5, 0);
    // Set by hand after the planting: the factor goes by this count, so one real flower can stand
    // in a garden of 21. Its change of 1 becomes 0.3, which gives water 4.7 and pests 0.3.
    GardenPlantCount = 21;
    LevelCrt = 6;
    p->UpdateOnLevelWin(0);
    EXPECT_NEAR(p->water, 4.7f, 1e-5f);
    EXPECT_NEAR(p->pests, 0.3f, 1e-5f);
}

TEST_F(GardenPlants, AFlowerGrowsOverAWonLevelAndMaturesInTheGarden) {
    LevelCrt = 5;
    Plant* p = PlantAt(100, 300);
    EXPECT_EQ(p->life_state, 1);
    EXPECT_EQ(p->img_crt, 0);
    EXPECT_FLOAT_EQ(p->enjoyment, 5);
    p->water = 2;  // a growing flower never goes thirsty
    LevelCrt = 6;
    Plant::UpdateOnLevelWinAll();
    EXPECT_EQ(p->life_phase, 1);
    EXPECT_FLOAT_EQ(p->water, 5);
    // Either middle frame may be drawn, so the test accepts both.
    EXPECT_TRUE(p->img_crt_set == 1 || p->img_crt_set == 2);
    EXPECT_EQ(p->life_state, 1);
    // The cross-fade to the middle frame, then maturity in the garden.
    FrameSec = 0.5f;
    // Half a second for each update lets the fade finish within a few rounds; the limit of ten
    // keeps a flower that never matures from looping for ever.
    for (int i = 0; i < 10 && p->life_state == 1; ++i) Plant::UpdateOnGardenAll();
    EXPECT_EQ(p->life_state, 2);
    EXPECT_TRUE(p->img_crt_set == 3 || p->img_crt_set == 4);
    EXPECT_EQ(p->last_level_watered, 5) << "it ages from the level it was planted";
}

TEST_F(GardenPlants, AWitheredFlowerFadesOutAndLeavesTheGarden) {
    Plant* p = Mature(0, 0);
    // Both globals point at the flower, so its removal must set them back to null or they would
    // point at freed memory.
    PlantSelected = PlantHovered = p;
    p->UpdateLifeState();
    FrameSec = 1.0f;
    // With frames of one second, four updates are more than the fade needs.
    for (int i = 0; i < 4; ++i) Plant::UpdateOnGardenAll();
    EXPECT_TRUE(Plants.empty());
    EXPECT_EQ(PlantSelected, nullptr);
    EXPECT_EQ(PlantHovered, nullptr);
}

TEST_F(GardenPlants, GreyOfThePlantsMapAndTheScreenEdgeDecidePlanting) {
    // The limit lies between 2 and 3: darker ground refuses, anything from 3 up accepts.
    const std::pair<int, bool> greys[] = {{255, true}, {129, true}, {3, true}, {2, false}, {0, false}};
    for (auto [g, ok] : greys) {
        // The patch covers the root at (100, 300) and the whole footprint, 94 to 105 across and
        // 294 to 299 down, so no grey of the surrounding lawn takes part.
        SetGrey(90, 290, 20, 20, g);
        Plant* p = Hold(100, 300);
        EXPECT_EQ((p->states & kPlantMayPlant) != 0, ok) << "grey " << g;
        // A held flower that is released is gone, as the empty list at the end shows.
        p->ReleaseFromMouse();
    }
    SetGrey(0, 0, 800, 600, 200);
    // The footprint starts 6 px left of the root: at x 5 it leaves the screen.
    EXPECT_FALSE(Hold(5, 300)->states & kPlantMayPlant);
    Plant::ReleaseFromMouseAll();
    EXPECT_TRUE(Hold(20, 300)->states & kPlantMayPlant);
    Plant::ReleaseFromMouseAll();
    EXPECT_EQ(PlantHeld, 0);
    EXPECT_TRUE(Plants.empty());
}

TEST_F(GardenPlants, DepthAndSizeFollowTheGrey) {
    // The upper half is the far end of the lawn and the lower half the near one. Grey 129 gives
    // depth 49 and the smallest size, 255 gives depth 29 and the largest.
    SetGrey(0, 0, 800, 300, 129);
    SetGrey(0, 300, 800, 300, 255);
    MouseX = 100;
    MouseY = 100;
    Plant* back = Plant::Create(-1, kKind, 100, 100, 0, 600, kPlantZFront, kPlantZBack, 0.5f, 1.0f);
    EXPECT_EQ(back->z, 49);
    EXPECT_FLOAT_EQ(back->size, 0.5f);
    MouseY = 400;
    back->UpdateWithMouse();
    EXPECT_EQ(back->z, 29);
    EXPECT_FLOAT_EQ(back->size, back->size_max);
    // The largest size varies from flower to flower, so only its range can be checked, here 0.8 to
    // 1.0 of the size asked for.
    EXPECT_GE(back->size_max, 0.8f);
    EXPECT_LE(back->size_max, 1.0f);
}

TEST_F(GardenPlants, NoFlowerGrowsOverAnotherAtAnyOffset) {
    for (int mirrored_first = 0; mirrored_first < 2; ++mirrored_first)
        for (int mirrored = 0; mirrored < 2; ++mirrored)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    // Each of the 196 pairs starts on an empty lawn with its footprints wiped, or
                    // an earlier pair could be what refuses the spot.
                    Plant::DestroyAll();
                    castle->ClearCollisionMap();
                    // Filled up each round, since 196 plantings at 40 would use up the money long
                    // before the end.
                    Money = 1000;
                    PlantAt(400, 300, mirrored_first);
                    Plant* second = Hold(400 + dx, 300 + dy, mirrored);
                    EXPECT_FALSE(second->states & kPlantMayPlant)
                        << "offset " << dx << "," << dy << " mirrored " << mirrored_first << mirrored;
                }
    // Far enough away both grow.
    Plant::DestroyAll();
    castle->ClearCollisionMap();
    PlantAt(400, 300);
    // Forty pixels apart is well beyond a footprint 12 pixels wide, which shows that the refusals
    // above come from the overlap and not from the ground.
    EXPECT_TRUE(Hold(440, 300)->states & kPlantMayPlant);
}

TEST_F(GardenPlants, DestroyingAFlowerKeepsTheFootprintsOfOverlappingOnes) {
    Plant* a = PlantAt(400, 300);
    // An old save may hold two flowers on one spot.
    Plant* b = Plant::Create(0, kKind, 402, 300, 0, 600, kPlantZFront, kPlantZBack, 1.0f, 1.0f);
    b->size = 1.0f;
    b->life_state = 2;
    b->PlaceOnCollisionMap(1);
    a->Destroy();
    // With the first flower gone, only the second one's footprint can refuse this spot. Simply
    // wiping the first one's cells would have torn a hole in it.
    EXPECT_FALSE(Hold(402, 300)->states & kPlantMayPlant) << "b's footprint is still there";
}

TEST_F(GardenPlants, PlantingPaysAndRefusesWhatTheMoneyCannotCover) {
    Plant* p = Hold(100, 300);
    // One coin short. A refusal returns 0 and leaves life state and mouse as they were.
    Money = kPrice - 1;
    EXPECT_EQ(p->Planted(0), 0);
    EXPECT_EQ(p->life_state, 0);
    EXPECT_TRUE(p->states & kPlantHeld) << "it stays on the mouse";
    Money = kPrice + 5;
    EXPECT_EQ(p->Planted(0), 1);
    // 45 less the price of 40.
    EXPECT_EQ(Money, 5);
    EXPECT_EQ(p->castle_id, 0);
    EXPECT_EQ(PlantHeld, 0);
    EXPECT_FLOAT_EQ(JoyPreviewFraction, 1.0f) << "the only flower brings all the enjoyment";
    EXPECT_EQ(JoyPreviewTimer, 2000);
    EXPECT_TRUE(p->states & kPlantBlinking);
    // A kind the city gives no points for: the preview is 0, not a division by 0.
    castle->plants_info[0].enjoy_points = 0;
    Plant::DestroyAll();
    Money = 1000;
    PlantAt(200, 300);
    EXPECT_FLOAT_EQ(JoyPreviewFraction, 0.0f);
}

// Each planting is the goddess's first; the tutorial hears it after her
// unless one of her moods waits to be shown, and a step on show always hears it.
TEST_F(GardenPlants, PlantingCallsTheGoddessAndThenTheTutorialUnlessAMoodWaits) {
    // A step of the test's own, in a free slot, listening for plantings: it
    // notes how many the goddess had counted when it heard one.
    static std::vector<int> heard;
    heard.clear();
    // Searches from the last slot downwards for one no real step uses. The loop may stop at 0
    // without having found any, so the slot is checked before it is taken.
    int free_slot = kTutStepSlots - 1;
    while (free_slot > 0 && TutSteps[static_cast<std::size_t>(free_slot)]) --free_slot;
    ASSERT_EQ(TutSteps[static_cast<std::size_t>(free_slot)], nullptr);
    // Lives on this test's stack while the global table points to it, so the slot must be emptied
    // again before the test ends.
    Tutorial listener;
    listener.id = free_slot;
    listener.level_min = listener.level_max = -1;
    listener.game_mode = kStateGarden;
    listener.SetCallback(kTutOnPlanted, [](Tutorial&, int, int) {
        heard.push_back(IshtarPlantedCnt);
        return 0;
    });
    TutSteps[static_cast<std::size_t>(free_slot)] = &listener;
    Tut_State(free_slot) = 0;
    const int state = GameState;
    GameState = kStateGarden;
    CfgBinPath = testing_support::FreshTempDir("plantheard") + "/config.bin";  // the tutorial saves its steps

    for (int mood : {kIshtarNone, kIshtarAngry, kIshtarFirstMeeting}) {
        IshtarMood = mood;
        // Each mood gets a place of its own, at least 60 pixels from the next, so no planting
        // fails on another's footprint.
        PlantAt(100 + 60 * (mood + 1), 300);
    }
    EXPECT_EQ(IshtarPlantedCnt, 3) << "she heard every planting";
    // The noted numbers are her count at the time. The first is 1 and not 0, so she counted before
    // the step heard it; 2 is absent because of her anger. The waiting first meeting does not
    // silence the tutorial.
    EXPECT_EQ(heard, (std::vector<int>{1, 3})) << "after her, and not while her anger waits";

    // A step on show (the listener itself) hears it though her anger waits.
    TutCrt = listener.id;
    IshtarMood = kIshtarAngry;
    Dlg_CloseAll();
    PlantAt(500, 300);
    EXPECT_EQ(heard, (std::vector<int>{1, 3, 4}));

    // The listener is about to go out of scope, so the table must let go of it; the step and the
    // game state are put back for the tests that follow.
    TutSteps[static_cast<std::size_t>(free_slot)] = nullptr;
    TutCrt = -1;
    GameState = state;
}

TEST_F(GardenPlants, CareClampsAndNeedsACharge) {
    // One use of each tool would go past the limits, so water stops at 5 and pests stop at 0.
    Plant* p = Mature(4, 2);
    EXPECT_EQ(p->Watered(), 0);
    EXPECT_EQ(p->Pesticized(), 0);
    WaterCharges = PesticideCharges = 1;
    EXPECT_EQ(p->Watered(), 1);
    EXPECT_FLOAT_EQ(p->water, 5);
    // The charge is still there, so this refusal comes from the full flower and not from an empty
    // can.
    EXPECT_EQ(p->Watered(), 0) << "full";
    EXPECT_EQ(p->Pesticized(), 1);
    EXPECT_FLOAT_EQ(p->pests, 0);
    EXPECT_EQ(p->Pesticized(), 0) << "clean";
    EXPECT_EQ(WaterCharges, 1) << "the cursor takes the charges";
    // The care itself works out the enjoyment again; no separate call is made here.
    EXPECT_FLOAT_EQ(p->enjoyment, 5);
}

TEST_F(GardenPlants, HoverReadsTheHitMaskMirroredToo) {
    Plant* p = Mature(5, 0);  // root (100, 300), box 90..109 x 282..301, mask the left half
    EXPECT_EQ(p->IsHovered(92, 290), 1);
    EXPECT_EQ(p->IsHovered(105, 290), 0);
    // One pixel left of the box, so the mask must not be read at all.
    EXPECT_EQ(p->IsHovered(89, 290), 0);
    p->X_symmetry = 1;  // the mask's left half now shows on the right
    EXPECT_EQ(p->IsHovered(92, 290), 0);
    // Column 15 of the box reads mask column 19 - 15 = 4 when mirrored, which is set; column 2
    // reads 17, which is empty.
    EXPECT_EQ(p->IsHovered(105, 290), 1);
    EXPECT_EQ(p->IsHovered(109, 290), 1);
    // A flower not yet planted has life state 0 and takes no hover, even where its mask is set.
    p->life_state = 0;
    EXPECT_EQ(p->IsHovered(105, 290), 0);
}

TEST_F(GardenPlants, TheTooltipWaitsAfterAToolUse) {
    Plant* p = Mature(5, 0);
    MouseX = 92;
    MouseY = 290;
    // With frames of 16 ms the first update leaves 14 of the 30, which still holds the tooltip
    // back; the second brings the delay to its end and the flower under the mouse shows.
    PlantTooltipDelay = 30;
    Plant::UpdateOnGardenAll();
    EXPECT_EQ(PlantHovered, nullptr);
    Plant::UpdateOnGardenAll();
    EXPECT_EQ(PlantHovered, p);
    EXPECT_EQ(PlantTooltipShown, p);
    MouseX = 300;
    Plant::UpdateOnGardenAll();
    EXPECT_EQ(PlantTooltipShown, nullptr);
}

TEST(PlantRating, FullAndHalfIcons) {
    // The whole part gives the full icons, and a rest of 0.5 or more adds a half one, so 4.5 is
    // four and a half. Values outside 0 to 5 are held at the ends with no half icon.
    const std::tuple<float, int, bool> cases[] = {{4.4f, 4, false}, {4.5f, 4, true}, {5.0f, 5, false},
                                                  {7.0f, 5, false}, {0.6f, 0, true},  {-1.0f, 0, false}};
    for (auto [v, full, half] : cases) {
        const PlantRating r = Plant_Rating(v);
        EXPECT_EQ(r.full, full) << v;
        EXPECT_EQ(r.half, half) << v;
    }
}

TEST_F(GardenPlants, TheSaveRecordRoundTripsAndDropsEachBadField) {
    Plant* p = Mature(3.5f, 1.5f);
    p->X_symmetry = 1;
    p->img_crt_set = 4;
    std::vector<PlantSave> saved;
    Plants_ToSave(saved);
    ASSERT_EQ(saved.size(), 1u);
    Hold(500, 300);  // held flowers are not saved
    // Still one record after a second call: the list is replaced, not added to, and the flower on
    // the mouse is left out.
    Plants_ToSave(saved);
    ASSERT_EQ(saved.size(), 1u);

    // Loading replaces the flowers in the garden, the held one included, so p is no longer valid
    // and the checks go through the new object.
    Plants_FromSave(saved);
    ASSERT_EQ(Plants.size(), 1u);
    const Plant& back = *Plants[0];
    EXPECT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.water, 3.5f);
    EXPECT_FLOAT_EQ(back.pests, 1.5f);
    EXPECT_EQ(back.X_symmetry, 1);
    EXPECT_EQ(back.img_crt_set, 4);
    EXPECT_TRUE(back.CheckAlreadyInList());
    EXPECT_FALSE(Hold(100, 300)->states & kPlantMayPlant) << "its footprint is stamped again";

    struct Bad {
        const char* field;
        void (*spoil)(PlantSave&);
    };
    const Bad bad[] = {
        {"ptype", [](PlantSave& r) { r.ptype = 16; }},       {"ptype", [](PlantSave& r) { r.ptype = -1; }},
        {"castle_id", [](PlantSave& r) { r.castle_id = 7; }}, {"z", [](PlantSave& r) { r.z = 128; }},
        {"life_state", [](PlantSave& r) { r.life_state = 4; }}, {"img_crt", [](PlantSave& r) { r.img_crt = 7; }},
        {"img_crt", [](PlantSave& r) { r.img_crt = -1; }},    {"img_crt_set", [](PlantSave& r) { r.img_crt_set = -2; }},
        {"img_crt_set", [](PlantSave& r) { r.img_crt_set = 7; }}, {"size", [](PlantSave& r) { r.size = std::numeric_limits<float>::quiet_NaN(); }},
        {"water", [](PlantSave& r) { r.water = std::numeric_limits<float>::infinity(); }},
    };
    Log_Capture(true);
    for (const Bad& b : bad) {
        // A fresh copy of the good record for each case, so that exactly one field is wrong and
        // the named field must be the spoilt one.
        PlantSave r = saved[0];
        b.spoil(r);
        ASSERT_STREQ(PlantSave_BadField(r), b.field);
        Plants_FromSave({r});
        EXPECT_TRUE(Plants.empty()) << b.field;
        ASSERT_FALSE(Log_Captured().empty());
        // The last line logged has to name the field, so that a dropped flower can be traced to
        // its cause.
        EXPECT_NE(Log_Captured().back().find(b.field), std::string::npos) << Log_Captured().back();
    }
    Log_Capture(false);
    // Out-of-range health is brought back into range rather than dropped.
    PlantSave r = saved[0];
    r.water = 9;
    r.pests = -3;
    // -1 is accepted as a next frame, as it stands for a flower fading out, while the -2 above is
    // refused.
    r.img_crt_set = -1;
    Plants_FromSave({r});
    ASSERT_EQ(Plants.size(), 1u);
    EXPECT_FLOAT_EQ(Plants[0]->water, 5);
    EXPECT_FLOAT_EQ(Plants[0]->pests, 0);
}

TEST_F(GardenPlants, DebugKeysSelectAgeAndCharge) {
    DebugMode = 1;
    Plant* a = Mature(5, 0);
    Plant* b = Mature(5, 0, 300);
    // The first key moves the selection on to the next flower, starting from the first in the
    // list.
    Garden_DebugKeys({true, false, false, false, false, false});
    EXPECT_EQ(PlantSelected, a);
    // Five keys at once: the selection moves before the ageing is applied, so it is the second
    // flower that loses water.
    Garden_DebugKeys({true, true, true, true, true, false});
    EXPECT_EQ(PlantSelected, b);
    EXPECT_FLOAT_EQ(b->water, 4) << "aged once, forced";
    EXPECT_EQ(WaterCharges, 1);
    EXPECT_EQ(PesticideCharges, 1);
    EXPECT_EQ(PlantShowCollide, 1);
    // Going on past the last flower selects none, and the footprint display, being a toggle, goes
    // off again.
    Garden_DebugKeys({true, false, false, false, true, false});
    EXPECT_EQ(PlantSelected, nullptr);
    EXPECT_EQ(PlantShowCollide, 0);
    // The fixture does not reset this switch, so the test has to do it.
    DebugMode = 0;
}

}  // namespace
