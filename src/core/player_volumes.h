// The current player and every player's volumes (0..1), read by all sound,
// music and ambient calls. The settings load them from config.txt/config.bin.
#pragma once
#include "core/config_bin.h"

constexpr int kPlayerCount = kPlayerSlots;

extern int PlayerCrt;
extern float FxVolume[kPlayerCount];
extern float MusicVolume[kPlayerCount];
extern float AmbientVolume[kPlayerCount];
