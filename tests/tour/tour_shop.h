// The shop's and the gamble box's stops of the screen tour.
#pragma once
#include <vector>

#include "tour/tour_stops.h"

std::vector<TourStop> Tour_ShopStops();
