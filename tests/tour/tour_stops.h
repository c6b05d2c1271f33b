// The stops of the screen tour: each brings the running game to one screen
// or box and names the picture taken there. A screen that lands adds its
// stops to the table in tour_stops.cpp, in the order a player meets them.
#pragma once
#include <string>
#include <vector>

#include "support/harness.h"

struct TourStop {
    std::string file;  // picture name without the number and .png
    std::string what;  // one line for the index: the screen and the state it shows
    void (*go)(testing_support::GameHarness& h);
    int step = -1;  // a tutorial stop: the step whose box the picture must show
};

// Every stop, in tour order. The tour starts on a fresh user folder, so the
// game is on its very first run.
std::vector<TourStop> Tour_Stops();

// The tutorial's boxes and the goddess's scenes, after the menus.
std::vector<TourStop> Tour_TutorialStops();
