// The effect images, each in its own global for the whole run: the start-up
// set (FxImages_LoadStartup, called by start-up) and the pool's own images
// (loaded by Gfx_Init).
#pragma once
#include <string>

#include "platform/image.h"

using plat::ImageRef;

// Start-up set.
extern ImageRef FxImgIntroFog, FxImgIntroRock, FxImgLightrays;
extern ImageRef FxImgFallingPetal[3];  // falling_petal0, 2, 3
extern ImageRef FxImgFallingFlake0;
extern ImageRef FxImgFallingLeaf[5];
extern ImageRef FxImgGemExplode, FxImgDust, FxImgPreviewJoy, FxImgPestCan, FxImgWateringCan;
extern ImageRef FxImgHaloCanCursor, FxImgDrop, FxImgPlantHalo, FxImgPest, FxImgMapBdp, FxImgPuffball;
extern ImageRef FxImgSquareHighlight, FxImgCombo, FxImgFlashes, FxImgSparkFrame, FxImgRingHammer;
extern ImageRef FxImgRingFreezeBack, FxImgRingStarsFront, FxImgMapFireball, FxImgMapFireball2, FxImgMapHourglass;
extern ImageRef FxImgSpark1, FxImgSpark2, FxImgSpark3, FxImgSpark4, FxImgSpark5, FxImgSpark6, FxImgSpark6b;
extern ImageRef FxImgSpark7, FxImgSpark8, FxImgSpark9, FxImgSpark10, FxImgSpark11, FxImgSpark12, FxImgSpark13;
extern ImageRef FxImgSpark16, FxImgSpark17, FxImgSpark18, FxImgSpark19;
extern ImageRef FxImgShine1, FxImgWhirl2, FxImgWhirl3, FxImgMaillon, FxImgHalo1;
extern ImageRef FxImgSnowFlake[3];
// Localised captions: "you" and "win", "you" and "lose" (start-up loads them from the localisation folder).
extern ImageRef FxImgWinText[2];
extern ImageRef FxImgLoseText[2];

// The pool's own.
extern ImageRef FxImgSnowball, FxImgTilePart1, FxImgTilePart2, FxImgTilePartProxy;
extern ImageRef FxImgAvailMoveV, FxImgAvailMoveH, FxImgNourishSpark, FxImgNourishDigits, FxImgPlantMoney;

// Loads an embedded image; a missing one ends the program with a runtime error.
ImageRef FxImg_Load(const std::string& name, int flags);
ImageRef FxImg_LoadAnim(const std::string& name, int frame_w, int frame_h, int frames, int flags);

void FxImages_LoadStartup();  // start-up's effect images (not the captions)
void FxImages_LoadPoolOwn();  // the pool's own, with their handles
