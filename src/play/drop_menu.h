// The drop-down panel: a menu that drops in from above the screen, stands,
// and rises out again before its action runs. The in-game menu and the shop
// share this one state, so only one such panel moves at a time.
#pragma once

enum DropMenuStates : int { kDropStill = 0, kDropIn = 1, kDropOut = 2 };

extern int DropMenuState;
// The panel's vertical offset (0 fully shown, DropMenuYMin hidden). Kept in
// floating point: a short frame moves it less than a pixel, and truncating
// that away each frame would leave the panel standing for ever.
extern double DropMenuY;
extern int DropMenuYMin;
extern float DropMenuSpeed;  // pixels per second

// What one frame of the panel did.
enum class DropStep { Still, Moved, ArrivedIn, ArrivedOut };

// Hidden at hidden_y (minus the panel's height), dropping in at speed.
void DropMenu_Start(int hidden_y, float speed);
// Still and fully shown (every level start).
void DropMenu_Reset();
// Starts the rise out; a panel already rising keeps rising.
void DropMenu_RiseOut();
// Moves the panel by one frame of frame_sec seconds and clamps it at either end.
DropStep DropMenu_Update(double frame_sec);
// The offset to draw at, in whole pixels (toward zero).
int DropMenu_DrawY();
