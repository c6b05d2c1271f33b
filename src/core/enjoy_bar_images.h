// The garden's enjoyment-bar pictures, which the loading screen also shows as
// its progress bar. Loaded once, by whichever screen needs them first.
#pragma once
#include "platform/image.h"

struct EnjoyBarImages {
    plat::ImageRef frame, bg, fill, preview_fill, cursor;
};
extern EnjoyBarImages EnjoyBar;

// Loads the five pictures unless they are loaded already (all required).
void GM_EnjoyBar_Load();
