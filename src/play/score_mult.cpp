// The score multiplier's window.
#include "play/score_mult.h"

int ScoreMult = 1;
int ScoreMultTimer = 0;

void ScoreMult_Reset() { ScoreMult = 1; }

void ScoreMult_Set(int multiplier) { ScoreMult = multiplier; }

int ScoreMult_Apply(int points) {
    ScoreMultTimer = 3000;
    return points * ScoreMult;
}

void ScoreMult_Update(float frameMs) {
    if (ScoreMult <= 1) return;
    // The cast drops the fraction each frame: 3000 less 16.7 ms is stored as 2983, so the window
    // closes slightly under three seconds.
    ScoreMultTimer = static_cast<int>(static_cast<float>(ScoreMultTimer) - frameMs);
    if (ScoreMultTimer <= 0) ScoreMult = 1;
}
