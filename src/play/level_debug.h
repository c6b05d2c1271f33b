// The level tuning overlay of the play screen's debug keys (F2 + U held).
#pragma once
#include <string>
#include <vector>

// The values the overlay shows; the board game supplies them.
struct LevelDebugValues {
    int levels_won = 0;        // the end-of-level handler's won-levels counter
    int fail_count = 0;        // LevelFailCount
    int golden_percent = 0;    // the level's golden-piece percentage
    int shield_percent = 0;
    float clock_factor = 1.0f; // ClockFactor
    int multicolour_weight = 0;  // PieceKindWeights[8]
    int red_bacteria_weight = 0; // PieceKindWeights[12]
};

// Hook: the board game registers where the overlay reads its values.
using LevelDebugSource = LevelDebugValues (*)();
void LevelDebug_SetSource(LevelDebugSource source);

struct LevelDebugLine {
    std::string text;
    int y;
};
// The overlay's lines (x 2), in drawing order.
std::vector<LevelDebugLine> LevelDebug_Lines(const LevelDebugValues& v);

// Draws the overlay with the platform's default font; nothing until a source is registered.
void LevelDebug_Draw();
