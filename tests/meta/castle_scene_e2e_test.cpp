// The whole game, headless: a level shows its city behind the board, and
// removed gems fill the colour counters. With ORV_CAPTURE_DIR set, it also
// writes each city from its empty site through every completed build level
// behind the board, for review by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/scenery.h"
#include "platform/input.h"
#include "play/game_counters.h"
#include "play/level_flow.h"
#include "support/harness.h"
#include "support/test_display.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::GameHarness;

class CastleScene : public ::testing::Test {
protected:
    void SetUp() override {
        Dlg_CloseAll();
        GamePaused = PausedBySuspend = 0;
        QuitRequested = 0;
        ASSERT_TRUE(h.Start());
        h.RunFrames(5);
        h.EnterLevel(1);
        ASSERT_EQ(GameState, kStatePlay);
    }

    // Shows `city` with levels 0..level built and settled (no fade, no blink).
    void Stage(int city, int level) {
        Castle_SetCurrent(city);
        Castle& c = *Castles[city];
        for (int l = 0; l <= level && l < c.levels_no; ++l)
            for (CastleElem* e : c.LevelElems(l)) e->Build(1, 0, 0);
        for (int i = 0; i < CastleElemCount; ++i) CastleElems[i]->alpha_fadein = 1.0f;
        GObj_RemoveAll();
        Castle_ShowCurrent();
        PlayBgFrames = 2;  // the play screen grabs the scene anew
        h.RunFrames(3);
    }

    GameHarness h;
};

TEST_F(CastleScene, TheFirstLevelShowsQuaysEmptySiteBehindTheBoard) {
    EXPECT_EQ(CastleCrt, CastleFirst);
    // The corner fronds hang over that sky: look behind them.
    Scenery_ShowCastle(CastleCrt, 0);
    PlayBgFrames = 2;
    h.RunFrames(3);
    // The sky left of the board, below the panel's top bar, is the morning
    // sky of Quays, not black (it is shaded darker here than at the very top).
    const std::vector<std::uint32_t> sky = testing_support::ScreenSquare(28, 60, 8);
    for (std::uint32_t px : sky) {
        const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        EXPECT_GT(r + g + b, 150);
        EXPECT_GT(b, r);  // blue above, warm toward the horizon
    }
}

TEST_F(CastleScene, RemovedGemsFillTheCountersUpToTheCap) {
    ColorRes_ResetAll();
    ColorResSum = 0;
    for (int i = 0; i < 500; ++i) GameBoard.asks.colorResAdd(i % 7, 1);
    EXPECT_EQ(ColorResSum, ColorResCaps[0]);
    EXPECT_EQ(ColorRes_Total(), ColorResCaps[0]);
    EXPECT_EQ(Brc, ColorResCaps[0]);
}

TEST_F(CastleScene, CapturesEveryCityAtEveryStage) {
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    if (!dir) GTEST_SKIP() << "set ORV_CAPTURE_DIR to write the captures";
    for (const auto& castle : Castles) {
        const int city = castle->id;
        for (int level = -1; level < castle->levels_no; ++level) {
            Stage(city, level);
            const std::string name = std::string(dir) + "/" + castle->name + (level < 0 ? "_empty" : "_level" + std::to_string(level)) + ".png";
            EXPECT_TRUE(h.Capture(name)) << name;
        }
    }
}

}  // namespace
