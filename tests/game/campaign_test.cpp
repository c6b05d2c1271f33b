// The campaign as a person plays it, from a fresh user folder: the name box,
// level after level with the level bot's play, the garden and the shop
// between levels, and quits with Esc and E at seeded moments, each followed
// by a start from the same folder that must bring the game back where it
// was; a table of the moments a player is most likely to leave at, each quit
// and resumed; and, under three seeds, the whole campaign with the tutorial
// on, until the seventh castle stands and the game shows its ending.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "board/board.h"
#include "core/game_state.h"
#include "meta/build_menu.h"
#include "meta/castle_parts.h"
#include "meta/ishtar.h"
#include "meta/plant.h"
#include "meta/tutorial.h"
#include "meta/tutorial_box.h"
#include "play/drop_menu.h"
#include "play/game_counters.h"
#include "play/level_won.h"
#include "support/campaign_bot.h"
#include "support/level_bot.h"
#include "support/test_paths.h"
#include "ui/gui_dlg.h"
#include "ui/menu_slide.h"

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

// The moments of one game a player most often leaves at, in the order a
// new player meets them: each is quit with Esc and E where the game shows it
// and must come back as the game saved it. The points of one kind of player
// are reached in one game, one after the other.
struct ResumePoint {
    const char* name;
    bool tutorial;  // the point only a player still learning the game reaches
    bool (*reached)();
};

bool AtRestIn(DlgFn menu) { return Dlg_IsTop(menu) && MenuSlideType == kSlideIdle; }

const ResumePoint kResumePoints[] = {
    {"mid-level, the board at rest after some play", false,
     []() -> bool {
         return GameState == kStatePlay && Score > 0 && !GameBoard.RevealActive && !Dlg_AnyOpen() &&
                testing_support::LevelBot::Settled();
     }},
    {"the level-won dialog", false, []() -> bool { return Dlg_IsTop(WinLevel_UI); }},
    {"the build menu with a part bought", false,
     []() -> bool {
         return AtRestIn(GB_OnUpdate) && !GB_PartFading && testing_support::CampaignState_Now().parts_built > 0;
     }},
    {"a flower held in the hand", false, []() -> bool { return GameState == kStateGarden && PlantHeld == 1; }},
    {"a scene of the goddess", false, []() -> bool { return GameState == kStateGarden && Ishtar_DialogUp(); }},
    {"the shop open", false,
     []() -> bool { return GameState == kStateShop && DropMenuState == kDropStill && !Dlg_AnyOpen(); }},
    {"a tutorial step's box on show", true, []() -> bool { return TutCrt >= 0 && Tut_BoxOpen(); }},
};

TEST(Campaign, ComesBackWhereItWasFromEachMomentAPlayerLeavesAt) {
    std::unique_ptr<CampaignBot> bot;
    bool tutorial = false;
    for (const ResumePoint& p : kResumePoints) {
        SCOPED_TRACE(p.name);
        if (!bot || p.tutorial != tutorial) {
            tutorial = p.tutorial;
            bot = std::make_unique<CampaignBot>(testing_support::FreshTempDir("resume"), 7);
            ASSERT_TRUE(bot->Start(tutorial));
        }
        CampaignResult r;
        // Up to an hour of play: when the bot can first afford the shop hangs
        // on every random draw before it, the end captions' sparks included.
        ASSERT_TRUE(bot->PlayUntil(p.reached, /*max_frames=*/60 * 60 * 60, r)) << Faults(r);
        EXPECT_TRUE(bot->QuitAndResume(r)) << Faults(r);
    }
}

// The whole campaign under one seed: a new player with the tutorial on, quits
// at three seeded moments (one in each stretch of forty levels), every castle
// built, the ending shown.
class SlowSweepCampaign : public ::testing::TestWithParam<unsigned> {};

TEST_P(SlowSweepCampaign, BuildsEveryCastleToTheEndingAndComesBackAfterEachQuit) {
    CampaignBot bot(testing_support::FreshTempDir("campaign"), GetParam());
    bot.WithTutorial(true);
    // Seven cities take the game's 150 levels and some more at most.
    const CampaignResult r = bot.Play(/*levels=*/-1, /*quits=*/3, /*max_frames=*/60 * 60 * 60 * 60);
    std::string where;
    for (std::size_t i = r.progress.size() > 12 ? r.progress.size() - 12 : 0; i < r.progress.size(); ++i)
        where += r.progress[i] + "\n";
    SCOPED_TRACE(where);
    for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
    for (const std::string& line : r.progress)
        if (line.rfind("quit", 0) == 0) std::printf("seed %u: %s\n", GetParam(), line.c_str());
    EXPECT_TRUE(r.ending_shown) << r.levels_won << " won, " << r.levels_lost << " lost";
    const testing_support::GardenTally& g = r.garden;
    EXPECT_EQ(g.castles_completed, 7);
    EXPECT_EQ(r.quits, 3);
    // What a player does on the way, whatever the boards deal.
    EXPECT_GT(g.flowers_planted, 0);
    EXPECT_GT(g.waterings + g.sprayings, 0);
    EXPECT_EQ(g.gambles, 1);
    EXPECT_GT(g.chests_bought, 0);
    // The tutorial over the whole game: each step shown once, in its screen,
    // levels and turn; 8 and 15 never act, 56 is never registered, and 52
    // waits for 56. The chest's later levels, the first three thousands in
    // the purse and the garden's joy show only past the first levels, and
    // this garden plan brings each of them about; the board's own, and the
    // purse's last two thousands, come when the seed deals them.
    const testing_support::TutorialShowings& tut = bot.Showings();
    std::string steps;
    for (const testing_support::TutorialShowing& s : tut.shown)
        steps += " " + std::to_string(s.step) + "@" + std::to_string(s.level);
    std::printf("seed %u: tutorial steps (step@level):%s\n", GetParam(), steps.c_str());
    for (const std::string& fault : tut.OutOfPlace()) ADD_FAILURE() << fault;
    for (const std::string& fault : tut.OutOfOrder()) ADD_FAILURE() << fault;
    for (const testing_support::TutorialShowing& s : tut.shown)
        EXPECT_EQ(tut.Count(s.step), 1) << "step " << s.step << " showed again";
    for (int step : {8, 15, 52, 56}) EXPECT_EQ(tut.Count(step), 0) << "step " << step;
    for (int step : {0, 1, 2, 21, 23, 24, 25, 34, 29, 30, 38, 39, 40, 47, 48, 49, 50, 51})
        EXPECT_EQ(tut.Count(step), 1) << "step " << step;
    std::printf("seed %u: %d levels won, %d lost, %d frames; %d parts, %d flowers, %d waterings, %d sprayings, "
                "%d charges, %d shop visits, %d chests, %d spells, %d lives bought, %d goddess scenes (%d strikes), "
                "%d hammers, %d spells cast\n",
                GetParam(), r.levels_won, r.levels_lost, r.frames, g.parts_bought, g.flowers_planted, g.waterings,
                g.sprayings, g.charges_bought, g.shop_visits, g.chests_bought, g.spells_bought, g.lives_bought,
                g.goddess_scenes, g.goddess_strikes, g.hammers, g.spells_cast);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlowSweepCampaign, ::testing::Values(11u, 22u, 33u));

}  // namespace
