// Every screen and box of the game, and which pictures of the tour show it:
// the tour notes what is on show at each stop, and its index ends with each
// screen and the stops that show it, then each tutorial step that can show
// and its pictures. A screen or a step no stop shows fails the tour.
#pragma once
#include <ostream>
#include <string>

// Notes the screen state, the boxes and the tutorial step on show, for the picture just taken.
void TourScreens_Note(const std::string& picture);
// Writes each screen and step with its pictures; returns how many have none.
int TourScreens_Report(std::ostream& out);
