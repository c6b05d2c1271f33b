// The score multiplier: a match of four, five or six and more makes the
// points of the matches after it count 4, 8 or 16 times for three seconds
// after the last multiplied gain.
#pragma once

extern int ScoreMult;       // 1, 4, 8 or 16
extern int ScoreMultTimer;  // ms left of the window

void ScoreMult_Reset();
// The hammers' match handler raises (or lowers) it after a large match.
void ScoreMult_Set(int multiplier);
// A multiplied gain: restarts the window and returns the points it is worth.
int ScoreMult_Apply(int points);
void ScoreMult_Update(float frameMs);
