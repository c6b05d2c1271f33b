// Wiring of the hammers, score multiplier, hourglass, reveal, board frame and
// contour tiles.
#pragma once

// Pictures loaded with the screens' resources.
void PlayExtras_LoadScreens();
// The start-up initialisers (border, reveal, contour tables).
void PlayExtras_InitSubsystems();
void PlayExtras_Wire();
