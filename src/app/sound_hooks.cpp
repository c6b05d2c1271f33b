// Links to other subsystems by weak reference: each is used as soon as its
// owner's definition is linked in, and falls back quietly before that.
#include "app/sound_hooks.h"

#include "app/game_state.h"

extern std::string AssetPrefix __attribute__((weak));
extern int TableScrollX __attribute__((weak));
void Loading_AddProgress(int ticks) __attribute__((weak));

// The main loop owns the screen state; this default holds until it links.
__attribute__((weak)) int GameState = kStateNone;

std::string Sound_AssetPrefix() {
    if (&AssetPrefix && !AssetPrefix.empty()) return AssetPrefix;
    return "incbin::";
}

void Sound_CountLoadingTick() {
    if (Loading_AddProgress) Loading_AddProgress(1);
}

int Sound_BoardScrollX() { return &TableScrollX ? TableScrollX : 0; }

// Hook: darken the picture (mode 0), draw the LOADING_TITLE_NAME text with font 55 at the bottom centre and flip, once drawing and the text table exist.
void Music_ShowLoadingNote(int) {}
