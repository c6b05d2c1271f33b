// The score multiplier: what a match scores after earlier big matches.
#include <gtest/gtest.h>

#include "play/hammer.h"
#include "play/score_mult.h"

namespace {

struct Step {
    int matchSize;
    int msBefore;  // time passing before this match
    int scored;    // the match's 10 points a piece as multiplied
};

// Plays matches the way the board does: points first, then the hammers' handler.
std::vector<int> Play(const std::vector<Step>& steps) {
    ScoreMult_Reset();
    Hammer_Reset(5);
    std::vector<int> scored;
    for (const Step& s : steps) {
        for (int t = 0; t < s.msBefore; t += 20) ScoreMult_Update(20);
        scored.push_back(ScoreMult_Apply(s.matchSize * 10));
        Hammer_OnMatch(s.matchSize);
    }
    return scored;
}

TEST(ScoreMult, LaterMatchesScoreByTheLastBigOne) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int> expected;
    } cases[] = {
        {"two fours within three seconds", {{4, 0, 0}, {4, 2000, 0}}, {40, 160}},
        {"a three four seconds after a six", {{6, 0, 0}, {3, 4000, 0}}, {60, 30}},
        {"a four after a six lowers it to 4", {{6, 0, 0}, {4, 500, 0}, {3, 500, 0}}, {60, 16 * 40, 4 * 30}},
        {"a five then threes keep x8 while each gain restarts the window", {{5, 0, 0}, {3, 2500, 0}, {3, 2500, 0}}, {50, 240, 240}},
        {"threes alone stay at x1", {{3, 0, 0}, {3, 100, 0}}, {30, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(Play(c.steps), c.expected) << c.what;
}

TEST(ScoreMult, LevelStartPutsItBack) {
    ScoreMult_Set(16);
    ScoreMult_Reset();
    EXPECT_EQ(ScoreMult_Apply(30), 30);
}

}  // namespace
