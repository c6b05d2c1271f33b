/*
 * Checks the rules that run around start-up: which video driver the command-line arguments choose,
 * whether a small desktop stops a windowed start, and whether the window icon outlives a mode
 * change. The first two tests walk tables of cases and drive the rules through the global settings
 * they read and change, so each row sets those globals before the call. The icon test needs a
 * started game and reads the width back from the display.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/screen.h"
#include "game/display_setup.h"
#include "game/startup.h"
#include "platform/display.h"
#include "platform/notice.h"
#include "support/harness.h"

namespace {

TEST(VideoDriverArgs, DxIsTestedFirstAndTheLastArgumentWins) {
    struct Case {
        std::vector<std::string> args;
        int opengl;
    };
    const Case cases[] = {
        {{}, 0},
        {{"video=OGL"}, 1},
        {{"video=DX"}, 0},
        {{"video=DXOGL"}, 0},
        {{"video=ogl"}, 0},  // case-sensitive: matches nothing
        {{"video=OGL", "video=DX"}, 0},
        {{"video=DX", "video=OGL"}, 1},
        {{"--video=OGL"}, 1},  // "holding" video=
        {{"video=OGL", "video=xyz"}, 1},  // an argument naming neither keeps the earlier choice
    };
    for (const Case& c : cases) {
        // An argument naming no driver leaves UseOpenGL alone, so without this reset a 1 from an
        // earlier row would carry into the next.
        UseOpenGL = 0;
        VideoDriver_FromArgs(c.args);
        EXPECT_EQ(UseOpenGL, c.opengl) << ::testing::PrintToString(c.args);
    }
}

TEST(SmallDesktop, WindowedModeNeedsMoreThan800x600) {
    struct Case {
        int w, h, windowed;
        bool ends;
        int windowed_after;
    };
    // One short side is enough to end the start: 1024x600 fails on height alone, 800x768 on width
    // alone.
    const Case cases[] = {
        {800, 600, 1, true, 0},
        {1024, 600, 1, true, 0},
        {800, 768, 1, true, 0},
        {1024, 768, 1, false, 1},
        {800, 600, 0, false, 0},  // full screen accepts a small desktop
    };
    for (const Case& c : cases) {
        // Notices pile up across rows; clearing them lets the size check below count this row's
        // notice only.
        plat::Notice_ClearHistory();
        DesktopW = c.w;
        DesktopH = c.h;
        // Set again for each row because the rule itself writes 0 here when it ends the start.
        WindowedMode = c.windowed;
        EXPECT_EQ(SmallDesktopRule(), c.ends) << c.w << "x" << c.h;
        EXPECT_EQ(WindowedMode, c.windowed_after);
        if (c.ends) {
            ASSERT_EQ(plat::Notice_History().size(), 1u);
            EXPECT_NE(plat::Notice_History()[0].find("Sorry, cant run windowed in a resolution less than 1024x768, "
                                                     "curently at " +
                                                     std::to_string(c.w) + "x" + std::to_string(c.h)),
                      std::string::npos);
        } else {
            EXPECT_TRUE(plat::Notice_History().empty());
        }
    }
}

TEST(WindowIcon, StartUpSetsItAndAModeChangeKeepsIt) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    EXPECT_EQ(plat::Display_IconWidth(), 48);
    ToggleWindowed();
    EXPECT_EQ(plat::Display_IconWidth(), 48);
}

}  // namespace
