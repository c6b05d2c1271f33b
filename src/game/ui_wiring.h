// Hands the interface's per-frame entry points to the main loop and its font
// loading to start-up.
#pragma once

// Sets Loop's tooltip and dialog entries and Startup's font step.
void Ui_WireIntoLoop();
