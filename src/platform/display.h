// The game window: an 800 x 600 logical screen (the platform's own pixels on
// the software renderer, a render target on OpenGL) presented scaled and
// letter-boxed, windowed or full screen on the same window, with the window
// events the main loop needs.
#pragma once
#include <string>

#include "platform/image.h"

namespace plat {

struct DisplayMode {
    int width = 800;
    int height = 600;
    bool windowed = true;
    bool opengl = false;  // the OpenGL renderer instead of the software one
    std::string title;
};

// Opens the display, or reopens it with a new mode (the window is kept;
// full screen is the desktop's own resolution). The renderer is made again
// only when `opengl` changes; where OpenGL is missing SDL's default renderer
// stands in. False before Platform_Init or when no window can be made.
bool Display_Open(const DisplayMode& mode);
void Display_Close();
bool Display_IsOpen();
const DisplayMode& Display_Mode();
// The window's icon (any pixel format); ignored while the display is closed.
void Display_SetIcon(const PixelBuffer& pixels);
// The width of the icon the window carries now; 0 without one.
int Display_IconWidth();
// Name of the renderer in use ("software", "opengl", ...), for the log.
std::string Display_RendererName();

// Presents the frame and sleeps to the next 60 Hz tick. Pacing can be
// switched off (tests on the virtual clock). A frame whose draw calls are
// those of the frame the window shows (same pictures unchanged, same
// arguments and state) and which covers the whole screen is neither drawn
// nor presented again, unless the window was exposed, resized or reopened.
void Display_Flip();
void Display_SetPacing(bool on);
// On by default; off, every frame is drawn and presented (measurements).
void Display_SkipStillFrames(bool on);
bool Display_SkipsStillFrames();
// Frames presented since start.
std::int64_t Display_Presents();
// On by default: a frame that begins with the very calls the last one began
// with (the scene behind the board, say) starts from a copy of the screen
// they left instead of drawing them again. Off, every call is drawn (tests).
void Display_KeepFrameStarts(bool on);
// Calls not drawn again so far because their frame started from that copy.
std::int64_t Display_CallsNotRedrawn();
// On by default: a changed frame on our own screen is drawn again only where
// its calls differ from those of the frame before (a swaying palm, a button
// lit by the pointer), when some of the screen stays as it was and our own
// loops draw every call there. Off, it is drawn whole (tests).
void Display_RedrawChangedParts(bool on);
// Frames drawn that way so far, and those that turned out to need drawing whole.
std::int64_t Display_FramesRedrawnInParts();
std::int64_t Display_PartRedrawsRefused();
// The game's word that what it draws from here to Display_EndHidden lies
// under a call later in the same frame that covers the whole screen (the
// scene behind a dialog that fills the screen): those calls are only marked
// as using their pictures, never recorded or drawn. The word is checked: a
// frame in which no later call covers them, or which reads the screen
// before one does, is not presented, and the next frame hides nothing.
// Only while still frames are skipped; otherwise everything is drawn.
void Display_BeginHidden();
void Display_EndHidden();
// Calls so far whose pixels covered the whole screen (frames that are
// recorded only, so while still frames are skipped).
std::int64_t Display_ScreenCovers();
// Frames not presented because calls said to be hidden were not.
std::int64_t Display_HiddenMisses();
// Calls left out so far because they were hidden.
std::int64_t Display_CallsHidden();
// For headless runs that only play (long test sweeps): every drawing call and
// the presenting of frames return at once, so nothing reaches the screen.
void Display_DiscardDraws(bool on);

// Pumps the window system: input events go to the input module, window
// events into the flags below. Called once per pass of the main loop.
void Display_PumpEvents();

bool Window_Suspended();  // the application lost the focus or is minimised
bool Window_Minimised();
bool Window_Maximised();
bool Window_Visible();
bool Window_CloseRequested();  // sticky until Window_ClearCloseRequest
void Window_ClearCloseRequest();
// On the dummy driver these also report the event, as a window manager would.
void Window_Minimise();
void Window_Restore();

// Desktop size: the real one on a desktop; under the dummy video driver
// Desktop_Override sets what is reported (tests of the small-desktop rule).
void Desktop_GetSize(int& w, int& h);
void Desktop_Override(int w, int h);

// Writes the current back buffer to a PNG file (frame capture for tests).
bool Display_CapturePng(const std::string& path);

// What the window shows after Display_Flip (BGRA32, opaque), for tests of
// the letterbox; empty unless the platform owns the screen (software).
PixelBuffer Display_ReadWindow();

// Test hooks for the window events the dummy driver never sends.
enum class WindowEvent { FocusLost, FocusGained, Minimised, Restored, Maximised, Hidden, Shown, CloseRequest, Exposed };
void Window_Simulate(WindowEvent e);

}  // namespace plat
