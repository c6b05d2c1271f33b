// Splash, publisher logos and the loading screen.
#include "core/loading_screen.h"

#include "core/config_bin.h"
#include "core/enjoy_bar_images.h"
#include "core/img_load.h"
#include "core/loading_progress.h"
#include "core/screen.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"

plat::ImageRef LoadingLogo, PubLogoFirst, PubLogoLast;
float SplashTimer = 0;
// -1 in LoadingLastDrawn means nothing has been drawn since the last reset.
int LoadingLastDrawn = -1, LoadingLastDrawTime = -1;
int LoadingPlants[2] = {0, 1};
LoadingPlantSlot LoadingSlotA, LoadingSlotB;
float LoadingFade = 1.0f;
LoadingPlantHooks LoadingPlantLinks;

namespace {

constexpr int kPotR = 140, kPotG = 121, kPotB = 99;
constexpr float kBarX = 222, kBarY = 500;

// A publisher logo lies beside the program; missing is normal.
plat::ImageRef OptionalLogo(const char* name) {
    // Goes to the platform loader directly, past the failure rules of Img_Load, so a null result
    // is neither logged nor thrown here.
    plat::ImageRef img = plat::Image_Load(Img_Path(name, 1), -1);
    if (img) img->MidHandle();
    return img;
}

// Takes a slot's index, 0 or 1, and maps it through LoadingPlants to the plant type the hook
// expects.
int PlantFrames(int index) {
    if (!LoadingPlantLinks.plant_frames) return 1;
    return LoadingPlantLinks.plant_frames(LoadingPlants[index]);
}

// Both slots are drawn at the same two places, so slot A fades out exactly where slot B fades in.
// The alpha stays set afterwards; Loading_Draw puts it back to 1.
void DrawSlot(const LoadingPlantSlot& slot, float alpha) {
    if (!LoadingPlantLinks.draw_plant) return;
    plat::SetAlpha(alpha);
    const int type = LoadingPlants[slot.index];
    LoadingPlantLinks.draw_plant(type, slot.frame, 120, 540);
    LoadingPlantLinks.draw_plant(type, slot.frame, 680, 540);
}

void DrawCentred(const plat::ImageRef& img) {
    plat::DrawImage(img, static_cast<float>(ScreenCX), static_cast<float>(ScreenCY));
}

}  // namespace

// The end time is fixed first, so time spent pumping events or oversleeping is not added to the
// wait. Slices are at most 10 ms: 25 ms is ideally waited as 10, 10 and 5. A close request cuts
// the wait short.
void Wait_KeepingEventsFlowing(int ms) {
    const int end = plat::Millisecs() + ms;
    for (int left = ms; left > 0; left = end - plat::Millisecs()) {
        plat::Display_PumpEvents();
        if (plat::Window_CloseRequested()) return;
        plat::Delay(left < 10 ? left : 10);
    }
}

void Logos_Load() {
    // Required, so a failure throws before the MidHandle call can meet a null image.
    LoadingLogo = Img_Load(".\\images\\gui\\loading_logo.jpg", -1, 0, 0);
    LoadingLogo->MidHandle();
    PubLogoLast = OptionalLogo("logo_pub.jpg");
    PubLogoFirst = OptionalLogo("1_logo_pub.jpg");
}

// Logos_Load must have run before, because LoadingLogo is drawn unconditionally.
void Splash_Show() {
    SplashTimer = static_cast<float>(plat::Millisecs());
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetClsColor(0, 0, 0);
    if (PubLogoFirst) {
        for (int i = 0; i < 2; ++i) {
            plat::Cls();
            DrawCentred(PubLogoFirst);
            plat::Display_Flip();
        }
        Wait_KeepingEventsFlowing(kLoadingFirstLogoMs);
    }
    // Drawn twice so that both buffers hold the logo where flips alternate between two.
    // Loading_Draw later paints only the pots and the bar over it and never clears.
    for (int i = 0; i < 2; ++i) {
        plat::Cls();
        DrawCentred(LoadingLogo);
        plat::SetFont(plat::Font_Default());
        plat::DrawText(LOADING_TITLE_NAME, static_cast<float>(ScreenCX), static_cast<float>(ScreenH - 30), true,
                       true);
        plat::Display_Flip();
    }
    Loading_Reset();
}

void Loading_DrawLogo() {
    DrawCentred(LoadingLogo);
    plat::Display_Flip();
}

void Loading_Reset() {
    if (LoadingPlantLinks.create_plant_types) LoadingPlantLinks.create_plant_types();
    LoadingPlants[0] = 0;
    LoadingPlants[1] = 1;
    LoadingSlotA = {0, 0};
    // One frame ahead of slot A. When a fade ends both slots advance, so A takes over the frame B
    // has just shown in full and the picture does not jump.
    LoadingSlotB = {0, 1};
    LoadingFade = 1.0f;
    // Loaded before the progress is zeroed and counting starts, so ticks from the bar's own images
    // are not counted. Loading_Draw reads these images, so they must also exist before the redraw
    // is registered.
    GM_EnjoyBar_Load();
    LoadingTotal = Loading_UsableTotal(LoadingTotal);
    LoadingProgress = 0;
    LoadingLastDrawn = -1;
    LoadingLastDrawTime = -1;
    Loading_SetRedraw(Loading_RedrawIfDue);
    LoadingActive = 1;
}

void Loading_RedrawIfDue() {
    if (Loading_ShouldRedraw(plat::Millisecs(), LoadingLastDrawTime, LoadingProgress, LoadingLastDrawn, LoadingTotal))
        Loading_Draw();
}

void Loading_Draw() {
    LoadingLastDrawn = LoadingProgress;
    LoadingLastDrawTime = plat::Millisecs();
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(kPotR, kPotG, kPotB);
    // Solid rectangles wipe the old plants first; without them the half-transparent frames would
    // pile up in the uncleared buffer.
    plat::DrawRect(20, 430, 150, 150);
    plat::DrawRect(580, 430, 150, 150);
    plat::SetColor(255, 255, 255);
    plat::SetBlend(plat::kBlendAlpha);
    DrawSlot(LoadingSlotA, LoadingFade);
    DrawSlot(LoadingSlotB, 1.0f - LoadingFade);
    // A fade lasts seven draws, with slot A at 1.0, 0.85 and so on down to 0.10; the next step
    // falls below 0 and restarts it. The growth thus follows the number of redraws, not the clock.
    LoadingFade -= 0.15f;
    if (LoadingFade < 0) {
        LoadingFade = 1.0f;
        Loading_NextPlantFrame(LoadingSlotA, PlantFrames);
        Loading_NextPlantFrame(LoadingSlotB, PlantFrames);
    }
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(kPotR, kPotG, kPotB);
    plat::DrawRect(kBarX, kBarY, static_cast<float>(EnjoyBar.bg->Width()), static_cast<float>(EnjoyBar.bg->Height()));
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(EnjoyBar.bg, kBarX, kBarY);
    // The fill image is drawn whole and cut by the viewport to the progress width. The viewport
    // must be reset before the frame is drawn, or the frame would be cut too.
    plat::SetViewport(static_cast<int>(kBarX), static_cast<int>(kBarY), Loading_BarClipWidth(LoadingProgress, LoadingTotal),
                      ScreenH - static_cast<int>(kBarY));
    plat::DrawImage(EnjoyBar.fill, kBarX, kBarY);
    plat::ResetViewport();
    plat::DrawImage(EnjoyBar.frame, kBarX, kBarY);
    plat::Display_Flip();
}

void Loading_End() {
    // Shows the last ticks if the throttle held them back.
    if (LoadingProgress != LoadingLastDrawn) Loading_Draw();
    LoadingActive = 0;
    Loading_SetRedraw(nullptr);
    // Saves LoadingTotal, which may have been raised during this load, so the next start scales
    // its bar by it.
    CFGBIN_WriteBlock(21);
}

void Loading_Finish() {
    Loading_End();
    // Counted from the start of Splash_Show, so the first logo's 2000 ms are part of the 2500. If
    // 1800 ms have passed, 700 are waited.
    const int since_splash = plat::Millisecs() - static_cast<int>(SplashTimer);
    if (since_splash < kLoadingMinShowMs) Wait_KeepingEventsFlowing(kLoadingMinShowMs - since_splash);
    if (PubLogoLast) {
        plat::SetClsColor(0, 0, 0);
        for (int i = 0; i < 2; ++i) {
            plat::Cls();
            plat::Display_Flip();
        }
        const int shown_at = plat::Millisecs();
        DrawCentred(PubLogoLast);
        plat::Display_Flip();
        // Time spent in drawing and flipping counts towards the logo's 4000 ms.
        const int shown = plat::Millisecs() - shown_at;
        if (shown < kLoadingLastLogoMs) Wait_KeepingEventsFlowing(kLoadingLastLogoMs - shown);
    }
    plat::SetClsColor(0, 0, 0);
}
