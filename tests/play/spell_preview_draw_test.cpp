// The spell highlight drawn through its cells on the software renderer: drawn
// through the fewest windows it shows exactly the pixels it shows through each
// cell alone, for a full square, a square cut at the board's edge and a
// ragged set of cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_timer.h"
#include "fx/fx_area_preview.h"
#include "fx/fx_canvas.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_images.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "play/spell_preview_draw.h"
#include "support/test_display.h"

namespace {

// A picture with no symmetry, so a texel taken from the wrong place shows.
plat::ImageRef Pattern(int side, std::uint32_t seed) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The product wraps modulo 2^32, which unsigned arithmetic allows. The seed makes the
            // two pictures differ, so a swapped layer shows too. The mask keeps each colour
            // channel at 127 or less, under full alpha.
            const std::uint32_t v = (static_cast<std::uint32_t>(x * 7 + y * 13) * 2654435761u) ^ seed;
            p.WritePixel(x, y, 0xFF000000u | (v & 0x7F7F7Fu));
        }
    plat::ImageRef img = plat::Image_FromPixels(p, plat::kImgFiltered);
    img->MidHandle();
    return img;
}

class SpellPreviewDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(testing_support::OpenTestDisplay()); }
    static void TearDownTestSuite() { testing_support::CloseTestDisplay(); }
    void SetUp() override {
        Gfx_SetCanvas(&Gfx_PlatformCanvas());
        FxImgWhirl3 = Pattern(128, 0x123456u);
        FxImgShine1 = Pattern(96, 0x654321u);
        FrameSec = 0.016f;
    }
    // Runs before TearDownTestSuite, so these image references are dropped while the display is
    // still open.
    void TearDown() override {
        Gfx_SetCanvas(nullptr);
        FxImgWhirl3 = FxImgShine1 = nullptr;
        plat::ResetDrawState();
    }

    // The layers as a given frame of the preview leaves them.
    static void LayersAtFrame(int frame) {
        // Starting over from the init call makes the result depend on the frame number alone, so
        // both drawing passes can ask for the same layers.
        Gfx_InitAreaPreview();
        for (int i = 0; i < frame; ++i) Gfx_UpdateAreaPreview(2.0f);
    }
};

struct CellsCase {
    const char* name;
    // Rows must be equally long: the column count is read from the first.
    std::vector<std::string> rows;  // 'x': a cell the spell takes
    int cell;
};

TEST_F(SpellPreviewDraw, ThroughItsWindowsItShowsWhatEachCellShows) {
    const CellsCase cases[] = {
        {"full 7 x 7", {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}, 57},
        {"cut at the edge", {"xxxx", "xxxx", "xxxx"}, 33},
        {"ragged", {".xx.x", "xxxxx", "x..x.", "xx.xx", "..x.."}, 48},
    };
    constexpr int kX0 = 60, kY0 = 40;
    for (const CellsCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewOp op;
        op.kind = PreviewOp::Highlight;
        op.alpha = 0.9f;
        // Must name the same pictures in the same order as the Gfx_SetAreaPreviewImages call
        // below, or the two passes draw different layers.
        op.layers = {HighlightImage::Whirl3, HighlightImage::Shine1, HighlightImage::Whirl3, HighlightImage::Shine1};
        const int rows = static_cast<int>(c.rows.size()), cols = static_cast<int>(c.rows[0].size());
        // The centre of the whole block, not of a cell. Seven columns of 57 give 60 + 399 / 2 =
        // 259.5, which the cell-by-cell pass cuts to 259 when it casts to int.
        op.cx = kX0 + cols * c.cell / 2.0f;
        op.cy = kY0 + rows * c.cell / 2.0f;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                if (c.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'x')
                    op.cells.push_back({static_cast<float>(kX0 + x * c.cell), static_cast<float>(kY0 + y * c.cell),
                                        static_cast<float>(c.cell), static_cast<float>(c.cell)});
        // The longer side plus 10 pixels of margin at each end, so paint spilling outside the
        // cells is compared as well. The full square gives 7 * 57 + 20 = 419.
        const int side = std::max(rows, cols) * c.cell + 20;
        for (int frame : {1, 17}) {
            LayersAtFrame(frame);
            plat::Cls();
            SpellPreview preview;
            preview.ops.push_back(op);
            SpellPreview_Draw(preview);
            const auto merged = testing_support::ScreenSquare(kX0 - 10, kY0 - 10, side);

            LayersAtFrame(frame);
            // These direct draws bypass the op and its layer list, so the pictures are set by
            // hand.
            Gfx_SetAreaPreviewImages(FxImgWhirl3, FxImgShine1, FxImgWhirl3, FxImgShine1);
            plat::Cls();
            for (const PreviewRect& r : op.cells)
                Gfx_DrawAreaPreview(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                                    static_cast<int>(r.h), static_cast<int>(op.cx), static_cast<int>(op.cy), op.alpha);
            const auto each = testing_support::ScreenSquare(kX0 - 10, kY0 - 10, side);
            // Two blank screens would also be equal, so lit proves that something was drawn. The
            // ragged case has 15 cells of 48 and needs more than 720 nonzero pixels.
            int lit = 0, differ = 0;
            for (std::size_t i = 0; i < each.size(); ++i) {
                lit += each[i] != 0;
                differ += each[i] != merged[i];
            }
            EXPECT_GT(lit, static_cast<int>(op.cells.size()) * c.cell) << "frame " << frame;
            EXPECT_EQ(differ, 0) << "frame " << frame;
        }
    }
}

}  // namespace
