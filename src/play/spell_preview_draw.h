// Draws what the waiting spells show on the board: the spark borders, the
// filled cells and the turning highlight seen through the accepted cells.
#pragma once
#include "play/spell_preview.h"

void SpellPreview_Draw(const SpellPreview& preview);
