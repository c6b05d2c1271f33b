// The campaign as a person plays it, from a fresh user folder: the name box,
// level after level with the level bot's play, and quits with Esc and E at
// seeded moments, each followed by a start from the same folder that must
// bring the game back where it was; and a table of the moments a player is
// most likely to leave at, each quit and resumed.
#include <gtest/gtest.h>

#include "board/board.h"
#include "core/game_state.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "play/game_counters.h"
#include "support/campaign_bot.h"
#include "support/level_bot.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"

namespace {

using testing_support::CampaignBot;
using testing_support::CampaignResult;

std::string Faults(const CampaignResult& r) {
    std::string out;
    for (const std::string& f : r.faults) out += f + "\n";
    return out;
}

TEST(Campaign, PlaysOnAndComesBackWhereItWasAfterEachQuit) {
    for (unsigned seed : {11u, 22u, 33u}) {
        SCOPED_TRACE(seed);
        CampaignBot bot(testing_support::FreshTempDir("campaign"), seed);
        const auto r = bot.Play(/*levels=*/3, /*quits=*/2, /*max_frames=*/60 * 60 * 30);
        for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(r.levels_won, 3) << r.levels_lost << " lost, " << r.frames << " frames";
        EXPECT_EQ(r.quits, 2);
        EXPECT_GT(r.garden.parts_bought, 0) << "the first castle parts cost less than two levels yield";
    }
}

struct ResumePoint {
    const char* name;
    bool tutorial;  // the point only a player still learning the game reaches
    bool (*reached)();
};

const ResumePoint kResumePoints[] = {
    {"mid-level, the board at rest after some play", false,
     []() -> bool {
         return GameState == kStatePlay && Score > 0 && !GameBoard.RevealActive && !Dlg_AnyOpen() &&
                testing_support::LevelBot::Settled();
     }},
    {"a tutorial step's box on show", true, []() -> bool { return TutCrt >= 0 && Tut_BoxOpen(); }},
};

TEST(Campaign, ComesBackWhereItWasFromEachMomentAPlayerLeavesAt) {
    for (const ResumePoint& p : kResumePoints) {
        SCOPED_TRACE(p.name);
        CampaignBot bot(testing_support::FreshTempDir("resume"), 7);
        ASSERT_TRUE(bot.Start(p.tutorial));
        CampaignResult r;
        ASSERT_TRUE(bot.PlayUntil(p.reached, /*max_frames=*/60 * 60 * 10, r)) << Faults(r);
        EXPECT_TRUE(bot.QuitAndResume(r)) << Faults(r);
    }
}

}  // namespace
