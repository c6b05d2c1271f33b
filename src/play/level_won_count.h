// The level-won dialog's count-up, free of drawing: colour resources one
// colour at a time, then money, water, pesticide and, in a timed game without
// bought time, the time left counted down in thirty steps into the bonus.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

constexpr int kWinColours = 7;
constexpr int kWinIconStep = 45;  // pixels between the colour icons

enum WinLevelPhases : int {
    kWinPhaseColours = 0, kWinPhaseMoney = 1, kWinPhaseWater = 2, kWinPhasePesticide = 3, kWinPhaseTime = 4,
    kWinPhaseDone = 5,
};

// What the level yielded, taken when the dialog opens.
struct WinLevelGains {
    std::array<int, kWinColours> colours{};
    int money = 0;
    int water = 0;
    int pesticide = 0;
    bool time_bonus = false;      // timed game, no time bought
    std::int64_t earned_us = 0;   // time left less the bought time
};

// What one frame of the count asks the screen to show or play.
struct WinLevelCue {
    enum Kind { ColourRing, MoneyRing, WaterSpray, PesticideSpray, TimeTick, TimeDone } kind;
    int icon_x = 0;  // ColourRing: the icon's x
    int tint = 1;    // ColourRing: gem colour 1..7
};

struct WinLevelCount {
    WinLevelGains gains;
    int phase = kWinPhaseColours;
    bool started = false;
    int timer_ms = 0;
    int current_colour = -1;
    int colours_gained = 0;
    int first_icon_x = 0;
    int icon_x = 0;
    std::int64_t time_count_us = 0;  // earned time not yet counted
};

// A new count for these gains; the icons are centred on centre_x.
WinLevelCount WinLevel_CountStart(const WinLevelGains& gains, int centre_x);
// Starts a phase (the time phase is skipped when there is no time bonus).
void WinLevel_CountReset(WinLevelCount& c, int phase);
// One frame of ms milliseconds; returns the cues of this frame in order.
std::vector<WinLevelCue> WinLevel_CountFrame(WinLevelCount& c, int ms);
// The bonus for the time counted so far (20 points a second).
int WinLevel_BonusShown(const WinLevelCount& c);
