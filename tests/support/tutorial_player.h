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

// A first run as a new player: past the intro, the name typed into the
// name box and confirmed; the game then goes on into level 1.
void Tutorial_NewPlayer(GameHarness& h);

// Presses and releases on the middle of a button's hit area, as a player clicks.
void Tutorial_PressButton(GameHarness& h, const GUIBtn& button);

}  // namespace testing_support
