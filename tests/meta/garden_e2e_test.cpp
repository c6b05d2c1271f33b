// The garden screen through the whole headless game: how each way in opens
// it, the water's frame-rate guard, the garden menu's rules and slides, the
// build menu's purchases, and the way on to the next level.
#include <gtest/gtest.h>

#include "board/board.h"
#include "core/config.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/garden.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/saved_game.h"
#include "meta/tutorial.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

namespace {

using testing_support::GameHarness;

// Looks through the whole dialog stack, not just its top as Dlg_IsTop does, so a menu left lying
// under another one is found too.
bool InStack(DlgFn ui) {
    for (const GUIDlgRef& d : DlgList)
        if (d->UI_Fn == ui) return true;
    return false;
}

// Adds the same amount to every resource colour, so a part's price can be met whichever colours it
// asks for.
void GiveResources(int each) {
    for (int c = 0; c < kColorResColours; ++c) ColorRes_Add(c, each, 1);
}

// Every test starts from a running game on level 1, with fresh process state set up before the
// game starts, so menus, castle and match do not carry over from the test before.
class GardenScreen : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshProcessState();
        ASSERT_TRUE(h.Start());
        h.RunFrames(5);
        h.EnterLevel(1);
        ASSERT_EQ(GameState, kStatePlay);
    }

    // Into the garden as `mode` says, its menu slid in.
    void Enter(int mode, int level = 2) {
        // The level and the entry mode must be set before SetGameState: the garden is entered
        // inside that call and picks its menu from them. The 75 frames, 1.25 seconds at 60 a
        // second, let the menu finish sliding in, so tests can press its buttons straight away.
        LevelCrt = level;
        GardenEntryMode = mode;
        SetGameState(kStateGarden);
        h.RunFrames(75);
    }

    void Press(const GUIBtn& b) { h.PressButton(b); }

    Castle& Current() { return *Castle_Current(); }

    GameHarness h;
};

TEST_F(GardenScreen, EachWayInOpensItsMenu) {
    const struct {
        int mode;
        DlgFn top;
        int after_level;
    } cases[] = {
        {kGardenAfterLevel, GB_OnUpdate, 1},
        {kGardenFromShop, GM_OnUpdate, 0},
        {kGardenFromSave, GM_OnUpdate, 0},
    };
    for (const auto& c : cases) {
        // Clearing the dialogs and the flag keeps one case from passing on what the last one left;
        // the stack size of 1 below relies on it.
        Dlg_CloseAll();
        GardenAfterLevel = 0;
        Enter(c.mode);
        EXPECT_EQ(GameState, kStateGarden) << "mode " << c.mode;
        EXPECT_TRUE(Dlg_IsTop(c.top)) << "mode " << c.mode;
        EXPECT_EQ(DlgList.size(), 1u) << "mode " << c.mode;
        EXPECT_EQ(GardenAfterLevel, c.after_level) << "mode " << c.mode;
        EXPECT_EQ(MenuSlideType, kSlideIdle) << "mode " << c.mode;
    }
}

TEST_F(GardenScreen, ACompletedCastleWithASuccessorStartsItsFirstLevelAtOnce) {
    // A next_castle of -1 means there is no successor, and then this way in has nothing to start.
    const int next = Current().next_castle;
    ASSERT_NE(next, -1);
    LevelCrt = 5;
    GardenEntryMode = kGardenNextCastle;
    SetGameState(kStateGarden);
    // Checked before any frame runs: entering the state already decides to skip the menus, and the
    // frames below only carry it out.
    EXPECT_EQ(NextLevelAtOnce, 1);
    h.RunFrames(2);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(CastleCrt, next);
    EXPECT_EQ(GameBoard.LevelCrt, 5);
}

TEST_F(GardenScreen, ASlowFrameRateStopsTheWaterForGood) {
    Enter(kGardenFromShop);
    // Switched on after the menu has settled, so the drop to 0 can only come from the slow frames:
    // 90 of 33333 microseconds, about three seconds. The second run at full speed shows that the
    // guard does not switch the water back on.
    WaterFxEnabled = 1;
    h.RunFrames(90, 33333);  // 30 frames a second
    EXPECT_EQ(WaterFxEnabled, 0);
    h.RunFrames(90);  // back at 60
    EXPECT_EQ(WaterFxEnabled, 0);
}

TEST_F(GardenScreen, TheShopOpensFromLevelSix) {
    for (const auto& [level, shop] : {std::pair{2, false}, std::pair{3, false}, std::pair{6, true}}) {
        Dlg_CloseAll();
        Enter(kGardenFromShop, level);
        EXPECT_EQ((GM_Buttons[kGMShop]->states & kBtnDisabled) == 0, shop) << "level " << level;
    }
}

TEST_F(GardenScreen, MenuButtonSavesOnlyATouchedMatchAndLeavesNoMenuBehind) {
    for (const bool touched : {false, true}) {
        // Without this, a match file from an earlier pass would make Match_Exists report a save
        // that this press did not make.
        Match_DeleteFiles(PlayerCrt);
        Dlg_CloseAll();
        // Lives are 3 in both passes, so the score alone makes the match touched: 120 is saved, 0
        // is not.
        Score = touched ? 120 : 0;
        Lives = 3;
        Enter(kGardenFromShop);
        Press(*GM_Buttons[kGMMenu]);
        h.RunFrames(70);
        EXPECT_EQ(GameState, kStateMainMenu);
        EXPECT_EQ(Match_Exists() == 1, touched) << (touched ? "touched" : "untouched");
        EXPECT_FALSE(InStack(GM_OnUpdate)) << (touched ? "touched" : "untouched");
    }
}

TEST_F(GardenScreen, RelaxHidesTheMenuAndAPressBringsItBackAsItWas) {
    Enter(kGardenFromShop, 2);
    // At level 2 the shop is still closed. Its disabled bit is kept here because coming back from
    // relaxing must restore each button's former state, not simply enable them all.
    const int shop_states = GM_Buttons[kGMShop]->states & kBtnDisabled;
    ASSERT_NE(shop_states, 0);
    Press(*GM_Buttons[kGMRelax]);
    h.RunFrames(150);
    // RelaxState runs 1 while the rows slide away, 2 once they are hidden, 3 while they return,
    // and 0 when the menu is usable again. In state 2 even Play is disabled.
    EXPECT_EQ(RelaxState, 2);
    EXPECT_NE(GM_Buttons[kGMPlay]->states & kBtnDisabled, 0);
    h.Click(100, 300);
    h.RunFrames(3);
    EXPECT_EQ(RelaxState, 3);
    h.RunFrames(70);
    EXPECT_EQ(RelaxState, 0);
    EXPECT_EQ(GM_Buttons[kGMShop]->states & kBtnDisabled, shop_states);
    EXPECT_EQ(GM_Buttons[kGMPlay]->states & kBtnDisabled, 0);

    // A press while the rows are still sliding away brings them back too.
    Press(*GM_Buttons[kGMRelax]);
    // Only 20 frames, so the rows are still on their way out and the state is 1 rather than 2.
    h.RunFrames(20);
    ASSERT_EQ(RelaxState, 1);
    h.Click(100, 300);
    h.RunFrames(75);
    EXPECT_EQ(RelaxState, 0);
    EXPECT_EQ(GM_Buttons[kGMPlay]->states & kBtnDisabled, 0);
}

TEST_F(GardenScreen, ARefusedPlayStartsNoSlide) {
    // The goddess with a scene to play (her unhappy words), then a tutorial
    // step that holds the player in the garden.
    for (int refuser = 0; refuser < 2; ++refuser) {
        Dlg_CloseAll();
        Enter(kGardenFromShop);
        if (refuser == 0) {
            IshtarMood = kIshtarUnhappy;
        } else {
            // With no scene for the goddess to play, only the tutorial step is left to refuse. Its
            // callback returns 0, which holds Play back.
            IshtarMood = -1;
            Tut_Add(49, -1, -1, kStateGarden, kTutOnGardenBtnPlay, [](Tutorial&, int, int) { return 0; });
            Tut_State(49) = 0;
        }
        Press(*GM_Buttons[kGMPlay]);
        // Checked before the next frame: a slide begun first and refused afterwards would carry
        // the menu away although the game stays in the garden.
        EXPECT_EQ(MenuSlideType, kSlideIdle) << "refuser " << refuser;
        h.RunFrames(70);
        EXPECT_EQ(GameState, kStateGarden) << "refuser " << refuser;
        EXPECT_TRUE(InStack(GM_OnUpdate)) << "refuser " << refuser;
        EXPECT_EQ(Ishtar_DialogUp(), refuser == 0) << "refuser " << refuser;
    }
    // Takes the refusing step out again, so it cannot hold back Play after this test.
    TutSteps[49] = nullptr;
}

TEST_F(GardenScreen, APressWhileTheMenuSlidesAwayKeepsItsWayOn) {
    Enter(kGardenFromShop);
    Press(*GM_Buttons[kGMBuild]);
    h.RunFrames(8);
    // Eight frames in, the slide towards the build menu is under way. The Play press that follows
    // must not replace that destination, so the build menu still ends up on top.
    ASSERT_EQ(MenuSlideType, kSlideOut);
    Press(*GM_Buttons[kGMPlay]);  // still on screen, rising away
    h.RunFrames(70);
    EXPECT_EQ(GameState, kStateGarden);
    EXPECT_TRUE(Dlg_IsTop(GB_OnUpdate));
}

TEST_F(GardenScreen, APartTheResourcesCannotPayRefusesItsClick) {
    // The resources go before the menu opens, because the part buttons get their disabled bit as
    // they are made.
    ColorRes_ResetAll();
    Enter(kGardenAfterLevel);
    ASSERT_FALSE(GB_PartButtons.empty());
    const GUIBtnRef b = GB_PartButtons.front();
    EXPECT_NE(b->states & kBtnDisabled, 0);
    Press(*b);
    // A part button's data1 is the index of its part in CastleElems, which is how the test gets
    // from the button to what it would build.
    EXPECT_EQ(CastleElems[b->data1]->built, 0);
}

TEST_F(GardenScreen, BuyingTheLevelsLastPartMovesTheCastleOnWhenItsFadeEnds) {
    Castle& c = Current();
    const std::vector<CastleElem*> parts = c.LevelElems(c.crt_level);
    ASSERT_GE(parts.size(), 2u);
    // Builds all parts of the level but the last, directly and not through the menu, so exactly
    // one button is left to press.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) parts[i]->Build(1, 0, 0);
    GiveResources(2000);
    const int level = c.crt_level;
    Enter(kGardenAfterLevel);
    ASSERT_EQ(GB_PartButtons.size(), 1u);
    EXPECT_EQ(GB_PartButtons[0]->x, 335);  // one button, centred
    const int brc = Brc;
    Press(*GB_PartButtons[0]);
    // The purchase counts at once: the part is built and Brc has dropped. The castle's level waits
    // for the fade, so the old level's button can finish fading before the next level's buttons
    // replace it.
    EXPECT_EQ(parts.back()->built, 1);
    EXPECT_LT(Brc, brc);
    EXPECT_EQ(c.crt_level, level);  // still fading
    EXPECT_EQ(GB_PartFading, 1);
    h.RunFrames(70);
    EXPECT_EQ(c.crt_level, level + 1);
    EXPECT_EQ(GB_PartButtons.size(), c.LevelElems(level + 1).size());
    // The new buttons must be fully opaque and not inherit the alpha of the fade that has just
    // ended.
    for (const GUIBtnRef& b : GB_PartButtons) EXPECT_EQ(b->alpha, 1.0f);
}

TEST_F(GardenScreen, ALevelLeftCompleteWithoutMovingOnHealsWhenTheGardenOpens) {
    Castle& c = Current();
    const int level = c.crt_level;
    // Building the parts directly skips the menu's step to the next level. That leaves the state
    // the test needs: every part built, but crt_level still on the finished level.
    for (CastleElem* e : c.LevelElems(level)) e->Build(1, 0, 0);
    Enter(kGardenFromSave);
    EXPECT_EQ(c.crt_level, level + 1);
    Press(*GM_Buttons[kGMBuild]);
    h.RunFrames(70);
    ASSERT_TRUE(Dlg_IsTop(GB_OnUpdate));
    EXPECT_EQ(GB_PartButtons.size(), c.LevelElems(level + 1).size());
}

TEST_F(GardenScreen, AWonLevelLeadsThroughTheBuildMenuToTheNextLevel) {
    const int won = GameBoard.LevelCrt;
    h.WinLevelByChord();
    h.RunFrames(40);
    ASSERT_EQ(GameState, kStateEndOfLevel);
    h.TapKey(plat::vk::kSpace);
    h.RunFrames(40);
    ASSERT_EQ(GameState, kStateGarden);
    ASSERT_TRUE(Dlg_IsTop(GB_OnUpdate));
    GiveResources(500);
    // The menu opened before the resources were given, so its buttons are made again to be enabled
    // for what can now be paid.
    GB_PartButtons_Create();
    ASSERT_FALSE(GB_PartButtons.empty());
    const GUIBtnRef part = GB_PartButtons.front();
    Press(*part);
    EXPECT_EQ(CastleElems[part->data1]->built, 1);
    h.RunFrames(70);
    Press(*GB_BackButton);  // Continue
    // Longer than the other waits, since the build menu has to slide out before the garden menu
    // slides in.
    h.RunFrames(130);
    ASSERT_TRUE(Dlg_IsTop(GM_OnUpdate));
    Press(*GM_Buttons[kGMPlay]);
    h.RunFrames(70);
    EXPECT_EQ(GameState, kStatePlay);
    EXPECT_EQ(GameBoard.LevelCrt, won + 1);
    // The way through the garden has also left a saved match, without the menu button being
    // pressed.
    EXPECT_EQ(Match_Exists(), 1);
}

}  // namespace
