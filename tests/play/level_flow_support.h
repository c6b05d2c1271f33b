// A fresh level flow for tests: the slots to the layers above cleared,
// counters, records, spells, hammer queue and boxes new, states registered,
// and a recorder for the calls the flow makes upward.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "play/level_flow_links.h"

namespace flowtest {

extern std::vector<std::string> Calls;
// Resets everything the flow keeps and registers its states.
void ResetFlow();
// Starts level n as the game would and returns with the level loaded in state 1.
void StartLevel(int n);
// One play-frame's level-end check with this frame time.
void CheckEndAfter(double frame_us);
// Clears every tile layer of the level.
void ClearAllTiles();
// A spell runs; the Time Stop among them when time_stop.
void RunTimeStop(bool time_stop);

// Lets the effects of the sound table with these ids be heard on the offline
// mixer (each a short test sound); every other effect stays silent.
void HearOnly(std::initializer_list<int> ids);
// Closes the mixer and silences the effects again.
void StopHearing();
// The effects started since HearOnly: each takes a channel of the pool and,
// with nothing mixed, none ends.
int EffectsHeard();
// The rate of the last effect started.
float RateOfLastEffect();

}  // namespace flowtest
