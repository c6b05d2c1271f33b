/*
 * Creates the screen-sized dynamic image PlayBgSnapshot once; later calls keep the existing one.
 */
#include "app/play_snapshot.h"

#include "app/log.h"
#include "app/screen.h"

plat::ImageRef PlayBgSnapshot;

void PlayBgSnapshot_Create() {
    if (PlayBgSnapshot) return;
    PlayBgSnapshot = plat::Image_Create(ScreenW, ScreenH, 1, plat::kImgDynamic);
    Log("create fake bckg");
}
