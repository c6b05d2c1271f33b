// The spell previews drawn: borders of running sparks, filled cells and a
// highlight of four turning layers, shown only through the accepted cells.
#include "play/spell_preview_draw.h"

#include <algorithm>
#include <cmath>

#include "core/frame_timer.h"
#include "fx/fx_images.h"
#include "fx/fx_pool.h"
#include "fx/fx_rules.h"
#include "platform/draw.h"

namespace {

struct Layer {
    float angle = 0;
    float speed = 0;  // degrees per second
    float scale = 1;
};
Layer Layers[4] = {{0, 40, 1}, {90, -65, 0.8f}, {45, 90, 0.6f}, {200, -120, 0.45f}};
float BaseScale = 1;

const plat::ImageRef& ImageOf(HighlightImage i) {
    switch (i) {
        case HighlightImage::Whirl2: return FxImgWhirl2;
        case HighlightImage::Whirl3: return FxImgWhirl3;
        default: return FxImgShine1;
    }
}

void DrawBorder(const PreviewOp& op) {
    plat::Image* img = FxImgSparkFrame.get();
    if (img == nullptr) return;
    plat::SetBlend(plat::kBlendLight);
    plat::SetAlpha(op.alpha);
    plat::SetColor(255, 255, 255);
    const PreviewRect& r = op.rect;
    const float perimeter = 2 * (r.w + r.h);
    int i = 0;
    for (float d = 0; d < perimeter; d += 6, ++i) {
        float x, y;
        if (d < r.w) x = r.x + d, y = r.y;
        else if (d < r.w + r.h) x = r.x + r.w, y = r.y + d - r.w;
        else if (d < 2 * r.w + r.h) x = r.x + r.w - (d - r.w - r.h), y = r.y + r.h;
        else x = r.x, y = r.y + r.h - (d - 2 * r.w - r.h);
        plat::DrawImage(img, x, y, (op.frame + i) % 32);
    }
}

void DrawFill(const PreviewOp& op) {
    plat::SetBlend(op.additive ? plat::kBlendLight : plat::kBlendAlpha);
    plat::SetAlpha(op.alpha);
    plat::SetColor(255, 236, 190);
    plat::DrawRect(op.rect.x, op.rect.y, op.rect.w, op.rect.h);
}

void DrawHighlight(const PreviewOp& op) {
    plat::SetBlend(plat::kBlendLight);
    plat::SetColor(255, 255, 255);
    for (const PreviewRect& c : op.cells) {
        plat::SetViewport(static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h));
        for (int l = 0; l < 4; ++l) {
            const plat::ImageRef& img = ImageOf(op.layers[static_cast<std::size_t>(l)]);
            if (!img) continue;
            // The highlight spans the whole rectangle, so each cell shows its own part of it.
            const float span = std::max(op.rect.w, op.rect.h) / static_cast<float>(img->Width());
            const float s = std::max(BaseScale, span) * Layers[l].scale * 1.3f;
            plat::SetAlpha(op.alpha * (l == 0 ? 1.0f : 0.8f));
            plat::SetScale(s, s);
            plat::SetRotation(Layers[l].angle);
            plat::DrawImage(img, op.cx, op.cy);
        }
    }
    plat::ResetViewport();
    plat::SetScale(1, 1);
    plat::SetRotation(0);
}

}  // namespace

void SpellPreview_LoadImages() {}

void SpellPreview_AdvanceHighlight(float baseScale, float frameSec) {
    if (baseScale > 0) BaseScale += (baseScale - BaseScale) * std::min(1.0f, 4 * frameSec);
    for (Layer& l : Layers) l.angle = std::fmod(l.angle + l.speed * frameSec + 360.0f, 360.0f);
}

void SpellPreview_Draw(const SpellPreview& preview) {
    for (const PreviewOp& op : preview.ops) {
        switch (op.kind) {
            case PreviewOp::Border: DrawBorder(op); break;
            case PreviewOp::Fill: DrawFill(op); break;
            case PreviewOp::Highlight:
                DrawHighlight(op);
                SpellPreview_AdvanceHighlight(op.baseScale, FrameSec);
                break;
        }
    }
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
}

void SpellPreview_Bolt(float x, float y, float angleDeg, float scale) {
    const float a = angleDeg * 3.14159265f / 180.0f;
    const float length = scale * 200.0f - 10.0f;
    const int steps = std::max(2, static_cast<int>(length / 10));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float wobble = (i % 2 == 0 ? 1.0f : -1.0f) * 4.0f * std::sin(t * 3.14159265f);
        const int px = static_cast<int>(x + std::cos(a) * length * t - std::sin(a) * wobble);
        const int py = static_cast<int>(y + std::sin(a) * length * t + std::cos(a) * wobble);
        Gfx_CreateSpinning(FxImgSpark16, 32, px, py, 1.0f, 0.6f, 200, 0, kGfxLayerFront);
    }
}
