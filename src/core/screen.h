// The logical screen and its rectangle, fixed at 800 x 600.
#pragma once

struct activeViewPort {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

extern int ScreenW;
extern int ScreenH;
extern int ScreenCX;
extern int ScreenCY;
extern int ScreenDepth;
extern int ScreenHertz;
extern activeViewPort ScreenViewPort;
extern int UseOpenGL;
extern int DesktopW;
extern int DesktopH;
