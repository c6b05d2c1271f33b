// The tutorial's shop and garden steps in the running game, on the real
// menus: each shows where the menu stands, holds what it must, and closes by
// what it asks the player to do.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board.h"
#include "core/config.h"
#include "core/game_state.h"
#include "core/screen.h"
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
#include "play/spells.h"
#include "support/harness.h"
#include "support/test_display.h"
#include "support/tutorial_player.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"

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

}  // namespace
