// The whole game, headless: pressing a button of the main menu plays the
// click (the click sound at twice its rate, at the player's effect volume).
#include <gtest/gtest.h>

#include "core/player_volumes.h"
#include "core/sound.h"
#include "meta/main_menu.h"
#include "platform/audio.h"
#include "ui/gui_dlg.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::GameHarness;

// Channels of the effect pool playing the click now.
int ClicksPlaying() {
    int n = 0;
    for (plat::Channel ch : SoundPool)
        if (ch != plat::kNoChannel && plat::Channel_Playing(ch) && plat::Channel_Rate(ch) == 2.0f) ++n;
    return n;
}

TEST(ButtonClick, AMainMenuButtonPlaysTheClick) {
    // The offline mixer plays nothing on its own: a short click stays on its
    // channel until the test has looked, however slowly the frames run.
    plat::Audio_OpenOffline();
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(testing_support::StartPastIntro(h));
    Dlg_CloseAll();
    h.RunFrames(2);
    ASSERT_TRUE(plat::Audio_IsOffline());
    ASSERT_EQ(SoundOff, 0);
    ASSERT_GT(FxVolume[PlayerCrt], 0.0f);
    ASSERT_EQ(MmBtns.size(), 5u);
    int heard = 0;
    h.after_pass = [&heard] { heard += ClicksPlaying(); };
    h.RunFrames(10);
    EXPECT_EQ(heard, 0) << "nothing clicks before a button is touched";
    h.PressButton(*MmBtns[3]);  // Options
    EXPECT_GE(heard, 1);
}

}  // namespace
