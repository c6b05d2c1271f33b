// Hands the interface's per-frame entry points to the main loop and its font
// loading to start-up.
#pragma once

// Sets Loop's tooltip and dialog entries, Startup's font step and the button click sound.
void Ui_WireIntoLoop();
