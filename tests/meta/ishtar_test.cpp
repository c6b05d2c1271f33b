// The goddess: her checks over joy, counters, levels and plants, the bonus
// with a chosen random draw, the lightning under the virtual clock, her first
// meeting over a tutorial step, and her dialog's texts and faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/texts.h"
#include "fx/fx_gobj.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/saved_game.h"
#include "meta/scenery.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "meta/water.h"
#include "platform/store.h"
#include "play/game_counters.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

// The IshtarRandomInt stub in SetUp takes these from the front. A test that queues nothing still
// gets a fixed draw, since the stub falls back to the low bound.
std::deque<int> draws;
// Calls the button's release handler directly, so neither a mouse position nor a frame loop is
// needed. Check that her dialog is up before using it.
void PressOk() { Ishtar_OkButton()->On_MouseLeftUp(Ishtar_OkButton()); }  // the random integers she is given, in order

// Several tests call SetUp again half-way, and the table tests run SetUp and TearDown by hand for
// each case. Both must therefore stand being repeated: gtest's own TearDown then runs on a world
// that is already cleared, and a second SetUp may follow a first with no TearDown between.
class Goddess : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plat::Store_RegisterEmbedded(); }
    void SetUp() override {
        AppDataFolder = testing_support::FreshTempDir("ishtar");
        CFG_SetPaths();
        Match_SetPaths();
        Castles_InitAll();
        CastleCrt = 0;
        castle = Castle_Current();
        ASSERT_NE(castle, nullptr);
        Ishtar_Reset(*castle);
        IshtarMoodPrev = -1;
        DebugMode = 0;
        DebugFullEnjoyment = 0;
        Plants.clear();
        GardenPlantCount = 0;
        Money = 0;
        Dlg_CloseAll();
        Tut_Reset();
        draws.clear();
        // Gives the next queued value, held inside the range she asked for, or the low bound once
        // the queue is empty. Taking the min and max of the two bounds keeps std::clamp defined if
        // they arrive reversed. A queued 1000 for a range of 1 to 100 would come out as 100.
        IshtarRandomInt = [](int lo, int hi) {
            if (draws.empty()) return lo;
            const int v = draws.front();
            draws.pop_front();
            return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
        };
        // Real draws take their low bound, so nothing in her scenes varies from run to run.
        IshtarRandomReal = [](float lo, float) { return lo; };
        GameState = kStateGarden;
        // Comes last, so that what the set-up itself logs is not among the captured lines a test
        // counts.
        Log_Capture(true);
    }
    void TearDown() override {
        Log_Capture(false);
        Dlg_CloseAll();
        Tut_Reset();
        MenuSlideType = kSlideIdle;  // a scene may have sent the garden menu on its way
        MenuSlideOnDone = nullptr;
        IshtarSeqFn = nullptr;
        IshtarMood = -1;
        Plants.clear();
        GObj_RemoveAll();
        Water_DestroyAll();
        Sceneries.clear();
        // The static castle pointer must not be used from here on until the next SetUp has fetched
        // it again.
        Castles.clear();
        CastleElems.clear();
        CastleElemCount = 0;
        CastleCrt = 0;
        DebugMode = DebugFullEnjoyment = 0;
        ColorRes_ResetAll();
    }
    // Joy at the target (the debug switch) or none (no plants counted).
    static void JoyAtTarget(bool on) { DebugMode = DebugFullEnjoyment = on ? 1 : 0; }
    // Puts a plant straight into the global list without Plant::Create, so it has no kind, place
    // or footprint, only the health and enjoyment given here. GardenPlantCount is brought up to
    // date with the list by hand. The reference stays good as long as Plants holds the plant.
    static Plant& AddPlant(int life_state, float water, float pests, float enjoyment) {
        auto p = std::make_shared<Plant>();
        p->castle_id = CastleCrt;
        p->life_state = life_state;
        p->water = water;
        p->pests = pests;
        p->enjoyment = enjoyment;
        Plants.push_back(p);
        GardenPlantCount = static_cast<int>(Plants.size());
        return *p;
    }
    // Unlocks the first `open` kinds and locks the rest. A number beyond the list, such as the
    // 1000 of the bonus test, leaves nothing locked.
    static void LockAllBut(int open) {
        for (std::size_t i = 0; i < castle->plants_info.size(); ++i) castle->plants_info[i].available = i < static_cast<std::size_t>(open);
    }
    // Static so that the static helper LockAllBut can reach it; each SetUp points it at the castle
    // just made.
    static Castle* castle;
};
Castle* Goddess::castle = nullptr;

TEST_F(Goddess, TheHappyCheckOverJoyCountersAndPlants) {
    struct Case {
        const char* what;
        bool joy_at_target;
        int cnt_happy;
        float onentry;  // as a share of the target
        int bad_plants;
        bool pleased;
    };
    // With the joy at the target, an entry share of 1.0 means no rise, so only the counter can
    // please her. A share of 0.5 means a rise of half the target, which pleases her even with the
    // counter at 0.
    const Case cases[] = {
        {"above half the target twice in a row", true, 1, 1.0f, 0, true},
        {"above half but the first time", true, 0, 1.0f, 0, false},
        {"risen by more than a fifth since the won level", true, 0, 0.5f, 0, true},
        {"no joy", false, 1, 0.0f, 0, false},
        {"one poor plant is forgiven", true, 1, 1.0f, 1, true},
        {"two poor plants block her", true, 1, 1.0f, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        JoyAtTarget(c.joy_at_target);
        castle->ishtar_cnt_happy = c.cnt_happy;
        castle->enjoyment_onentry = c.onentry * castle->enjoyment_target;
        // The plants alternate between two faults: the first has full water but pests at 2.5, the
        // second no pests but water at 3. The case with two poor plants thus covers both ways of
        // being poor.
        for (int i = 0; i < c.bad_plants; ++i) AddPlant(2, i % 2 ? 3.0f : 5.0f, i % 2 ? 0.0f : 2.5f, 4);
        Ishtar_Check_Happy();
        EXPECT_EQ(IshtarMood == kIshtarPleased, c.pleased) << c.what;
        // Being pleased uses up the count, so two good checks in a row are needed again before the
        // counter can please her.
        if (c.pleased) {
            EXPECT_EQ(castle->ishtar_cnt_happy, 0) << c.what;
        }
        TearDown();
    }
}

TEST_F(Goddess, TheBonusByTheDrawAndTheCastlesLastLevel) {
    struct Case {
        const char* what;
        int open_kinds;  // the first n kinds unlocked (all: none locked)
        int first_bonus;
        int draw;
        bool last_level;
        int kind;
    };
    const int all = 1000;
    // The draw is tried at the edges of its bands: 40 is the last flower, 41 the first resources
    // and 71 the first money. The first case draws 100, which would be money, to show that the
    // first bonus overrides the draw.
    const Case cases[] = {
        {"the first bonus of a castle is a flower", 1, 1, 100, false, kBonusFlower},
        {"40 or less: a flower", 1, 0, 40, false, kBonusFlower},
        {"41 to 70: resources", 1, 0, 41, false, kBonusResources},
        {"71 and above: money", 1, 0, 71, false, kBonusMoney},
        {"resources on the last build level become money", 1, 0, 55, true, kBonusMoney},
        {"nothing locked: one of the other two", all, 1, 1, false, kBonusResources},
    };
    for (const Case& c : cases) {
        SetUp();
        LockAllBut(c.open_kinds);
        IshtarFirstBonus = c.first_bonus;
        // Build levels count from 0, so the last one is levels_no - 1.
        castle->crt_level = c.last_level ? castle->levels_no - 1 : 0;
        // Only one value is queued; a further draw in the same call would get its low bound.
        draws = {c.draw};
        Ishtar_ChooseBonus();
        EXPECT_EQ(IshtarBonusKind, c.kind) << c.what;
        if (c.kind == kBonusFlower) {
            // The slot is used as an index just below, so the test has to stop here if no kind was
            // chosen.
            ASSERT_GE(IshtarBonusSlot, 0) << c.what;
            const CastlePlantInfo& given = castle->plants_info[static_cast<std::size_t>(IshtarBonusSlot)];
            // Choosing the gift does not unlock it yet, so the chosen kind still counts among the
            // locked ones in the loop below.
            EXPECT_EQ(given.available, 0);
            for (const CastlePlantInfo& i : castle->plants_info)
                if (i.available == 0) {
                    EXPECT_GE(i.price, given.price) << "the cheapest locked kind";
                }
        }
        EXPECT_EQ(castle->ishtar_cnt_angry, 0);
        TearDown();
    }
}

TEST_F(Goddess, TheAngryCheckOverLevelsCountersAndPlants) {
    struct Case {
        const char* what;
        int level;
        int cnt_angry, cnt2_angry, mood_prev, planted;
        bool joy_at_target;
        bool with_good_plants;
        int mood;
    };
    // The scolded case has joy, a planting and a healthy flower in its favour and still ends in
    // anger: on level 5 an unhappy mood before this one outweighs them. The case of a hundred
    // storms matches the third but for the storm count, which alone keeps her quiet.
    const Case cases[] = {
        {"never on levels 1 and 2", 2, 5, 0, -1, 0, false, false, -1},
        {"a castle just reset cannot anger her", 6, -1, 0, -1, 0, false, false, -1},
        {"no plants, nothing planted", 6, 2, 0, -1, 0, false, false, kIshtarAngry},
        {"something was planted", 6, 2, 0, -1, 1, false, false, kIshtarUnhappy},
        {"joy at 80 percent", 9, 2, 0, -1, 0, true, false, kIshtarUnhappyAt80},
        {"scolded before, on level 5", 5, 2, 0, kIshtarUnhappy, 1, true, true, kIshtarAngry},
        {"a hundred storms are enough", 6, 2, 100, -1, 0, false, false, -1},
        {"healthy flowers keep her calm", 6, 2, 0, -1, 1, false, true, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp does not set the level itself, so a case that left it out would run on the level
        // of the case before.
        LevelCrt = c.level;
        castle->ishtar_cnt_angry = c.cnt_angry;
        castle->ishtar_cnt2_angry = c.cnt2_angry;
        IshtarMoodPrev = c.mood_prev;
        IshtarPlantedCnt = c.planted;
        JoyAtTarget(c.joy_at_target);
        if (c.with_good_plants) AddPlant(2, 5, 0, 5);
        Ishtar_Check_Angry();
        EXPECT_EQ(IshtarMood, c.mood) << c.what;
        // Only anger adds to the storm count, the one that stops her at a hundred.
        if (c.mood == kIshtarAngry) {
            EXPECT_EQ(castle->ishtar_cnt2_angry, c.cnt2_angry + 1) << c.what;
        }
        TearDown();
    }
}

TEST_F(Goddess, NothingPlantedForFourExitsScoldsAndTheFirstUnhappyComesEarly) {
    LevelCrt = 7;
    castle->ishtar_cnt2_angry = 100;  // only the planting counter speaks
    // Three checks stay quiet and the fourth scolds. A limit one too low would already show inside
    // this loop.
    for (int i = 0; i < 3; ++i) {
        Ishtar_Check_Angry();
        EXPECT_EQ(IshtarMood, -1);
    }
    Ishtar_Check_Angry();
    EXPECT_EQ(IshtarMood, kIshtarNothingPlanted);

    // Starting over clears her mood through Ishtar_Reset, so the scolding above cannot pass for
    // the result of the next check.
    SetUp();
    LevelCrt = 4;
    Ishtar_Check_Unhappy();
    EXPECT_EQ(IshtarMood, kIshtarFirstUnhappy) << "level 4 with hardly a flower";
    SetUp();
    LevelCrt = 3;
    Ishtar_Check_Unhappy();
    EXPECT_EQ(IshtarMood, -1) << "not up to level 3";
}

// Her reset is logged when it makes her forget something, not once per castle made at start-up.
TEST_F(Goddess, TheResetIsLoggedOnlyWhenSheForgetsSomething) {
    // Counts captured lines equal to the whole text, not lines that merely contain it.
    auto resets_logged = [] {
        return std::count(Log_Captured().begin(), Log_Captured().end(), std::string("reset Ishtar values"));
    };
    // The elements and their count are emptied along with the castles, as in TearDown, so that the
    // castles really are made anew.
    Castles.clear();
    CastleElems.clear();
    CastleElemCount = 0;
    Castles_InitAll();
    EXPECT_EQ(resets_logged(), 0) << "seven castles made afresh";
    // The old pointer belonged to a castle that was just cleared away, so it is fetched again
    // before the cases use it.
    castle = Castle_Current();
    ASSERT_NE(castle, nullptr);

    // Each entry gives her one single thing to forget, so a reset that overlooks that value fails
    // under its own name. Two of them ignore the castle because her mood and first bonus are
    // globals, not castle fields.
    const struct {
        const char* what;
        void (*remember)(Castle&);
    } cases[] = {
        {"a pleased check counted", [](Castle& c) { c.ishtar_cnt_happy = 1; }},
        {"the joy on entry", [](Castle& c) { c.enjoyment_onentry = 40; }},
        {"her mood", [](Castle&) { IshtarMood = kIshtarPleased; }},
        {"her first bonus given", [](Castle&) { IshtarFirstBonus = 0; }},
    };
    for (const auto& c : cases) {
        // Turning the capture on again empties it; without this the count would grow from case to
        // case instead of being 1.
        Log_Capture(true);
        c.remember(*castle);
        Ishtar_Reset(*castle);
        EXPECT_EQ(resets_logged(), 1) << c.what;
        Ishtar_Reset(*castle);
        EXPECT_EQ(resets_logged(), 1) << c.what << ": nothing left to forget";
    }
}

TEST_F(Goddess, AWaitingMoodHoldsThePlayButtonAndItsSceneOpens) {
    LevelCrt = 6;
    // With no plants and nothing planted this is the angry case of the table above, reached here
    // through the exit of the garden.
    castle->ishtar_cnt_angry = 2;
    // A return of 0 keeps the player in the garden while her scene runs; the 1 further down lets
    // the level start.
    EXPECT_EQ(Ishtar_OnGardenMainExit(), 0);
    EXPECT_EQ(IshtarMood, kIshtarAngry);
    EXPECT_TRUE(Ishtar_DialogUp());
    // Opening the scene also records the mood as the previous one, which a later angry check looks
    // at.
    EXPECT_EQ(IshtarMoodPrev, kIshtarAngry);

    SetUp();
    LevelCrt = 2;
    EXPECT_EQ(Ishtar_OnGardenMainExit(), 1) << "level 2 never triggers her";
    EXPECT_FALSE(Ishtar_DialogUp());
}

TEST_F(Goddess, LightningTakesTheLastPartBuiltThenTheNextLevelStarts) {
    // The fixture does not take the garden menu down, so it may be there already from an earlier
    // test.
    if (!GM_Buttons[0]) GM_Create();  // the garden menu under her dialog
    // Counts how many of the three buttons are disabled, so 3 means the whole menu is held and 0
    // that it is free.
    auto menu_held = [] {
        int held = 0;
        for (int id : {kGMPlay, kGMMenu, kGMBuild}) held += (GM_Buttons[id]->states & kBtnDisabled) ? 1 : 0;
        return held;
    };
    GM_EnableButtons(1);
    std::vector<CastleElem*> parts = castle->LevelElems(0);
    ASSERT_GE(parts.size(), 2u);
    parts[1]->Build(1, 0, 0);
    parts[0]->Build(1, 0, 0);  // built last, though listed first
    const int last = castle->GetLastElemBuilt();
    ASSERT_EQ(last, parts[0]->id);
    LevelCrt = 6;
    castle->ishtar_cnt_angry = 2;
    ASSERT_EQ(Ishtar_OnGardenMainExit(), 0);
    ASSERT_TRUE(Ishtar_DialogUp());
    EXPECT_EQ(CastleElems[last]->flash_cnt, 0) << "nothing happens before her OK";
    PressOk();
    EXPECT_FALSE(Ishtar_DialogUp());
    EXPECT_EQ(menu_held(), 3) << "the garden menu waits out the storm";
    EXPECT_EQ(MenuSlideType, kSlideIdle);
    EXPECT_EQ(CastleElems[last]->flash_cnt, -1) << "the part fades away";
    int elapsed = 0, strikes_at_4s = -1;
    // Runs her sequence on a clock of 20 ms steps. The cap of 10000 ends the loop if the sequence
    // never does, and the upper limit on the elapsed time then fails. The strike count is read at
    // the 200th step and stays -1 if the storm is over earlier.
    while (IshtarSeqFn && elapsed < 10000) {
        Ishtar_Frame(20);
        elapsed += 20;
        if (elapsed == 4000) strikes_at_4s = IshtarStrikeCount;
    }
    EXPECT_GT(strikes_at_4s, 8) << "bolts, then quicker strikes";
    EXPECT_EQ(IshtarMood, -1);
    EXPECT_EQ(menu_held(), 0);
    EXPECT_EQ(MenuSlideType, kSlideOut) << "the next level starts without a further press";
    EXPECT_EQ(MenuSlideOnDone, GM_Play_Start);
    EXPECT_GE(elapsed, 6000);
    // The 100 ms above six seconds leave room for five steps.
    EXPECT_LE(elapsed, 6100);
}

TEST_F(Goddess, TheFirstMeetingClosesTheTutorialsBoxAndNoOtherDialog) {
    LevelCrt = 2;
    // The step table is emptied first so that registering fills it from nothing.
    for (Tutorial*& t : TutSteps) t = nullptr;
    Tut_RegisterAll();
    Dlg_Open(nullptr, [] {}, [] {}, 0, 0, 0);  // the plant menu
    TutCrt = 51;
    Tut_OpenBox(TutBox::D);
    AddPlant(1, 5, 0, 5);
    Ishtar_OnPlanted();
    EXPECT_EQ(IshtarMood, kIshtarFirstMeeting);
    EXPECT_EQ(TutCrt, -1);
    EXPECT_TRUE(Tut_IsDone(51));
    EXPECT_TRUE(Ishtar_DialogUp());
    // Had all dialogs been closed, only hers would be left and the size would be 1.
    EXPECT_EQ(DlgList.size(), 2u) << "the plant menu stays under her dialog";
    PressOk();
    EXPECT_EQ(ishtarVeryfirsttimetriggered, 1);
    EXPECT_EQ(IshtarMood, -1);
}

TEST_F(Goddess, APleasedMoodBehindAStepWaitsForTheNextPlanting) {
    LevelCrt = 4;
    // The meeting is marked as done, so that a planting can bring another mood.
    ishtarVeryfirsttimetriggered = 1;
    // A step is on show but no box was opened: the step alone is enough to hold her dialog back.
    TutCrt = 51;
    AddPlant(1, 5, 0, 5);
    Ishtar_OnPlanted();
    EXPECT_EQ(IshtarMood, kIshtarPleased) << "the first planting after a won level on levels 3 to 5";
    EXPECT_FALSE(Ishtar_DialogUp()) << "not over the step";
    TutCrt = -1;
    // With her early gift already counted, this planting earns no new one, so the dialog that
    // opens is the mood still waiting.
    IshtarEarlyHappyCnt = 1;
    Ishtar_OnPlanted();
    EXPECT_TRUE(Ishtar_DialogUp()) << "delivered at the next planting";
}

TEST_F(Goddess, EachMoodHasItsFaceAndText) {
    struct Case {
        int mood, face;
        std::string text;
    };
    IshtarBonusKind = kBonusMoney;
    // Face 0 goes with the friendly moods, 1 with the unhappy ones and 2 only with anger. Two
    // texts are put together: the pleased one gets the sentence of the current bonus, hence the
    // money bonus set above, and the angry one the castle's name and a full stop.
    for (const Case& c : {Case{kIshtarPleased, 0, IshtarTexts[0] + " " + IshtarBonusTexts[2]},
                          Case{kIshtarUnhappy, 1, IshtarTexts[1]},
                          Case{kIshtarAngry, 2, IshtarTexts[2] + " " + castle->name + "."},
                          Case{kIshtarWantsFlowers, 0, IshtarTexts[3]}, Case{kIshtarUnhappyAt80, 1, IshtarTexts[4]},
                          Case{kIshtarFirstMeeting, 0, IshtarTexts[5]}, Case{kIshtarFirstUnhappy, 1, IshtarTexts[6]},
                          Case{kIshtarNothingPlanted, 1, IshtarTexts[7]}}) {
        IshtarMood = c.mood;
        EXPECT_EQ(Ishtar_FaceOf(c.mood), c.face) << c.mood;
        EXPECT_EQ(Ishtar_DialogText(), c.text) << c.mood;
    }
}

}  // namespace
