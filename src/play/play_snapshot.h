// The screen-sized image the play screen grabs its background into.
#pragma once
#include "platform/image.h"

extern plat::ImageRef PlayBgSnapshot;

// Creates it blank when it does not exist yet.
void PlayBgSnapshot_Create();
