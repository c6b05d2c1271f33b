// The effect image globals; fx_image_load.cpp fills them.
#include "fx/fx_images.h"


// Gives the effect image globals their storage; nothing is loaded here. The tables in
// fx_image_load.cpp hold the addresses of these variables and write through them, so an image must
// not be used before its table has been loaded.
ImageRef FxImgIntroFog, FxImgIntroRock, FxImgLightrays;
ImageRef FxImgFallingPetal[3];
ImageRef FxImgFallingFlake0;
ImageRef FxImgFallingLeaf[5];
ImageRef FxImgGemExplode, FxImgDust, FxImgPreviewJoy, FxImgPestCan, FxImgWateringCan;
ImageRef FxImgHaloCanCursor, FxImgDrop, FxImgPlantHalo, FxImgPest, FxImgMapBdp, FxImgPuffball;
ImageRef FxImgSquareHighlight, FxImgCombo, FxImgFlashes, FxImgSparkFrame, FxImgRingHammer;
ImageRef FxImgRingFreezeBack, FxImgRingStarsFront, FxImgMapFireball, FxImgMapFireball2, FxImgMapHourglass;
ImageRef FxImgSpark1, FxImgSpark2, FxImgSpark3, FxImgSpark4, FxImgSpark5, FxImgSpark6, FxImgSpark6b;
ImageRef FxImgSpark7, FxImgSpark8, FxImgSpark9, FxImgSpark10, FxImgSpark11, FxImgSpark12, FxImgSpark13;
ImageRef FxImgSpark16, FxImgSpark17, FxImgSpark18, FxImgSpark19;
ImageRef FxImgShine1, FxImgWhirl2, FxImgWhirl3, FxImgMaillon, FxImgHalo1;
ImageRef FxImgSnowFlake[3];
// Neither loading table has a row for the two caption arrays, so FxImages_LoadStartup leaves them
// as they are.
ImageRef FxImgWinText[2];
ImageRef FxImgLoseText[2];

ImageRef FxImgSnowball, FxImgTilePart1, FxImgTilePart2, FxImgTilePartProxy;
ImageRef FxImgAvailMoveV, FxImgAvailMoveH, FxImgNourishSpark, FxImgNourishDigits, FxImgPlantMoney;
