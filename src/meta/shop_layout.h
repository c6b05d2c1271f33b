// Where the shop's items stand and what they cost: one table read by the shop
// and by the picture generator, so the panel's niches and price plaques sit
// exactly under the buttons the shop places.
#pragma once

struct ShopSlotRow {
    int button_id;
    const char* image;  // base name of the item's pictures
    int x[3], y[3];     // button position for levels 0, 1, 2 (single-level items use entry 0)
    int txt_x, txt_y;   // price caption
    int price[3];       // single-level items use entry 0
};

// Spells 0..7, then life, treasure, gamble, mana, water, pesticide.
inline constexpr ShopSlotRow kShopSlotRows[14] = {
    {7, "shuffleb", {143, 137, 124}, {106, 96, 91}, 228, 186, {300, 400, 600}},
    {8, "chainl", {253, 251, 242}, {106, 96, 91}, 342, 186, {400, 500, 600}},
    {9, "chromaf", {143, 137, 124}, {207, 197, 193}, 228, 287, {300, 400, 500}},
    {10, "timest", {253, 251, 242}, {207, 197, 193}, 342, 287, {300, 600, 800}},
    {11, "bomb", {143, 137, 124}, {308, 298, 294}, 228, 388, {400, 600, 800}},
    {12, "fireball", {253, 251, 242}, {308, 298, 294}, 342, 388, {500, 800, 1200}},
    {13, "pathclr", {143, 137, 124}, {409, 399, 396}, 228, 489, {350, 450, 550}},
    {14, "chainde", {253, 251, 242}, {409, 399, 396}, 342, 489, {350, 450, 550}},
    {1, "extralif", {554, 0, 0}, {195, 0, 0}, 576, 287, {700, 0, 0}},
    {2, "treasure", {346, 0, 0}, {290, 0, 0}, 516, 455, {700, 1500, 3000}},
    {3, "gambox", {345, 0, 0}, {95, 0, 0}, 516, 278, {200, 0, 0}},
    {4, "manabot", {552, 0, 0}, {84, 0, 0}, 576, 187, {150, 0, 0}},
    {5, "water", {555, 0, 0}, {397, 0, 0}, 576, 481, {30, 0, 0}},
    {6, "pests", {555, 0, 0}, {301, 0, 0}, 576, 388, {30, 0, 0}},
};

inline constexpr int kShopBackX = 333, kShopBackY = 549;
inline constexpr int kShopMoneyX = 417, kShopMoneyY = 520;
// The sold-out caption: the spells' over the icon, the treasure's at this offset.
inline constexpr int kShopSoldOutLift = 50;
inline constexpr int kShopTreasureSoldOutX = 120, kShopTreasureSoldOutY = 115;
inline constexpr int kShopTreasureLevelX = 170, kShopTreasureLevelY = 165;
