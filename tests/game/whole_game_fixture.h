// The whole game, headless, started afresh for each test as a player finds
// it: past the intro and the menu's first frames, and, where a test plays, in
// a level with its board risen in.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_state.h"
#include "platform/random.h"
#include "support/harness.h"
#include "ui/gui_dlg.h"

namespace testing_support {

// A fresh process state, start-up, the intro skipped and five frames run.
inline void StartPastIntro(GameHarness& h) {
    FreshProcessState();
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    h.RunFrames(5);
}

// From the menus into `level`, in play.
inline void EnterPlay(GameHarness& h, int level) {
    h.EnterLevel(level);
    ASSERT_EQ(GameState, kStatePlay);
}

// Into `level` and past its start: the board risen in, no box open.
inline void PlayLevel(GameHarness& h, int level) {
    ASSERT_NO_FATAL_FAILURE(EnterPlay(h, level));
    h.PassLevelStart();
    ASSERT_EQ(Dlg_AnyOpen(), 0);
}

// Start-up and two frames, then `level` in play on a board dealt from `seed`.
inline void StartInLevel(GameHarness& h, std::int64_t seed, int level) {
    ASSERT_TRUE(h.Start());
    h.RunFrames(2);
    plat::GameRandom().Seed(seed);
    ASSERT_NO_FATAL_FAILURE(EnterPlay(h, level));
}

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartPastIntro(h)); }

    GameHarness h;
};

}  // namespace testing_support
