// The tutorial's shop and garden steps in the running game, on the real
// menus: each shows where the menu stands, holds what it must, and closes by
// what it asks the player to do.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/castle_parts.h"
#include "meta/garden_menu.h"
#include "meta/plant_menu.h"
#include "meta/saved_game.h"
#include "meta/shop.h"
#include "meta/shop_rules.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "play/level_won.h"
#include "play/spells.h"
#include "support/harness.h"
#include "support/test_display.h"
#include "support/tutorial_player.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

using testing_support::FreshProcessState;
using testing_support::GameHarness;

constexpr int kFireballButton = kSmSpell0 + 5;

bool Disabled(const GUIBtn& b) { return (b.states & kBtnDisabled) != 0; }

class TutorialMenus : public ::testing::Test {
protected:
    void SetUp() override {
        FreshProcessState();
        ASSERT_TRUE(h.Start());
        plat::Display_DiscardDraws(true);  // nothing here is looked at, and drawing is most of a frame
        h.SkipIntro();
        h.RunFrames(5);
        h.EnterLevel(1);
        ASSERT_EQ(GameState, kStatePlay);
        Match_NewGame();
        // A player new to the tutorial from here on (the harness starts with it off).
        for (Tutorial*& t : TutSteps) t = nullptr;
        Tut_RegisterAll();
        std::fill_n(TutStates + PlayerCrt * kTutStepSlots, kTutStepSlots, 0);
        Tut_Reset();
    }
    void TearDown() override {
        DebugMode = DebugFullEnjoyment = 0;
        plat::Display_DiscardDraws(false);
        Dlg_CloseAll();
        TutCrt = -1;
    }

    void Done(std::initializer_list<int> steps) {
        for (int s : steps) Tut_State(s) |= 1;
    }
    // Into the shop on `level`, until its panel has come down.
    void IntoShop(int level, int money) {
        Dlg_CloseAll();
        GamePaused = 0;
        GameBoard.LevelCrt = level;
        LevelCrt = level;
        Money = money;
        SetGameState(kStateShop);
        ASSERT_EQ(GameState, kStateShop);
        for (int i = 0; i < 200 && DropMenuState != kDropStill; ++i) h.RunFrames(1);
        ASSERT_EQ(DropMenuState, kDropStill);
        h.RunFrames(2);
    }
    GUIBtn& ShopButton(int id) { return *SM_Buttons[static_cast<std::size_t>(id)]; }
    // Every step seen but these, as a player far into the game who has not met them.
    void AllDoneBut(std::initializer_list<int> fresh) {
        for (int s = 0; s < kTutStepSlots; ++s) Tut_State(s) |= 1;
        for (int s : fresh) Tut_State(s) &= ~1;
    }
    // Level `level` won, on through the level-won dialog and the menus that
    // open after it, until the garden menu stands: the tutorial's garden
    // entry has been raised.
    void WinIntoGarden(int level, int money_in_garden = -1) {
        Dlg_CloseAll();
        GamePaused = 0;
        Match_Save(level, 0);  // the match goes on: no new game to clear what was seen
        h.EnterLevel(level);
        ASSERT_EQ(GameState, kStatePlay);
        h.WinLevelByChord();
        for (int i = 0; i < 1200; ++i) {
            if (GameState == kStateGarden && money_in_garden >= 0) Money = money_in_garden, money_in_garden = -1;
            if (GameState == kStateGarden && MenuSlideType == kSlideIdle &&
                (Dlg_IsTop(GM_OnUpdate) || Tut_BoxOpen()))
                break;
            if (Dlg_IsTop(WinLevel_UI)) Press(*WinLevelContinueBtn);
            else if (GameState == kStateGarden && MenuSlideType == kSlideIdle && Dlg_IsTop(GB_OnUpdate)) Press(*GB_BackButton);
            else if (GameState == kStateGarden && MenuSlideType == kSlideIdle && Dlg_IsTop(GP_OnUpdate)) Press(*GP_Buttons[kGPDone]);
            else if (GameState == kStateEndOfLevel && !Dlg_AnyOpen()) h.TapKey(plat::vk::kSpace), h.RunFrames(2);
            else h.RunFrames(1);
        }
        ASSERT_EQ(GameState, kStateGarden);
        ASSERT_EQ(LevelCrt, level + 1);
    }
    void PressOk() {
        ASSERT_TRUE(Tut_BoxOpen());
        h.TapKey(plat::vk::kReturn);
        h.RunFrames(2);
    }
    void Press(const GUIBtn& b) { testing_support::Tutorial_PressButton(h, b); }

    GameHarness h;
};

// 25 points at the Fireball and holds every other button; buying it closes
// 25 and brings 34, whose OK starts the next level.
TEST_F(TutorialMenus, TheShopLeadsToTheFireballAndItsOkStartsTheLevel) {
    Done({23, 24});
    IntoShop(6, 800);
    ASSERT_EQ(TutCrt, 25) << "the panel has come down with money for the Fireball";
    EXPECT_TRUE(Tut_BoxOpen());
    EXPECT_EQ(TutArrowOn, 1);
    for (int i = 0; i < kShopButtons; ++i)
        EXPECT_EQ(Disabled(ShopButton(i)), i != kFireballButton) << "button " << i;

    // A press on another button buys nothing.
    Press(ShopButton(kSmLife));
    EXPECT_EQ(Money, 800);
    EXPECT_EQ(TutCrt, 25);

    Press(ShopButton(kFireballButton));
    for (int i = 0; i < 60 && TutCrt == 25; ++i) h.RunFrames(1);
    EXPECT_TRUE(Tut_IsDone(25));
    EXPECT_NE(Spell_GetIndex(GameSpells, 5), -1) << "the Fireball was bought";
    EXPECT_LT(Money, 800);
    EXPECT_FALSE(Disabled(ShopButton(kSmBack))) << "the way back is open again";

    for (int i = 0; i < 60 && TutCrt != 34; ++i) h.RunFrames(1);
    ASSERT_EQ(TutCrt, 34);
    ASSERT_TRUE(TutOkButton);
    EXPECT_EQ(TutArrowOn, 0) << "centred, pointing at nothing";
    {
        // The box stands round its OK button in the middle (it is shown again every frame).
        plat::Display_DiscardDraws(false);
        h.RunFrames(2);
        const plat::ImageRef& frame = DlgFrame1Btn;
        ASSERT_TRUE(frame);
        const int x = ScreenCX - frame->Width() / 2 + frame->Width() / 2, y = ScreenCY - frame->Height() / 2 + 40;
        const std::uint32_t seen = testing_support::ScreenSquare(x, y, 1)[0];
        const std::uint32_t own = frame->Lock(0)->ReadPixel(frame->Width() / 2, 40) & 0xFFFFFFu;
        frame->Unlock(0);
        EXPECT_EQ(seen, own) << "the box's own parchment under its title line";
        plat::Display_DiscardDraws(true);
    }
    Press(*TutOkButton);
    for (int i = 0; i < 30 && GameState != kStatePlay; ++i) h.RunFrames(1);
    EXPECT_TRUE(Tut_IsDone(34));
    EXPECT_EQ(GameState, kStatePlay) << "OK starts the level it promises";
}

// Too little money: 25 stays idle and the shop keeps every button; a player
// who owns a spell has 25 marked done at its first chance.
TEST_F(TutorialMenus, TheFireballStepWaitsForMoneyAndSkipsAPlayerWhoOwnsASpell) {
    Done({23, 24});
    IntoShop(6, 120);
    EXPECT_EQ(TutCrt, -1);
    EXPECT_FALSE(Tut_IsDone(25));
    EXPECT_FALSE(Disabled(ShopButton(kSmBack)));

    DropMenu_RiseOut();
    for (int i = 0; i < 200 && GameState == kStateShop; ++i) h.RunFrames(1);
    Spell_SetLevel(GameSpells, 2, 0);
    IntoShop(6, 800);
    EXPECT_EQ(TutCrt, -1);
    EXPECT_TRUE(Tut_IsDone(25));
    EXPECT_FALSE(Disabled(ShopButton(kSmBack)));
}

// 38 to 42 count the money on entering the garden after a won level, one a
// visit and each only after the one before: 1000, then 2000 ... 5000.
TEST_F(TutorialMenus, MoneyWorthSpendingIsPointedOutAtEachThousandInTurn) {
    AllDoneBut({38, 39, 40, 41, 42});
    struct Visit {
        int money, step;  // step -1: none shows
    };
    const Visit kVisits[] = {{999, -1}, {1000, 38}, {1999, -1}, {5000, 39}, {5000, 40}, {5000, 41}, {5000, 42}, {9000, -1}};
    int level = 6;
    for (const Visit& v : kVisits) {
        SCOPED_TRACE("money " + std::to_string(v.money) + ", step " + std::to_string(v.step));
        GameBoard.LevelCrt = level;
        WinIntoGarden(level, v.money);
        h.RunFrames(2);
        if (v.step < 0) {
            EXPECT_EQ(TutCrt, -1);
        } else {
            ASSERT_EQ(TutCrt, v.step);
            EXPECT_EQ(TutArrowOn, 1) << "the arrow at the shop button";
            PressOk();
            EXPECT_TRUE(Tut_IsDone(v.step));
        }
        ++level;
    }
}

// The castle's last build level stands but the garden is poor: 47 says the
// garden must grow for the castle to be complete, over the menu, centred.
TEST_F(TutorialMenus, ACastleBuiltWithAPoorGardenIsToldItsGardenMustGrow) {
    AllDoneBut({47});
    Castle* c = Castle_Current();
    ASSERT_TRUE(c);
    c->GoToLevel(c->levels_no - 1);
    for (CastleElem* e : c->LevelElems(c->crt_level)) e->Build(1, 0, 1);
    WinIntoGarden(3);
    ASSERT_EQ(TutCrt, 47);
    EXPECT_EQ(TutArrowOn, 0);
    EXPECT_LT(c->Compute_Enjoyment(0, -1), c->enjoyment_target);
    PressOk();
    EXPECT_TRUE(Tut_IsDone(47));
    EXPECT_EQ(c->completed_anim_state, -1) << "not complete with a poor garden";
}

// A garden at its target with parts still to build brings 48; once the
// enjoyment has fallen below nine tenths, 49 holds the next level back once.
TEST_F(TutorialMenus, AFullGardenAsksForThePartsAndAFallingOneHoldsThePlayButtonOnce) {
    AllDoneBut({48, 49});
    DebugMode = DebugFullEnjoyment = 1;  // the garden at its target without planting it full
    WinIntoGarden(1);
    ASSERT_EQ(TutCrt, 48);
    EXPECT_EQ(TutArrowOn, 0);
    PressOk();
    EXPECT_TRUE(Tut_IsDone(48));

    DebugFullEnjoyment = 0;
    Castle* c = Castle_Current();
    c->enjoyment_onexit = static_cast<float>(c->enjoyment_target);  // it was full when the player last left
    Press(*GM_Buttons[kGMPlay]);
    ASSERT_EQ(TutCrt, 49);
    EXPECT_EQ(GameState, kStateGarden) << "the level waits";
    PressOk();
    EXPECT_TRUE(Tut_IsDone(49));
    Press(*GM_Buttons[kGMPlay]);
    for (int i = 0; i < 300 && GameState != kStatePlay; ++i) h.RunFrames(1);
    EXPECT_EQ(GameState, kStatePlay) << "the second press leads on";
}

// 52 waits for a step no game shows (56): a player's stored states must
// already hold it. Then a garden a fifth of the way to its target brings it.
TEST_F(TutorialMenus, TheGardenBarStepComesOnlyWithItsStoredForerunner) {
    AllDoneBut({52, 56});
    DebugMode = DebugFullEnjoyment = 1;
    WinIntoGarden(1);
    h.RunFrames(30);
    EXPECT_EQ(TutCrt, -1) << "56 was never seen";
    Tut_State(56) |= 1;
    h.RunFrames(2);
    ASSERT_EQ(TutCrt, 52);
    EXPECT_EQ(TutArrowOn, 1);
    PressOk();
    EXPECT_TRUE(Tut_IsDone(52));
}

}  // namespace
