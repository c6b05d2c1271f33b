// What the player sees while the game loads: an optional publisher logo, the
// loading logo, then the progress bar with two growing plants that cross-fade
// frame by frame, and an optional closing logo. The waits keep the window's
// events flowing, so the window is never taken for hung.
#pragma once
#include "core/loading_rules.h"
#include "platform/image.h"

extern plat::ImageRef LoadingLogo, PubLogoFirst, PubLogoLast;
extern float SplashTimer;
extern int LoadingLastDrawn, LoadingLastDrawTime;
extern int LoadingPlants[2];
extern LoadingPlantSlot LoadingSlotA, LoadingSlotB;
extern float LoadingFade;

// The growing plants come from the garden's plant types. Until the plants
// exist the slots are empty and the pots stay bare.
struct LoadingPlantHooks {
    void (*create_plant_types)() = nullptr;  // PlantType.CreateAll
    int (*plant_frames)(int type) = nullptr;
    // Draws the type's img, then its img_shadow, at the frame, with its
    // drawing offsets subtracted from (x, y), at the current alpha.
    void (*draw_plant)(int type, int frame, float x, float y) = nullptr;
};
extern LoadingPlantHooks LoadingPlantLinks;

void Logos_Load();
void Splash_Show();
void Loading_Reset();
// Draws over the back buffer without clearing it, then flips.
void Loading_Draw();
// The redraw throttle, run by the progress counter after every tick.
void Loading_RedrawIfDue();
void Loading_End();
void Loading_Finish();
// Draws the loading logo centred and flips (the step between splash and loading).
void Loading_DrawLogo();

// Waits ms milliseconds while pumping the window's events; a close request
// stays set for the main loop's first pass.
void Wait_KeepingEventsFlowing(int ms);
