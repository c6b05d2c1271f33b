/*
 * Defines the shared screen globals and their starting values, the centre being half of 800 by
 * 600.
 */
#include "core/screen.h"

int ScreenW = 800;
int ScreenH = 600;
int ScreenCX = 400;
int ScreenCY = 300;
int ScreenDepth = 0;
int ScreenHertz = 60;
activeViewPort ScreenViewPort{0, 0, 800, 600};
int UseOpenGL = 0;
int DesktopW = 0;
int DesktopH = 0;
