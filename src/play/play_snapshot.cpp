/*
 * Makes the screen-sized dynamic image on first call; later calls keep the existing one.
 */
#include "play/play_snapshot.h"

#include "core/log.h"
#include "core/screen.h"

plat::ImageRef PlayBgSnapshot;

void PlayBgSnapshot_Create() {
    if (PlayBgSnapshot) return;
    PlayBgSnapshot = plat::Image_Create(ScreenW, ScreenH, 1, plat::kImgDynamic);
    Log("create fake bckg");
}
