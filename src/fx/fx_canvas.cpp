// The current effect canvas; the platform's one is installed by Gfx_Init.
#include "fx/fx_canvas.h"

namespace {
FxCanvas state_only;
FxCanvas* current = &state_only;
}  // namespace

FxCanvas& Gfx_Canvas() { return *current; }
void Gfx_SetCanvas(FxCanvas* canvas) { current = canvas ? canvas : &state_only; }
