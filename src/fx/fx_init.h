// Start-up of the effects: the pool, the map-effect list, the pool's images
// and the platform canvas.
#pragma once

void Gfx_Init();
