// The plant menu and the garden cursor through the whole headless game: which
// buttons the level, the money and the charges allow, flowers taken, replaced,
// dropped and planted, and the tools treating every flower under their rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_state.h"
#include "core/mouse_state.h"
#include "meta/castle.h"
#include "meta/garden.h"
#include "meta/garden_cursor.h"
#include "meta/plant.h"
#include "meta/plant_menu.h"
#include "play/game_counters.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

using testing_support::GameHarness;

// Reads the flag as the last update left it, so a test that changes money or charges must run a
// frame before asking.
bool Disabled(int id) { return (GP_Buttons[static_cast<std::size_t>(id)]->states & kBtnDisabled) != 0; }

// The flowers now on the mouse, as plain pointers that are good only while Plants still holds
// them.
std::vector<Plant*> Held() {
    std::vector<Plant*> held;
    for (const PlantRef& p : Plants)
        if (p->states & kPlantHeld) held.push_back(p.get());
    return held;
}

// Counts the flowers of the current castle only and leaves out one on the mouse, so taking a
// flower does not change the number.
int Planted() {
    return static_cast<int>(std::count_if(Plants.begin(), Plants.end(), [](const PlantRef& p) {
        return p->castle_id == CastleCrt && !(p->states & kPlantHeld);
    }));
}

// Each test starts from a game that has entered level 1 and then stands in the garden at level 4,
// the first level on which the buy buttons work.
class PlantMenu : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshProcessState();
        ASSERT_TRUE(h.Start());
        h.RunFrames(5);
        h.EnterLevel(1);
        ASSERT_EQ(GameState, kStatePlay);
        Open(4);
    }

    // The garden entered from the shop at `level`, the plant menu slid in.
    void Open(int level) {
        // Level and entry mode are set before the state changes, so that they are in place when
        // the garden is entered. The dialogs closed after the first 70 frames are those that came
        // up on entering; they would otherwise lie over the plant menu. A failing ASSERT here
        // leaves only this helper, not the test that called it.
        LevelCrt = level;
        GardenEntryMode = kGardenFromShop;
        SetGameState(kStateGarden);
        h.RunFrames(70);
        Dlg_CloseAll();
        GP_Open();
        h.RunFrames(50);
        ASSERT_TRUE(Dlg_IsTop(GP_OnUpdate));
        ASSERT_EQ(MenuSlideType, kSlideIdle);
    }

    GUIBtn& Button(int id) { return *GP_Buttons[static_cast<std::size_t>(id)]; }
    GUIBtn& FirstFlower() { return *GP_FlowerButton(0); }
    GUIBtn& SecondFlower() { return *GP_FlowerButton(1); }
    Castle& Current() { return *Castle_Current(); }

    // A lawn spot where the first flower grows, found by holding it there.
    bool FindLawn(int& x, int& y) {
        // Scans from the bottom upwards in steps of 20 by 40 pixels and runs one frame at each
        // spot, because the held flower's planting flag follows the mouse only in an update.
        // Exactly one flower must be held, or the search finds nothing. On success x and y keep
        // the spot and the mouse is still there, ready for a click.
        for (y = 560; y > 380; y -= 20)
            for (x = 60; x < 760; x += 40) {
                h.MoveMouse(x, y);
                h.RunFrames(1);
                const std::vector<Plant*> held = Held();
                if (held.size() == 1 && (held[0]->states & kPlantMayPlant)) return true;
            }
        return false;
    }

    // A flower of the castle's first kind already grown at (x, y).
    Plant& Grown(int x, int y, float water, float pests) {
        const Castle& c = Current();
        // Made directly, so it costs no money and needs no free lawn. The largest size is given
        // for both size bounds, which leaves no room for shrinking with depth.
        Plant* p = Plant::Create(CastleCrt, c.plants_info[0].ptype, x, y, static_cast<float>(c.plant_y_min),
                                 static_cast<float>(c.plant_y_max), kPlantZFront, kPlantZBack, c.plants_size_max,
                                 c.plants_size_max);
        p->life_state = 2;
        p->water = water;
        p->pests = pests;
        return *p;
    }

    GameHarness h;
};

TEST_F(PlantMenu, BuyButtonsSellChargesFromLevelFourWhileTheMoneyCovers) {
    const struct {
        int level;
        int money_over_price;
        // The price exactly is enough and one coin less is not; on level 3 even 1000 over the
        // price does not help.
        bool enabled;
    } cases[] = {{3, 1000, false}, {4, 0, true}, {4, -1, false}, {7, 5, true}};
    for (const auto& c : cases) {
        Open(c.level);
        const struct {
            int button;
            int price;
            // A reference to the game's own counter, so later reads see what a press has changed.
            int& charges;
        } tools[] = {{kGPBuyWater, Current().water_price, WaterCharges},
                     {kGPBuyPesticide, Current().pests_price, PesticideCharges}};
        for (const auto& t : tools) {
            Money = t.price + c.money_over_price;
            h.RunFrames(2);
            EXPECT_EQ(!Disabled(t.button), c.enabled) << "level " << c.level << " money " << Money;
            // Copied before the press, since t.charges refers to the live counter and would
            // otherwise be compared with itself.
            const int money = Money, charges = t.charges;
            // The button is pressed even when disabled, to show that neither money nor charges
            // move then.
            h.PressButton(Button(t.button));
            EXPECT_EQ(Money, c.enabled ? money - t.price : money) << "level " << c.level;
            EXPECT_EQ(t.charges, c.enabled ? charges + 1 : charges) << "level " << c.level;
        }
    }
}

TEST_F(PlantMenu, AToolButtonWithoutChargesStaysUsableOnlyToPutItsToolBack) {
    WaterCharges = 0;
    PesticideCharges = 2;
    h.RunFrames(2);
    EXPECT_TRUE(Disabled(kGPWater)) << "no charge, nothing to put back";
    EXPECT_FALSE(Disabled(kGPPesticide));
    h.PressButton(Button(kGPPesticide));
    EXPECT_EQ(GardenTool, kToolPesticide);
    // Set by hand: with no charge left the button is disabled, so the can could not be taken by a
    // press.
    GardenTool = kToolWater;  // taken while it still had a charge
    h.RunFrames(2);
    EXPECT_FALSE(Disabled(kGPWater)) << "the can on the mouse can go back";
    h.PressButton(Button(kGPWater));
    EXPECT_EQ(GardenTool, kToolNone);

    // No tool is on the mouse at this point. The second press swaps the tools in one go, without
    // putting the spray back first.
    WaterCharges = 1;
    h.PressButton(Button(kGPPesticide));
    h.PressButton(Button(kGPWater));
    EXPECT_EQ(GardenTool, kToolWater) << "the watering can replaces the spray";
}

TEST_F(PlantMenu, ASecondFlowerReplacesTheFirstAndOnlyPlantingPays) {
    Money = 5000;
    const int planted = Planted();
    h.PressButton(FirstFlower());
    h.PressButton(SecondFlower());
    ASSERT_EQ(Held().size(), 1u);
    // A flower button carries its kind in data1 and its price in data3.
    EXPECT_EQ(Held()[0]->ptype, SecondFlower().data1);
    EXPECT_EQ(PlantHeld, 1);
    EXPECT_EQ(Money, 5000) << "a flower on the mouse is not paid for";

    int x = 0, y = 0;
    // The second flower is still on the mouse, as the search needs it to try the spots.
    ASSERT_TRUE(FindLawn(x, y));
    h.Click(x, y);
    h.RunFrames(2);
    EXPECT_EQ(Planted(), planted + 1);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(PlantHeld, 0);
    EXPECT_EQ(Money, 5000 - SecondFlower().data3);
    EXPECT_TRUE(Button(kGPCancel).states & kBtnHidden);
}

TEST_F(PlantMenu, AClickOnCancelDropsTheFlowerAndPlantsNothing) {
    Money = 5000;
    const int planted = Planted();
    h.PressButton(FirstFlower());
    ASSERT_FALSE(Button(kGPCancel).states & kBtnHidden);
    h.PressButton(Button(kGPCancel));
    EXPECT_EQ(Planted(), planted);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(PlantHeld, 0);
    EXPECT_EQ(Money, 5000);
    EXPECT_TRUE(Button(kGPCancel).states & kBtnHidden);
}

TEST_F(PlantMenu, AFlowerTheMoneyCannotPayIsGreyedAndTakesNoClick) {
    // One coin short of the price, the nearest amount that must still be refused.
    Money = FirstFlower().data3 - 1;
    h.RunFrames(2);
    EXPECT_TRUE(FirstFlower().states & kBtnDisabled);
    h.PressButton(FirstFlower());
    EXPECT_TRUE(Held().empty());
    Money = FirstFlower().data3;
    h.RunFrames(1);
    EXPECT_FALSE(FirstFlower().states & kBtnDisabled) << "enabled in the first frame the money covers it";
}

TEST_F(PlantMenu, AFlowerOverTheRiverOrOutsideTheMenuCannotStay) {
    Money = 5000;
    h.PressButton(FirstFlower());
    h.MoveMouse(300, 320);  // the river before the first city's quays
    h.RunFrames(2);
    ASSERT_EQ(Held().size(), 1u);
    EXPECT_FALSE(Held()[0]->states & kPlantMayPlant) << "nothing grows in the river";
    int x = 0, y = 0;
    EXPECT_TRUE(FindLawn(x, y));

    // A box that closes every dialog leaves no flower frozen on the mouse.
    Dlg_CloseAll();
    // The dialogs are gone but the flower is let go only in the frames that follow.
    h.RunFrames(2);
    EXPECT_TRUE(Held().empty());
    EXPECT_EQ(PlantHeld, 0);
}

TEST_F(PlantMenu, FewerKindsTakeTheFirstSlotsAndKeepTheirPlaceInTheList) {
    Castle& c = Current();
    ASSERT_GE(c.plants_info.size(), 7u);
    for (CastlePlantInfo& info : c.plants_info) info.available = 0;
    // Three kinds with gaps between them, so that a kind's place in the list differs from its slot
    // in the menu.
    const int kinds[3] = {1, 4, 6};
    for (int j : kinds) c.plants_info[static_cast<std::size_t>(j)].available = 1;
    GP_PlantButtons_Create();
    for (int k = 0; k < 3; ++k) {
        GUIBtn* b = GP_FlowerButton(k);
        ASSERT_NE(b, nullptr);
        // The id comes from the place in the list and the position from the slot: kind 4 sits in
        // slot 1 but keeps the id kGPFirstFlower + 4.
        EXPECT_EQ(b->id, kGPFirstFlower + kinds[k]);
        EXPECT_EQ(b->data1, c.plants_info[static_cast<std::size_t>(kinds[k])].ptype);
        EXPECT_EQ(b->x, GP_Slots[static_cast<std::size_t>(k)].x);
        EXPECT_EQ(b->y, GP_Slots[static_cast<std::size_t>(k)].y);
    }
    // Asking for a slot past the last open kind gives null rather than a hidden button.
    EXPECT_EQ(GP_FlowerButton(3), nullptr);
}

TEST_F(PlantMenu, OneClickOfTheCanWatersEveryDryFlowerUnderItsRingsForOneCharge) {
    const int mx = 400, my = 470;
    // Three thirsty flowers around the point of the click, near enough for the rings to cover them
    // all at once; the hover count below makes sure of that.
    Plant* dry[3] = {&Grown(mx - 30, my + 30, 2, 0), &Grown(mx + 30, my + 30, 2, 0), &Grown(mx, my + 50, 3, 0)};
    WaterCharges = 2;
    h.PressButton(Button(kGPWater));
    ASSERT_EQ(GardenTool, kToolWater);
    h.MoveMouse(mx, my);
    h.RunFrames(2);
    ASSERT_EQ(GardenHovered.size(), 3u);
    h.Click(mx, my);
    h.RunFrames(2);
    // The driest began at 2, so more than 3 means each really got water, not just the one nearest
    // the mouse.
    for (const Plant* p : dry) EXPECT_GT(p->water, 3.0f);
    EXPECT_EQ(WaterCharges, 1) << "one charge for the three";
    EXPECT_EQ(GardenTool, kToolNone) << "the can leaves the mouse after a use";

    // Full flowers take nothing: no charge, the can stays.
    for (Plant* p : dry) p->water = 5;
    h.PressButton(Button(kGPWater));
    h.MoveMouse(mx, my);
    h.RunFrames(2);
    h.Click(mx, my);
    h.RunFrames(2);
    EXPECT_EQ(WaterCharges, 1);
    EXPECT_EQ(GardenTool, kToolWater);

    // A right click puts it back for free.
    h.Click(mx, my, 2);
    h.RunFrames(2);
    EXPECT_EQ(GardenTool, kToolNone);
    // The tool put back is still remembered as the last one used.
    EXPECT_EQ(GardenToolLast, kToolWater);
    EXPECT_EQ(WaterCharges, 1);
}

}  // namespace
