// The whole game, headless: a level of each cell size (57, 37 and 33
// pixels), the player idle until the hint shows, and the gold marker read
// off the screen over the very two cells the hint search chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "play/level_flow.h"
#include "support/harness.h"

namespace {

using testing_support::GameHarness;

struct Rect {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};

TEST(HintInPlay, TheMarkerLiesOnTheHintedCellsAtEveryCellSize) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.EnterLevel(1);
    ASSERT_EQ(GameState, kStatePlay);
    const int first_level = GameBoard.LevelCrt;  // put back for the tests after this one in the program
    plat::ImageRef grab = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    plat::ImageRef before = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    struct Size {
        int cell;
        int level;  // the first shipped level of that size; looked for again if the levels change
    };
    for (const Size& size : {Size{57, 1}, Size{37, 126}, Size{33, 106}}) {
        const int cell = size.cell;
        int level = size.level;
        Level_StartAt(level);
        h.RunFrames(1);
        for (int next = 1; GameBoard.CellDX != cell && next <= 150; ++next) {
            level = next;
            Level_StartAt(level);
            h.RunFrames(1);
        }
        ASSERT_EQ(GameBoard.CellDX, cell) << "a level with cells of " << cell;
        h.PassLevelStart();
        SCOPED_TRACE("level " + std::to_string(level) + ", cells of " + std::to_string(cell));
        h.MoveMouse(790, 590);
        h.RunFrames(60);  // the new pieces settle
        plat::GrabBackBuffer(before.get(), 0, 0);
        GameBoard.HintTimer = 0;
        h.RunFrames(12);  // the search, then a few frames of the marker
        const HintSearch& hint = GameBoard.hint;
        ASSERT_NE(hint.HintBestDist, -1) << "a hint was found";
        const int* c = hint.HintBest;
        const int left = GameBoard.TableX0 + std::min(c[0], c[2]) * cell - GameBoard.TableScrollX;
        const int top = GameBoard.TableY0 + std::min(c[1], c[3]) * cell - GameBoard.TableScrollY;
        const int right = left + (c[0] == c[2] ? cell : 2 * cell) - 1;
        const int bottom = top + (c[0] == c[2] ? 2 * cell : cell) - 1;
        if (const char* dir = std::getenv("ORV_CAPTURE_DIR"))
            h.Capture(std::string(dir) + "/hint_in_play_" + std::to_string(cell) + "px.png");
        // What the marker added to the screen, looked for in a ring of half a cell round the two cells.
        plat::GrabBackBuffer(grab.get(), 0, 0);
        const plat::PixelBuffer* px = grab->Lock();
        const plat::PixelBuffer* was = before->Lock();
        Rect gold;
        const int ring = cell / 2;
        for (int y = std::max(0, top - ring); y <= std::min(599, bottom + ring); ++y)
            for (int x = std::max(0, left - ring); x <= std::min(799, right + ring); ++x) {
                const std::uint32_t v = px->ReadPixel(x, y), w = was->ReadPixel(x, y);
                const int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
                const int change = std::abs(r - static_cast<int>((w >> 16) & 255)) +
                                   std::abs(g - static_cast<int>((w >> 8) & 255)) + std::abs(b - static_cast<int>(w & 255));
                if (change < 60 || r < 150 || g < 120 || b > r - 40) continue;  // gold laid over the board
                gold.x1 = std::min(gold.x1, x), gold.y1 = std::min(gold.y1, y);
                gold.x2 = std::max(gold.x2, x), gold.y2 = std::max(gold.y2, y);
            }
        grab->Unlock();
        before->Unlock();
        ASSERT_GE(gold.x2, gold.x1) << "the marker shows";
        EXPECT_GE(gold.x1, left);
        EXPECT_LE(gold.x2, right);
        EXPECT_GE(gold.y1, top);
        EXPECT_LE(gold.y2, bottom);
    }
    GameBoard.LevelCrt = first_level;
}

}  // namespace
