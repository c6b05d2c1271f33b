// What the sound code asks of other subsystems, in one place.
#include "app/sound_hooks.h"

#include "app/img_load.h"
#include "app/loading_progress.h"

std::string Sound_AssetPrefix() { return AssetPrefix; }

void Sound_CountLoadingTick() { Loading_AddProgress(1); }

// The board scrolls only in levels wider than the screen; none does yet.
int Sound_BoardScrollX() { return 0; }

// Hook: darken the picture (mode 0), draw the LOADING_TITLE_NAME text with font 55 at the bottom centre and flip, once drawing and the text table exist.
void Music_ShowLoadingNote(int) {}
