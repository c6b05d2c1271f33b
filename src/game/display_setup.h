// Opening the display and the things start-up reads about the machine:
// the video driver from the command line and the desktop size.
#pragma once
#include <string>
#include <vector>

// Opens (or reopens) the 800 x 600 display in the current WindowedMode, with
// the window icon.
void Graphics_Init();
// The embedded picture the window shows as its icon.
inline constexpr const char* kWindowIconName = ".\\images\\icon\\orvelanda_48.png";
// Flips WindowedMode, stores it and reopens the display. Returns 0.
int ToggleWindowed();
// Fills DesktopW and DesktopH.
void Desktop_GetSize();
// Sets UseOpenGL from the arguments after the program name.
void VideoDriver_FromArgs(const std::vector<std::string>& args);

extern std::string EditionTitle;
