// The campaign as a person plays it, from a fresh user folder: the name box,
// level after level with the level bot's play, and quits with Esc and E at
// seeded moments, each followed by a start from the same folder that must
// bring the game back where it was.
#include <gtest/gtest.h>

#include "support/campaign_bot.h"
#include "support/test_paths.h"

namespace {

using testing_support::CampaignBot;

TEST(Campaign, PlaysOnAndComesBackWhereItWasAfterEachQuit) {
    for (unsigned seed : {11u, 22u, 33u}) {
        SCOPED_TRACE(seed);
        CampaignBot bot(testing_support::FreshTempDir("campaign"), seed);
        const auto r = bot.Play(/*levels=*/3, /*quits=*/2, /*max_frames=*/60 * 60 * 30);
        for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(r.levels_won, 3) << r.levels_lost << " lost, " << r.frames << " frames";
        EXPECT_EQ(r.quits, 2);
    }
}

}  // namespace
