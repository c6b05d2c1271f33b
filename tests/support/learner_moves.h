// What a player still learning the game does on the board on purpose, so
// that the board's own lessons come about whatever the boards deal: on the
// levels that teach the mana orb, each mana bottle is taken as soon as it
// shows; on the levels that count the swaps made while a won level's
// bottom-line pieces wait, the player makes matches that let none of them
// fall. Each holds only while its lesson still waits, so the play is as
// before once it has shown.
#pragma once

#include "support/harness.h"

namespace testing_support {

// One such move, when one is due and the board at rest: true when it acted
// (frames have run). Asked before the level bot's own choice.
bool Learner_BoardMove(GameHarness& h);

// The first idle mana bottle on the board taken; false when there is none.
bool Learner_TakeManaBottle(GameHarness& h);

}  // namespace testing_support
