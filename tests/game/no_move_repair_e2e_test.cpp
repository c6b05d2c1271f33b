// The real game, headless: a level whose board has got stuck (no swap makes a
// match) is repaired one piece at a time until the player has a move again.
#include <gtest/gtest.h>

#include <vector>

#include "board/board.h"
#include "board/board_ops.h"
#include "core/game_state.h"
#include "support/level_bot.h"
#include "support/piece_ids.h"
#include "whole_game_fixture.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;
using testing_support::PieceIds;
using testing_support::PiecesChanged;

// Recolours every gem to a five-colour layout in which no swap makes a run.
void MakeStuck(Board& b) {
    for (int y = 0; y < b.TableDY; ++y)
        for (int x = 0; x < b.TableDX; ++x) {
            Piece* p = b.Cell(x, y).piece_id;
            if (p && Piece_IsGem(p->color)) p->color = 1 + (x + 2 * y) % 5;
        }
}

bool RunUntilSettled(GameHarness& h, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (LevelBot::Settled()) return true;
        h.RunFrames(1);
    }
    return LevelBot::Settled();
}

TEST(NoMoveRepairEndToEnd, AStuckLevelGetsAMoveBackOnePieceAtATime) {
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(testing_support::StartInLevel(h, 777, 3));
    Board& b = GameBoard;
    ASSERT_TRUE(RunUntilSettled(h, 600));
    MakeStuck(b);
    ASSERT_FALSE(Board_HasMove(b));

    // While the level-start reveal runs nothing is replaced.
    b.RevealActive = 1;
    const std::vector<int> atStart = PieceIds(b);
    h.RunFrames(32 * 6);
    EXPECT_EQ(PieceIds(b), atStart);
    b.RevealActive = 0;
    h.PassLevelStart();  // the wave ran to its end and opened the level-start box

    int replacements = 0, lastReplacement = -1000;
    bool moveBack = false;
    for (int f = 0; f < 32 * 100 && GameState == kStatePlay; ++f) {
        const std::vector<int> before = PieceIds(b);
        h.RunFrames(1);
        const int changed = PiecesChanged(before, PieceIds(b));
        if (changed == 0) continue;
        if (!LevelBot::Settled()) {
            // The new piece made a run at once: the cascade took it away.
            moveBack = true;
            break;
        }
        EXPECT_EQ(changed, 1) << "frame " << f;
        EXPECT_GE(f - lastReplacement, 32) << "frame " << f;
        lastReplacement = f;
        ++replacements;
        if (Board_HasMove(b)) {
            moveBack = true;
            break;
        }
    }
    EXPECT_TRUE(moveBack);
    EXPECT_GE(replacements, 1);
    ASSERT_TRUE(RunUntilSettled(h, 600));
    // The bot can play on.
    EXPECT_GE(LevelBot::Choose().score, 0);
}

}  // namespace
