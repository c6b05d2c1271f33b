// The whole game, headless, as a new player goes from the main menu's name
// box into level 1: the pictures the level's first frames draw are decoded
// ahead while the menu shows, so those frames decode nothing, nor do the
// first match's explosions, and what shows on every frame is the same as
// when each picture waits for its first draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "core/game_state.h"
#include "fx/fx_effects.h"
#include "meta/menu_screens.h"
#include "platform/display.h"
#include "platform/image.h"
#include "platform/image_ahead.h"
#include "platform/input.h"
#include "support/frames_in_child.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::Fnv;
using testing_support::FreshProcessState;
using testing_support::GameHarness;
using testing_support::NumbersFromChild;

// What showed on each frame from the menu into play, and the pictures decoded on the way in.
struct WayIn {
    std::vector<std::uint64_t> screens;  // each frame's window, hashed
    std::uint64_t decoded_entering = 0;
    std::uint64_t decoded_exploding = 0;  // the first explosions' frames
};

// The new player's way in: the menu for `menu_frames`, a name, Return, and
// the first frames of play. With `warm_up` off, nothing is decoded ahead.
WayIn NewPlayerIntoLevel1(bool warm_up, int menu_frames) {
    WayIn way;
    FreshProcessState();
    GameHarness h;
    EXPECT_TRUE(h.Start());
    bool menu = false;  // from the menu on: the intro's first frame is not the same from one process to the next
    h.after_pass = [&] {
        if (!warm_up) plat::Image_DecodeAheadStop();
        if (menu) way.screens.push_back(Fnv(plat::Display_ReadWindow().data));
    };
    h.SkipIntro();
    menu = true;
    h.RunFrames(menu_frames);
    EXPECT_TRUE(Dlg_IsTop(MsgBox_Username_UI));
    if (warm_up && menu_frames >= 60) {
        EXPECT_EQ(plat::Image_DecodeAheadWaiting(), 0u) << "the menu had time for every picture";
    }
    h.Type("Ada");
    h.RunFrames(2);
    const std::uint64_t before = plat::Image_Decodes();
    h.TapKey(plat::vk::kReturn);
    // The click's frame enters play and draws it; the next grabs the scene behind the board.
    h.RunFrames(2);
    EXPECT_EQ(GameState, kStatePlay);
    way.decoded_entering = plat::Image_Decodes() - before;
    EXPECT_EQ(plat::Image_DecodeAheadWaiting(), 0u) << "play came: what was left is dropped";
    h.RunFrames(10);
    // A piece removed mid-board, as the first match removes them.
    const std::uint64_t calm = plat::Image_Decodes();
    Gfx_GemExplode(GameBoard.TableX0 + 4 * GameBoard.CellDX, GameBoard.TableY0 + 4 * GameBoard.CellDY, 1, 0);
    h.RunFrames(10);
    way.decoded_exploding = plat::Image_Decodes() - calm;
    h.after_pass = nullptr;
    return way;
}

// The frames' hashes of the way in, played in a child process.
std::vector<std::uint64_t> ScreensInChild(bool warm_up, int menu_frames) {
    return NumbersFromChild([&] { return NewPlayerIntoLevel1(warm_up, menu_frames).screens; });
}

TEST(PlayWarmUp, TheFirstLevelsFirstFramesAndExplosionsDecodeNothingOnceTheMenuHadItsTime) {
    const WayIn cold = NewPlayerIntoLevel1(false, 120);
    ASSERT_GT(cold.decoded_entering, 10u) << "without it the way in decodes the level's pictures";
    ASSERT_GT(cold.decoded_exploding, 0u) << "without it the first explosion decodes its picture";
    const WayIn warm = NewPlayerIntoLevel1(true, 120);
    EXPECT_EQ(warm.decoded_entering, 0u);
    EXPECT_EQ(warm.decoded_exploding, 0u);
}

TEST(PlayWarmUp, EveryFrameShowsTheSameWithOrWithoutIt) {
    // A player quicker than the warm-up too: what is left waits for its first draw.
    for (int menu_frames : {120, 4}) {
        SCOPED_TRACE(menu_frames);
        // Each in a process of its own: a second start in one process does not show the same intro.
        const std::vector<std::uint64_t> cold = ScreensInChild(false, menu_frames);
        const std::vector<std::uint64_t> warm = ScreensInChild(true, menu_frames);
        ASSERT_FALSE(cold.empty());
        EXPECT_EQ(cold, warm);
    }
}

}  // namespace
