// Defaults for the player volumes. Weak, so the settings' own definitions
// take over when they are linked in.
#include "app/player_volumes.h"

__attribute__((weak)) int PlayerCrt = 0;
__attribute__((weak)) float FxVolume[kPlayerCount] = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
__attribute__((weak)) float MusicVolume[kPlayerCount] = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
__attribute__((weak)) float AmbientVolume[kPlayerCount] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
