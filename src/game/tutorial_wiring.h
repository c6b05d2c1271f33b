// Connects the tutorial's raisers to the board, the level, the hammers, the
// side panel, the counters and the boxes that call them from below.
#pragma once

void Tutorial_Wire();
