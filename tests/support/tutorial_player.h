// What a new player does with the tutorial's box on show, when it asks for
// more than a swap: OK (or Enter) on a box that waits for it, the coin,
// bottle or charge the arrow marks, the hammer and the cell it marks, the
// Fireball and a cell it takes. Shared by the bots that play with the
// tutorial on; the level bot's own swaps do what the hint boxes ask.
#pragma once

#include "support/harness.h"

class GUIBtn;

namespace testing_support {

// Does what the step on show asks, when that is not a swap the level bot
// would make anyway. True when it acted (frames have run).
bool Tutorial_Answer(GameHarness& h);

// Whether the tutorial runs and this step of it is registered, neither
// seen nor switched off (false for -1).
bool Tutorial_Waits(int step);

// A first run as a new player: past the intro, the name typed into the
// name box and confirmed; the game then goes on into level 1.
void Tutorial_NewPlayer(GameHarness& h);

// Presses and releases on the middle of a button's hit area, as a player clicks.
void Tutorial_PressButton(GameHarness& h, const GUIBtn& button);

// A new player's way through the garden and the shop between two levels:
// the part the build menu offers bought, a flower planted each visit while
// money allows, dry and pest-ridden flowers treated while charges last, the
// goddess answered, the shop left (the tutorial's own boxes are answered by
// Tutorial_Answer). The knobs make the garden steps come about: money kept
// back, flowers left to dry, a castle built up with a poor garden.
struct GardenPlan {
    bool build = true;         // buy the part the build menu offers
    int plant_per_visit = 1;   // flowers to plant on each visit
    int keep_money = 0;        // money not spent on flowers
    bool water = true;         // water dry flowers while charges last
    bool spray = true;         // spray pest-ridden flowers while charges last
    bool buy_treasure = false; // a bigger chest for colour resources, when the shop has one to sell
};

class Gardener {
public:
    Gardener(GameHarness& h, const GardenPlan& p) : plan(p), h_(h) {}
    // One action where the garden or the shop stands; false when the game
    // is elsewhere.
    bool Step();
    GardenPlan plan;

private:
    bool PlantMenuStep();
    GameHarness& h_;
    int visit_level_ = -1;
    int planted_ = 0;
    bool plant_menu_seen_ = false;
    bool shop_seen_ = false;
};

}  // namespace testing_support
