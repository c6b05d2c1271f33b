// Forwards the effect canvas to the platform's global draw state.
#include "fx/fx_canvas_plat.h"

#include "platform/draw.h"
#include "platform/notice.h"

namespace {

class PlatformCanvas final : public FxCanvas {
public:
    void SetBlend(int mode) override { plat::SetBlend(mode); }
    int GetBlend() override { return plat::GetBlend(); }
    void SetAlpha(float a) override { plat::SetAlpha(a); }
    float GetAlpha() override { return plat::GetAlpha(); }
    void SetScale(float sx, float sy) override { plat::SetScale(sx, sy); }
    void GetScale(float& sx, float& sy) override { plat::GetScale(sx, sy); }
    void SetRotation(float degrees) override { plat::SetRotation(degrees); }
    void SetColor(int r, int g, int b) override { plat::SetColor(r, g, b); }
    void DrawImage(plat::Image* img, float x, float y, int frame) override {
        if (img) plat::DrawImage(img, x, y, frame);
    }
    void SetHandle(plat::Image* img, float x, float y) override {
        if (img) img->SetHandle(x, y);
    }
    const plat::PixelBuffer* LockPixels(plat::Image* img) override { return img ? img->Lock(0) : nullptr; }
    void UnlockPixels(plat::Image* img) override {
        if (img) img->Unlock(0);
    }
    void Notice(const std::string& text) override { plat::Notice_Show("", text); }
};

}  // namespace

FxCanvas& Gfx_PlatformCanvas() {
    static PlatformCanvas canvas;
    return canvas;
}
