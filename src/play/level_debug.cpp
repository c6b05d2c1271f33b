// The level tuning overlay: its lines, kept apart from drawing so they can be checked.
#include "play/level_debug.h"

#include <cstdio>


namespace {
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

std::vector<LevelDebugLine> LevelDebug_Lines(const LevelDebugValues& v) {
    return {
        {"'Level Won=" + std::to_string(v.levels_won), 380},
        {"'Easyness=" + std::to_string(v.fail_count), 400},
        {"Bonus Time(golden) Percent=" + std::to_string(v.golden_percent), 420},
        {"Shield Percent=" + std::to_string(v.shield_percent), 440},
        {"Hided Time Mult=" + Number(v.clock_factor), 460},
        {"Multicolored=" + std::to_string(v.multicolour_weight), 500},
        {"Red Bacteria=" + std::to_string(v.red_bacteria_weight), 540},
    };
}
