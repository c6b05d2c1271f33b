// The game board's sound hook connected to the sound table.
#pragma once

void BoardSounds_Wire();
