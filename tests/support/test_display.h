// A dummy-driver display for suites that draw without running the whole game.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/image.h"

namespace testing_support {

// Brings the platform up and opens the 800 x 600 display with pacing off.
bool OpenTestDisplay();
void CloseTestDisplay();

// The screen square at (x, y) read back row by row, alpha left out (the grab
// makes it opaque).
std::vector<std::uint32_t> ScreenSquare(int x, int y, int side);

// A w x h picture of one colour with a faint pattern over it, so a pixel in
// the wrong place shows; `round` leaves it clear outside its inscribed oval.
plat::ImageRef PatternedPicture(int w, int h, std::uint32_t argb, bool round = false);
// Writes one pixel of the picture (a new colour for each i), as a game
// changes a picture it draws.
void WriteAPixel(const plat::ImageRef& img, int i);

// The window after each of `frames` frames that `draw` draws (frame i),
// presented one by one after a cleared screen.
std::vector<std::vector<std::uint8_t>> WindowsOfFrames(int frames, const std::function<void(int i)>& draw);

}  // namespace testing_support
