// Every level can be won within its time: the bot plays each one through the
// headless game from the entry screen, retrying after a loss the way a
// person would, with a few seeds. Slow: one ctest case per level, label "slow".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "board/board.h"
#include "board/level_design.h"
#include "core/game_state.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_flow.h"
#include "support/harness.h"
#include "support/level_bot.h"

namespace {

using testing_support::GameHarness;
using testing_support::LevelBot;

constexpr int kTries = 4;

class SlowSweep : public ::testing::TestWithParam<int> {};

TEST_P(SlowSweep, LevelIsWonWithinItsTime) {
    const int level = GetParam();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    // Nothing is drawn: the sweep is about winning, and drawing is most of a frame's cost.
    plat::Display_DiscardDraws(true);
    h.RunFrames(2);
    auto t0 = std::chrono::steady_clock::now();
    bool won = false;
    std::string log;
    for (int attempt = 0; attempt < kTries && !won; ++attempt) {
        plat::GameRandom().Seed(1000 * level + attempt);
        h.EnterLevel(level);
        ASSERT_EQ(GameState, kStatePlay);
        ASSERT_EQ(GameBoard.LevelCrt, level) << "try " << attempt + 1 << " plays another level;" << log;
        const double total = static_cast<double>(GameBoard.level.TimeTotal) / 1e6;
        LevelBot bot(h);
        auto r = bot.Play(static_cast<int>(total * 60 * 1.2) + 600);
        won = r.won;
        char line[200];
        std::snprintf(line, sizeof line, " try %d: %s, %d moves, %.1f of %.0f s left, %d tiles left, %.0f s with no move;",
                      attempt + 1, r.won ? "won" : "lost", r.moves, r.time_left_s, total, TilesLeft,
                      r.stuck_frames / 60.0);
        log += line;
        // Back to the entry screen for the next try, as a player would.
        for (int i = 0; i < 3 && GameState != kStateGarden && GameState != kStateMainMenu; ++i) {
            h.TapKey(plat::vk::kSpace);
            h.RunFrames(3);
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("level %d:%s %.1f s\n", level, log.c_str(), secs);
    EXPECT_TRUE(won) << "level " << level << log;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, SlowSweep, ::testing::Range(1, kLevelCount + 1));

}  // namespace
