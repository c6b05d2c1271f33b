// The hammer icon with its gauge on the side panel and the armed hammer on the pointer.
#include <cmath>

#include "core/frame_timer.h"
#include "core/mouse_state.h"
#include "platform/draw.h"
#include "play/hammer.h"
#include "play/hammer_gauge.h"

// Draws the gauge, the icon and the armed hammer from the state that the charging and striking
// code keeps. Drawing also advances the animation frames, so each function should run once a
// frame.
extern HammerGaugeCache HammerGauge;

namespace {

constexpr int kGaugeX = 675, kGaugeY = 276;

float Advance(float frame, int frames) {
    if (frames <= 0) return 0;
    // Runs at 40 pictures a second and wraps: with 32 frames, 31.5 plus a 0.016 s step gives
    // 32.14, which becomes 0.14.
    frame += 40.0f * FrameSec;
    return std::fmod(frame, static_cast<float>(frames));
}

}  // namespace

void Hammer_Draw() {
    if (Hammer_SpellWaits() || HammersLocked) return;
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    if (plat::Image* ring = HammerGauge.ForPoints(HammerPoints)) plat::DrawImage(ring, kGaugeX, kGaugeY);

    const Hammer& hm = Hammers[static_cast<std::size_t>(HammerCrt)];
    const float x = static_cast<float>(hm.x), y = static_cast<float>(hm.y);
    if (HammerState == kHammerCharging) {
        plat::DrawImage(hm.img_gray, x, y);
        // Colour rises from the foot of the icon as the points grow.
        const int h = hm.points_enable > 0 ? hm.img_dy * HammerPoints / hm.points_enable : 0;
        if (h > 0) {
            // The viewport shows only the lowest h rows of the coloured picture: 25 of 50 points
            // on an 80 pixel icon gives 40 rows, starting 40 below its top. It must be reset, or
            // later drawing would be clipped too.
            plat::SetViewport(hm.x, hm.y + hm.img_dy - h, hm.img_dx, h);
            plat::DrawImage(hm.img, x, y, 0);
            plat::ResetViewport();
        }
    } else if (HammerState == kHammerReady) {
        HammerIconFrame = Advance(HammerIconFrame, hm.img_no);
        plat::DrawImage(hm.img, x, y, static_cast<int>(HammerIconFrame));
    } else {
        // While armed the hammer is on the pointer, so its place on the panel is grey.
        plat::DrawImage(hm.img_gray, x, y);
    }
}

void Hammer_DrawCursor() {
    if (HammerState != kHammerArmed || HammersLocked) return;
    const Hammer& hm = Hammers[static_cast<std::size_t>(HammerCrt)];
    HammerCursorFrame = Advance(HammerCursorFrame, hm.img_no);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetScale(1, 1);
    plat::DrawImage(hm.img, static_cast<float>(MouseX - 10), static_cast<float>(MouseY - 10), static_cast<int>(HammerCursorFrame));
}
