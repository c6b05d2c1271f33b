// The level-won count-up's phases.
#include "play/level_won_count.h"

#include "play/level_flow.h"

namespace {
// How long each goods phase, or each single colour, lasts, and also the pause before the first
// time tick.
constexpr int kPhaseMs = 250;
constexpr int kTickMs = 60;

// The next colour after the current one with a gain; -1 when none is left.
int NextColour(const WinLevelCount& c) {
    // Starting one past the current colour keeps the walk moving forward, so no colour is counted
    // twice.
    for (int k = c.current_colour + 1; k < kWinColours; ++k)
        if (c.gains.colours[static_cast<std::size_t>(k)] > 0) return k;
    return -1;
}
}  // namespace

WinLevelCount WinLevel_CountStart(const WinLevelGains& gains, int centre_x) {
    WinLevelCount c;
    c.gains = gains;
    WinLevel_CountReset(c, kWinPhaseColours);
    for (int k = 0; k < kWinColours; ++k) {
        if (gains.colours[static_cast<std::size_t>(k)] == 0) continue;
        if (c.current_colour < 0) c.current_colour = k;
        ++c.colours_gained;
    }
    // Shifts the row left by half a step per gained colour: three colours start one and a half
    // steps left of centre_x. first_icon_x stays put for drawing while icon_x follows the count.
    c.first_icon_x = c.icon_x = centre_x - kWinIconStep * c.colours_gained / 2;
    c.time_count_us = gains.earned_us;
    return c;
}

void WinLevel_CountReset(WinLevelCount& c, int phase) {
    // Without a time bonus the time phase is replaced by the end, so callers can ask for it
    // without checking.
    if (phase == kWinPhaseTime && !c.gains.time_bonus) {
        c.phase = kWinPhaseDone;
        return;
    }
    c.phase = phase;
    c.started = false;
    c.timer_ms = kPhaseMs;
}

std::vector<WinLevelCue> WinLevel_CountFrame(WinLevelCount& c, int ms) {
    std::vector<WinLevelCue> cues;
    if (c.phase == kWinPhaseDone) return cues;
    // The started flag gives each phase its cue once, on its first frame. The phase number indexes
    // kStartCue, so the order of the phases and of this table must agree.
    if (c.phase < kWinPhaseTime && !c.started) {
        c.started = true;
        static constexpr WinLevelCue::Kind kStartCue[4] = {WinLevelCue::ColourRing, WinLevelCue::MoneyRing,
                                                          WinLevelCue::WaterSpray, WinLevelCue::PesticideSpray};
        WinLevelCue cue{kStartCue[c.phase]};
        if (c.phase == kWinPhaseColours) {
            cue.icon_x = c.icon_x;
            // Keeps the tint within 1..7: colour 0 gives 1, and -1, no colour, gives 0 and is
            // raised to 1.
            cue.tint = c.current_colour + 1 < 1 ? 1 : (c.current_colour + 1 > 7 ? 7 : c.current_colour + 1);
        }
        cues.push_back(cue);
    }
    // Time beyond the limit is not carried over, so a long frame advances one step at most. At 16
    // ms per frame a 250 ms phase ends on the 16th frame.
    c.timer_ms -= ms;
    if (c.timer_ms > 0) return cues;
    switch (c.phase) {
        case kWinPhaseColours: {
            const int next = NextColour(c);
            if (next >= 0) {
                c.icon_x += kWinIconStep;
                c.current_colour = next;
                WinLevel_CountReset(c, kWinPhaseColours);
            } else {
                c.current_colour = kWinColours;
                WinLevel_CountReset(c, kWinPhaseMoney);
            }
            break;
        }
        case kWinPhaseMoney:
            WinLevel_CountReset(c, c.gains.water > 0       ? kWinPhaseWater
                                   : c.gains.pesticide > 0 ? kWinPhasePesticide
                                                           : kWinPhaseTime);
            break;
        case kWinPhaseWater:
            WinLevel_CountReset(c, c.gains.pesticide > 0 ? kWinPhasePesticide : kWinPhaseTime);
            break;
        case kWinPhasePesticide: WinLevel_CountReset(c, kWinPhaseTime); break;
        case kWinPhaseTime:
            c.timer_ms = kTickMs;
            // The step comes from the full earned time, not from what remains, so each tick takes
            // off the same amount.
            c.time_count_us -= WinLevel_TimeCountStep(c.gains.earned_us);
            cues.push_back({WinLevelCue::TimeTick});
            if (c.time_count_us <= 0) {
                // The last step may overshoot; setting zero makes WinLevel_BonusShown end on the
                // value of the whole earned time.
                c.time_count_us = 0;
                cues.push_back({WinLevelCue::TimeDone});
                c.phase = kWinPhaseDone;
            }
            break;
        default: break;
    }
    return cues;
}

int WinLevel_BonusShown(const WinLevelCount& c) {
    return TimeBonus_ForTimeLeft(c.gains.earned_us - c.time_count_us);
}
