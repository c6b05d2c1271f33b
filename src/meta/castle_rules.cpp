// The rules of castle parts and gardens (see castle_rules.h).
#include "meta/castle_rules.h"

#include <algorithm>

// Answers the numeric questions of castle parts and gardens from its arguments alone. A price list
// is filled by Add, tested by Prices_IsAffordable and totalled by Prices_ColourTotal, and the last
// two skip the same types, -1 and 1. The test has to come before the payment, because paying
// clamps the score at 0 instead of refusing.
bool PriceList::Add(int price_type, int amount) {
    if (count >= kPriceEntries || price_type < -1 || price_type > kPriceColour0 + 6) return false;
    type[count] = price_type;
    value[count] = amount;
    ++count;
    return true;
}

int Prices_IsAffordable(const PriceList& prices, int brc, int score) {
    long long pool = brc, score_owed = 0;
    for (int i = 0; i < prices.count; ++i) {
        const int t = prices.type[i];
        if (t == -1 || t == 1) continue;
        if (t == kPriceScore) {
            score_owed += prices.value[i];
            if (score_owed > score) return 0;
        } else {
            // Each colour price lowers what is left for the next: with brc 100, prices of 60 and
            // 50 fail at the second, as only 40 remain.
            if (prices.value[i] > pool) return 0;
            pool -= prices.value[i];
        }
    }
    return 1;
}

int Prices_ColourTotal(const PriceList& prices, int& score, std::vector<std::string>& log) {
    int total = 0;
    for (int i = 0; i < prices.count; ++i) {
        const int t = prices.type[i];
        if (t == -1 || t == 1) continue;
        if (t == kPriceScore) {
            score = std::max(0, score - prices.value[i]);
            continue;
        }
        if (t - kPriceColour0 >= 7) {
            log.push_back("CastleElem.PayPrice(): color > COLOR_MAX ->" + std::to_string(t - kPriceColour0));
            break;
        }
        total += prices.value[i];
    }
    return total;
}

float Garden_Enjoyment(const GardenJoyRules& rules, const std::vector<GardenPlantJoy>& plants, bool with_extra,
                       int extra_points) {
    float sum = 0;
    int n = 0;
    for (const GardenPlantJoy& p : plants) {
        ++n;
        // A plant with negative points adds nothing here but still counts in n. Health 5 gives the
        // full points; 10 points at health 3 give 6.
        if (p.points >= 0) sum += static_cast<float>(p.points) * static_cast<float>(p.enjoyment) / 5.0f;
    }
    if (with_extra) {
        if (extra_points >= 0) sum += static_cast<float>(extra_points);
        ++n;
    }
    if (n >= rules.threshold[2])
        sum *= rules.coef[2];
    else if (n >= rules.threshold[1])
        sum *= rules.coef[1];
    else if (n >= rules.threshold[0])
        sum *= rules.coef[0];
    // The sum is multiplied by the plant count, held to 1..15, before the cap: three healthy
    // plants of 10 points at coefficient 1 give 30 x 3 = 90.
    return std::min(sum * static_cast<float>(std::max(std::min(n, 15), 1)), static_cast<float>(rules.target));
}

int Castle_CompletionMoney(const std::array<int, 7>& pots) {
    int money = 0;
    for (int p : pots) money += static_cast<int>(p * 0.5);
    return money;
}

void PlantsMap_Rows(const plat::PixelBuffer& map, int& y_min, int& y_max) {
    y_min = -1;
    y_max = 600;
    const int bpp = plat::BytesPerPixel(map.format);
    for (int y = 0; y < map.height; ++y) {
        const std::uint8_t* row = map.data.data() + static_cast<std::size_t>(y) * map.pitch;
        for (int x = 0; x < map.width; ++x) {
            // One bright pixel marks the row, so the scan leaves it at once.
            if (row[x * bpp] <= 128) continue;
            if (y_min < 0) y_min = y;
            y_max = y;
            break;
        }
    }
}
