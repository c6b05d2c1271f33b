// What a player who has been through the tutorial meets afterwards: level 1
// played again shows none of its steps; a second player added in the
// players list is welcomed as new. Both read the showings recorded so far.
#pragma once

#include "support/harness.h"
#include "support/tutorial_showings.h"

namespace testing_support {

// Out of whatever shows (any box closed) into level 1, played a while: one
// line for each step that came on show there.
std::vector<std::string> Tutorial_LevelOneAgain(GameHarness& h, TutorialShowings& rec);

// From the main menu, a second player added in the players list and into
// the game: the showings from then on (the welcome, step 0, on level 1,
// expected). The earlier player's showings are dropped from `rec`.
void Tutorial_SecondPlayer(GameHarness& h, TutorialShowings& rec);

}  // namespace testing_support
