// Forwards the effect canvas to the platform's global draw state.
#include "fx/fx_canvas_plat.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/notice.h"

namespace {

// Passes the effects' drawing calls on to the platform's global draw state, so blend, alpha and
// scale are read back from there and not from the fields of the base class. The viewport is kept
// in both places. Calls that take an image accept null: drawing, handles and unlocking then do
// nothing, the size is 0 x 0 and the lock gives null.
class PlatformCanvas final : public FxCanvas {
public:
    void SetBlend(int mode) override { plat::SetBlend(mode); }
    int GetBlend() override { return plat::GetBlend(); }
    // Effects may ask for more than the screen shows (a green of 300, an alpha of 2): it shows the most.
    void SetAlpha(float a) override { plat::SetAlpha(std::clamp(a, 0.0f, 1.0f)); }
    float GetAlpha() override { return plat::GetAlpha(); }
    void SetScale(float sx, float sy) override { plat::SetScale(sx, sy); }
    void GetScale(float& sx, float& sy) override { plat::GetScale(sx, sy); }
    void SetRotation(float degrees) override { plat::SetRotation(degrees); }
    void SetColor(int r, int g, int b) override {
        plat::SetColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    }
    void DrawImage(plat::Image* img, float x, float y, int frame) override {
        if (img) plat::DrawImage(img, x, y, frame);
    }
    void SetHandle(plat::Image* img, float x, float y) override {
        if (img) img->SetHandle(x, y);
    }
    void FillRect(float x, float y, float w, float h) override { plat::DrawRect(x, y, w, h, true); }
    void FrameSize(plat::Image* img, int& w, int& h) override {
        w = img ? img->Width() : 0;
        h = img ? img->Height() : 0;
    }
    void SetViewport(int x, int y, int w, int h) override {
        // GetViewport is not virtual and reads the base fields, so without this call it would go
        // on reporting the old rectangle.
        FxCanvas::SetViewport(x, y, w, h);
        plat::SetViewport(x, y, w, h);
    }
    const plat::PixelBuffer* LockPixels(plat::Image* img) override { return img ? img->Lock(0) : nullptr; }
    void UnlockPixels(plat::Image* img) override {
        if (img) img->Unlock(0);
    }
    void Notice(const std::string& text) override { plat::Notice_Show("", text); }
};

}  // namespace

FxCanvas& Gfx_PlatformCanvas() {
    // Built on the first call and kept until the program exits, because Gfx_SetCanvas stores just
    // the address.
    static PlatformCanvas canvas;
    return canvas;
}
