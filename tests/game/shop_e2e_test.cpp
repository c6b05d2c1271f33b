// The whole game, headless, in the shop: the stall drops in and rises out on
// the virtual clock, purchases fade and pay, spells rise together, the chest
// sells out, prices follow the city, stale buttons buy nothing, the gamble
// pays, and its pending prizes arrive at the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/board.h"
#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/texts.h"
#include "meta/castle.h"
#include "meta/gamble.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/saved_game.h"
#include "meta/saved_game_records.h"
#include "meta/shop.h"
#include "meta/tutorial.h"
#include "platform/files.h"
#include "platform/input.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/level_flow.h"
#include "play/level_outcome.h"
#include "play/spells.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"
#include "whole_game_fixture.h"

namespace {

class ShopInGame : public testing_support::WholeGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WholeGame::SetUp());
        ASSERT_NO_FATAL_FAILURE(testing_support::EnterPlay(h, 1));
        Match_NewGame();
        GameBoard.LevelCrt = 3;
        Money = 0;
    }
    void TearDown() override {
        TutCrt = -1;
        TutSuspended = 0;
    }

    void Enter() {
        SetGameState(kStateShop);
        ASSERT_EQ(GameState, kStateShop);
    }
    void EnterAndDrop() {
        Enter();
        ASSERT_TRUE(RunUntilStill(200));
    }
    bool RunUntilStill(int max_frames, int frame_us = 16667) {
        for (int i = 0; i < max_frames && DropMenuState != kDropStill; ++i) h.RunFrames(1, frame_us);
        return DropMenuState == kDropStill;
    }
    // Presses and releases on the button's middle.
    void Click(int id) {
        const GUIBtn& b = *SM_Buttons[static_cast<std::size_t>(id)];
        const int x = static_cast<int>((b.hit_x_left + b.hit_x_right) / 2);
        const int y = static_cast<int>((b.hit_y_top + b.hit_y_bottom) / 2);
        h.MoveMouse(x, y);
        h.RunFrames(1);
        h.PressMouse();
        h.RunFrames(1);
        h.ReleaseMouse();
        h.RunFrames(1);
    }
    GUIBtn& Button(int id) { return *SM_Buttons[static_cast<std::size_t>(id)]; }
    bool BackDisabled() { return (Button(kSmBack).states & kBtnDisabled) != 0; }
};

TEST_F(ShopInGame, DropsInRidesItsButtonsAndRisesOutToTheGarden) {
    Enter();
    GardenEntryMode = kGardenAfterLevel;
    EXPECT_EQ(DropMenu_DrawY(), -600);
    h.RunFrames(26);
    EXPECT_NEAR(DropMenu_DrawY(), -600 + 26 * 700.0 / 60, 2);
    EXPECT_EQ(Button(kSmBack).y, 549 + DropMenu_DrawY());
    EXPECT_EQ(Button(kSmGamble).y, 95 + DropMenu_DrawY());
    ASSERT_TRUE(RunUntilStill(40));
    EXPECT_EQ(DropMenu_DrawY(), 0);
    EXPECT_EQ(Button(kSmBack).y, 549);

    Click(kSmBack);
    EXPECT_EQ(DropMenuState, kDropOut);
    for (int i = 0; i < 80 && GameState == kStateShop; ++i) h.RunFrames(1);
    EXPECT_EQ(GameState, kStateGarden);
    EXPECT_EQ(GardenEntryMode, kGardenFromShop);
    EXPECT_TRUE(Dlg_IsTop(GM_OnUpdate)) << "back from the shop the garden opens its menu";
}

// Rising from 0, a frame shorter than 1/700 s moves the panel less than a
// pixel; it must still leave.
TEST_F(ShopInGame, ThePanelRisesOutAtFramesFarShorterThanAPixel) {
    EnterAndDrop();
    DropMenu_RiseOut();
    for (int i = 0; i < 1000 && GameState == kStateShop; ++i) h.RunFrames(1, 1000);
    EXPECT_NE(GameState, kStateShop);
}

TEST_F(ShopInGame, ALifeFadesOutIsPaidAndFadesBackWithBackDisabledMeanwhile) {
    EnterAndDrop();
    Money = 1000;
    const int lives = Lives;
    Click(kSmLife);
    EXPECT_EQ(Button(kSmLife).fade, 2);
    EXPECT_TRUE(BackDisabled());
    int frames = 0;
    while (Button(kSmLife).fade == 2 && frames < 60) h.RunFrames(1), ++frames;
    EXPECT_NEAR(frames, 13, 2);  // 1 / 4.5 s out at 60 frames a second
    EXPECT_EQ(Lives, lives + 1);
    EXPECT_EQ(Money, 300);
    EXPECT_EQ(Button(kSmLife).fade, 1);
    EXPECT_TRUE(BackDisabled());
    Click(kSmWater);  // no other purchase while one fades
    EXPECT_EQ(Button(kSmWater).fade, 0);
    while (Button(kSmLife).fade == 1 && frames < 120) h.RunFrames(1), ++frames;
    h.RunFrames(1);
    EXPECT_FALSE(BackDisabled());
    EXPECT_TRUE(Button(kSmLife).states & kBtnDisabled);  // 300 left, a life costs 700
    EXPECT_FLOAT_EQ(Button(kSmLife).alpha, 1.0f);
}

TEST_F(ShopInGame, TheEightSpellsRiseTogetherAndTheLastOfALevelRaisesTheManaLevelOnce) {
    Log_Capture(true);
    EnterAndDrop();
    Money = 99999;
    Click(kSmSpell0);
    EXPECT_EQ(Spell_GetLevel(GameSpells, 0), 0);
    h.RunFrames(1);
    // Its next level waits for the other seven: greyed, and moved up for the bigger medallion.
    EXPECT_TRUE(Button(kSmSpell0).states & kBtnDisabled);
    EXPECT_FLOAT_EQ(Button(kSmSpell0).alpha, 0.25f);
    EXPECT_EQ(Button(kSmSpell0).x, 137);
    EXPECT_EQ(Button(kSmSpell0).y, 96);
    for (int s = 1; s < kSpellCount; ++s) {
        EXPECT_EQ(ManaLevel, 0) << s;
        Click(kSmSpell0 + s);
    }
    EXPECT_EQ(ManaLevel, 1);
    EXPECT_EQ(std::count(Log_Captured().begin(), Log_Captured().end(), "increased mana cap"), 1);
    Match_File header;
    ASSERT_TRUE(SavedGame_PeekHeader(*plat::File_ReadAll(Match_Path(0, "mtc")), header));
    EXPECT_EQ(header.ManaLevel, 1);
    h.RunFrames(1);
    EXPECT_FALSE(Button(kSmSpell0).states & kBtnDisabled);
    EXPECT_FLOAT_EQ(Button(kSmSpell0).alpha, 1.0f);
    EXPECT_EQ(Money, 99999 - (300 + 400 + 300 + 300 + 400 + 500 + 350 + 350));
    Log_Capture(false);
}

TEST_F(ShopInGame, TheChestSellsOutAndHidesWhileALoadedLargestChestShowsSoldOut) {
    EnterAndDrop();
    Money = 99999;
    for (int n = 0; n < 3; ++n) {
        Click(kSmTreasure);
        h.RunFrames(1);
    }
    EXPECT_EQ(ColorResLevel, 3);
    EXPECT_EQ(Money, 99999 - 700 - 1500 - 3000);
    EXPECT_TRUE(Button(kSmTreasure).states & kBtnHidden);
    DropMenu_RiseOut();
    for (int i = 0; i < 80 && GameState == kStateShop; ++i) h.RunFrames(1);
    EnterAndDrop();
    EXPECT_TRUE(Button(kSmTreasure).states & kBtnHidden);

    // A later run loads a match whose chest is already the largest.
    Button(kSmTreasure).states = 0;
    EnterAndDrop();
    EXPECT_FALSE(Button(kSmTreasure).states & kBtnHidden);
    EXPECT_TRUE(Button(kSmTreasure).states & kBtnDisabled);
    EXPECT_EQ(Button(kSmTreasure).caption, SM_SOLDOUT);
    const int money = Money;
    Button(kSmTreasure).states &= ~kBtnDisabled;  // as a stale bit would leave it
    Click(kSmTreasure);
    EXPECT_EQ(ColorResLevel, 3);
    EXPECT_EQ(Money, money);
}

TEST_F(ShopInGame, StaleEnabledButtonsBuyNothingTheyCannotPayWhileATutorialStepHoldsTheRule) {
    EnterAndDrop();
    TutCrt = 25;  // a step on show, its box held back
    TutSuspended = 1;
    Money = 100;
    for (const GUIBtnRef& b : SM_Buttons) b->states &= ~kBtnDisabled;  // a step enabling every button
    const int lives = Lives;
    Click(kSmLife);
    h.RunFrames(30);
    EXPECT_EQ(Button(kSmLife).fade, 0);
    EXPECT_EQ(Lives, lives);
    Click(kSmTreasure);
    EXPECT_EQ(ColorResLevel, 0);
    Click(kSmSpell0 + 5);  // 500
    EXPECT_EQ(Spell_GetLevel(GameSpells, 5), -1);
    Click(kSmMana);        // level 3: mana is not sold yet
    EXPECT_EQ(Button(kSmMana).fade, 0);
    EXPECT_EQ(Money, 100);
    Click(kSmWater);  // affordable: bought even while the step holds the rule
    EXPECT_EQ(Button(kSmWater).fade, 2);
}

TEST_F(ShopInGame, APurchaseStillFadingWhenThePanelIsOutIsFinishedBeforeTheGarden) {
    EnterAndDrop();
    Money = 1000;
    const int lives = Lives;
    DropMenu_RiseOut();
    while (DropMenu_DrawY() > -590) h.RunFrames(1);
    Button(kSmLife).fade = 2;  // clicked in the last moment of the rise
    Button(kSmLife).alpha = 1.0f;
    h.RunFrames(3);
    EXPECT_EQ(GameState, kStateShop);
    for (int i = 0; i < 60 && GameState == kStateShop; ++i) h.RunFrames(1);
    EXPECT_NE(GameState, kStateShop);
    EXPECT_EQ(Lives, lives + 1);
    EXPECT_EQ(Money, 300);
    EXPECT_EQ(Button(kSmLife).fade, 0);
}

TEST_F(ShopInGame, WaterAndPesticidePricesFollowTheCurrentCity) {
    for (int city : {0, 4}) {
        SCOPED_TRACE(city);
        Castle_SetCurrent(city);
        EnterAndDrop();
        const Castle& c = *Castle_Current();
        EXPECT_EQ(SM_Slots[kSlotWater].price[0], c.water_price);
        EXPECT_EQ(SM_Slots[kSlotPests].price[0], c.pests_price);
        EXPECT_EQ(Button(kSmWater).caption, std::to_string(c.water_price));
        DropMenu_RiseOut();
        for (int i = 0; i < 80 && GameState == kStateShop; ++i) h.RunFrames(1);
        Dlg_Close(nullptr);  // the garden menu closes itself when its Shop button leads back here
    }
    EXPECT_NE(Castles[0]->water_price, Castles[4]->water_price);
}

TEST_F(ShopInGame, TheGamblePaysOpensItsBoxAndOkGivesBackTheShop) {
    EnterAndDrop();
    Money = 500;
    GambleFirst[PlayerCrt] = 1;
    const int lives = Lives;
    Click(kSmGamble);
    EXPECT_EQ(Dlg_IsTop(MsgBox_ShopInfo_UI), 1);
    EXPECT_EQ(Money, 300);
    EXPECT_EQ(Lives, lives + 1);  // the first gamble
    EXPECT_EQ(GambleResult, kGambleLife);
    h.Type(" ");
    h.RunFrames(2);
    EXPECT_EQ(Dlg_AnyOpen(), 0);
    EXPECT_FALSE(BackDisabled());
}

TEST_F(ShopInGame, PendingPrizesArriveAtTheNextLevel) {
    h.EnterLevel(8);
    const std::int64_t plain_total = GameBoard.level.TimeTotal;
    GambleResultAcc = kGamblePendingHammer | kGamblePendingMana | kGamblePendingTime;
    ManaLevel = 1;
    h.EnterLevel(8);
    EXPECT_EQ(GambleResultAcc, 0);
    EXPECT_EQ(GameBoard.level.TimeTotal, plain_total + 60'000'000);
    EXPECT_GT(GameBoard.TimeLeft, plain_total);
    EXPECT_GE(HammerPoints, 260);
    EXPECT_EQ(Mana, 109);
}

}  // namespace
