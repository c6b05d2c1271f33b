// The hint marker drawn for real over boards laid out as level starts lay
// them out (57, 37 and 33 pixel cells) and over a scrolled board: each gold
// box sits on its cell and the arrows on the edge the two cells share.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/board.h"
#include "board/hints.h"
#include "board/level.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_pool.h"
#include "game/board_effects_wiring.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/store.h"
#include "support/test_display.h"

namespace {

struct MarkerRect {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;  // inclusive
    void Add(int x, int y) {
        x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
    bool Empty() const { return x2 < x1; }
};

struct MarkerLayout {
    const char* name;
    int w, h;            // cells of the level
    int cell;            // the cell size its level start gives
    int scroll_x, scroll_y;
};
constexpr MarkerLayout kMarkerLayouts[] = {
    {"9x9", 9, 9, 57, 0, 0},
    {"17x14", 17, 14, 37, 0, 0},
    {"17x16", 17, 16, 33, 0, 0},
    {"17x16 scrolled", 17, 16, 33, 40, 25},
};

class HintMarker : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testing_support::OpenTestDisplay());
        plat::Store_RegisterEmbedded();
        FxImages_LoadPoolOwn();
        ASSERT_TRUE(FxImgAvailMoveH && FxImgAvailMoveV);
    }
    static void TearDownTestSuite() {
        GfxBoard = FxBoardLink{};
        testing_support::CloseTestDisplay();
    }
    void SetUp() override {
        Gfx_SetCanvas(&Gfx_PlatformCanvas());
        Gfx_CreatePool();
        Gfx_ClearAll();
        Board_Create(b);
        BoardEffects_Connect(b);
        b.hint.showMarker = Gfx_HintMarker;
    }
    void TearDown() override { Gfx_SetCanvas(nullptr); }

    void StartLevel(const MarkerLayout& l) {
        b.TableDX = l.w;
        b.TableDY = l.h;
        Level_Init(b);
        // A board wider and taller than the play area scrolls; every drawing of it subtracts the offsets.
        b.TableScrollX = l.scroll_x;
        b.TableScrollY = l.scroll_y;
        BoardEffects_ShareGeometry(b);
    }

    // The cell's rectangle on screen, from the board's own geometry.
    MarkerRect CellRect(int x, int y) const {
        MarkerRect r;
        r.x1 = b.TableX0 + x * b.CellDX - b.TableScrollX;
        r.y1 = b.TableY0 + y * b.CellDY - b.TableScrollY;
        r.x2 = r.x1 + b.CellDX - 1;
        r.y2 = r.y1 + b.CellDY - 1;
        return r;
    }

    // Shows the hint for the two cells and draws one frame of it on black;
    // returns the gold pixels of the area round the two cells, split at the
    // shared edge, and the bright arrow pixels.
    void DrawHint(int x, int y, int x2, int y2, MarkerRect& first, MarkerRect& second, MarkerRect& arrows) {
        Gfx_ClearAll();
        Hint_Show(b, x, y, x2, y2);
        plat::ResetDrawState();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        Gfx_DrawLayerMid();
        const MarkerRect a = CellRect(x, y), c = CellRect(x2, y2);
        const int left = std::min(a.x1, c.x1) - 20, top = std::min(a.y1, c.y1) - 20;
        const int side = std::max(std::max(a.x2, c.x2) - left, std::max(a.y2, c.y2) - top) + 21;
        const auto px = testing_support::ScreenSquare(left, top, side);
        const bool vertical = x == x2;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                const std::uint32_t v = px[static_cast<std::size_t>(j * side + i)];
                const int r = (v >> 16) & 255, g = (v >> 8) & 255, bl = v & 255;
                if (r < 90 || g < 70 || bl > r) continue;  // gold and yellow only
                const int sx = left + i, sy = top + j;
                const bool in_first = vertical ? sy <= a.y2 : sx <= a.x2;
                (in_first ? first : second).Add(sx, sy);
                if (r > 200 && g > 170) arrows.Add(sx, sy);
            }
    }

    Board b;
};

void ExpectOn(const MarkerRect& drawn, const MarkerRect& cell, const std::string& what) {
    ASSERT_FALSE(drawn.Empty()) << what;
    // The box's frame line runs a few pixels inside the cell's edge.
    const int inset = 5;
    EXPECT_GE(drawn.x1, cell.x1) << what;
    EXPECT_LE(drawn.x1, cell.x1 + inset) << what;
    EXPECT_LE(drawn.x2, cell.x2) << what;
    EXPECT_GE(drawn.x2, cell.x2 - inset) << what;
    EXPECT_GE(drawn.y1, cell.y1) << what;
    EXPECT_LE(drawn.y1, cell.y1 + inset) << what;
    EXPECT_LE(drawn.y2, cell.y2) << what;
    EXPECT_GE(drawn.y2, cell.y2 - inset) << what;
}

TEST_F(HintMarker, BoxesSitOnTheirCellsAndArrowsOnTheSharedEdge) {
    for (const MarkerLayout& l : kMarkerLayouts) {
        StartLevel(l);
        ASSERT_EQ(b.CellDX, l.cell) << l.name;
        struct Pair {
            int x, y, x2, y2;
        };
        // Side by side and one above the other, in the middle and at the board's last row and column.
        const Pair pairs[] = {{3, 4, 4, 4}, {2, 5, 2, 6}, {l.w - 2, l.h - 1, l.w - 1, l.h - 1},
                              {l.w - 1, l.h - 2, l.w - 1, l.h - 1}};
        for (const Pair& p : pairs) {
            const std::string what = std::string(l.name) + " cells (" + std::to_string(p.x) + "," +
                                     std::to_string(p.y) + ") and (" + std::to_string(p.x2) + "," +
                                     std::to_string(p.y2) + ")";
            MarkerRect first, second, arrows;
            DrawHint(p.x, p.y, p.x2, p.y2, first, second, arrows);
            ExpectOn(first, CellRect(p.x, p.y), what + ", first box");
            ExpectOn(second, CellRect(p.x2, p.y2), what + ", second box");
            ASSERT_FALSE(arrows.Empty()) << what;
            const MarkerRect a = CellRect(p.x, p.y);
            if (p.x == p.x2) {
                const int edge = a.y2 + 1, centre = (a.x1 + a.x2) / 2;
                EXPECT_NEAR((arrows.y1 + arrows.y2) / 2.0, edge, 2.0) << what << ", arrows";
                EXPECT_NEAR((arrows.x1 + arrows.x2) / 2.0, centre, 2.0) << what << ", arrows";
            } else {
                const int edge = a.x2 + 1, centre = (a.y1 + a.y2) / 2;
                EXPECT_NEAR((arrows.x1 + arrows.x2) / 2.0, edge, 2.0) << what << ", arrows";
                EXPECT_NEAR((arrows.y1 + arrows.y2) / 2.0, centre, 2.0) << what << ", arrows";
            }
            // Keep the 9x9 and the small cells for looking at by eye.
            if (const char* dir = std::getenv("ORV_CAPTURE_DIR"); dir && p.x == 3)
                plat::Display_CapturePng(std::string(dir) + "/hint_" + std::to_string(l.cell) + "px" +
                                         (l.scroll_x ? "_scrolled" : "") + ".png");
        }
    }
}

}  // namespace
