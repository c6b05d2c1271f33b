// The whole game, headless: pressing a button of the main menu plays the
// click (the click sound at twice its rate, at the player's effect volume).
#include <gtest/gtest.h>

#include "core/player_volumes.h"
#include "core/sound.h"
#include "meta/main_menu.h"
#include "platform/audio.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::FreshProcessState;
using testing_support::GameHarness;

// Channels of the effect pool playing the click now.
int ClicksPlaying() {
    int n = 0;
    for (plat::Channel ch : SoundPool)
        if (ch != plat::kNoChannel && plat::Channel_Playing(ch) && plat::Channel_Rate(ch) == 2.0f) ++n;
    return n;
}

TEST(ButtonClick, AMainMenuButtonPlaysTheClick) {
    FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    h.RunFrames(5);
    Dlg_CloseAll();
    h.RunFrames(2);
    ASSERT_EQ(SoundOff, 0);
    ASSERT_GT(FxVolume[PlayerCrt], 0.0f);
    ASSERT_EQ(MmBtns.size(), 5u);
    // The click is short: it is looked for after every pass of the loop.
    int heard = 0;
    h.after_pass = [&heard] { heard += ClicksPlaying(); };
    h.RunFrames(10);
    EXPECT_EQ(heard, 0) << "nothing clicks before a button is touched";
    h.PressButton(*MmBtns[3]);  // Options
    EXPECT_GE(heard, 1);
}

}  // namespace
