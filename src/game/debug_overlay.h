// The main loop's debug overlay (F1 and 1 held, DebugMode only) and its
// debug keys. Lines that show other subsystems' values are registered by
// those subsystems, so the overlay keeps its fixed layout as they arrive.
#pragma once
#include <string>

using DebugLineFn = std::string (*)();

// Puts a line at (x, y); a later registration at the same place replaces it.
void DebugOverlay_SetLine(int x, int y, DebugLineFn text);
// A debug key handler of another subsystem, run every debug frame.
void DebugOverlay_AddKeys(void (*handler)());

void DebugOverlay_Frame();
