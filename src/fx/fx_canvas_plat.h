// The effect canvas that draws with the platform renderer.
#pragma once
#include "fx/fx_canvas.h"

FxCanvas& Gfx_PlatformCanvas();
