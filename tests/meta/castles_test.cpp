// The seven castles built from the city table, and what the player does to
// them: buying parts with their auxiliary parts and water, the build-menu
// preview, the goddess's removal, stamps over a save, the completion
// sequence and the chain from Quays to Anki.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/log.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/saved_game.h"
#include "meta/scenery.h"
#include "meta/water.h"
#include "platform/store.h"
#include "play/game_counters.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

// Builds the real city table into the shared globals before each test and clears them again
// afterwards, so the tests work on complete castles rather than on mock-ups. A typical test makes
// a castle current, finds a part with Part, builds it through Buy, and then reads what that did to
// the part, its auxiliary parts, the water or the castle's level. The castle has to be made
// current before anything is bought, because switching castles unbuilds parts and drops the
// planted flowers. Later tests carry the same state through saving, completion and the move to the
// next castle.
class Castles7 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plat::Store_RegisterEmbedded(); }
    void SetUp() override {
        AppDataFolder = testing_support::FreshTempDir("castles");
        CFG_SetPaths();
        Match_SetPaths();
        Castle fresh;
        Ishtar_Reset(fresh);  // the goddess as after a first castle: her start values forgotten
        // Capturing starts before the castles are built, so the start-up test can check that the
        // build logged nothing.
        Log_Capture(true);
        Castles_InitAll();
        DebugMode = 0;
    }
    // Leaves no castles and no saved records behind for the suites that follow.
    void TearDown() override {
        Dlg_CloseAll();
        // The object list is emptied before the plants, water, sceneries and castles that were
        // shown through it go away.
        GObj_RemoveAll();
        Log_Capture(false);
        Plant::DestroyAll();
        Water_DestroyAll();
        Sceneries.clear();
        Castles.clear();
        CastleElems.clear();
        // The count is kept apart from the container and loops such as the one in Part index up to
        // it, so both have to be emptied together.
        CastleElemCount = 0;
        CastleCrt = 0;
        SavedGame = SavedGameRecords{};
        ColorRes_ResetAll();
    }
    // Scans the parts for the one matching castle, level and position in the level. It returns a
    // reference, so a wrong triple cannot come back as null; it throws, and the test fails there.
    static CastleElem& Part(int castle, int level, int part) {
        for (int i = 0; i < CastleElemCount; ++i) {
            CastleElem& e = *CastleElems[i];
            if (e.castle_id == castle && e.level == level && e.id_in_level == part) return e;
        }
        throw std::runtime_error("no such part");
    }
    // A castle keeps ids of its waters, not the waters themselves; Body looks the id up and
    // dereferences the result at once, so the index must be one the castle really has.
    static int WaterId(int castle, int index) { return Castles[castle]->cwaters[index]; }
    static const Water& Body(int castle, int index) { return *Water_ById(WaterId(castle, index)); }
    // With listed_only false this counts what exists for the castle; with true, only what is on
    // the display list now, which is how the tests tell hidden from shown.
    static int SceneryOf(int castle, bool listed_only) {
        return static_cast<int>(std::count_if(Sceneries.begin(), Sceneries.end(), [&](const auto& s) {
            return s->castle_id == castle && (!listed_only || s->CheckAlreadyInList());
        }));
    }
    // Ends a running preview first, so the part is built from its plain state. The first argument
    // of Build is the wanted state: the tests pass 0 there to take a part down again.
    static void Buy(CastleElem& e) {
        if (e.is_hovered) e.SetHovered(0);
        e.Build(1, 1, 1);
    }
};

// These serve both as positions in Castles and as the castle_id of parts and water. Id 6 has no
// constant here but turns up in the chain test.
constexpr int kAgade = 0, kAnki = 1, kKish = 2, kMari = 3, kQuays = 4, kNinevah = 5;

TEST_F(Castles7, StartUpBuildsEveryCityFromItsTableAndFiles) {
    // The message after the check is evaluated only when the check fails, and then the log has an
    // entry, so [0] does not index an empty log.
    EXPECT_TRUE(Log_Captured().empty()) << Log_Captured()[0];
    ASSERT_EQ(Castles.size(), 7u);
    EXPECT_EQ(CastleElemCount, 107);
    EXPECT_EQ(CastleWaterCount, 15);
    ASSERT_EQ(Waters.size(), 15u);
    for (int c = 0; c < 7; ++c) {
        for (int w = 0; w < Castles[c]->water_count; ++w) {
            EXPECT_EQ(Body(c, w).castle_id, c) << Castles[c]->name << " water " << w;
            EXPECT_EQ(Body(c, w).built, 0) << Castles[c]->name << " water " << w;
        }
        // Corner branches, five clouds and two sun rays around every castle.
        EXPECT_EQ(SceneryOf(c, false), 23) << Castles[c]->name;
    }
    EXPECT_EQ(CastleCrt, 0);
    EXPECT_EQ(Castles[kQuays]->enjoyment_target, 3000);
    EXPECT_EQ(Castles[kQuays]->plants_info.size(), 16u);
    EXPECT_EQ(Castles[kAgade]->blds_ghost->z, 97);
    EXPECT_EQ(Castles[kQuays]->blds_ghost->z, 96);
    EXPECT_EQ(Part(kAgade, 4, 0).prices.value[0], 2500);
    EXPECT_EQ(Castles[kAnki]->levels_no, 4);
    EXPECT_EQ(Castles[kMari]->layers_no, 3);
    // CastleLayers is one flat table with eight slots per castle, so 3 * 8 + 2 = 26 is the last of
    // Mari's three layers.
    EXPECT_EQ(CastleLayers[kMari * 8 + 2]->x, 689);
}

TEST_F(Castles7, BuyingAPartBuildsTheAuxiliaryPartsThatNeedIt) {
    Castle_SetCurrent(kQuays);
    Buy(Part(kQuays, 3, 2));
    EXPECT_TRUE(Part(kQuays, 3, 3).built);
    EXPECT_TRUE(Part(kQuays, 3, 4).built);
    // Part 1 shares the level but does not depend on part 2, so it must stay unbuilt.
    EXPECT_FALSE(Part(kQuays, 3, 1).built);
    Castle_SetCurrent(kNinevah);
    Buy(Part(kNinevah, 0, 0));
    EXPECT_TRUE(Part(kNinevah, 0, 1).built);
    EXPECT_TRUE(Part(kNinevah, 0, 2).built);
    // The dependency works both ways: taking the main part down takes its auxiliary parts with it.
    Part(kNinevah, 0, 0).Build(0, 1, 1);
    EXPECT_FALSE(Part(kNinevah, 0, 1).built);
    EXPECT_FALSE(Part(kNinevah, 0, 2).built);
}

TEST_F(Castles7, KishsPoolGrowsWithItsBasinsAndFallsBackWhenOneGoes) {
    Castle_SetCurrent(kKish);
    const Water& pool = Body(kKish, 0);
    const Water& fall = Body(kKish, 1);
    // Each row gives level, part, then the mask and z expected of the pool after that purchase.
    // Buying level 1 part 0, for example, moves the mask from 0 to 1 and z from 63 to 62.
    const std::tuple<int, int, int, int> steps[] = {{0, 2, 0, 63}, {1, 0, 1, 62}, {2, 0, 2, 56}, {5, 0, 3, 51}};
    for (const auto& [level, part, mask, z] : steps) {
        Buy(Part(kKish, level, part));
        EXPECT_EQ(pool.built, 1);
        EXPECT_EQ(pool.mask_crt, mask);
        EXPECT_EQ(pool.z, z);
        EXPECT_TRUE(pool.CheckAlreadyInList()) << "the current castle's water shows";
    }
    EXPECT_EQ(fall.built, 1);
    // Unbuilding the last basin leaves the pool of the basins still standing.
    Part(kKish, 5, 0).Build(0, 1, 1);
    EXPECT_EQ(pool.built, 1);
    EXPECT_EQ(pool.mask_crt, 2);
    EXPECT_EQ(fall.built, 0);
    EXPECT_FALSE(fall.CheckAlreadyInList());
    // The remaining basins go from the highest level down; the pool lasts until no basin holds it
    // and then leaves the display list too.
    for (const auto& [level, part] : {std::pair{2, 0}, {1, 0}, {0, 2}}) Part(kKish, level, part).Build(0, 1, 1);
    EXPECT_EQ(pool.built, 0);
    EXPECT_FALSE(pool.CheckAlreadyInList());
}

TEST_F(Castles7, MarisFountainPairComesWithOnePart) {
    Castle_SetCurrent(kMari);
    Buy(Part(kMari, 3, 0));
    EXPECT_EQ(Body(kMari, 0).built, 1);
    EXPECT_EQ(Body(kMari, 1).built, 1);
}

// A castle shown lists its scenery and its built water, and nothing of another castle.
TEST_F(Castles7, ShowingACastleListsItsSceneryAndOnlyItsBuiltWater) {
    Castle_SetCurrent(kKish);
    Buy(Part(kKish, 0, 2));  // the pool, not the fall
    // Hiding the castle first means that whatever is listed afterwards was put there by
    // Castle_ShowCurrent.
    Castles[kKish]->VisibleSet(0);
    EXPECT_EQ(SceneryOf(kKish, true), 0);
    EXPECT_FALSE(Body(kKish, 0).CheckAlreadyInList());
    Castle_ShowCurrent();
    EXPECT_EQ(SceneryOf(kKish, true), 23);
    EXPECT_EQ(SceneryOf(kMari, true), 0);
    EXPECT_TRUE(Body(kKish, 0).CheckAlreadyInList());
    EXPECT_FALSE(Body(kKish, 1).CheckAlreadyInList());
}

// The garden's flowers hide and show with their castle and count towards its
// enjoyment, and a castle made current starts without them.
TEST_F(Castles7, FlowersFollowTheirCastleAndACastleMadeCurrentClearsThem) {
    Castle_SetCurrent(kKish);
    std::vector<PlantSave> flowers(2);
    // The commas join the assignments into one statement, so the loop covers them without braces.
    for (PlantSave& f : flowers) f.castle_id = kKish, f.ptype = 8, f.life_state = 2, f.is_visible = 1, f.x = 300, f.y = 400;
    Plants_FromSave(flowers);
    // A copy of the list, because Plants is emptied by the later Castle_SetCurrent and the flowers
    // must still be there to ask.
    const std::vector<PlantRef> planted = Plants;
    ASSERT_EQ(planted.size(), 2u);
    // Called for its side effect: it recounts GardenPlantCount for this castle.
    Castles[kKish]->Compute_Enjoyment(0, -1);
    EXPECT_EQ(GardenPlantCount, 2);
    Castles[kKish]->VisibleSet(0);
    for (const PlantRef& p : planted) EXPECT_FALSE(p->CheckAlreadyInList());
    Castle_ShowCurrent();
    for (const PlantRef& p : planted) EXPECT_TRUE(p->CheckAlreadyInList());
    Castle_SetCurrent(kMari);
    EXPECT_TRUE(Plants.empty());
    for (const PlantRef& p : planted) EXPECT_FALSE(p->CheckAlreadyInList());
    Castles[kMari]->Compute_Enjoyment(0, -1);
    EXPECT_EQ(GardenPlantCount, 0);
}

TEST_F(Castles7, ThePreviewShowsThePartAndItsAuxiliariesUntilTheButtonIsLeft) {
    Castle_SetCurrent(kQuays);
    Castle_ShowCurrent();
    CastleElem& temple = Part(kQuays, 3, 2);
    // set_hovered is a request that lasts one frame. The update turns it into is_hovered and uses
    // it up, so a button has to set it again every frame to keep the preview alive.
    temple.set_hovered = 1;
    CastleElem::UpdateAllCurrentCastle(0.016f);
    EXPECT_EQ(temple.is_hovered, 1);
    EXPECT_EQ(Part(kQuays, 3, 3).is_hovered, 1);
    EXPECT_EQ(Part(kQuays, 3, 4).CheckAlreadyInList(), 1);
    EXPECT_FALSE(temple.built);
    CastleElem::UpdateAllCurrentCastle(0.016f);  // the button was not hovered this frame
    EXPECT_EQ(temple.is_hovered, 0);
    EXPECT_EQ(Part(kQuays, 3, 3).is_hovered, 0);
    EXPECT_EQ(temple.CheckAlreadyInList(), 0);
    EXPECT_EQ(Part(kQuays, 3, 4).CheckAlreadyInList(), 0);
}

TEST_F(Castles7, AFreshPartFadesInThenBlinksSixTimes) {
    Castle_SetCurrent(kQuays);
    CastleElem& e = Part(kQuays, 0, 0);
    Buy(e);
    EXPECT_FLOAT_EQ(e.alpha_fadein, 0.01f);
    // The loop waits for exactly 1.0, so the fade has to end on that value and not just near it. A
    // hundred steps of 0.02 allow it two seconds.
    for (int i = 0; i < 100 && e.alpha_fadein != 1.0f; ++i) e.Update(0.02f);
    EXPECT_EQ(e.flash_cnt, 6);
    int frames = 0;
    while (e.flash_cnt > 0 && frames < 1000) {
        e.Update(0.01f);
        ++frames;
    }
    EXPECT_EQ(e.flash_cnt, 0);
    // Six blinks should take about two seconds: with steps of 0.01, anything from roughly 185 to
    // 215 frames passes.
    EXPECT_NEAR(frames * 0.01f, 2.0f, 0.15f);
}

TEST_F(Castles7, TheGoddessTakesAPartAndTheLevelMustBeBuiltAgain) {
    Castle_SetCurrent(kQuays);
    Castle& quays = *Castles[kQuays];
    for (CastleElem* e : quays.LevelElems(0)) Buy(*e);
    // The castle has to be past level 0 for the fall back to level 0 below to show.
    quays.GoNextLevel();
    CastleElem& first = Part(kQuays, 0, 0);
    first.alpha_fadein = 1;
    first.flash_alpha = 1;
    // A flash_cnt of -1 on a fully faded-in part starts the removal; the updates then run until
    // the part is unbuilt, within at most ten simulated seconds.
    first.flash_cnt = -1;
    for (int i = 0; i < 1000 && first.built; ++i) first.Update(0.01f);
    EXPECT_FALSE(first.built);
    EXPECT_EQ(quays.crt_level, 0);
    EXPECT_EQ(quays.CheckLevelComplete(), 0);
}

TEST_F(Castles7, StampsSurviveASaveAndReload) {
    Castle_SetCurrent(kQuays);
    Buy(Part(kQuays, 1, 1));  // higher id bought first
    Buy(Part(kQuays, 0, 0));  // lower id bought last
    // The last part built is told by its stamp and not by its id: the lower id wins here because
    // it was bought later.
    EXPECT_EQ(Castles[kQuays]->GetLastElemBuilt(), Part(kQuays, 0, 0).id);
    std::vector<CastleElemSave> parts(CastleElemCount);
    for (int i = 0; i < CastleElemCount; ++i) CastleElems[i]->CopyToSave(parts[i]);
    CastleSave castle;
    Castles[kQuays]->CopyToSave(castle);
    Castle_SetCurrent(kQuays);  // everything unbuilt again
    // With no part built the answer is -1, so the right id further down can only come from the
    // saved records.
    EXPECT_EQ(Castles[kQuays]->GetLastElemBuilt(), -1);
    for (int i = 0; i < CastleElemCount; ++i) CastleElems[i]->CopyFromSave(parts[i]);
    Castles[kQuays]->CopyFromSave(castle);
    EXPECT_EQ(Castles[kQuays]->GetLastElemBuilt(), Part(kQuays, 0, 0).id);
    EXPECT_EQ(Castles[kQuays]->elem_built_id, castle.elem_built_id);
}

TEST_F(Castles7, RestoredCompletionStatesFinish) {
    Castle_SetCurrent(kQuays);
    Castle& quays = *Castles[kQuays];
    CastleSave saved;
    saved.completed_anim_state = 1;  // the menu was sliding away when the match was saved
    quays.CopyFromSave(saved);
    // State 1 is picked up where it was and runs on to 2; the limit of 400 steps keeps a stuck
    // sequence from hanging the test.
    for (int i = 0; i < 400 && quays.completed_anim_state == 1; ++i) quays.CompletedAnim(16);
    EXPECT_EQ(quays.completed_anim_state, 2);
    EXPECT_EQ(CastleCompletedId, kQuays);
    saved.completed_anim_state = 4;  // the wallpaper screen was open
    quays.CopyFromSave(saved);
    // State 4 is not restored as saved but steps back to 3.
    EXPECT_EQ(quays.completed_anim_state, 3);
    saved.completed_anim_state = 9;
    quays.CopyFromSave(saved);
    // A saved 9 is not kept: it comes back as -1.
    EXPECT_EQ(quays.completed_anim_state, -1);
}

TEST_F(Castles7, BuildingAllWalksTheChainFromQuaysToAnki) {
    DebugMode = 1;
    std::vector<int> chain;
    int id = CastleFirst;
    // The size limit stops the walk if next_castle ever formed a ring; seven castles are expected.
    while (id != -1 && chain.size() < 10) {
        chain.push_back(id);
        Castle_SetCurrent(id);
        GB_DebugKeys({false, false, false, true, 0, false});
        Castle& c = *Castles[id];
        EXPECT_EQ(c.crt_level, c.levels_no - 1) << c.name;
        EXPECT_EQ(c.CheckLevelComplete(), 1) << c.name;
        EXPECT_FLOAT_EQ(c.Compute_Enjoyment(0, -1), static_cast<float>(c.enjoyment_target)) << c.name;
        // The result is 0 even for a finished castle; what matters is the animation state read
        // next.
        EXPECT_EQ(c.CheckCompleted(), 0);
        EXPECT_EQ(c.completed_anim_state, 0) << c.name;
        id = c.next_castle;
    }
    EXPECT_EQ(chain, (std::vector<int>{4, 2, 5, 6, 3, 0, 1}));
    // Anki's level-4 part lies past its last level and is never built.
    EXPECT_FALSE(Part(kAnki, 4, 0).built);
}

TEST_F(Castles7, CompletingPaysHalfTheCountersAndMovesOnKeepingUnlockedKinds) {
    Castle_SetCurrent(kAgade);
    Castle& agade = *Castles[kAgade];
    std::fill(ColorResPots, ColorResPots + 7, 0);
    ColorResPots[0] = 3;
    ColorResPots[6] = 1;
    Money = 0;
    agade.OnCompleted();
    // Halves are taken per counter and rounded down: 3 gives 1 and 1 gives 0. Halving the total of
    // 4 would have paid 2.
    EXPECT_EQ(Money, 1);
    EXPECT_EQ(ColorRes_Total(), 0);
    EXPECT_EQ(Brc, 0);
    agade.GoNextCastle();
    EXPECT_EQ(CastleCrt, kAnki);
    // Anki offers hibiscus only later, but Agade had it unlocked.
    const int slot = CastlePlantInfo_GetSlot(*Castles[kAnki], PlantKind_FromName("hibiscus"));
    // Stops the test here if the kind has no slot, since a negative slot would index outside
    // plants_info.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Castles[kAnki]->plants_info[slot].available, 1);
}

TEST_F(Castles7, PartsAreAffordableFromThePoolAndPaidInColourOrder) {
    Castle_SetCurrent(kQuays);
    ColorRes_ResetAll();
    CastleElem& e = Part(kQuays, 0, 3);  // 300
    ColorResPots[0] = 100;
    ColorResPots[1] = 250;
    // The counters were written directly, so the pool has to be brought into step by hand before
    // affordability is asked.
    Brc = ColorRes_Total();
    ASSERT_EQ(e.IsAffordable(), 1);
    // Neither colour covers 300 alone, but together they hold 350. Colour 0 gives its 100, colour
    // 1 the other 200, and 50 stays.
    e.PayPrice();
    EXPECT_EQ(ColorResPots[0], 0);
    EXPECT_EQ(ColorResPots[1], 50);
    EXPECT_EQ(Brc, 50);
    EXPECT_EQ(e.IsAffordable(), 0);
}

}  // namespace

namespace {

TEST(PlantsMapRows, FirstAndLastRowsWithABed) {
    plat::PixelBuffer map = plat::PixelBuffer::Make(4, 10, plat::PixelFormat::RGB24);
    int lo = 0, hi = 0;
    // Without a bed the results are the fixed values -1 and 600, not rows of this ten-row map.
    PlantsMap_Rows(map, lo, hi);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 600);
    // WritePixel takes the column before the row, so this bed lies in row 3.
    map.WritePixel(2, 3, 0xFF818181u);  // 129: a bed
    map.WritePixel(1, 7, 0xFF808080u);  // 128: not yet
    map.WritePixel(0, 8, 0xFFFFFFFFu);
    PlantsMap_Rows(map, lo, hi);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 8);
}

}  // namespace

TEST_F(Castles7, EachCitysPlantsMapHasBedsInTheLowerGround) {
    for (const auto& c : Castles) {
        c->LoadPlantsMap();
        EXPECT_GT(c->plant_y_min, 200) << c->name;
        // 599 means that a bed reaches the last row; a map without beds would give 600 from
        // PlantsMap_Rows.
        EXPECT_EQ(c->plant_y_max, 599) << c->name;
    }
}

TEST_F(Castles7, FixedTablesRefuseToOverflowAtStartUp) {
    Castle& quays = *Castles[kQuays];
    // Starts from the parts the level already has, so the loop fills it exactly and the next add
    // is the first one too many.
    for (int k = quays.level_elems_no[0]; k < kCastleLevelElemsMax; ++k) quays.ElemAdd(0, 0);
    EXPECT_THROW(quays.ElemAdd(0, 0), std::runtime_error);
    for (int l = Castles[kAgade]->layers_no; l < 8; ++l) Castles[kAgade]->LayerAdd(10, 0, 0);
    EXPECT_THROW(Castles[kAgade]->LayerAdd(10, 0, 0), std::runtime_error);
    while (CastleElemCount < kCastleElemsMax) CastleElem::Create(kAnki, 9 - 1, 0, 0, 0, 10, 1, 0);
    // The limit on parts is shared by the castles, so a full table refuses a part even for a level
    // that has room.
    EXPECT_THROW(CastleElem::Create(kAnki, 0, 0, 0, 0, 10, 1, 0), std::runtime_error);
}
