// The few drawing and pixel services the effects use, behind one seam: the
// game installs the platform's renderer, tests install a recorder, so the
// effect logic runs without a window.
#pragma once
#include <string>

#include "platform/image.h"

class FxCanvas {
public:
    virtual ~FxCanvas() = default;

    virtual void SetBlend(int mode) { blend_ = mode; }
    virtual int GetBlend() { return blend_; }
    virtual void SetAlpha(float a) { alpha_ = a; }
    virtual float GetAlpha() { return alpha_; }
    virtual void SetScale(float sx, float sy) { sx_ = sx; sy_ = sy; }
    virtual void GetScale(float& sx, float& sy) { sx = sx_; sy = sy_; }
    virtual void SetRotation(float degrees) { rotation_ = degrees; }
    virtual void SetColor(int r, int g, int b) { r_ = r; g_ = g; b_ = b; }
    virtual void DrawImage(plat::Image* /*img*/, float /*x*/, float /*y*/, int /*frame*/) {}
    virtual void SetHandle(plat::Image* /*img*/, float /*x*/, float /*y*/) {}
    // A filled rectangle in the colour, alpha and blend set.
    virtual void FillRect(float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
    // Size of one frame; 0 x 0 when unknown.
    virtual void FrameSize(plat::Image* /*img*/, int& w, int& h) { w = h = 0; }
    // The clip rectangle; the whole 800 x 600 screen until set.
    virtual void SetViewport(int x, int y, int w, int h) {
        vx_ = x;
        vy_ = y;
        vw_ = w;
        vh_ = h;
    }
    void GetViewport(int& x, int& y, int& w, int& h) const {
        x = vx_;
        y = vy_;
        w = vw_;
        h = vh_;
    }

    // Read-only pixels of frame 0; null when the image cannot be read.
    virtual const plat::PixelBuffer* LockPixels(plat::Image* /*img*/) { return nullptr; }
    virtual void UnlockPixels(plat::Image* /*img*/) {}
    virtual void Notice(const std::string& /*text*/) {}

protected:
    int blend_ = 3;
    float alpha_ = 1.0f;
    float sx_ = 1.0f, sy_ = 1.0f;
    float rotation_ = 0.0f;
    int r_ = 255, g_ = 255, b_ = 255;
    int vx_ = 0, vy_ = 0, vw_ = 800, vh_ = 600;
};

// The canvas every effect draws on; a state-only canvas until one is installed.
FxCanvas& Gfx_Canvas();
void Gfx_SetCanvas(FxCanvas* canvas);  // null puts the state-only canvas back
