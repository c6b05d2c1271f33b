// The colour resources: the per-level cap with its sound, forced adds,
// refusals, spending from the pooled counters and the resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "fx/fx_pool.h"
#include "meta/color_res.h"
#include "meta/tutorial.h"
#include "platform/audio.h"
#include "play/game_counters.h"
#include "support/sound_fixtures.h"
#include "support/sound_game_fixture.h"

namespace {

using namespace testing_support;

// Drives the colour counters through adds, spending and resets, checking the numbers and, for
// adds, what the player would hear and see. ColorResPots holds the seven colours, Brc mirrors
// their total, and ColorResSum is what counts towards the cap chosen by ColorResLevel. These are
// globals shared by the tests, so both fixtures put them back through this function first. The
// second fixture also plays the sounds into an offline mixer, where the pitch tells which
// container closed.
void ResetCounters() {
    ColorResLevel = 0;
    TreasureUnlimited = 0;
    ColorRes_ResetAll();
}

class ColorRes : public ::testing::Test {
protected:
    void SetUp() override { ResetCounters(); }
    // Writes the counters directly, which bypasses the pool, so Brc is recomputed here. The copy
    // has no bound of its own: pass at most seven values, and fewer leave the rest as they were.
    static void Pots(std::initializer_list<int> v) {
        std::copy(v.begin(), v.end(), ColorResPots);
        Brc = ColorRes_Total();
    }
};

// Kept outside the fixture because HearAdd is a plain function and gets no pointer to the running
// test.
std::vector<std::pair<int, int>> tutorial_heard;  // (colour, amount) of each add a step was told of
int HearAdd(Tutorial&, int colour, int amount) {
    tutorial_heard.emplace_back(colour, amount);
    return 0;
}

// What an add is heard as: the bag and the chest at pitches of their own on
// the offline mixer, the spark spiral in the effects pool, and a tutorial
// step that listens to every add.
class ColorResHeard : public SoundGame {
protected:
    // The two pitches lie far apart compared with the 25 Hz tolerance, so one cannot pass for the
    // other.
    static constexpr float kBagHz = 500.0f, kChestHz = 1500.0f;
    static constexpr int kListener = kTutStepSlots - 1;
    std::array<Tutorial*, kTutStepSlots> saved_steps{};
    int saved_count = 0;
    std::int32_t saved_state = 0;

    // Puts pure tones under the names of the two closing sounds, so that the pitch in the mix
    // shows which was played.
    void RegisterOwnSounds() override {
        const int r = plat::kMixRate;
        RegisterSound("ts2_treasure_bag_close_01.ogg", MakeWav16(Sine(kBagHz, 0.5f, kEffectSeconds, r), r, 1));
        RegisterSound("ts2_treasure_chest_close_01.ogg", MakeWav16(Sine(kChestHz, 0.5f, kEffectSeconds, r), r, 1));
    }
    void SetUp() override {
        SoundGame::SetUp();
        MusicVolume[0] = AmbientVolume[0] = 0;  // only the effects are heard
        ResetCounters();
        MouseX = 400;
        MouseY = 300;
        FpsInst = 60;
        Gfx_CreatePool();
        // The real tutorial steps are put aside before the table is emptied, so the listener is
        // the only step told of an add; TearDown puts them back.
        saved_steps = TutSteps;
        saved_count = TutStepCount;
        saved_state = Tut_State(kListener);
        TutSteps.fill(nullptr);
        Tut_Reset();
        Tut_State(kListener) = 0;
        Tut_Add(kListener, -1, -1, kStatePlay, kTutOnColorResAdd, HearAdd);
        tutorial_heard.clear();
    }
    void TearDown() override {
        TutSteps[kListener]->SetCallback(kTutOnColorResAdd, nullptr);  // the dispatcher forgets it
        delete TutSteps[kListener];
        // The listener is deleted before the saved table returns, because its slot is overwritten
        // here and the pointer would be lost.
        TutSteps = saved_steps;
        TutStepCount = saved_count;
        Tut_State(kListener) = saved_state;
        Gfx_ClearAll();
        ResetCounters();
        SoundGame::TearDown();
    }

    // The pitch heard over the next mix (0: silence), then the mix runs on
    // until it has ended; and whether a spark spiral started.
    struct Heard {
        double hz;
        bool sparks;
    };
    Heard Listen() {
        int sparks = 0;
        // Empty pool slots count as zero: the null test comes before the name is read. The count
        // has to be taken before Gfx_ClearAll empties the pool.
        for (const auto& slot : GfxPool) sparks += slot && slot->name == 23;
        const std::vector<float> mix = PassAndKeep(4000);
        // Runs one more second so that the tone has ended and cannot leak into the next Listen.
        PassAndKeep(plat::kMixRate);
        Gfx_ClearAll();
        // Silence has no meaningful pitch, so the zero crossings are counted only above a small
        // loudness.
        const bool loud = Rms(mix, 0, 0, 4000) + Rms(mix, 1, 0, 4000) > 0.01;
        return {loud ? ZeroCrossHz(mix, 0, 0, 4000, plat::kMixRate) : 0.0, sparks > 0};
    }
};

TEST_F(ColorResHeard, TheUnitThatReachesTheCapCountsTheNextIsRefused) {
    // One below the first cap: 399 + 1 = 400 is still accepted and closes the bag, while the same
    // add once more finds the cap reached and returns 0.
    ColorResSum = 399;
    EXPECT_EQ(ColorRes_Add(2, 1, 0), 1);
    EXPECT_EQ(ColorResSum, 400);
    const Heard reached = Listen();
    EXPECT_NEAR(reached.hz, kBagHz, 25) << "the first treasure level closes the bag";
    EXPECT_TRUE(reached.sparks);
    EXPECT_EQ(ColorRes_Add(2, 1, 0), 0);
    EXPECT_EQ(ColorResPots[2], 1);
    EXPECT_EQ(Brc, 1);
    const Heard refused = Listen();
    EXPECT_EQ(refused.hz, 0.0);
    EXPECT_FALSE(refused.sparks);
    // The refused add is told too.
    EXPECT_EQ(tutorial_heard, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}}));
}

TEST_F(ColorResHeard, EachTreasureLevelClosesItsOwnContainerOnlyAtItsCap) {
    struct Case {
        const char* what;
        int level, sum, amount, forced;
        double hz;  // 0: nothing closes
    };
    // A container closes only when an unforced add lifts the sum from below the cap to it or
    // beyond: 880 + 50 passes 900 and sounds. Going from 401 down to 400 stays silent although it
    // lands on the cap, and so does the forced add from 399, as forced adds leave the sum alone.
    const Case cases[] = {
        {"bag at 400", 0, 390, 10, 0, kBagHz},
        {"chest at 650", 1, 649, 1, 0, kChestHz},
        {"chest at 900", 2, 880, 50, 0, kChestHz},
        {"chest at 1500", 3, 1499, 1, 0, kChestHz},
        {"below the cap", 1, 400, 1, 0, 0},
        {"already at the cap", 0, 400, 1, 0, 0},
        {"a taking add", 0, 401, -1, 0, 0},
        {"a forced add past the cap", 0, 399, 5, 1, 0},
    };
    for (const Case& c : cases) {
        ResetCounters();
        ColorResLevel = c.level;
        ColorResSum = c.sum;
        // Gives the taking case something to take, since taking from an empty counter is refused.
        ColorResPots[3] = 5;
        ColorRes_Add(3, c.amount, c.forced);
        const Heard h = Listen();
        if (c.hz == 0) {
            EXPECT_EQ(h.hz, 0.0) << c.what;
        } else {
            EXPECT_NEAR(h.hz, c.hz, 25) << c.what;
        }
        EXPECT_EQ(h.sparks, c.hz != 0) << c.what;
    }
}

TEST_F(ColorResHeard, ForcedAddsPassTheCapAndLeaveTheLevelSum) {
    ColorResSum = 400;
    EXPECT_EQ(ColorRes_Add(0, 250, 1), 1);
    EXPECT_EQ(ColorResPots[0], 250);
    EXPECT_EQ(ColorResGained[0], 250);
    // The forced add still counts as gained in this level, yet uses up none of the cap.
    EXPECT_EQ(ColorResSum, 400);
    const Heard h = Listen();
    EXPECT_EQ(h.hz, 0.0);
    EXPECT_FALSE(h.sparks);
    EXPECT_EQ(tutorial_heard, (std::vector<std::pair<int, int>>{{0, 250}}));
}

TEST_F(ColorRes, RefusesColoursOutsideTheSevenAndTakingFromEmpty) {
    // Forcing lifts the cap but not the check on the colour, which guards the seven-entry arrays.
    for (int colour : {-1, 7, 100}) EXPECT_EQ(ColorRes_Add(colour, 1, 1), 0) << colour;
    EXPECT_EQ(ColorRes_Add(3, -5, 0), 0);
    EXPECT_EQ(ColorResPots[3], 0);
    EXPECT_EQ(ColorRes_Total(), 0);
}

TEST_F(ColorRes, TheCapFollowsTheTreasureLevelAtOnce) {
    // 500 is over the first cap of 400 but under the second of 650, so raising the level alone
    // makes the same add succeed.
    ColorResSum = 500;
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 0);
    ColorResLevel = 1;  // bought in the shop
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 1);
    TreasureUnlimited = 1;
    ColorResSum = 5000;
    EXPECT_EQ(ColorRes_Add(1, 1, 0), 1);
}

struct SpendCase {
    const char* what;
    std::vector<int> pots;
    int total;
    int covered;
    std::vector<int> after;
};

// Colours are emptied from index 0 up until the total is met. When the counters fall short, as
// with 300 against 500, they are still emptied and the result is 0, so callers have to check
// beforehand whether the price is covered.
TEST_F(ColorRes, SpendingEmptiesColoursInTurn) {
    const SpendCase cases[] = {
        {"500 from 100, 0, 450", {100, 0, 450, 0, 0, 0, 0}, 500, 1, {0, 0, 50, 0, 0, 0, 0}},
        {"500 from 100, 200", {100, 200, 0, 0, 0, 0, 0}, 500, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"400 from 100, 350", {100, 350, 0, 0, 0, 0, 0}, 400, 1, {0, 50, 0, 0, 0, 0, 0}},
        {"nothing", {5, 0, 0, 0, 0, 0, 0}, 0, 1, {5, 0, 0, 0, 0, 0, 0}},
    };
    for (const SpendCase& c : cases) {
        std::copy(c.pots.begin(), c.pots.end(), ColorResPots);
        // Lower than the 500 being spent, so a plain subtraction would drive it to -200; the last
        // check demands it stays at zero or above.
        ColorResSum = 300;
        EXPECT_EQ(ColorRes_Spend(c.total), c.covered) << c.what;
        EXPECT_EQ(std::vector<int>(ColorResPots, ColorResPots + 7), c.after) << c.what;
        EXPECT_EQ(Brc, ColorRes_Total()) << c.what;
        EXPECT_GE(ColorResSum, 0) << c.what;
    }
}

TEST_F(ColorRes, ResetsAndRetries) {
    Pots({10, 20, 0, 0, 0, 0, 5});
    ColorResGained[0] = 4;
    ColorResGained[1] = 30;
    ColorResSum = 34;
    // Takes back this level's gains but stops at zero: 10 - 4 leaves 6, while 20 - 30 gives 0 and
    // not -10. The pool is then 6 + 0 + 5 = 11.
    ColorRes_UndoLevelGains();
    EXPECT_EQ(std::vector<int>(ColorResPots, ColorResPots + 7), (std::vector<int>{6, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(Brc, 11);
    // Spoils the cap on purpose to show that ColorRes_Reset writes the table anew. That reset
    // keeps the counters, as the 6 below shows; only ColorRes_ResetAll empties them.
    ColorResCaps[0] = 1;
    ColorRes_Reset();
    EXPECT_EQ(ColorResCaps[0], 400);
    EXPECT_EQ(ColorResSum, 0);
    EXPECT_EQ(ColorResGained[1], 0);
    EXPECT_EQ(ColorResPots[0], 6);
    ColorRes_ResetAll();
    EXPECT_EQ(ColorRes_Total(), 0);
    EXPECT_EQ(Brc, 0);
}

TEST_F(ColorRes, AfterALoadThePoolFollowsTheCounters) {
    Pots({100, 0, 0, 0, 0, 0, 0});
    Brc = 5000;  // stale in the file
    // The loaded pool value is thrown away and rebuilt from the counters, which are what count.
    ColorRes_AfterLoad();
    EXPECT_EQ(Brc, 100);
}

TEST_F(ColorRes, TheDebugKeyWrapsTheTreasureLevel) {
    // Starts from level 0, set by the fixture, and goes once round: after 3 it returns to 0, so
    // the level stays a valid index into the four caps.
    for (int expect : {1, 2, 3, 0}) {
        ColorRes_LevelUp();
        EXPECT_EQ(ColorResLevel, expect);
    }
}

}  // namespace
