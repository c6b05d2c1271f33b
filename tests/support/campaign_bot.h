// A bot that plays the campaign through the headless game as a person would,
// from a fresh user folder: it skips the intro, gives the first player's name,
// plays each level with the level bot, goes on past the end-of-level screen
// and answers the boxes on its way with their own buttons. At seeded moments
// it quits with Esc and E, starts the game again from the same folder and
// checks that the resumed game is where it was. No debug key, no file edit:
// a box it does not know or a game that does not come back is reported.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/harness.h"

namespace testing_support {

// What a player expects back after quitting and starting again.
struct CampaignState {
    int level = 0;
    std::int32_t score = 0, lives = 0, money = 0, mana = 0, mana_level = 0;
    std::int32_t castle = 0, parts_built = 0;
    std::int32_t colour_res[7] = {};

    bool operator==(const CampaignState&) const = default;
    std::string Describe() const;
};
CampaignState CampaignState_Now();

struct CampaignResult {
    int levels_won = 0;
    int levels_lost = 0;
    int quits = 0;
    int frames = 0;
    std::vector<std::string> faults;  // empty when the campaign went as a player expects
};

class CampaignBot {
public:
    CampaignBot(std::string user_dir, unsigned seed);
    ~CampaignBot();

    // Plays on until `levels` levels are won, quitting and resuming `quits`
    // times at seeded moments on the way; stops at the first fault or when
    // `max_frames` have run.
    CampaignResult Play(int levels, int quits, int max_frames);

    GameHarness& Harness() { return *h_; }

private:
    void Launch();
    // One action on whatever the game shows; false on a fault.
    bool Step(CampaignResult& r);
    bool AnswerBox(CampaignResult& r);
    bool QuitAndResume(CampaignResult& r);
    void ClickButton(int index);

    std::string user_dir_;
    unsigned seed_;
    std::uint64_t rng_;
    std::unique_ptr<GameHarness> h_;
    int next_quit_frame_ = -1;
};

}  // namespace testing_support
