// The board's effects in the headless game: a level start hands the effects
// the board's geometry, and the shine of the bottom-line pieces is drawn on
// each piece in the play screen's frames.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "core/game_state.h"
#include "fx/fx_board_link.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_images.h"
#include "fx/fx_test_support.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::GameHarness;

std::vector<Piece*> BottomLinePieces(const Board& b) {
    std::vector<Piece*> out;
    b.Pieces.ForEachLive([&](const Piece* p) {
        if (p->color == kKindBottomLine) out.push_back(const_cast<Piece*>(p));
    });
    return out;
}

TEST(BoardEffectsEndToEnd, LevelStartSharesTheGeometryAndTheShineFollowsBottomLinePieces) {
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(testing_support::StartInLevel(h, 3003, 3));
    Board& b = GameBoard;
    EXPECT_EQ(GfxBoard.cell_half_dx, static_cast<float>(b.CellHalfDX));
    EXPECT_EQ(GfxBoard.cell_half_dy, static_cast<float>(b.CellHalfDY));
    EXPECT_EQ(GfxBoard.piece_scale_x, b.PieceScaleX);
    EXPECT_EQ(GfxBoard.table_view_w, b.TableViewW);
    ASSERT_NE(GfxBoard.piece_x, nullptr);
    ASSERT_NE(GfxBoard.game_state, nullptr);
    EXPECT_EQ(GfxBoard.game_state(), kStatePlay);

    // The layers go: the bottom-line pieces drop in, each with its shine.
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).background = 0;
    b.TimeLeft = b.level.TimeTotal = 600LL * 1000000;
    h.RunFrames(2);
    const std::vector<Piece*> pieces = BottomLinePieces(b);
    ASSERT_FALSE(pieces.empty());

    // Some frames later, while they fall, each piece has its three rays on it.
    h.RunFrames(10);
    RecordingCanvas canvas;
    Gfx_SetCanvas(&canvas);
    h.RunFrames(1);
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    int on_pieces = 0, shine_draws = 0;
    for (const DrawCall& d : canvas.draws) {
        if (d.image != FxImgShine1.get()) continue;
        ++shine_draws;
        for (const Piece* p : BottomLinePieces(b))
            on_pieces += d.x == static_cast<float>(p->x - b.TableScrollX + b.CellHalfDX) &&
                         d.y == static_cast<float>(p->y - b.TableScrollY + b.CellHalfDY);
    }
    EXPECT_EQ(shine_draws, 3 * static_cast<int>(BottomLinePieces(b).size()));
    EXPECT_EQ(on_pieces, shine_draws);
}

}  // namespace
