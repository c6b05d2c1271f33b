// The garden menus' arithmetic, free of drawing and input: where the build
// menu puts its part buttons, which menus a level opens, how much of the
// enjoyment bar is filled and which points the tool rings test.
#pragma once
#include <vector>

#include "core/point.h"

// Part buttons: `count` buttons 130 pixels apart, centred on the screen.
constexpr int kPartButtonStep = 130;
constexpr int kPartButtonY = 415;
int GB_PartButtonX(int count, int index, int screen_cx);

// The garden menu's level rules: the plant menu from level 3, the shop from 6.
inline bool GM_PlantMenuOpen(int level) { return level > 2; }
inline bool GM_ShopOpen(int level) { return level > 5; }
// Buying tool charges from level 4.
inline bool GP_ChargesForSale(int level) { return level >= 4; }

// The enjoyment bar: 174 pixels stand for the whole target, from 87 pixels in.
constexpr int kEnjoyBarScale = 174;
constexpr int kEnjoyBarStart = 87;
struct EnjoyBarFill {
    bool full = false;  // drawn whole, no clip
    int width = 0;      // pixels of the fill past the start (when not full)
    int blink = 0;      // pixels of the planting gain blinking after the fill
};
// A target of 0 or below counts as reached: a full bar, nothing blinking.
EnjoyBarFill EnjoyBar_Fill(float joy, int target, float preview_fraction);
// Pixels of the gain one more plant would bring; 0 without a target.
int EnjoyBar_PreviewWidth(float delta, int target);

// The tool rings: radii 10, 20, ... up to `radius`, each tested every
// `GCursor_AngleStep` degrees (about 16 pixels of arc, at least 1 degree).
int GCursor_AngleStep(int ring_radius);
std::vector<Point> GCursor_RingPoints(int x, int y, int radius);
