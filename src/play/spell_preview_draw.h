// Draws what the waiting spells show on the board: the spark borders, the
// filled cells and the turning highlight seen through the accepted cells.
#pragma once
#include "play/spell_preview.h"

void SpellPreview_LoadImages();
void SpellPreview_Draw(const SpellPreview& preview);
// The turning of the highlight's four layers (one step per call at a base scale).
void SpellPreview_AdvanceHighlight(float baseScale, float frameSec);
// A bolt of sparks from (x, y) at an angle, for the lightning's leap.
void SpellPreview_Bolt(float x, float y, float angleDeg, float scale);
