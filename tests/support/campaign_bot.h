// A bot that plays the campaign through the headless game as a person would,
// from a fresh user folder: it skips the intro, gives the first player's name,
// plays each level with the level bot (a hammer or a spell when the board is
// stuck), follows the tutorial's boxes when it runs, goes on past the
// end-of-level screen, spends what it won in the garden and the shop
// (support/campaign_garden.h) and answers the boxes on its way with their own
// buttons, on to the last castle's completion. At seeded moments
// it quits with Esc and E, starts the game again from the same folder and
// checks that the resumed game is where it was. No debug key, no file edit:
// a box it does not know or a game that does not come back is reported.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/campaign_garden.h"
#include "support/harness.h"
#include "support/tutorial_showings.h"

class GUIBtn;

namespace testing_support {

// What a player expects back after quitting and starting again.
struct CampaignState {
    int level = 0;
    std::int32_t score = 0, lives = 0, money = 0, mana = 0, mana_level = 0;
    std::int32_t water = 0, pesticide = 0, hammer_points = 0;
    std::int32_t castle = 0, parts_built = 0;
    std::array<std::int32_t, 7> colour_res{};
    std::array<int, 8> spell_levels{};  // the level owned of each spell, -1 none
    std::vector<std::array<int, 5>> plants;  // kind, castle, x, y, stage of life
    std::vector<int> tutorial_done;          // the steps this player has seen

    bool operator==(const CampaignState&) const = default;
    // What differs between two states, one field a line; empty when equal.
    static std::string Changes(const CampaignState& before, const CampaignState& after);
};
CampaignState CampaignState_Now();

struct CampaignResult {
    int levels_won = 0;
    int levels_lost = 0;
    int quits = 0;
    int frames = 0;
    bool ending_shown = false;  // the game showed what it shows once every castle stands
    GardenTally garden;         // what it did between levels and on stuck boards
    std::vector<std::string> progress;  // one line a level won (where the campaign stood) or a quit
    std::vector<std::string> faults;  // empty when the campaign went as a player expects
};

class CampaignBot {
public:
    CampaignBot(std::string user_dir, unsigned seed);
    ~CampaignBot();

    // Plays on until `levels` levels are won (all castles built and the
    // game's ending shown, when `levels` is below 0), quitting and resuming
    // `quits` times at seeded moments on the way; stops at the first fault or
    // when `max_frames` have run.
    CampaignResult Play(int levels, int quits, int max_frames);
    // Whether the new player's tutorial runs (Play starts with it).
    void WithTutorial(bool on) { tutorial_ = on; }

    // Starts the game from the user folder, drawing off, and plays on as
    // Play does until `reached` holds between two of its actions; false when
    // it did not within `max_frames` or a fault came first.
    bool Start(bool tutorial = false);
    bool PlayUntil(const std::function<bool()>& reached, int max_frames, CampaignResult& r);
    // Esc and E, a start from the same folder and the way back in; a fault
    // when the game did not come back where it was.
    bool QuitAndResume(CampaignResult& r);

    GameHarness& Harness() { return *h_; }
    // Every tutorial step shown so far, over all runs of the game.
    TutorialShowings& Showings() { return showings_; }
    // Called after each level won, with the campaign so far (a benchmark's clock, a log).
    std::function<void(const CampaignResult&)> on_level_won;

private:
    void Launch();
    // One action on whatever the game shows; false on a fault. In play the
    // level bot plays at most `play_frames` before the next look.
    bool Step(CampaignResult& r, int play_frames);
    bool AnswerBox(CampaignResult& r);
    void ClickButton(int index);  // of the message box on show
    void Press(const GUIBtn& button);

    std::string user_dir_;
    unsigned seed_;
    std::uint64_t rng_;
    std::unique_ptr<GameHarness> h_;
    CampaignGarden garden_;
    TutorialShowings showings_;
    bool tutorial_ = false;
    int next_quit_frame_ = -1;
};

}  // namespace testing_support
