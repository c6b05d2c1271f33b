// Connects the screens of a player's rewards (the high scores and the
// wallpapers) to the level flow, the saved match and the boxes that lead back
// to them.
#pragma once

void RewardScreens_Wire();
