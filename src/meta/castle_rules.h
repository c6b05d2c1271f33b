// The rules a castle part and a garden follow, free of drawing: the price
// list of a part, whether it is affordable, paying it, the garden's enjoyment
// and what completing a castle pays out.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/image.h"

constexpr int kPriceEntries = 16;
// Price types: -1 empty, 0 score points, 1 skipped, 2..8 colour 0..6.
constexpr int kPriceScore = 0;
constexpr int kPriceColour0 = 2;

struct PriceList {
    int count = 0;
    std::array<int, kPriceEntries> type{};
    std::array<int, kPriceEntries> value{};
    // Refuses a seventeenth entry and a type outside -1..8, so affordability
    // and payment always read the same list.
    bool Add(int price_type, int amount);
    void Clear() { count = 0; }
};

// Score prices are summed before they are compared, so paying never takes
// the score below 0; colour prices are paid from one pool (`brc`).
int Prices_IsAffordable(const PriceList& prices, int brc, int score);
// Takes score prices from `score` and returns the colour total to spend.
int Prices_ColourTotal(const PriceList& prices, int& score, std::vector<std::string>& log);

struct GardenJoyRules {
    int threshold[3];
    float coef[3];
    int target;
};
// One plant of the garden: the points of its kind in this city (-1 when the
// city does not offer it) and its health 0..5.
struct GardenPlantJoy {
    int points;
    float enjoyment;
};
// The garden's enjoyment; `extra_points` >= 0 counts one more plant at full
// health (the enjoyment bar's preview), -1 none. Single precision on purpose.
float Garden_Enjoyment(const GardenJoyRules& rules, const std::vector<GardenPlantJoy>& plants, bool with_extra,
                       int extra_points);

// Money for a completed castle: half of each counter, each half truncated.
int Castle_CompletionMoney(const std::array<int, 7>& pots);

// The first and last rows of a plants map that hold a bed (first colour byte
// above 128); -1 and 600 when none does.
void PlantsMap_Rows(const plat::PixelBuffer& map, int& y_min, int& y_max);
