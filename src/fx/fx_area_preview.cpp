// Spell-area preview layers and the border strip.
#include "fx/fx_area_preview.h"

#include <cmath>

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_images.h"

// Four shared layers hold the state of the area preview: the set-up gives each its own speed and
// amplitudes, the update advances them once per frame, and the draw paints them through one
// clipped cell. Drawing changes no layer, so many cells can be drawn after a single update and all
// show the same phase. The border function is separate and keeps no state: its caller moves the
// strip by passing a different frame.
GfxAreaPreviewLayer GfxAreaPreview[kGfxAreaPreviewLayers];

void Gfx_InitAreaPreview() {
    static const float kSpeeds[4] = {200, 150, 100, 50};
    static const float kScaleAmps[4] = {0.1f, 0.2f, 0.35f, 0.5f};
    static const float kAlphaAmps[4] = {0.5f, 0.3f, 0.25f, 0.15f};
    for (int k = 0; k < kGfxAreaPreviewLayers; ++k) {
        GfxAreaPreviewLayer& l = GfxAreaPreview[k];
        l = GfxAreaPreviewLayer{};
        l.image = FxImgShine1;
        l.angle_speed = kSpeeds[k];
        l.scale_amplitude = kScaleAmps[k];
        l.alpha_amplitude = kAlphaAmps[k];
    }
}

void Gfx_SetAreaPreviewImages(const plat::ImageRef& l0, const plat::ImageRef& l1, const plat::ImageRef& l2,
                              const plat::ImageRef& l3) {
    GfxAreaPreview[0].image = l0;
    GfxAreaPreview[1].image = l1;
    GfxAreaPreview[2].image = l2;
    GfxAreaPreview[3].image = l3;
}

void Gfx_UpdateAreaPreview(float base) {
    for (GfxAreaPreviewLayer& l : GfxAreaPreview) {
        l.angle += l.angle_speed * FrameSec;
        if (l.angle >= 360) l.angle = std::fmod(l.angle, 360.0f);
        // The constant is pi / 180. One angle drives rotation, scale and alpha, so a layer pulses
        // once per full turn: at 200 degrees per second that takes 1.8 s.
        const float s = std::sin(l.angle * 0.01745329f);
        l.scale = s * l.scale_amplitude + base;
        // With an amplitude of 0.5 this swings from 0.25 to 1.25 around 0.75.
        l.alpha = s * l.alpha_amplitude + 0.5f * l.alpha_amplitude + 0.5f;
    }
}

void Gfx_DrawAreaPreview(int x, int y, int w, int h, int cx, int cy, float alpha) {
    FxCanvas& c = Gfx_Canvas();
    int vx, vy, vw, vh;
    // The caller's viewport is saved here and put back after the loop, which narrows it to the
    // cell.
    c.GetViewport(vx, vy, vw, vh);
    for (const GfxAreaPreviewLayer& l : GfxAreaPreview) {
        c.SetRotation(l.angle);
        c.SetScale(l.scale, l.scale);
        c.SetAlpha(l.alpha * alpha);
        c.SetViewport(x, y, w, h);
        c.SetBlend(4);
        c.DrawImage(l.image.get(), static_cast<float>(cx), static_cast<float>(cy), 0);
    }
    c.SetViewport(vx, vy, vw, vh);
    c.SetRotation(0);
    c.SetColor(255, 255, 255);
}

void Gfx_DrawRectBorder(int x, int y, int w, int h, const plat::ImageRef& image, int frame, int frames, int step,
                        float alpha) {
    // A step of 0 would never leave its edge; a strip of no frames has nothing to show.
    if (step <= 0 || frames <= 0) return;
    FxCanvas& c = Gfx_Canvas();
    c.SetAlpha(alpha);
    c.SetBlend(4);
    // The double modulo brings negative frames into range: -1 of 8 gives -1, then 7.
    int f = ((frame % frames) + frames) % frames;
    auto draw = [&](int px, int py) {
        c.DrawImage(image.get(), static_cast<float>(px), static_cast<float>(py), f);
        f = (f + 1) % frames;
    };
    // Each edge leaves out its end corner, where the next edge starts, so no corner is drawn
    // twice. The frame counter runs on across the edges, keeping the strip continuous: a 48 by 48
    // square with step 16 takes 12 images.
    c.SetRotation(0);
    for (int px = x; px < x + w; px += step) draw(px, y);
    c.SetRotation(90);
    for (int py = y; py < y + h; py += step) draw(x + w, py);
    c.SetRotation(180);
    for (int px = x + w; px > x; px -= step) draw(px, y + h);
    c.SetRotation(270);
    for (int py = y + h; py > y; py -= step) draw(x, py);
    c.SetRotation(0);
}
