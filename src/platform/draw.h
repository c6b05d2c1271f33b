// Drawing into the 800 x 600 logical screen with one global draw state, the
// way the game's sprite renderer works: colour, alpha, blend mode, scale,
// rotation (degrees, clockwise on screen), origin and viewport apply to every
// draw call until changed.
#pragma once
#include <string_view>

#include "platform/image.h"

namespace plat {

enum BlendMode : int {
    kBlendMask = 1,   // pixels with alpha below one half are skipped
    kBlendSolid = 2,
    kBlendAlpha = 3,
    kBlendLight = 4,  // additive
    kBlendShade = 5,  // multiply
};

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);  // 0..1
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetOrigin(float x, float y);  // added to every position
void SetViewport(int x, int y, int w, int h);  // clip rectangle
void ResetViewport();
void SetClsColor(int r, int g, int b);
void Cls();
void ResetDrawState();  // colour white, alpha 1, solid, scale 1, no rotation, origin 0, full viewport

// Frame `frame` drawn about the image's handle, with the global state.
void DrawImage(Image* img, float x, float y, int frame = 0);
inline void DrawImage(const ImageRef& img, float x, float y, int frame = 0) { DrawImage(img.get(), x, y, frame); }
// Part of a frame (source rectangle in frame pixels), drawn like a small
// image of its own: its top-left at (x, y) less the image's handle.
void DrawImageRect(Image* img, float x, float y, int sx, int sy, int sw, int sh, int frame = 0);
// Frame stretched over a rectangle (handle and scale ignored).
void DrawImageStretched(Image* img, float x, float y, float w, float h, int frame = 0);

struct Vertex {
    float x, y;  // screen
    float u, v;  // 0..1 in the frame
    std::uint8_t r, g, b, a;
};
// Textured (or, with no image, coloured) triangles; blend mode from the state.
void DrawTriangles(Image* img, int frame, const Vertex* vertices, int count);

void DrawRect(float x, float y, float w, float h, bool filled = true);
void DrawLine(float x1, float y1, float x2, float y2);
void Plot(float x, float y);
void DrawOval(float x, float y, float w, float h, bool filled = true);

// Copies the screen rectangle at (x, y) into frame 0 of a dynamic image.
void GrabBackBuffer(Image* img, int x, int y);

}  // namespace plat
