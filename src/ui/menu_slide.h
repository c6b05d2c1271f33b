// The panel slide: one two-axis animation that moves a menu panel in (to 0, 0)
// or out (to its end offsets). Screens offset their drawing by MenuSlideX/Y.
#pragma once
#include "ui/ui_callbacks.h"

enum MenuSlideKind : int { kSlideIdle = 0, kSlideIn = 1, kSlideOut = 2 };

extern float MenuSlideX, MenuSlideY;
extern int MenuSlideXEnd, MenuSlideYEnd;
extern float MenuSlideXSpeed, MenuSlideYSpeed;
extern int MenuSlideType;
extern DlgFn MenuSlideOnFrame;
extern SlideDoneFn MenuSlideOnDone;

void MenuSlide_Start(int x, int y, float speed, int type, DlgFn on_frame, SlideDoneFn on_done);
void MenuSlide_Update();
