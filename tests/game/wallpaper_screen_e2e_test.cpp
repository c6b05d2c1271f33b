// The whole game, headless, through the wallpaper screen: which castle it
// shows for the player's completed castles, what Set and the text do, Next and
// Prev round the chain, the help picture and Esc, Set through the
// confirmation into the export and the desktop command, and Back into the
// garden after a completed castle.
#include <gtest/gtest.h>

#include <vector>

#include "core/config.h"
#include "core/config_bin.h"
#include "core/game_state.h"
#include "core/wallpaper.h"
#include "meta/castle.h"
#include "meta/wallpaper_screen.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/process.h"
#include "play/level_outcome.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::FreshProcessState;
using testing_support::GameHarness;

// The modes handed to the garden entry hook, in call order. It stands outside the fixture so that
// the hook's lambda, which captures nothing, can reach it; it therefore outlives a test and SetUp
// must empty it.
std::vector<int> WallGardenEntries;

// Stands in for the process launcher: it records each command line and starts nothing, so the
// tests can check the desktop command without touching the real wallpaper.
class NoDesktop final : public plat::ProcessSpawner {
public:
    std::vector<std::vector<std::string>> spawned;
    int Spawn(const std::vector<std::string>& argv, bool) override {
        spawned.push_back(argv);
        // The handle is the index of the run just recorded, so the first spawn returns 0.
        return static_cast<int>(spawned.size()) - 1;
    }
    // Any handle counts as already exited, so a caller polling for the end is not kept waiting.
    plat::ProcessStatus Poll(int) override { return {plat::ProcessStatus::Exited, 0, {}}; }
    void Kill(int) override {}
};

class WallpaperScreen : public ::testing::Test {
protected:
    void SetUp() override {
        FreshProcessState();
        WallGardenEntries.clear();
        ASSERT_TRUE(h.Start());
        LevelReport.Garden_SetEntryMode = [](int mode) { WallGardenEntries.push_back(mode); };
        Wallpaper_UseSpawner(&desktop);
        h.SkipIntro();
        h.RunFrames(5);
        Dlg_CloseAll();
        h.RunFrames(2);
    }
    void TearDown() override {
        // The spawner in use points at this fixture's own member, so it must be dropped before the
        // fixture is destroyed.
        Wallpaper_UseSpawner(nullptr);
        LevelReport.Garden_SetEntryMode = nullptr;
    }

    // Sets the current player's whole row, clearing what an earlier step left. The flags of all
    // players lie in one array, a row of kCastleCount for each: with seven castles, player 1's
    // castle 2 is at 1 * 7 + 2 = 9.
    static void Complete(std::initializer_list<int> castles) {
        for (int c = 0; c < kCastleCount; ++c) CastleCompleted[PlayerCrt * kCastleCount + c] = 0;
        for (int c : castles) CastleCompleted[PlayerCrt * kCastleCount + c] = 1;
    }
    static bool SetEnabled() { return (WallCtrls[kWallSet]->states & kBtnDisabled) == 0; }
    void Key(int vk) {
        h.TapKey(vk);
        h.RunFrames(2);
    }

    GameHarness h;
    NoDesktop desktop;
};

TEST_F(WallpaperScreen, CompletedCastlesChooseTheShownOneAndSet) {
    // The castles are taken from the chain by position, because its order need not be the order of
    // the castle numbers.
    const WallChain chain = Wall_ChainNow();
    const int first = chain.first, second = Wall_ChainNext(chain, first), third = Wall_ChainNext(chain, second);
    struct Case { const char* name; std::vector<int> completed; int open_on; int shown; bool set; };
    // In the last row the completed castles are listed third before second, yet second is
    // expected: the search follows the chain from its start, not the order of completion.
    const std::vector<Case> cases = {
        {"none completed: the last viewed, locked", {}, third, third, false},
        {"on an unlocked one", {first, third}, third, third, true},
        {"on a locked one: the first unlocked in chain order", {third, second}, first, second, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same work as Complete, written out because that takes an initializer list and the
        // row holds a vector.
        for (int k = 0; k < kCastleCount; ++k) CastleCompleted[PlayerCrt * kCastleCount + k] = 0;
        for (int k : c.completed) CastleCompleted[PlayerCrt * kCastleCount + k] = 1;
        Wall_Open(0, c.open_on);
        h.RunFrames(2);
        ASSERT_TRUE(Dlg_IsTop(Wall_UI));
        EXPECT_EQ(WallCrt, c.shown);
        EXPECT_EQ(SetEnabled(), c.set);
        Key(plat::vk::kReturn);  // Set: the confirmation only for an unlocked one
        EXPECT_EQ(Dlg_IsTop(MsgBox_WallConfirm_UI) == 1, c.set);
        // Closes the screen, and the confirmation if it came up, so that the next row opens
        // afresh.
        Dlg_CloseAll();
    }
}

TEST_F(WallpaperScreen, NextAndPrevGoRoundTheChainBothWays) {
    Complete({});
    const WallChain chain = Wall_ChainNow();
    Wall_Open(0, chain.first);
    h.RunFrames(2);
    std::vector<int> forward;
    // After this loop forward[i] holds the castle reached by i + 1 presses, so its last entry is
    // the starting castle again.
    for (int i = 0; i < kCastleCount; ++i) {
        WallCtrls[kWallNext]->On_MouseLeftUp(WallCtrls[kWallNext].get());
        forward.push_back(WallCrt);
    }
    EXPECT_EQ(forward.back(), chain.first);  // seven steps are once round
    // The screen now stands on forward[6], so the first Prev must give forward[5], and the loop
    // runs down to forward[0]. One more press, after the loop, returns to the chain's first
    // castle.
    for (int i = kCastleCount - 2; i >= 0; --i) {
        WallCtrls[kWallPrev]->On_MouseLeftUp(WallCtrls[kWallPrev].get());
        EXPECT_EQ(WallCrt, forward[static_cast<std::size_t>(i)]);
    }
    WallCtrls[kWallPrev]->On_MouseLeftUp(WallCtrls[kWallPrev].get());
    EXPECT_EQ(WallCrt, chain.first);
    WallCtrls[kWallPrev]->On_MouseLeftUp(WallCtrls[kWallPrev].get());
    EXPECT_EQ(WallCrt, forward[kCastleCount - 2]);  // from the first to the last
}

TEST_F(WallpaperScreen, EscLeavesTheHelpFirstThenTheScreen) {
    Complete({0});
    Wall_Open(0, 0);
    h.RunFrames(2);
    WallCtrls[kWallHelp]->On_MouseLeftUp(WallCtrls[kWallHelp].get());
    EXPECT_EQ(WallHelpMode, 1);
    // Help mode swaps the two back buttons: the screen's own is hidden and the help's is shown.
    EXPECT_TRUE(WallCtrls[kWallBack]->states & kBtnHidden);
    EXPECT_FALSE(WallCtrls[kWallHelpBack]->states & kBtnHidden);
    Key(plat::vk::kEscape);
    EXPECT_EQ(WallHelpMode, 0);
    EXPECT_TRUE(Dlg_IsTop(Wall_UI));
    Key(plat::vk::kEscape);
    EXPECT_FALSE(Dlg_IsTop(Wall_UI));
    // Opened with 0 as its first argument, the screen closes without calling the garden hook; the
    // last test opens it with 1 and expects a call.
    EXPECT_TRUE(WallGardenEntries.empty());  // from the menu it returns to the menu
}

TEST_F(WallpaperScreen, YesWritesTheBitmapAndRunsTheDesktopsCommand) {
    Complete({0});
    ::setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    Wall_Open(0, 0);
    h.RunFrames(2);
    WallCtrls[kWallHelp]->On_MouseLeftUp(WallCtrls[kWallHelp].get());
    Key(plat::vk::kReturn);  // Enter in help mode still asks
    ASSERT_TRUE(Dlg_IsTop(MsgBox_WallConfirm_UI));
    // Calls the button's handler directly, so the test does not depend on where the box stands on
    // the screen.
    MsgBoxBtns[0]->On_MouseLeftUp(MsgBoxBtns[0].get());  // Yes
    h.RunFrames(2);
    ::unsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_TRUE(Dlg_IsTop(Wall_UI));
    // Read back from the path the game itself computes, then decoded, so an empty or broken file
    // fails as well as an absent one.
    const auto bmp = plat::File_ReadAll(Wallpaper_Path(0));
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(plat::DecodeBmp({bmp->data(), bmp->size()}));
    // Compares the whole list, so a second spawn or an extra argument fails too. The path must be
    // the very file checked above.
    EXPECT_EQ(desktop.spawned, (std::vector<std::vector<std::string>>{{"plasma-apply-wallpaperimage", Wallpaper_Path(0)}}));
}

TEST_F(WallpaperScreen, APaintingOnShowLeavesOnlyItsScaledCopiesInMemory) {
    const WallChain chain = Wall_ChainNow();
    const int first = chain.first, second = Wall_ChainNext(chain, first);
    // Both must be unlocked: the first so that Enter brings up the confirmation, the second so
    // that it too is shown as a completed castle.
    Complete({first, second});
    Wall_Open(0, first);
    h.RunFrames(2);
    ASSERT_TRUE(WallpaperImages[first]);
    // The image object stays, but its full-size pixels must be gone once the scaled copies exist;
    // otherwise each painting viewed would add its decoded size to the memory in use.
    EXPECT_FALSE(WallpaperImages[first]->Decoded()) << "scaled for the screen, then let go";
    Key(plat::vk::kReturn);
    ASSERT_TRUE(Dlg_IsTop(MsgBox_WallConfirm_UI));
    EXPECT_FALSE(WallpaperImages[first]->Decoded()) << "the backdrop was scaled with the letterbox";
    // Closes the confirmation only; the wallpaper screen is still open beneath it.
    Key(plat::vk::kEscape);
    ASSERT_TRUE(Dlg_IsTop(Wall_UI));
    WallCtrls[kWallNext]->On_MouseLeftUp(WallCtrls[kWallNext].get());
    h.RunFrames(2);
    ASSERT_EQ(WallCrt, second);
    ASSERT_TRUE(WallpaperImages[second]);
    EXPECT_FALSE(WallpaperImages[second]->Decoded());
}

TEST_F(WallpaperScreen, AfterACompletedCastleBackEntersTheGarden) {
    Complete({1});
    Wall_Open(1, 1);
    h.RunFrames(2);
    Key(plat::vk::kEscape);
    // Exactly one call, with mode 3; comparing the whole vector also catches a second entry.
    EXPECT_EQ(WallGardenEntries, std::vector<int>{3});
}

}  // namespace
