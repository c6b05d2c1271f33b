// The per-frame mouse state, refreshed once per pass of the main loop. Every
// subsystem reads these values instead of asking the platform's mouse.
#pragma once

// Mouse state (button 1 left, 2 right, 3 middle). A widget that acts on an
// edge sets it back to 0 so nothing below acts on the same click.
extern int MouseX, MouseY, MousePrevX, MousePrevY, MouseDX, MouseDY, MouseMoved;
extern int MouseDown1, MouseDown2, MouseDown3;
extern int MouseDownPrev1, MouseDownPrev2, MouseDownPrev3;
extern int MouseHit1, MouseHit2, MouseHit3;
extern int MouseUp1, MouseUp2, MouseUp3;
extern int MouseDoubleClick;
extern int MouseLastUpTime;

void Input_Update();
void Input_Reset();
