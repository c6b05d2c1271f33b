// A level with bottom-line cells, headless through the real game: once its
// tiles are gone the bottom-line pieces drop in, fall to the bottom row once
// the gems under them are gone, fly off the board and the level is won.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/board_ops.h"
#include "core/game_state.h"
#include "play/level_flow.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::GameHarness;

int BottomLineCells(const Board& b) {
    int n = 0;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) n += !b.Cell(x, y).void_ && b.Cell(x, y).bottom_line;
    return n;
}

int PiecesOnBottomLine(const Board& b) {
    int n = 0;
    b.Pieces.ForEachLive([&](const Piece* p) { n += p->color == kKindBottomLine; });
    return n;
}

TEST(BottomLineLevelEndToEnd, PiecesLeaveThroughTheBottomAndTheLevelIsWon) {
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(testing_support::StartInLevel(h, 3003, 3));
    ASSERT_EQ(GameBoard.LevelCrt, 3);
    const int cells = BottomLineCells(GameBoard);
    ASSERT_GT(cells, 0);

    // Skip the tile clearing the bot is tested on elsewhere: the layers go,
    // and the clock leaves room for the bottom-line pieces.
    Board& b = GameBoard;
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) b.Cell(x, y).background = 0;
    b.TimeLeft = b.level.TimeTotal = 600LL * 1000000;
    h.RunFrames(2);
    ASSERT_EQ(b.LevelWinPhase, 1);
    EXPECT_EQ(PiecesOnBottomLine(b), cells);

    // Clear the way down, as matches under them would.
    for (int x = 0; x < b.TableDX; ++x) {
        bool below = false;
        for (int y = 0; y < b.TableDY; ++y) {
            Piece* p = b.Cell(x, y).piece_id;
            if (below && p != nullptr) Board_DestroyPiece(b, p, x, y);
            if (p != nullptr && p->color == kKindBottomLine) below = true;
        }
    }
    int frames = 0;
    while (GameState == kStatePlay && frames < 60 * 30) frames += h.RunFrames(1);
    EXPECT_EQ(PiecesOnBottomLine(b), 0);
    ASSERT_EQ(GameState, kStateEndOfLevel) << "phase " << b.LevelWinPhase << " after " << frames << " frames";
    EXPECT_EQ(LevelResult, 1);
    EXPECT_EQ(EndedLevel, 3);
    EXPECT_LT(frames, 60 * 10);
}

}  // namespace
