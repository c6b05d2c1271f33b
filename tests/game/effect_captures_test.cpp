// Every effect type of the rewards, spells, castles, garden and intro, and the
// spell-area preview, fired in the real game and drawn on its screen for four
// seconds. With
// ORV_CAPTURE_DIR set, frames are written there as PNGs to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/piece_images.h"
#include "core/frame_timer.h"
#include "fx/fx_pool.h"
#include "fx/fx_showcase.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "support/harness.h"

TEST(EffectCaptures, EveryActionEffectDrawsInTheGame) {
    testing_support::GameHarness h;
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    const char* dir = std::getenv("ORV_CAPTURE_DIR");
    Gfx_ClearAll();
    FpsInst = 60;
    Gfx_ShowcaseFireActions(plat::ImageRef(plat::ImageRef(), TileImgs.tile_empty));
    const int fired = Gfx_LiveCount();
    EXPECT_GT(fired, 400);
    plat::Display_SetPacing(false);
    FrameMs = 16.667f;
    FrameSec = FrameMs / 1000.0f;
    for (int frame = 1; frame <= 240; ++frame) {
        Gfx_ShowcaseDrawFrame(true, FrameSec);
        if (dir && (frame == 30 || frame == 60 || frame == 120 || frame == 240))
            h.Capture(std::string(dir) + "/effects_" + std::to_string(frame) + ".png");
        plat::Display_Flip();
    }
    // Their whole lives are the effect tests' business; here they must draw in the game.
    EXPECT_GT(Gfx_LiveCount(), 0);
    Gfx_ClearAll();
}
