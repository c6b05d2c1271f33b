// What the campaign bot does between levels and when a board is stuck, as a
// person playing on does: in the build menu it buys the castle parts its
// colour resources pay for, in the plant menu it waters and sprays what
// needs it and plants the flowers that raise the garden most for their
// price, now and then it goes to the shop (the bigger treasure chest first,
// a life when few are left, the gamble box once, spells once the chest is
// the largest), it reads the goddess's scenes and goes on past a completed
// castle's box and wallpaper. Every action is a click or key on what the
// game shows.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

class GUIBtn;
class Plant;

namespace testing_support {

// What one visit to the garden has done so far; a new level starts a new visit.
struct GardenVisit {
    int level = -1;
    bool planted = false;    // the plant menu was worked through
    bool shopped = false;    // the shop was visited
    bool build_asked = false;  // the build menu was opened from the garden menu
    bool garden_full = false;  // a flower found no room
    int play_refused = 0;    // presses of Play that did not lead on
};

// What the bot did over the whole campaign, for the test's report.
struct GardenTally {
    int parts_bought = 0;
    int flowers_planted = 0;
    int waterings = 0, sprayings = 0;
    int charges_bought = 0;
    int shop_visits = 0, chests_bought = 0, lives_bought = 0, spells_bought = 0, gambles = 0;
    int goddess_scenes = 0, goddess_strikes = 0;  // strikes: her lightning took a part
    int hammers = 0, spells_cast = 0;
    int castles_completed = 0;
};

class CampaignGarden {
public:
    // The game it plays on; a start after a quit brings a new harness.
    void Bind(GameHarness& h) { h_ = &h; }

    // One action in the garden or the shop (or on a castle's completion);
    // false with `fault` set when the game shows what a player cannot go on from.
    bool Step(std::string& fault);
    // In play, with the board at rest and no move on it: a hammer or a spell,
    // when one is ready. True when it acted.
    bool UseToolOnStuckBoard();

    GardenTally tally;

private:
    bool BuildMenu();
    bool PlantMenu();
    bool GardenMenu(std::string& fault);
    bool Shop();
    bool CastleCompletion();
    // The watering or pesticide tool carried to a plant that needs it.
    bool Care();
    bool PlantOne();
    bool PlaceHeldFlower();
    void Press(const GUIBtn& button);
    void NewVisitIfLevelChanged();
    // A learner leaves the garden to itself to hear that its joy fell, until
    // the goddess scolds it: at the garden's Play her scene comes before the
    // tutorial's word, and a garden left to itself past her anger brings her
    // back at every Play (taking a part each time), so the word never comes.
    bool LettingTheGardenGo() const;

    GameHarness* h_ = nullptr;
    GardenVisit visit_;
    std::vector<const Plant*> untreatable_;  // the rings found no spot over them
    bool gambled_ = false;
    bool goddess_frowned_ = false;  // at a garden let go
    int last_tool_frame_ = -1000;  // a tool that did not take is not tried at once again
};

}  // namespace testing_support
