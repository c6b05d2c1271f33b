// Where the 800 x 600 logical screen lands in a window of any size (scaled
// to fit, centred, black bars on two sides), and the way back for the mouse.
#pragma once

namespace plat {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

ScreenRect Letterbox(int out_w, int out_h);
// Window pixels to logical screen pixels (outside 0..799 / 0..599 in the bars).
void WindowToLogical(int wx, int wy, int win_w, int win_h, int& lx, int& ly);

}  // namespace plat
