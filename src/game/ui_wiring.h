// Hands the interface's per-frame entry points to the main loop.
#pragma once

// Sets Loop's tooltip and dialog entries and the button click sound.
void Ui_WireIntoLoop();
