// The spell previews drawn: the crawling spark borders and the turning
// highlight of the effects, and the filled cells, in the order built.
#include "play/spell_preview_draw.h"

#include <vector>

#include "fx/fx_area_preview.h"
#include "fx/fx_images.h"
#include "platform/draw.h"

namespace {

const plat::ImageRef& ImageOf(HighlightImage i) {
    switch (i) {
        case HighlightImage::Whirl2: return FxImgWhirl2;
        case HighlightImage::Whirl3: return FxImgWhirl3;
        default: return FxImgShine1;
    }
}

int I(float v) { return static_cast<int>(v); }

void DrawFill(const PreviewOp& op) {
    plat::SetBlend(op.additive ? plat::kBlendLight : plat::kBlendAlpha);
    plat::SetAlpha(op.alpha);
    plat::SetColor(255, 236, 190);
    plat::DrawRect(op.rect.x, op.rect.y, op.rect.w, op.rect.h);
}

struct Window {
    int x, y, w, h;
};

// The cells as few windows as show the same pixels: neighbours in a row join
// into runs, and runs of the same columns on adjoining rows into one. Each
// layer is one turned picture, so seen through a union of cells it is the
// same as seen through each of them; its cost is a draw per window.
std::vector<Window> Windows(const std::vector<PreviewRect>& cells) {
    std::vector<Window> runs;
    for (const PreviewRect& c : cells) {
        const Window w{I(c.x), I(c.y), I(c.w), I(c.h)};
        if (w.w <= 0 || w.h <= 0) continue;
        Window* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->y == w.y && last->h == w.h && last->x + last->w == w.x) last->w += w.w;
        else runs.push_back(w);
    }
    std::vector<Window> out;
    for (const Window& r : runs) {
        bool joined = false;
        for (Window& o : out)
            if (o.x == r.x && o.w == r.w && o.y + o.h == r.y) {
                o.h += r.h;
                joined = true;
                break;
            }
        if (!joined) out.push_back(r);
    }
    return out;
}

void DrawHighlight(const PreviewOp& op) {
    Gfx_SetAreaPreviewImages(ImageOf(op.layers[0]), ImageOf(op.layers[1]), ImageOf(op.layers[2]),
                             ImageOf(op.layers[3]));
    for (const Window& w : Windows(op.cells)) Gfx_DrawAreaPreview(w.x, w.y, w.w, w.h, I(op.cx), I(op.cy), op.alpha);
    Gfx_UpdateAreaPreview(op.baseScale);
}

}  // namespace

void SpellPreview_Draw(const SpellPreview& preview) {
    for (const PreviewOp& op : preview.ops) {
        switch (op.kind) {
            case PreviewOp::Border:
                Gfx_DrawRectBorder(I(op.rect.x), I(op.rect.y), I(op.rect.w), I(op.rect.h), FxImgSparkFrame, op.frame, 32,
                                   6, op.alpha);
                break;
            case PreviewOp::Fill: DrawFill(op); break;
            case PreviewOp::Highlight: DrawHighlight(op); break;
        }
    }
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
}
