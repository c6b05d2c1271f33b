// The enjoyment bar of the garden and plant menus: how far the garden is
// from the city's target, the planting gain blinking on it and the gain a
// hovered flower would bring.
#include <cmath>
#include <string>

#include "core/enjoy_bar_images.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "meta/castle.h"
#include "meta/garden_menu.h"
#include "meta/garden_rules.h"
#include "meta/plant_menu.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "fx/fx_garden_effects.h"
#include "ui/gui_dlg.h"
#include "ui/gui_tooltip.h"
#include "ui/menu_slide.h"

namespace {

// Builds the bar from left to right: background, clipped fill, blinking strip for a recent gain,
// scrolling strip for a hovered flower, then the frame over them all. The running x position m
// passes from one piece to the next, so each strip starts where the last one ended. Blink and
// scroll advance inside the drawing, so GM_EnjoyBar_Draw should run once per frame. Each clip has
// to be followed by a viewport reset, or later drawing would be cut off.
constexpr float kBlinkDegreesPerMs = 1.75f;
constexpr int kBlinkRowY = 17, kBlinkRowH = 18;
constexpr float kPreviewScrollPerSec = 20;
constexpr double kPi = 3.14159265358979323846;

float g_last_delta = 0;

// Covers the clip rectangle with copies of `img` laid from (ox, oy).
void Tile(const plat::ImageRef& img, float ox, float oy, int x, int y, int w, int h) {
    if (!img || w <= 0 || h <= 0) return;
    const int iw = img->Width(), ih = img->Height();
    if (iw <= 0 || ih <= 0) return;
    // Steps back by whole tiles to the last start at or before the clip edge. With ox 100, x 30
    // and width 32, ceil(70 / 32) is 3, so the first tile starts at 4 and the next at 36. Edge
    // tiles spill over, hence the clip set by the callers.
    float sx = ox - std::ceil((ox - x) / iw) * iw;
    float sy = oy - std::ceil((oy - y) / ih) * ih;
    for (float ty = sy; ty < y + h; ty += ih)
        for (float tx = sx; tx < x + w; tx += iw) plat::DrawImage(img, tx, ty);
}

// Negative sizes become 0, so a strip with no room draws nothing.
void Clip(int x, int y, int w, int h) { plat::SetViewport(x, y, std::max(0, w), std::max(0, h)); }

// The gain one more flower of the hovered kind would bring, from m on.
void HoverPreview(float joy, float delta, int target, int m, int y) {
    const int w = EnjoyBar_PreviewWidth(delta, target);
    // TooltipOwner is not checked here; HoveringAFlowerButton must have returned true first.
    const int kind = TooltipOwner->data1;
    // For a target of 1000 the new total must lie above 200 and below 1000. Remembering the kind
    // fires the effect once per hovered flower, not on every frame.
    if (joy + delta > 0.2f * target && joy + delta < target && kind != JoyPreviewLastType) {
        JoyPreviewLastType = kind;
        Gfx_JoyPreview(m + w / 2, static_cast<int>(y + MenuSlideX) + 28, static_cast<float>(w));
    }
    const int row = static_cast<int>(y + MenuSlideX) + kBlinkRowY;
    Clip(m, row, w, kBlinkRowH);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    Tile(EnjoyBar.preview_fill, JoyPreviewScroll, y + MenuSlideX, m, row, w, kBlinkRowH);
    // May grow without limit, since Tile wraps the offset back to the clip edge.
    JoyPreviewScroll += kPreviewScrollPerSec * FrameSec;
    plat::ResetViewport();
}

bool HoveringAFlowerButton() {
    // The button id counts only while the plant menu is the top dialog.
    return Dlg_IsTop(GP_OnUpdate) && TooltipOwner && TooltipOwner->id >= kGPFirstFlower && TooltipOwner->id < kGPButtonCount;
}

}  // namespace

void GM_EnjoyBar_Draw(int x, int y) {
    // MenuSlideX shifts the bar vertically here, in step with the garden menu's top buttons.
    const float Y = static_cast<float>(y) + MenuSlideX;
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::DrawImage(EnjoyBar.bg, static_cast<float>(x), Y);
    Castle* c = Castle_Current();
    const float joy = c ? c->Compute_Enjoyment(0, -1) : 0;
    const int target = c ? c->enjoyment_target : 0;
    const EnjoyBarFill fill = EnjoyBar_Fill(joy, target, JoyPreviewFraction);
    if (fill.full) {
        plat::DrawImage(EnjoyBar.fill, static_cast<float>(x), Y);
    }
    int m = x + kEnjoyBarStart;
    if (!fill.full && joy > 0) {
        Clip(x, static_cast<int>(Y), fill.width + kEnjoyBarStart, ScreenH);
        plat::DrawImage(EnjoyBar.fill, static_cast<float>(x), Y);
        m = x + fill.width + kEnjoyBarStart;
        if (JoyPreviewFraction != 0) {
            Clip(m, static_cast<int>(Y) + kBlinkRowY, fill.blink, kBlinkRowH);
            plat::SetAlpha(0.5f + 0.5f * static_cast<float>(std::sin(JoyPreviewTimer * kPi / 180)));
            // The timer is an angle in degrees that runs down to 0, one full pulse taking about
            // 206 ms. Reaching 0 clears the fraction, which ends the blink.
            JoyPreviewTimer -= kBlinkDegreesPerMs * FrameMs;
            if (JoyPreviewTimer <= 0) JoyPreviewFraction = 0;
            Tile(EnjoyBar.preview_fill, static_cast<float>(m), Y + kBlinkRowY, m, static_cast<int>(Y) + kBlinkRowY,
                 fill.blink, kBlinkRowH);
            plat::SetAlpha(1);
            // Moves past the blinking strip so that a hover preview does not cover it.
            m += fill.blink;
        }
        plat::ResetViewport();
    }
    const Castle* owner_castle = c;
    if (owner_castle && HoveringAFlowerButton() && !fill.full &&
        CastlePlantInfo_GetSlot(*owner_castle, TooltipOwner->data1) >= 0) {
        // The total with one more flower of this kind minus the present one: 430 against 400 gives
        // 30.
        g_last_delta = c->Compute_Enjoyment(1, TooltipOwner->data1) - joy;
        HoverPreview(joy, g_last_delta, target, m, y);
    } else {
        // Forgotten when the hover ends, so returning to the same flower can show the effect
        // again.
        JoyPreviewLastType = kJoyPreviewNone;
    }
    plat::DrawImage(EnjoyBar.frame, static_cast<float>(x), Y);
    if (DebugMode == 1 && plat::KeyDown('D')) {
        plat::SetFont(plat::Font_Default());
        plat::DrawText(std::to_string(static_cast<int>(joy)), static_cast<float>(x), Y);
        plat::DrawText(std::to_string(g_last_delta), static_cast<float>(x), Y + 16);
    }
}
