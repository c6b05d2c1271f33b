// The level flow's links to the counters, saved match, high scores and sound.
#pragma once

void LevelLinks_Wire();
