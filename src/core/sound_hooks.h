// What the sound code needs from subsystems built elsewhere, in one place.
#pragma once
#include <string>

// "incbin::" unless start-up has set the asset prefix.
std::string Sound_AssetPrefix();
// One loading-screen tick per loaded sound (nothing outside the loading screen).
void Sound_CountLoadingTick();
// The board's horizontal scroll, subtracted from board x positions.
int Sound_BoardScrollX();
// The note shown while a music track loads (mode 0 darkens the picture first).
void Music_ShowLoadingNote(int mode);
