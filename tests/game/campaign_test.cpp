// The campaign as a person plays it, from a fresh user folder: the name box,
// level after level with the level bot's play, the garden and the shop
// between levels, and quits with Esc and E at seeded moments, each followed
// by a start from the same folder that must bring the game back where it
// was; a table of the moments a player is most likely to leave at, each quit
// and resumed; and, under three seeds, the whole campaign with the tutorial
// on, until the seventh castle stands and the game shows its ending, each
// tutorial step shown once at most (under one seed every step, once).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "board/board.h"
#include "core/config.h"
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
#include "support/tutorial_afterwards.h"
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

// A step that can come on show: registered, and neither 8 nor 15 (they have
// no handlers) nor 52 (it waits for 56, which nothing sets).
bool StepCanShow(int step) { return TutSteps[static_cast<std::size_t>(step)] && step != 8 && step != 15 && step != 52; }

// The whole campaign under one seed: a new player with the tutorial on, quits
// at three seeded moments (one in each stretch of forty levels), every castle
// built, the ending shown; then level 1 once more and a second player.
// Under this seed every step that can show comes about; the others hold
// each step to once at most.
constexpr unsigned kEveryStepSeed = 11;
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
    // levels and turn, the steps handed on within one event straight after
    // the first; 8 and 15 never act, 56 is never registered, and 52 waits
    // for 56. The chest's later levels, the first three thousands in the
    // purse and the garden's joy show only past the first levels, and this
    // garden plan brings each of them about under every seed; the board's
    // own, the flowers' and the purse's last two thousands depend on what
    // the seed deals.
    testing_support::TutorialShowings& tut = bot.Showings();
    std::string steps, missing;
    for (const testing_support::TutorialShowing& s : tut.shown)
        steps += " " + std::to_string(s.step) + "@" + std::to_string(s.level);
    for (int step = 0; step < kTutStepSlots; ++step)
        if (StepCanShow(step) && tut.Count(step) == 0) missing += " " + std::to_string(step);
    std::printf("seed %u: tutorial steps (step@level):%s\n", GetParam(), steps.c_str());
    std::printf("seed %u: tutorial steps not shown:%s\n", GetParam(), missing.empty() ? " none" : missing.c_str());
    for (const std::string& fault : tut.OutOfPlace()) ADD_FAILURE() << fault;
    for (const std::string& fault : tut.OutOfOrder()) ADD_FAILURE() << fault;
    for (const testing_support::TutorialShowing& s : tut.shown)
        EXPECT_EQ(tut.Count(s.step), 1) << "step " << s.step << " showed again";
    for (int step : {8, 15, 52, 56}) EXPECT_EQ(tut.Count(step), 0) << "step " << step;
    for (int step : {0, 1, 2, 21, 23, 24, 25, 34, 29, 30, 38, 39, 40, 47, 48, 49, 50, 51})
        EXPECT_EQ(tut.Count(step), 1) << "step " << step;
    for (const std::string& fault : tut.NotHandedOn()) ADD_FAILURE() << fault;
    // Under one seed every step that can show comes about, once.
    if (GetParam() == kEveryStepSeed) {
        for (int step = 0; step < kTutStepSlots; ++step)
            if (StepCanShow(step)) {
                EXPECT_EQ(tut.Count(step), 1) << "step " << step << " on the seed that shows every step";
            }
    }
    std::printf("seed %u: %d levels won, %d lost, %d frames; %d parts, %d flowers, %d waterings, %d sprayings, "
                "%d charges, %d shop visits, %d chests, %d spells, %d lives bought, %d goddess scenes (%d strikes), "
                "%d hammers, %d spells cast\n",
                GetParam(), r.levels_won, r.levels_lost, r.frames, g.parts_bought, g.flowers_planted, g.waterings,
                g.sprayings, g.charges_bought, g.shop_visits, g.chests_bought, g.spells_bought, g.lives_bought,
                g.goddess_scenes, g.goddess_strikes, g.hammers, g.spells_cast);

    // Past the ending: level 1 again brings none of its steps back, and a
    // second player is welcomed as new.
    if (!r.ending_shown) return;
    for (const std::string& fault : testing_support::Tutorial_LevelOneAgain(bot.Harness(), tut)) ADD_FAILURE() << fault;
    const int first = PlayerCrt;
    testing_support::Tutorial_SecondPlayer(bot.Harness(), tut);
    ASSERT_NE(PlayerCrt, first);
    EXPECT_EQ(tut.Count(0), 1) << "the second player's welcome";
    if (!tut.shown.empty()) {
        EXPECT_EQ(tut.shown.front().level, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SlowSweepCampaign, ::testing::Values(11u, 22u, 33u));

}  // namespace
