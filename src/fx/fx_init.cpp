// Gfx_Init runs once at start-up, after start-up has loaded the effect images.
#include "fx/fx_init.h"

#include "fx/fx_area_preview.h"
#include "fx/fx_bezier.h"
#include "fx/fx_canvas.h"
#include "fx/fx_canvas_plat.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_pool.h"

void Gfx_Init() {
    Gfx_SetCanvas(&Gfx_PlatformCanvas());
    Gfx_CreatePool();
    MapEffectList.clear();
    Gfx_InitAreaPreview();
    FxImages_LoadPoolOwn();
    // The price pop-up shows money; the garden puts in its water and pest icons.
    GfxValuePopupIcons[2] = FxImgPlantMoney;
    BoardSway = std::make_shared<PointFloat>();
    Gfx_ClearAll();
}
