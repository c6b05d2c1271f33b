// The screen tour's stops for the boxes a player meets now and then, at the tour's end.
#pragma once
#include <vector>

#include "tour/tour_stops.h"

std::vector<TourStop> Tour_BoxStops();
