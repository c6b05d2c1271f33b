// Readers of a castle definition file: the plant list and garden parameters
// of the city, and the prices of one part. Entries are found by their key
// text, so free text may stand anywhere between them. Both readers only fill
// what they read cleanly and say in `log` what they could not read.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct CastlePlantLine {
    std::string name;
    int price = 0;
    int enjoy_points = 0;
    float water_nourish = 0, pests_nourish = 0, water_decay = 0, pests_decay = 0;
    int avail_default = 0;
};

// The garden parameters with the defaults a castle starts with.
struct CastleInfo {
    std::vector<CastlePlantLine> plants;
    float plants_size_min = 0.5f, plants_size_max = 1.0f;
    int enjoyment_target = 10;
    int water_price = 50, water_radius = 70;
    int pests_price = 50, pests_radius = 70;
    int many_threshold[3] = {20, 30, 40};
    float many_coef[3] = {1.1f, 1.2f, 1.3f};
};

// Fills `info` from the text; fields the text does not give keep their value.
void Castle_ReadInfo(std::string_view text, CastleInfo& info, std::vector<std::string>& log);

// The seven colour prices of part `id_in_level` of build level `level`.
// Returns false (prices untouched) when the entry is missing or unreadable.
bool CastleElem_ReadPrices(std::string_view text, int castle_id, int level, int id_in_level,
                           std::array<int, 7>& prices, std::vector<std::string>& log);

// The platform's text-to-number reading: leading blanks, a sign, digits.
int CastleFile_Int(std::string_view s);
float CastleFile_Float(std::string_view s);
