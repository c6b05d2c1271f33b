// Connects the castles and the colour resources to the level, the board,
// the saved match and the screens.
#pragma once

void Castles_Wire();
